#include "ui/pictures.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

TEST(Pictures, EveryDrawingShowsExactlyThePixelsOfItsXpmFile)
{
    // Qt's own XPM reader is the reference for what a drawing looks like.
    const QDir drawings(QStringLiteral(ZARMEK_DRAWINGS_DIR));
    const QStringList files = drawings.entryList({QStringLiteral("*.xpm")}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QString &file : files) {
        const QImage drawn(drawings.filePath(file), "XPM");
        ASSERT_FALSE(drawn.isNull()) << file.toStdString();
        const QPixmap shown = loadPicture(file, 1.0);
        ASSERT_FALSE(shown.isNull()) << file.toStdString();
        EXPECT_EQ(shown.devicePixelRatio(), 1.0) << file.toStdString();
        EXPECT_EQ(shown.toImage().convertToFormat(QImage::Format_ARGB32),
                  drawn.convertToFormat(QImage::Format_ARGB32))
            << file.toStdString();
    }
}

TEST(Pictures, AScreenWithMoreDevicePixelsGetsTheDoubleSizeDrawing)
{
    for (const qreal ratio : {1.5, 2.0}) {
        const QPixmap picture = loadPicture(QStringLiteral("tipp.xpm"), ratio);
        EXPECT_EQ(picture.size(), QSize(64, 64)) << ratio;
        EXPECT_EQ(picture.devicePixelRatio(), 2.0) << ratio;
    }
    // The window icon's 16-pixel drawing has no double of its own name.
    const QPixmap small = loadPicture(QStringLiteral("zarmek16.xpm"), 2.0);
    EXPECT_EQ(small.size(), QSize(16, 16));
    EXPECT_EQ(small.devicePixelRatio(), 1.0);
}

TEST(Pictures, ANameWithoutADrawingGivesNoPicture)
{
    EXPECT_TRUE(loadPicture(QStringLiteral("fehlt.xpm"), 1.0).isNull());
    EXPECT_TRUE(loadPicture(QStringLiteral("fehlt.xpm"), 2.0).isNull());
}
