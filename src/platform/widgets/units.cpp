/*
 * Turns table measures, font sizes and colour values into the toolkit's pixels and colours.
 */
#include "platform/widgets/units.h"

#include <QGuiApplication>
#include <QPalette>

#include <cmath>

QRect toPixels(const TwipsRect &r)
{
    // Position and size round separately: left 8 and width 8 give 1 and 1, though the edge at 16
    // alone rounds to 1.
    return {twipsToPixels(r.left), twipsToPixels(r.top), twipsToPixels(r.width),
            twipsToPixels(r.height)};
}

QPointF toPixels(const TwipsPoint &p)
{
    return {twipsToPixelsF(p.x), twipsToPixelsF(p.y)};
}

int pointsToPixels(double points)
{
    return static_cast<int>(std::lround(points * kDesignDotsPerInch / kPointsPerInch));
}

QColor toColour(std::uint32_t value)
{
    // Must come first: the masks below would read 0x80000008 as red 8.
    if (value == kWindowTextColour)
        return QGuiApplication::palette().color(QPalette::WindowText);
    return QColor(static_cast<int>(value & 0xFFu), static_cast<int>((value >> 8) & 0xFFu),
                  static_cast<int>((value >> 16) & 0xFFu));
}
