// Renders the window as it opens into a PNG, for the README:
//   QT_QPA_PLATFORM=offscreen build/test/tests/render_window docs/window.png

#include "window/FrmMain.h"

#include <QApplication>
#include <QTest>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        qWarning("usage: render_window OUTPUT.png");
        return 2;
    }
    FrmMain window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
