#include "ui/fonts.h"

#include "platform/widgets/units.h"

QFont designFont(double points, bool bold, bool italic)
{
    return designFontAtPixels(pointsToPixels(points), bold, italic);
}

QFont designFontAtPixels(int pixels, bool bold, bool italic)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}
