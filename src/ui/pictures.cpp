#include "ui/pictures.h"

#include "ui/pictures/picturepixels.h"

#include <QImage>

namespace {

const PicturePixels *findPicture(const QString &name)
{
    for (const PicturePixels &picture : kPicturePixels) {
        if (name == QLatin1String(picture.name))
            return &picture;
    }
    return nullptr;
}

QPixmap toPixmap(const PicturePixels &picture)
{
    // The pixels are read where they lie; the pixmap takes its own copy.
    QImage image(picture.pixels, picture.width, picture.height, picture.width,
                 QImage::Format_Indexed8);
    image.setColorTable(QList<QRgb>(picture.colours, picture.colours + picture.colourCount));
    return QPixmap::fromImage(image);
}

} // namespace

QPixmap loadPicture(const QString &name, qreal devicePixelRatio)
{
    if (devicePixelRatio > 1.0) {
        QString doubled = name;
        doubled.insert(doubled.lastIndexOf(QLatin1Char('.')), QLatin1String("@2x"));
        if (const PicturePixels *picture = findPicture(doubled)) {
            QPixmap pixmap = toPixmap(*picture);
            pixmap.setDevicePixelRatio(2.0);
            return pixmap;
        }
    }
    const PicturePixels *picture = findPicture(name);
    return picture ? toPixmap(*picture) : QPixmap();
}
