#pragma once
// The bitmaps embedded in the library, as the window shows them. Each is read
// in the format it is stored in, never guessed, so that no image plugin is
// loaded or asked: PNG and PPM are read by QtGui itself.

#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace window {

// The diagram for a picture whose inside is `shown` pixels, on a screen of the
// given device-pixel ratio. At 1 it is the copy embedded at that size; above 1
// it is scaled from the source to the screen's pixels, so that it stays sharp
// rather than enlarged from the copy.
QPixmap diagramPixmap(QSize shown, qreal devicePixelRatio);

QIcon windowIcon();

} // namespace window
