// One key stroke in each of the eleven input boxes, and one click on a camera
// with a built-in lens, timed from the event to its return: the handling runs
// to its end inside the event, so by then the last caption it changes has been
// written. Painting happens between strokes, outside the timing.
//
// Each box is prepared so that its calculator computes real results, and the
// strokes alternate a digit typed at the end of the text with Backspace, so
// every stroke changes the text. The width and height boxes derive their
// sibling, which runs the calculator once more, nested. The boxes and the
// camera clicks take turns in rounds, so that a busy moment of the machine
// falls on all of them alike.
//
//   bench_keystroke [rounds]
//
// Prints one table row per box and one for the camera click: measure, value,
// target, PASS or FAIL, separated by tabs.

#include "window/FrmMain.h"

#include "toolkit/ListBox.h"
#include "toolkit/TextBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr double KeyTarget = 50.0;     // microseconds, median
constexpr double CameraTarget = 500.0; // microseconds, median
constexpr int StrokesPerRound = 50;
constexpr int ClicksPerRound = 16;

struct Box {
    FrmMain::TextBox *FrmMain::*box;
    const char *name;
    const char *text;   // its text before the strokes; a digit typed after it changes the results
    const char *result; // a caption of its calculator that must show a real result
};

const Box Boxes[] = {
    {&FrmMain::Txtillumination_M0, "Txtillumination_M0", "0.5", "lblillumination_M1"},
    {&FrmMain::Txt_F0, "Txt_F0", "1.4", "lblillumination_M1"},
    {&FrmMain::Txt_F1, "Txt_F1", "2.8", "lblillumination_M1"},
    {&FrmMain::TxtWandL_W, "TxtWandL_W", "2", "lbl_f_4(1)"},
    {&FrmMain::TxtWandL_H, "TxtWandL_H", "3", "lbl_f_4(1)"},
    {&FrmMain::TxtWandL_L, "TxtWandL_L", "10", "lbl_f_4(1)"},
    {&FrmMain::Txt_ang_f, "Txt_ang_f", "8", "Lbl_angle_4(1)"},
    {&FrmMain::Txt_ang_L, "Txt_ang_L", "10", "Lbl_angle_4(1)"},
    {&FrmMain::Txt_L_f, "Txt_L_f", "8", "lbl_L_4(1)"},
    {&FrmMain::Txt_L_W, "Txt_L_W", "2", "lbl_L_4(1)"},
    {&FrmMain::Txt_L_H, "Txt_L_H", "3", "lbl_L_4(1)"},
};

// Two cameras of one type, both with a built-in lens, of different formats.
const char *const CameraType = "OptCameraType(0)";
const char *const Cameras[] = {"KT-M01", "KT-M07"};

using Clock = std::chrono::steady_clock;

[[noreturn]] void fail(const QString &why)
{
    std::fprintf(stderr, "bench_keystroke: %s\n", qPrintable(why));
    std::exit(1);
}

void prepare(FrmMain &window)
{
    for (const Box &b : Boxes)
        (window.*b.box)->setText(QString::fromLatin1(b.text));
}

void clickAtEnd(QWidget *w)
{
    // A box scrolls its text into place when drawn: draw it before the click.
    w->repaint();
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() - 3, w->height() / 2));
}

double strokeMicroseconds(QWidget *target, Qt::Key key, char character)
{
    const auto start = Clock::now();
    if (character)
        QTest::keyPress(target, character);
    else
        QTest::keyPress(target, key);
    const auto end = Clock::now();
    if (character)
        QTest::keyRelease(target, character);
    else
        QTest::keyRelease(target, key);
    QCoreApplication::processEvents();
    return std::chrono::duration<double, std::micro>(end - start).count();
}

bool isRealResult(const QString &caption)
{
    return !caption.isEmpty() && caption != QLatin1String("NULL") && caption != QLatin1String("0")
           && caption != QLatin1String("0.0") && caption != QLatin1String("0.0000");
}

