#include "platform/widgets/shippedface.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <QFontDatabase>
#include <QString>

#include <cstdio>
#endif

namespace ShippedFace {

void chooseTextEngine()
{
#ifdef Q_OS_WIN
    // The platform's options can be given only with its name.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
#endif
}

bool addCarriedFaces()
{
#ifdef Q_OS_WIN
    // The files of Debian's fonts-liberation, built in as resources.
    bool all = true;
    for (const char *style : {"Regular", "Bold", "BoldItalic"}) {
        const QString file =
            QStringLiteral(":/face/LiberationSans-%1.ttf").arg(QLatin1String(style));
        if (QFontDatabase::addApplicationFont(file) < 0) {
            std::fprintf(stderr, "zarmek: the face %s could not be read\n", qPrintable(file));
            all = false;
        }
    }
    return all;
#else
    return true;
#endif
}

} // namespace ShippedFace
