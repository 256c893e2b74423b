// The window on a screen of two device pixels a pixel (QT_SCALE_FACTOR=2, set
// by CTest): the diagram is scaled from the full-size drawing to the screen's
// pixels rather than enlarged from the copy made for one pixel a pixel.

#include "window/FrmMain.h"

#include <QLabel>
#include <QTest>

class TestHighDpi : public QObject
{
    Q_OBJECT

private slots:
    void diagramIsDrawnFromTheSourceAtTheScreensPixels();
};

void TestHighDpi::diagramIsDrawnFromTheSourceAtTheScreensPixels()
{
    FrmMain window;
    QCOMPARE(window.devicePixelRatioF(), 2.0);
    const QPixmap shown = window.findChild<QLabel *>(QStringLiteral("Image1"))->pixmap();
    QCOMPARE(shown.devicePixelRatio(), 2.0);
    QCOMPARE(shown.size(), QSize(1036, 530));
    QImage sharp = QImage(QStringLiteral(":/diagram.png"))
                       .scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    sharp.setDevicePixelRatio(2.0);
    QCOMPARE(shown.toImage().convertToFormat(QImage::Format_RGB32), sharp.convertToFormat(QImage::Format_RGB32));
}

QTEST_MAIN(TestHighDpi)
#include "tst_highdpi.moc"