void typeStrokes(FrmMain &window, const Box &b, int strokes, std::vector<double> &times, bool check)
{
    FrmMain::TextBox *box = window.*b.box;
    // A size box written from code may get its text derived from its sibling
    // at once; any short number serves.
    box->setText(QString::fromLatin1(b.text));
    clickAtEnd(box);
    const QString before = box->text();
    if (before.size() >= 4 || !box->hasFocus() || box->hasSelectedText() || box->cursorPosition() != before.size())
        fail(QStringLiteral("%1 is not ready for a digit at its end").arg(QLatin1String(b.name)));
    auto *result = window.findChild<QLabel *>(QLatin1String(b.result));
    for (int i = 0; i < strokes; ++i) {
        const bool digit = i % 2 == 0;
        const double us = digit ? strokeMicroseconds(box, Qt::Key_5, '5') : strokeMicroseconds(box, Qt::Key_Backspace, 0);
        times.push_back(us);
        if (check && (box->text() != (digit ? before + u'5' : before) || !isRealResult(result->text())))
            fail(QStringLiteral("a stroke in %1 left %2 and %3 %4")
                     .arg(QLatin1String(b.name), box->text(), QLatin1String(b.result), result->text()));
    }
}

void clickCameras(FrmMain &window, int clicks, std::vector<double> &times)
{
    QTest::mouseClick(window.ChkCameraSelect, Qt::LeftButton, {}, QPoint(8, window.ChkCameraSelect->height() / 2));
    auto *type = window.findChild<QRadioButton *>(QLatin1String(CameraType));
    QTest::mouseClick(type, Qt::LeftButton, {}, QPoint(8, type->height() / 2));
    toolkit::ListBox *list = window.LstCamera;
    for (int i = 0; i < clicks; ++i) {
        const char *model = Cameras[i % 2];
        const QList<QListWidgetItem *> found = list->findItems(QLatin1String(model), Qt::MatchExactly);
        if (found.isEmpty())
            fail(QStringLiteral("no camera %1").arg(QLatin1String(model)));
        list->scrollToItem(found.first());
        const QPoint at = list->visualItemRect(found.first()).center();
        const auto start = Clock::now();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        const auto end = Clock::now();
        QCoreApplication::processEvents();
        times.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        if (window.Txt_ang_f->text().isEmpty() || window.SelCcd.isEmpty())
            fail(QStringLiteral("clicking %1 chose nothing").arg(QLatin1String(model)));
    }
    // Off again: the chosen equipment would arm the focal-range warning.
    QTest::mouseClick(window.ChkCameraSelect, Qt::LeftButton, {}, QPoint(8, window.ChkCameraSelect->height() / 2));
}

struct Figures {
    double median;
    double p99;
};

Figures figures(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    const size_t p99 = std::min(n - 1, size_t(std::ceil(0.99 * double(n))) - 1);
    return {values[n / 2], values[p99]};
}

void row(const QString &measure, const Figures &f, double target)
{
    std::printf("%s\t%.1f us, p99 %.1f us\tmedian < %.0f us\t%s\n", qPrintable(measure), f.median, f.p99, target,
                f.median < target ? "PASS" : "FAIL");
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

    QApplication app(argc, argv);
    FrmMain window;
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        fail(QStringLiteral("the window did not become active"));

    std::vector<std::vector<double>> keyTimes(std::size(Boxes));
    std::vector<double> cameraTimes;

    // A first round that is checked and not counted: the strokes must give real results.
    prepare(window);
    for (size_t i = 0; i < std::size(Boxes); ++i) {
        std::vector<double> warmUp;
        typeStrokes(window, Boxes[i], StrokesPerRound, warmUp, true);
    }
    std::vector<double> warmUp;
    clickCameras(window, ClicksPerRound, warmUp);

    for (int round = 0; round < rounds; ++round) {
        prepare(window);
        for (size_t i = 0; i < std::size(Boxes); ++i)
            typeStrokes(window, Boxes[i], StrokesPerRound, keyTimes[i], false);
        clickCameras(window, ClicksPerRound, cameraTimes);
    }

    for (size_t i = 0; i < std::size(Boxes); ++i)
        row(QStringLiteral("key in %1").arg(QLatin1String(Boxes[i].name)), figures(keyTimes[i]), KeyTarget);
    row(QStringLiteral("camera click (%1 / %2)").arg(QLatin1String(Cameras[0]), QLatin1String(Cameras[1])),
        figures(cameraTimes), CameraTarget);
    return 0;
}
