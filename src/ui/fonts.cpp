#include "ui/fonts.h"

#include "platform/widgets/units.h"

#include <QApplication>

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

QFont messageBoxFont()
{
    QFont font = QApplication::font();
    font.setFamily(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    return font;
}
