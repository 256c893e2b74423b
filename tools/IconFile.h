#pragma once

#include <QByteArray>
#include <QString>

class QImage;

// A Windows icon file holding one image in 24-bit colour with a 1-bit
// transparency mask: the form of the executable's icon resource. Pixels whose
// alpha is below one half become transparent, all others opaque.
QByteArray iconFileData(const QImage &image);
bool writeIconFile(const QImage &image, const QString &path);
