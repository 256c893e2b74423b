#pragma once
// The bitmaps embedded in the library and how the window reads them. Each is
// read in the format it is stored in, never guessed, so that no image plugin
// is loaded or asked: PNG and PPM are read by QtGui itself.

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>

namespace window {

// The diagram as drawn, 1033 x 574.
constexpr const char *DiagramSourcePath = ":/diagram.png";
// The same diagram scaled smoothly to the size the window shows it at, made by
// tools/paint_resources. Binary PPM, stored uncompressed: it is shown as it is,
// with nothing to inflate or scale at start-up.
constexpr const char *DiagramShownPath = ":/diagram-shown.ppm";
constexpr const char *WindowIconPath = ":/varnolex.png";

QImage readEmbeddedImage(const char *path, const char *format);

// The diagram for a picture whose inside is `shown` pixels, on a screen of the
// given device-pixel ratio. Above 1 it is scaled from the source to the
// screen's pixels, so that it stays sharp rather than enlarged from the copy.
QPixmap diagramPixmap(QSize shown, qreal devicePixelRatio);

QIcon windowIcon();

} // namespace window
