#include "window/EmbeddedBitmaps.h"

#include <QImageReader>
#include <QtGlobal>

namespace window {

QImage readEmbeddedImage(const char *path, const char *format)
{
    QImageReader reader(QString::fromLatin1(path), format);
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (image.isNull())
        qWarning("cannot read %s: %s", path, qPrintable(reader.errorString()));
    return image;
}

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
