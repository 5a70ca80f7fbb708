#pragma once

#include "platform/widgets/units.h"
#include "ui/drawingelement.h"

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
// The size at which a masked word too long for its box at 18 pt is drawn
// (21 pixels): the longest built-in word stays on one line however many of
// its letters are open, and 36 characters fit on two.
constexpr double kLongMaskedWordFontPoints = 15.75;
// No word is drawn smaller than the window's own texts.
constexpr double kSmallestWordFontPoints = kWindowFontPoints;

// The drawn labels.
// clang-format off
enum class Label {
    MaskedWord,     // the masked word field
    Solution,       // the solution field, filled after a loss
    QuitCaption,    // "Ende" under the quit button
    InfoCaption,    // "Info" under the info button
    NewWordCaption, // "Neu" under the new-word button
    HintCaption,    // "Tipp" under the hint button
    ListsCaption,   // "Liste" under the file list's button
    WonTally,
    LostTally,
    HintTally,
    WonCaption,     // "Gewonnen:"
    LostCaption,    // "Verloren:"
    HintsCaption,   // "Tipp benötigt:"
    Count
};
// clang-format on

constexpr std::size_t kLabelCount = static_cast<std::size_t>(Label::Count);

// A tally is read with its caption, as "Gewonnen 1".
struct TallyDesign
{
    Label tally;
    Label caption;
};
constexpr std::array<TallyDesign, 3> kTallies = {{
    {Label::WonTally, Label::WonCaption},
    {Label::LostTally, Label::LostCaption},
    {Label::HintTally, Label::HintsCaption},
}};

// --- windowed elements -------------------------------------------------------

constexpr int kPictureButtonSize = 495;
enum class Button { Quit, Info, Lists, NewWord, Hint };

struct ButtonDesign
{
    Button button;
    const char *designName; // the element's name in the design, its objectName
    TwipsPoint topLeft;
    const char *picture; // its drawing
    Label caption;       // the label under it, whose text is its accessible name
};

// In tab order. Creation order in the window follows the stacking.
// clang-format off
constexpr std::array<ButtonDesign, 5> kButtons = {{
    {Button::Quit,    "Bild1", {120, 120},  "ende.xpm",  Label::QuitCaption},    // the quit question
    {Button::Info,    "Bild2", {120, 1200}, "info.xpm",  Label::InfoCaption},    // opens the information window
    {Button::Lists,   "Bild3", {120, 4440}, "liste.xpm", Label::ListsCaption},   // shows or hides the file list
    {Button::NewWord, "Bild4", {120, 2280}, "neu.xpm",   Label::NewWordCaption}, // a new word
    {Button::Hint,    "Bild5", {120, 3360}, "tipp.xpm",  Label::HintCaption},    // the hint
}};
// clang-format on

// The letter board ("Liste1"): fifteen columns of two letters, A-O above
// P-ß.
constexpr TwipsRect kLetterBoard{960, 4320, 5895, 750};
constexpr int kLetterBoardColumns = 15;
constexpr int kLetterBoardRows = 2;
// The file list ("Datei1"): the word-list files of the working folder.
constexpr TwipsRect kChooser{600, 1680, 1695, 2670};
// In a browser, the file list's last entry: a list from the player's
// computer.
constexpr const char16_t *kPlayersListEntry = u"Eigene Liste …";

// --- drawn elements ----------------------------------------------------------

// The top edge of the gallows: beam and post begin here.
constexpr int kGallowsTop = 1200;

// A box grown to the right and downwards, its top-left corner kept.
constexpr TwipsRect grownTo(TwipsRect box, int right, int bottom)
{
    return {box.left, box.top, right - box.left, bottom - box.top};
}
constexpr int rightOf(TwipsRect box)
{
    return box.left + box.width;
}
constexpr int bottomOf(TwipsRect box)
{
    return box.top + box.height;
}

// The two labels that show the word, and the room each may take for a word
// too long for its box: the empty background below and beside it, never
// the drawing. The top-left corner stays, so a word that fits its box is
// drawn in the box alone, at the designed size.
constexpr TwipsRect kMaskedWordBox{960, 240, 5895, 495};
// Down to the gallows: two lines at the long-word size.
constexpr TwipsRect kMaskedWordRoom = grownTo(kMaskedWordBox, rightOf(kMaskedWordBox), kGallowsTop);
constexpr TwipsRect kSolutionBox{1920, 3720, 3015, 375};
// One line, right to the board's right edge; the hanged figure's feet end
// above it, the freed figure's legs lie in front of it.
constexpr TwipsRect kSolutionRoom =
    grownTo(kSolutionBox, rightOf(kLetterBoard), bottomOf(kSolutionBox));
