#pragma once

#include <QColor>
#include <QPointF>
#include <QRect>

#include <cstdint>

// The window tables are written in twips (1440 per inch) and in colour
// values of the form 0x00BBGGRR. These are the only conversions to the
// logical pixels and colours the toolkit draws with.

constexpr int kTwipsPerPixel = 15;

struct TwipsRect
{
    int left;
    int top;
    int width;
    int height;
};

struct TwipsPoint
{
    int x;
    int y;
};

constexpr int twipsToPixels(int twips)
{
    return (twips + (twips >= 0 ? kTwipsPerPixel / 2 : -(kTwipsPerPixel / 2))) / kTwipsPerPixel;
}

constexpr double twipsToPixelsF(double twips)
{
    return twips / kTwipsPerPixel;
}

constexpr double pixelsToTwips(double pixels)
{
    return pixels * kTwipsPerPixel;
}

QRect toPixels(const TwipsRect &r);
QPointF toPixels(const TwipsPoint &p);

constexpr double kDesignDotsPerInch = 96; // 1440 twips / 15 twips per pixel
constexpr double kPointsPerInch = 72;

// Font sizes in points at the designed 96 dots per inch, as pixel sizes, so
// the texts keep fitting their boxes whatever the screen's DPI setting.
int pointsToPixels(double points);

// The system window-text colour in the classic numbering.
constexpr std::uint32_t kWindowTextColour = 0x80000008u;

// A colour value 0x00BBGGRR; 0x80000008 is the window-text colour.
QColor toColour(std::uint32_t value);
