// The application as src/main.cpp starts it, ending after its first paint.

#include "StartupProbe.h"

#include "window/FrmMain.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    bench::FirstPaintExit probe(bench::wantsPeakMemory(argc, argv));
    FrmMain window;
    window.show();
    return app.exec();
}
