#pragma once

#include "platform/widgets/units.h"

#include <array>
#include <cstdint>

// The information window as designed, in twips and 0x00BBGGRR colours.
namespace InfoWindowLayout {

constexpr int kClientWidth = 3510;
constexpr int kClientHeight = 3435;
constexpr double kWindowFontPoints = 8.25; // the window's own font, bold

constexpr std::uint32_t kPaleAqua = 0x00FFFF80;   // red 128, green 255, blue 255
constexpr std::uint32_t kNavy = 0x00800000;       // red 0, green 0, blue 128
constexpr std::uint32_t kRed = 0x000000FF;        // red 255, green 0, blue 0
constexpr std::uint32_t kMagenta = 0x00FF00FF;    // red 255, green 0, blue 255
constexpr std::uint32_t kCyan = 0x00FFFF00;       // red 0, green 255, blue 255
constexpr std::uint32_t kLightGreen = 0x0080FF80; // red 128, green 255, blue 128
constexpr std::uint32_t kWhite = 0x00FFFFFF;
constexpr std::uint32_t kBlack = 0x00000000;
constexpr std::uint32_t kPaleYellow = 0x00E0FFFF; // red 255, green 255, blue 224

constexpr TwipsRect kPanel{120, 120, 3255, 2895}; // "Figur1": the navy panel behind the texts
constexpr TwipsRect kTick{2400, 2400, 855, 615};  // "Bild1": the tick picture, closes the window

// clang-format off
enum class Label {
    Okay,        // "O k a y", closes the window
    LogoR,       // the logo's letters
    LogoY,
    LogoF,
    ProgramName, // after the logo
    Terms,       // the terms of use, filled on paint
    Credit,      // credit and contact, filled on paint
    WebAddress,  // the maker's, below the panel
};
// clang-format on

enum class Align { Left, Centre };

struct LabelDesign
{
    Label label;
    const char *designName; // the element's name in the design
    TwipsRect box;
    std::uint32_t text;
    std::uint32_t background;
    double points;
    bool bold;
    bool italic;
    Align align;
    const char16_t *initialText;
};

// Back to front, after the panel; the tick picture lies over all of them.
// clang-format off
constexpr std::array<LabelDesign, 8> kLabels = {{
    {Label::Okay, "Bezeichnung1", {240, 2400, 2175, 615}, kRed, kNavy, 18, true, true, Align::Centre, u"O k a y"},
    {Label::LogoR, "Bezeichnung2", {240, 240, 375, 615}, kMagenta, kNavy, 18, true, false, Align::Centre, u"R"},
    {Label::LogoY, "Bezeichnung3", {600, 240, 375, 615}, kCyan, kNavy, 18, true, false, Align::Centre, u"Y"},
    {Label::LogoF, "Bezeichnung4", {960, 240, 375, 615}, kLightGreen, kNavy, 18, true, false, Align::Centre, u"F"},
    {Label::ProgramName, "Bezeichnung5", {1320, 240, 1935, 615}, kWhite, kNavy, 18, true, false, Align::Left, u"  -  Zarmek"},
    {Label::Terms, "Bezeichnung6", {240, 840, 3015, 975}, kWhite, kNavy, kWindowFontPoints, false, false, Align::Left, u""},
    {Label::Credit, "Bezeichnung7", {240, 1800, 3015, 495}, kBlack, kPaleYellow, 9.75, false, false, Align::Centre, u""},
    {Label::WebAddress, "Bezeichnung8", {120, 3120, 3255, 375}, kWindowTextColour, kPaleAqua, kWindowFontPoints, true, false, Align::Centre,
     u"www.ryf.example.org"},
}};
// clang-format on

inline constexpr const char16_t *kTermsText =
    u"Dieses Programm ist Freeware. Es darf kostenlos benutzt und unverändert "
    u"weitergegeben werden. Die Benutzung geschieht auf eigene Gefahr.";
inline constexpr const char16_t *kCreditText = u"Programmiert von RYF\r\nE-Mail: ryf@example.org";

} // namespace InfoWindowLayout
