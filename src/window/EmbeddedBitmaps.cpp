#include "window/EmbeddedBitmaps.h"

#include <QImage>
#include <QImageReader>
#include <QtGlobal>

namespace window {

namespace {

// The diagram as drawn, 1033 x 574.
constexpr const char *DiagramSourcePath = ":/diagram.png";
// The same diagram scaled smoothly to the size the window shows it at, made by
// tools/paint_resources. Binary PPM, stored uncompressed: it is shown as it is,
// with nothing to inflate or scale at start-up.
constexpr const char *DiagramShownPath = ":/diagram-shown.ppm";
constexpr const char *WindowIconPath = ":/varnolex.png";

QImage readEmbeddedImage(const char *path, const char *format)
{
    QImageReader reader(QString::fromLatin1(path), format);
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (image.isNull())
        qWarning("cannot read %s: %s", path, qPrintable(reader.errorString()));
    return image;
}

} // namespace

QPixmap diagramPixmap(QSize shown, qreal devicePixelRatio)
{
    if (devicePixelRatio == 1.0)
        return QPixmap::fromImage(readEmbeddedImage(DiagramShownPath, "ppm"));
    QPixmap pixmap = QPixmap::fromImage(readEmbeddedImage(DiagramSourcePath, "png")
                                            .scaled(shown * devicePixelRatio, Qt::IgnoreAspectRatio,
                                                    Qt::SmoothTransformation));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QIcon windowIcon()
{
    return QIcon(QPixmap::fromImage(readEmbeddedImage(WindowIconPath, "png")));
}

} // namespace window
