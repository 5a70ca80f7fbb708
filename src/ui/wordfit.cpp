#include "ui/wordfit.h"

#include "platform/core/text.h"
#include "ui/fonts.h"

#include <QFontMetricsF>

namespace {

bool fits(const QStringList &samples, int pixels, QSize space, Qt::TextFlag wrap,
          QPaintDevice *device)
{
    const QFontMetricsF metrics(designFontAtPixels(pixels), device);
    // As high as the text wants: only whether it ends within the space counts.
    const QRectF unbounded(0, 0, space.width(), 1e6);
    for (const QString &sample : samples) {
        const QRectF used =
            metrics.boundingRect(unbounded, int(Qt::AlignLeft | Qt::AlignTop) | wrap, sample);
        if (used.width() > space.width() || used.height() > space.height())
            return false;
    }
    return true;
}

} // namespace

Qt::TextFlag wordWrapFlag(const WordFieldSizes &field)
{
    return field.breaksWithinWords ? Qt::TextWrapAnywhere : Qt::TextWordWrap;
}

int fittingPixelSize(const WordFieldSizes &field, const QStringList &samples, QPaintDevice *device)
{
    const Qt::TextFlag wrap = wordWrapFlag(field);
    if (fits(samples, field.designPixels, field.box, wrap, device))
        return field.designPixels;
    for (int pixels = field.longWordPixels; pixels > field.smallestPixels; --pixels) {
        if (fits(samples, pixels, field.room, wrap, device))
            return pixels;
    }
    return field.smallestPixels;
}

QString widestMaskedWord(const QString &word, int pixels, QPaintDevice *device)
{
    static const QString hidden = QStringLiteral("_");
    const QFontMetricsF metrics(designFontAtPixels(pixels), device);
    const qreal hiddenWidth = metrics.horizontalAdvance(hidden);
    QString widest;
    widest.reserve(word.size() * 2);
    // One pair for each character as the game counts them: a letter with
    // its accents, an emoji.
    for (const QStringView character : text::characters(word)) {
        widest += QLatin1Char(' ');
        if (metrics.horizontalAdvance(character.toString()) > hiddenWidth)
            widest += character;
        else
            widest += hidden;
    }
    return widest;
}
