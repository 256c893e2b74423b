// The bitmaps embedded in the library: the diagram picture, its copy at the
// size the window shows it, and the window icon; the Windows icon file that
// must show the same icon as the window.

#include "window/FrmMain.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QResource>
#include <QTest>
#include <QtEndian>

class TestResources : public QObject
{
    Q_OBJECT

private slots:
    void diagramIsEmbeddedAtFullSizeWithoutAlphaOnWhite();
    void shownCopyIsStoredAsUncompressedBinaryPpm();
    void windowShowsTheDiagramScaledSmoothlyToTheInsideOfItsFrame();
    void iconIsEmbeddedWithTransparentCornersAndOpaqueHousing();
    void windowsIconFileHoldsTheSameIconIn24BitsWithAMask();
};

namespace {

QList<QPoint> corners(const QImage &image)
{
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    return { { 0, 0 }, { right, 0 }, { 0, bottom }, { right, bottom } };
}

} // namespace

void TestResources::diagramIsEmbeddedAtFullSizeWithoutAlphaOnWhite()
{
    QImageReader reader(QStringLiteral(":/diagram.png"));
    const QImage picture = reader.read();
    QVERIFY2(!picture.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(picture.size(), QSize(1033, 574));
    QVERIFY(!picture.hasAlphaChannel());
    for (const QPoint &corner : corners(picture))
        QCOMPARE(picture.pixel(corner), qRgb(255, 255, 255));
}

void TestResources::shownCopyIsStoredAsUncompressedBinaryPpm()
{
    const QResource copy(QStringLiteral(":/diagram-shown.ppm"));
    QVERIFY(copy.isValid());
    QCOMPARE(copy.compressionAlgorithm(), QResource::NoCompression);
    QVERIFY(copy.uncompressedData().startsWith("P6"));
}

// What the window shows at one device pixel a pixel is the embedded copy; it
// must be the drawing scaled as the window would scale it itself.
void TestResources::windowShowsTheDiagramScaledSmoothlyToTheInsideOfItsFrame()
{
    FrmMain window;
    QCOMPARE(window.devicePixelRatioF(), 1.0);
    const QPixmap shown = window.findChild<QLabel *>(QStringLiteral("Image1"))->pixmap();
    QCOMPARE(shown.devicePixelRatio(), 1.0);
    QCOMPARE(shown.size(), QSize(518, 265)); // a 520 x 267 control in a one-pixel box
    const QImage expected = QImage(QStringLiteral(":/diagram.png"))
                                .scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QCOMPARE(shown.toImage().convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
}

void TestResources::iconIsEmbeddedWithTransparentCornersAndOpaqueHousing()
{
    QImageReader reader(QStringLiteral(":/varnolex.png"));
    const QImage stored = reader.read();
    QVERIFY2(!stored.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(stored.size(), QSize(32, 32));
    QVERIFY(stored.hasAlphaChannel());
    const QImage icon = stored.convertToFormat(QImage::Format_ARGB32);
    for (const QPoint &corner : corners(icon))
        QCOMPARE(qAlpha(icon.pixel(corner)), 0);
    QCOMPARE(qAlpha(icon.pixel(16, 16)), 255);

    // The housing fills most of the square, and every pixel is either fully
    // opaque or fully transparent, as the Windows icon's 1-bit mask demands.
    int opaque = 0;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            const int alpha = qAlpha(icon.pixel(x, y));
            QVERIFY2(alpha == 0 || alpha == 255, qPrintable(QStringLiteral("alpha %1 at %2,%3").arg(alpha).arg(x).arg(y)));
            opaque += alpha == 255;
        }
    }
    QVERIFY2(opaque > 32 * 32 / 2, qPrintable(QString::number(opaque)));
}

// Qt's icon reader ignores the mask of 24-bit icons, so the file is decoded here.
void TestResources::windowsIconFileHoldsTheSameIconIn24BitsWithAMask()
{
    const QString path = QFINDTESTDATA("../resources/varnolex.ico");
    QVERIFY(!path.isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    const auto *bytes = reinterpret_cast<const uchar *>(data.constData());

    // Icon directory: an icon (not a cursor) with one 32 x 32 image of 24 bits
    // per pixel; the bitmap header says the same and counts the mask rows too.
    constexpr int Side = 32;
    constexpr qsizetype ColourRow = Side * 3;
    constexpr qsizetype MaskRow = 4;
    QVERIFY(data.size() >= 6 + 16);
    QCOMPARE(qFromLittleEndian<quint16>(bytes + 2), quint16(1));
    QCOMPARE(qFromLittleEndian<quint16>(bytes + 4), quint16(1));
    QCOMPARE(int(bytes[6]), Side);
    QCOMPARE(int(bytes[7]), Side);
    QCOMPARE(qFromLittleEndian<quint16>(bytes + 6 + 6), quint16(24));
    const qsizetype offset = qFromLittleEndian<quint32>(bytes + 6 + 12);
    QCOMPARE(data.size(), offset + 40 + (ColourRow + MaskRow) * Side);
    QCOMPARE(qFromLittleEndian<qint32>(bytes + offset + 4), Side);
    QCOMPARE(qFromLittleEndian<qint32>(bytes + offset + 8), 2 * Side);
    QCOMPARE(qFromLittleEndian<quint16>(bytes + offset + 14), quint16(24));

    // Both bitmaps run bottom row first; a set mask bit is a transparent pixel,
    // which must be black in the colour bitmap to leave the screen unchanged.
    const uchar *colour = bytes + offset + 40;
    const uchar *mask = colour + ColourRow * Side;
    QImage decoded(Side, Side, QImage::Format_ARGB32);
    for (int y = 0; y < Side; ++y) {
        const uchar *colourRow = colour + ColourRow * (Side - 1 - y);
        const uchar *maskRow = mask + MaskRow * (Side - 1 - y);
        for (int x = 0; x < Side; ++x) {
            const bool transparent = maskRow[x / 8] & (0x80 >> (x % 8));
            const uchar *bgr = colourRow + 3 * x;
            decoded.setPixel(x, y, qRgba(bgr[2], bgr[1], bgr[0], transparent ? 0 : 255));
        }
    }
    const QImage embedded = QImage(QStringLiteral(":/varnolex.png")).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(decoded, embedded);
}

QTEST_MAIN(TestResources)
#include "tst_resources.moc"
