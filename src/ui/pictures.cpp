/*
 * Looks a drawing's file name up in a fixed table of compiled-in XPM arrays and turns the array it
 * finds into a pixmap. A drawing needs both its include and its row in the table, or its name
 * finds nothing. Nothing is cached, so each call parses the XPM text again.
 */
#include "ui/pictures.h"

#include <QImage>

#include <iterator>

// The drawings are XPM files, which are C source: each is built in as the
// array it declares, and read by the toolkit's own XPM reader, which needs
// no image-format plugin.
// clang-format off
#include "pictures/ende.xpm"
#include "pictures/ende16.xpm"
#include "pictures/ende16@2x.xpm"
#include "pictures/ende@2x.xpm"
#include "pictures/haken.xpm"
#include "pictures/haken@2x.xpm"
#include "pictures/info.xpm"
#include "pictures/info16.xpm"
#include "pictures/info16@2x.xpm"
#include "pictures/info@2x.xpm"
#include "pictures/liste.xpm"
#include "pictures/liste@2x.xpm"
#include "pictures/neu.xpm"
#include "pictures/neu@2x.xpm"
#include "pictures/tipp.xpm"
#include "pictures/tipp@2x.xpm"
#include "pictures/zarmek.xpm"
#include "pictures/zarmek16.xpm"
#include "pictures/zarmek@2x.xpm"
// clang-format on

namespace {

struct Drawing
{
    const char *name;
    // Points at the included array, which lives as long as the program; nobody frees it.
    const char *const *xpm;
};

// clang-format off
constexpr Drawing kDrawings[] = {
    {"ende.xpm", ende},
    {"ende16.xpm", ende16},
    {"ende16@2x.xpm", ende16_2x},
    {"ende@2x.xpm", ende_2x},
    {"haken.xpm", haken},
    {"haken@2x.xpm", haken_2x},
    {"info.xpm", info},
    {"info16.xpm", info16},
    {"info16@2x.xpm", info16_2x},
    {"info@2x.xpm", info_2x},
    {"liste.xpm", liste},
    {"liste@2x.xpm", liste_2x},
    {"neu.xpm", neu},
    {"neu@2x.xpm", neu_2x},
    {"tipp.xpm", tipp},
    {"tipp@2x.xpm", tipp_2x},
    {"zarmek.xpm", zarmek},
    {"zarmek16.xpm", zarmek16},
    {"zarmek@2x.xpm", zarmek_2x},
};
// clang-format on

const char *const *findDrawing(const QString &name)
{
    for (const Drawing &drawing : kDrawings) {
        // The match is exact, including case and the ending.
        if (name == QLatin1String(drawing.name))
            return drawing.xpm;
    }
    return nullptr;
}

} // namespace

QPixmap loadPicture(const QString &name, qreal devicePixelRatio)
{
    if (devicePixelRatio > 1.0) {
        QString doubled = name;
        doubled.insert(doubled.lastIndexOf(QLatin1Char('.')), QLatin1String("@2x"));
        if (const char *const *xpm = findDrawing(doubled)) {
            QPixmap pixmap = QPixmap::fromImage(QImage(xpm));
            // Stays 2.0 even on a 1.5 screen, as it describes the drawing, not the screen; without
            // it the picture would take up twice its width and height.
            pixmap.setDevicePixelRatio(2.0);
            return pixmap;
        }
    }
    const char *const *xpm = findDrawing(name);
    return xpm ? QPixmap::fromImage(QImage(xpm)) : QPixmap();
}
