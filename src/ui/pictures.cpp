#include "ui/pictures.h"

#include <QFile>

// Outside any namespace: the macro declares the resource's init function.
static void initialisePictureResources()
{
    // The pictures live in this static library; their resources must be
    // registered by name before the first picture is loaded.
    static const bool registered = [] {
        Q_INIT_RESOURCE(pictures);
        return true;
    }();
    Q_UNUSED(registered);
}

QPixmap loadPicture(const QString &path, qreal devicePixelRatio)
{
    initialisePictureResources();
    if (devicePixelRatio > 1.0) {
        QString doubled = path;
        doubled.insert(doubled.lastIndexOf(QLatin1Char('.')), QLatin1String("@2x"));
        if (QFile::exists(doubled)) {
            QPixmap picture(doubled);
            picture.setDevicePixelRatio(2.0);
            return picture;
        }
    }
    return QPixmap(path);
}