// At the smallest size, as many lines as reach down to the board, each
// filled before the next begins: the longest word a list may hold takes
// three of them.
constexpr TwipsRect kSolutionRoomAtTheSmallestSize =
    grownTo(kSolutionBox, rightOf(kLetterBoard), kLetterBoard.top);

struct WordRoom
{
    TwipsRect room;
    double longWordPoints; // the first size tried in the room
    // Where the word may go at the smallest size, and whether a line may
    // end within a word there (a word without blanks fills more than one).
    TwipsRect roomAtTheSmallestSize = room;
    bool breaksWithinWords = false;
};

enum class Kind { Label, Rectangle, Circle, Line };

struct DrawnElementDesign
{
    const char *designName = ""; // the element's name in the design
    Kind kind = Kind::Label;
    // Which game element or label this is; the strip's decorations are
    // neither.
    std::optional<DrawingElement> element{};
    std::optional<Label> label{};
    // Box of a label or shape, or the two end points of a line.
    TwipsRect box{};
    TwipsPoint from{};
    TwipsPoint to{};
    // Label: background; shape: interior (fill or back colour); line: colour.
    std::optional<std::uint32_t> colour{};
    std::optional<std::uint32_t> outline{};       // shapes
    std::uint32_t textColour = kWindowTextColour; // labels
    double fontPoints = kWindowFontPoints;        // labels
    int lineWidth = 1;                            // lines, in pixels
    const char16_t *text = u"";                   // labels: the text at start
    std::optional<WordRoom> wordRoom{};           // labels that show the word
};

constexpr DrawnElementDesign label(const char *name, Label l, TwipsRect box,
                                   std::uint32_t background, double points,
                                   const char16_t *text = u"")
{
    return {.designName = name,
            .kind = Kind::Label,
            .label = l,
            .box = box,
            .colour = background,
            .fontPoints = points,
            .text = text};
}

constexpr DrawnElementDesign wordLabel(const char *name, Label l, TwipsRect box, double points,
                                       WordRoom room)
{
    DrawnElementDesign entry = label(name, l, box, kBackground, points);
    entry.wordRoom = room;
    return entry;
}

constexpr DrawnElementDesign shape(const char *name, std::optional<DrawingElement> e, Kind kind,
                                   TwipsRect box, std::optional<std::uint32_t> interior,
                                   std::optional<std::uint32_t> outline)
{
    return {.designName = name,
            .kind = kind,
            .element = e,
            .box = box,
            .colour = interior,
            .outline = outline};
}

constexpr DrawnElementDesign line(const char *name, std::optional<DrawingElement> e,
                                  TwipsPoint from, TwipsPoint to, std::uint32_t colour, int width)
{
    return {.designName = name,
            .kind = Kind::Line,
            .element = e,
            .from = from,
            .to = to,
            .colour = colour,
            .lineWidth = width};
}

using E = DrawingElement;
constexpr std::nullopt_t kDecoration = std::nullopt; // no game element: never hidden

