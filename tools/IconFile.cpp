#include "IconFile.h"

#include <QFile>
#include <QImage>

namespace {

void put16(QByteArray &out, quint16 value)
{
    out.append(char(value & 0xff));
    out.append(char(value >> 8));
}

void put32(QByteArray &out, quint32 value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.append(char((value >> shift) & 0xff));
}

// Bitmap rows are padded to whole 32-bit words.
int rowBytes(int width, int bitsPerPixel)
{
    return (width * bitsPerPixel + 31) / 32 * 4;
}

} // namespace

QByteArray iconFileData(const QImage &source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int width = image.width();
    const int height = image.height();
    Q_ASSERT(width > 0 && width <= 256 && height > 0 && height <= 256);

    const int colourRow = rowBytes(width, 24);
    const int maskRow = rowBytes(width, 1);
    const quint32 bitmapSize = quint32((colourRow + maskRow) * height);
    const quint32 headerSize = 40;
    const quint32 imageOffset = 6 + 16;

    QByteArray out;
    // Icon directory with its one entry; 256 is written as 0.
    put16(out, 0);
    put16(out, 1);
    put16(out, 1);
    out.append(char(width & 0xff));
    out.append(char(height & 0xff));
    out.append(char(0)); // no palette
    out.append(char(0));
    put16(out, 1);  // planes
    put16(out, 24); // bits per pixel
    put32(out, headerSize + bitmapSize);
    put32(out, imageOffset);

    // The bitmap header counts the colour rows and the mask rows together.
    put32(out, headerSize);
    put32(out, quint32(width));
    put32(out, quint32(height * 2));
    put16(out, 1);
    put16(out, 24);
    put32(out, 0); // uncompressed
    put32(out, bitmapSize);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);

    // Both bitmaps are stored bottom row first. A transparent pixel is black in
    // the colour bitmap and set in the mask, so that it leaves the screen as it was.
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(colourRow, '\0');
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) < 128)
                continue;
            row[3 * x] = char(qBlue(pixel));
            row[3 * x + 1] = char(qGreen(pixel));
            row[3 * x + 2] = char(qRed(pixel));
        }
        out.append(row);
    }
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(maskRow, '\0');
        for (int x = 0; x < width; ++x) {
            if (qAlpha(image.pixel(x, y)) < 128)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        }
        out.append(row);
    }
    return out;
}

bool writeIconFile(const QImage &image, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray data = iconFileData(image);
    return file.write(data) == data.size();
}
