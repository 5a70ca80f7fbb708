#pragma once

#include "game/drawingelement.h"
#include "platform/units.h"

#include <array>
#include <cstdint>
#include <optional>

// The main window as designed: every element's place and size in twips,
// its colours as 0x00BBGGRR values and its font size in points. Nothing
// here changes at run time.
namespace MainWindowLayout {

constexpr int kClientWidth = 7005;
constexpr int kClientHeight = 5490;

constexpr std::uint32_t kBackground = 0x00FFFFC0; // light cyan
constexpr std::uint32_t kStripCyan = 0x00FFFF00;  // the left strip and its buttons
constexpr std::uint32_t kReddishBrown = 0x000040C0;
constexpr std::uint32_t kSkin = 0x0080C0FF;
constexpr std::uint32_t kRed = 0x000000FF;
constexpr std::uint32_t kDarkBlue = 0x00C00000;
constexpr std::uint32_t kBlack = 0x00000000;
constexpr std::uint32_t kDarkCyan = 0x00C0C000;
constexpr std::uint32_t kBoardGreen = 0x0000C000;
constexpr std::uint32_t kBoardYellow = 0x0000FFFF;
constexpr std::uint32_t kChooserTeal = 0x00808000;
constexpr std::uint32_t kWhite = 0x00FFFFFF;
// How a guessed letter is marked on the board: the classic selection colours.
constexpr std::uint32_t kMarkBackground = 0x00800000; // navy
constexpr std::uint32_t kMarkText = 0x00FFFFFF;

constexpr double kWindowFontPoints = 8.25;
constexpr double kBoardFontPoints = 13.5;
constexpr double kChooserFontPoints = 9.75;
constexpr double kMaskedWordFontPoints = 18;
constexpr double kSolutionFontPoints = 12;

// --- windowed elements -------------------------------------------------------

constexpr int kPictureButtonSize = 495;
enum class Button { Bild1, Bild2, Bild3, Bild4, Bild5 };

struct ButtonSpec
{
    Button button;
    TwipsPoint topLeft;
    const char *picture;     // its drawing
    const char16_t *caption; // the label under it, also its accessible name
};

// In tab order. Creation order in the window follows the stacking.
constexpr std::array<ButtonSpec, 5> kButtons = {{
    {Button::Bild1, {120, 120}, "ende.xpm", u"Ende"},
    {Button::Bild2, {120, 1200}, "info.xpm", u"Info"},
    {Button::Bild3, {120, 4440}, "liste.xpm", u"Liste"},
    {Button::Bild4, {120, 2280}, "neu.xpm", u"Neu"},
    {Button::Bild5, {120, 3360}, "tipp.xpm", u"Tipp"},
}};

constexpr TwipsRect kLetterBoard{960, 4320, 5895, 750}; // Liste1
constexpr int kLetterBoardColumns = 15;
constexpr TwipsRect kChooser{600, 1680, 1695, 2670}; // Datei1

// --- drawn elements ----------------------------------------------------------

// clang-format off
enum class Label {
    Bezeichnung1, Bezeichnung2, Bezeichnung3, Bezeichnung4, Bezeichnung5, Bezeichnung6,
    Bezeichnung7, Bezeichnung8, Bezeichnung9, Bezeichnung10, Bezeichnung11, Bezeichnung12,
    Bezeichnung13,
};
// clang-format on

enum class Kind { Label, Rectangle, Circle, Line };

struct DrawnSpec
{
    Kind kind;
    // Which game element or label this is.
    std::optional<DrawingElement> element;
    std::optional<Label> label;
    // Box of a label or shape, or the two end points of a line.
    TwipsRect box;
    TwipsPoint from;
    TwipsPoint to;
    // Label: background; shape: interior (fill or back colour); line: colour.
    std::optional<std::uint32_t> colour;
    // Shape outline; label text colour.
    std::optional<std::uint32_t> outline;
    double fontPoints = kWindowFontPoints; // labels
    int lineWidth = 1;                     // lines, in pixels
    const char16_t *text = u"";            // labels: the text at start
};

constexpr DrawnSpec label(Label l, TwipsRect box, std::uint32_t background, double points,
                          const char16_t *text = u"")
{
    return {Kind::Label, std::nullopt,      l,      box, {},  {},
            background,  kWindowTextColour, points, 1,   text};
}

constexpr DrawnSpec shape(DrawingElement e, Kind kind, TwipsRect box,
                          std::optional<std::uint32_t> interior,
                          std::optional<std::uint32_t> outline)
{
    return {kind, e, std::nullopt, box, {}, {}, interior, outline, 0, 1, u""};
}

constexpr DrawnSpec line(DrawingElement e, TwipsPoint from, TwipsPoint to, std::uint32_t colour,
                         int width)
{
    return {Kind::Line, e, std::nullopt, {}, from, to, colour, std::nullopt, 0, width, u""};
}

using E = DrawingElement;

// Back to front: each entry is painted over those before it.
// clang-format off
constexpr std::array<DrawnSpec, 32> kDrawnElements = {{
    label(Label::Bezeichnung8, {2040, 5160, 375, 255}, kBackground, kWindowFontPoints, u"0"),
    line(E::Linie1, {2400, 1440}, {2400, 1800}, kWindowTextColour, 5),
    shape(E::Figur2, Kind::Rectangle, {960, 1200, 255, 3135}, kReddishBrown, kReddishBrown),
    shape(E::Figur3, Kind::Rectangle, {1200, 1200, 1335, 255}, kReddishBrown, kReddishBrown),
    shape(E::Figur5, Kind::Rectangle, {2280, 2160, 255, 615}, kRed, kRed),
    line(E::Linie2, {2280, 2160}, {1920, 2640}, kRed, 4),
    line(E::Linie3, {2520, 2160}, {2880, 2640}, kRed, 4),
    line(E::Linie4, {2280, 2760}, {2040, 3480}, kDarkBlue, 6),
    line(E::Linie5, {2520, 2760}, {2760, 3480}, kDarkBlue, 6),
    shape(E::Figur4, Kind::Circle, {2160, 1800, 495, 375}, kSkin, kWindowTextColour),
    label(Label::Bezeichnung1, {960, 240, 5895, 495}, kBackground, kMaskedWordFontPoints),
    line(E::Linie6, {1920, 1320}, {1080, 2400}, kReddishBrown, 10),
    label(Label::Bezeichnung2, {1920, 3720, 3015, 375}, kBackground, kSolutionFontPoints),
    shape(E::Figur1, Kind::Rectangle, {1800, 1800, 1215, 1815}, kBackground, std::nullopt),
    shape(E::Figur7, Kind::Rectangle, {2280, 3000, 255, 615}, kRed, kRed),
    line(E::Linie7, {2400, 3240}, {1920, 2640}, kRed, 4),
    line(E::Linie8, {2400, 3240}, {2880, 2640}, kRed, 4),
    line(E::Linie9, {2280, 3600}, {2160, 4320}, kDarkBlue, 6),
    line(E::Linie10, {2520, 3600}, {2640, 4320}, kDarkBlue, 6),
    shape(E::Figur6, Kind::Circle, {2160, 2640, 495, 375}, kSkin, kBlack),
    shape(E::Figur8, Kind::Rectangle, {0, 0, 735, 5535}, kStripCyan, std::nullopt),
    label(Label::Bezeichnung3, {120, 600, 495, 255}, kStripCyan, kWindowFontPoints, u"Ende"),
    label(Label::Bezeichnung4, {120, 1680, 495, 255}, kStripCyan, kWindowFontPoints, u"Info"),
    label(Label::Bezeichnung5, {120, 2760, 495, 255}, kStripCyan, kWindowFontPoints, u"Neu"),
    label(Label::Bezeichnung6, {120, 3840, 495, 255}, kStripCyan, kWindowFontPoints, u"Tipp"),
    label(Label::Bezeichnung7, {120, 4920, 495, 255}, kStripCyan, kWindowFontPoints, u"Liste"),
    line(E::Linie11, {720, 0}, {720, 5520}, kDarkCyan, 2),
    label(Label::Bezeichnung9, {4080, 5160, 375, 255}, kBackground, kWindowFontPoints, u"0"),
    label(Label::Bezeichnung10, {6600, 5160, 375, 255}, kBackground, kWindowFontPoints, u"0"),
    label(Label::Bezeichnung11, {960, 5160, 1095, 255}, kBackground, kWindowFontPoints, u"Gewonnen:"),
    label(Label::Bezeichnung12, {3240, 5160, 855, 255}, kBackground, kWindowFontPoints, u"Verloren:"),
    label(Label::Bezeichnung13, {5280, 5160, 1335, 255}, kBackground, kWindowFontPoints, u"Tipp benötigt:"),
}};
// clang-format on

} // namespace MainWindowLayout
