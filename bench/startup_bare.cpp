// The yardstick for start-up and memory: a bare Qt window with one label, of
// the application window's size (810 x 605) so that both fill as many pixels,
// ending after its first paint.

#include "StartupProbe.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    bench::FirstPaintExit probe(bench::wantsPeakMemory(argc, argv));
    QWidget window;
    window.setFixedSize(810, 605);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Hello"), &window));
    window.show();
    return app.exec();
}
