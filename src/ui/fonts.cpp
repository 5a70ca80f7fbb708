#include "ui/fonts.h"

#include "platform/widgets/toolkitstart.h"
#include "platform/widgets/units.h"

#include <QFontDatabase>
#include <QGuiApplication>

namespace {

const QString kDesignFamily = QStringLiteral("Liberation Sans");

// font in the windows' face, or the system's sans-serif where it is missing.
void setDesignFace(QFont &font)
{
    font.setFamily(kDesignFamily);
    font.setStyleHint(QFont::SansSerif);
}

// A font of the windows' face alone: made from nothing but the family, not
// from the application's font, which would be worked out for it first.
QFont designFace()
{
    QFont font(kDesignFamily);
    setDesignFace(font);
    return font;
}

} // namespace

QFont designFont(double points, bool bold, bool italic)
{
    return designFontAtPixels(pointsToPixels(points), bold, italic);
}

QFont designFontAtPixels(int pixels, bool bold, bool italic)
{
    QFont font = designFace();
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
    if (!ToolkitStart::drawsTitleBars())
        return;
    QFont font = designFace();
    font.setPixelSize(16);
    QGuiApplication::setFont(font);
}