// Back to front: each entry is painted over those before it.
// clang-format off
constexpr std::array<DrawnElementDesign, 32> kDrawnElements = {{
    label("Bezeichnung8", Label::WonTally, {2040, 5160, 375, 255}, kBackground, kWindowFontPoints, u"0"), // the won tally
    line("Linie1", E::Rope, {2400, 1440}, {2400, 1800}, kWindowTextColour, 5), // the rope (miss 4)
    shape("Figur2", E::Post, Kind::Rectangle, {960, kGallowsTop, 255, 3135}, kReddishBrown, kReddishBrown), // the post (miss 1)
    shape("Figur3", E::Beam, Kind::Rectangle, {1200, kGallowsTop, 1335, 255}, kReddishBrown, kReddishBrown), // the beam (miss 2)
    shape("Figur5", E::HangedBody, Kind::Rectangle, {2280, 2160, 255, 615}, kRed, kRed), // the hanged body (miss 6)
    line("Linie2", E::HangedLeftArm, {2280, 2160}, {1920, 2640}, kRed, 4), // the hanged left arm (miss 7)
    line("Linie3", E::HangedRightArm, {2520, 2160}, {2880, 2640}, kRed, 4), // the hanged right arm (miss 8)
    line("Linie4", E::HangedLeftLeg, {2280, 2760}, {2040, 3480}, kDarkBlue, 6), // the hanged left leg (miss 9)
    line("Linie5", E::HangedRightLeg, {2520, 2760}, {2760, 3480}, kDarkBlue, 6), // the hanged right leg (miss 10)
    shape("Figur4", E::HangedHead, Kind::Circle, {2160, 1800, 495, 375}, kSkin, kWindowTextColour), // the hanged head (miss 5)
    wordLabel("Bezeichnung1", Label::MaskedWord, kMaskedWordBox, kMaskedWordFontPoints,
              {kMaskedWordRoom, kLongMaskedWordFontPoints, kMaskedWordRoom}), // the masked word field
    line("Linie6", E::Brace, {1920, 1320}, {1080, 2400}, kReddishBrown, 10), // the brace (miss 3)
    wordLabel("Bezeichnung2", Label::Solution, kSolutionBox, kSolutionFontPoints,
              {kSolutionRoom, kSolutionFontPoints, kSolutionRoomAtTheSmallestSize, true}), // the solution field
    shape("Figur1", E::Cover, Kind::Rectangle, {1800, 1800, 1215, 1815}, kBackground, std::nullopt), // the cover over the hanged figure (win)
    shape("Figur7", E::FreedBody, Kind::Rectangle, {2280, 3000, 255, 615}, kRed, kRed), // the freed body (win)
    line("Linie7", E::FreedLeftArm, {2400, 3240}, {1920, 2640}, kRed, 4), // the freed raised left arm (win)
    line("Linie8", E::FreedRightArm, {2400, 3240}, {2880, 2640}, kRed, 4), // the freed raised right arm (win)
    line("Linie9", E::FreedLeftLeg, {2280, 3600}, {2160, 4320}, kDarkBlue, 6), // the freed left leg (win)
    line("Linie10", E::FreedRightLeg, {2520, 3600}, {2640, 4320}, kDarkBlue, 6), // the freed right leg (win)
    shape("Figur6", E::FreedHead, Kind::Circle, {2160, 2640, 495, 375}, kSkin, kBlack), // the freed head (win)
    shape("Figur8", kDecoration, Kind::Rectangle, {0, 0, 735, 5535}, kStripCyan, std::nullopt), // the strip's background
    label("Bezeichnung3", Label::QuitCaption, {120, 600, 495, 255}, kStripCyan, kWindowFontPoints, u"Ende"), // caption of the quit button
    label("Bezeichnung4", Label::InfoCaption, {120, 1680, 495, 255}, kStripCyan, kWindowFontPoints, u"Info"), // caption of the info button
    label("Bezeichnung5", Label::NewWordCaption, {120, 2760, 495, 255}, kStripCyan, kWindowFontPoints, u"Neu"), // caption of the new-word button
    label("Bezeichnung6", Label::HintCaption, {120, 3840, 495, 255}, kStripCyan, kWindowFontPoints, u"Tipp"), // caption of the hint button
    label("Bezeichnung7", Label::ListsCaption, {120, 4920, 495, 255}, kStripCyan, kWindowFontPoints, u"Liste"), // caption of the file list's button
    line("Linie11", kDecoration, {720, 0}, {720, 5520}, kDarkCyan, 2), // the strip's right edge
    label("Bezeichnung9", Label::LostTally, {4080, 5160, 375, 255}, kBackground, kWindowFontPoints, u"0"), // the lost tally
    label("Bezeichnung10", Label::HintTally, {6600, 5160, 375, 255}, kBackground, kWindowFontPoints, u"0"), // the hint tally
    label("Bezeichnung11", Label::WonCaption, {960, 5160, 1095, 255}, kBackground, kWindowFontPoints, u"Gewonnen:"), // caption of the won tally
    label("Bezeichnung12", Label::LostCaption, {3240, 5160, 855, 255}, kBackground, kWindowFontPoints, u"Verloren:"), // caption of the lost tally
    label("Bezeichnung13", Label::HintsCaption, {5280, 5160, 1335, 255}, kBackground, kWindowFontPoints, u"Tipp benötigt:"), // caption of the hint tally
}};
// clang-format on

} // namespace MainWindowLayout
