// Paints the window's bitmaps into the folder given on the command line:
//   diagram.png        the diagram picture, 1033 x 574, 24-bit colour
//   diagram-shown.ppm  diagram.png scaled smoothly to the size the window shows
//                      it at, binary PPM
//   varnolex.png       the window icon, 32 x 32 with transparency
//   varnolex.ico       the same icon for the Windows executable
// See resources/README.md for the command that runs it.

#include "DiagramPicture.h"
#include "IconFile.h"
#include "WindowIcon.h"

#include "window/FormBuilder.h"

#include <QDir>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

int main(int argc, char *argv[])
{
    // Painting into images needs no screen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);

    const QStringList arguments = app.arguments();
    if (arguments.size() != 2) {
        err << "usage: paint_resources OUTPUT_FOLDER\n";
        return 2;
    }
    const QDir folder(arguments.at(1));
    if (!folder.exists()) {
        err << "no such folder: " << arguments.at(1) << '\n';
        return 2;
    }

    // A substitute face would move every text of the diagram: refuse it.
    const QFontInfo face(QFont(QStringLiteral("DejaVu Sans")));
    if (face.family() != QLatin1String("DejaVu Sans")) {
        err << "the font \"DejaVu Sans\" is missing (Debian package fonts-dejavu-core)\n";
        return 1;
    }

    const QImage diagram = paintDiagramPicture();
    const QImage icon = paintWindowIcon();
    const QString diagramPath = folder.filePath(QStringLiteral("diagram.png"));
    const QString shownPath = folder.filePath(QStringLiteral("diagram-shown.ppm"));
    const QString iconPath = folder.filePath(QStringLiteral("varnolex.png"));
    const QString iconFilePath = folder.filePath(QStringLiteral("varnolex.ico"));
    // Highest zlib level: the files are kept in the repository. The shown-size
    // copy is made from the file as written, the picture the window scales
    // itself on a high-density screen.
    if (!diagram.save(diagramPath, "PNG", 0)
        || !QImage(diagramPath, "PNG")
                .scaled(window::diagramShownSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .save(shownPath, "PPM")
        || !icon.save(iconPath, "PNG", 0) || !writeIconFile(icon, iconFilePath)) {
        err << "could not write into " << folder.absolutePath() << '\n';
        return 1;
    }
    QTextStream(stdout) << "wrote " << diagramPath << ", " << shownPath << ", " << iconPath << ", "
                        << iconFilePath << '\n';
    return 0;
}
