#pragma once

#include <QPixmap>
#include <QString>

// One of the game's pictures by its drawing's file name ("ende.xpm"), in
// its double-size drawing when the screen has more than one device pixel
// to a logical pixel, so it stays crisp. The drawings are built in and read
// by the toolkit's own XPM reader. A name that names no drawing gives a null
// pixmap.
QPixmap loadPicture(const QString &name, qreal devicePixelRatio);
