/*
 * Starts Qt, shows the main window and runs the event loop until the application quits.
 */
#include "window/FrmMain.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    FrmMain window;
    window.show();
    return app.exec();
}
