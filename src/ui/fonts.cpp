#include "ui/fonts.h"

#include "platform/widgets/units.h"

#include <QFontDatabase>
#include <QGuiApplication>

namespace {

// font in the windows' face, or the system's sans-serif where it is missing.
void setDesignFace(QFont &font)
{
    font.setFamily(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
}

} // namespace

QFont designFont(double points, bool bold, bool italic)
{
    return designFontAtPixels(pointsToPixels(points), bold, italic);
}

QFont designFontAtPixels(int pixels, bool bold, bool italic)
{
    QFont font;
    setDesignFace(font);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont messageBoxFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    setDesignFace(font);
    return font;
}

void setFontOfDrawnTitleBars()
{
    // On Wayland the toolkit draws the windows' title bars itself, in the
    // application's font: it centres the title by the width it has in that
    // font, then draws it 14 pixels high, and cuts it where the bar's three
    // buttons begin. At 16 pixels of the windows' face the information
    // window's title ("Programm-Info") fits beside the buttons. The
    // windows, their texts and the message boxes have faces of their own.
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    QFont font;
    setDesignFace(font);
    font.setPixelSize(16);
    QGuiApplication::setFont(font);
}
