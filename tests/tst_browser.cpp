// The equipment browser's frame around the choice of equipment: the result-row
// routines that turn the tables towards one sensor format, the window's
// start-up, the "Lens Select" switch and the camera-type choice.

#include "ResultRows.h"
#include "WindowFixture.h"

#include "catalogue/Catalogue.h"

#include "toolkit/ListBox.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

namespace {

using namespace rows;

// The eleven labels of one format's rows in the three tables, headings included.
QStringList rowLabels(int code)
{
    // The angle row has a heading plus six values (indices 0 to 6); the focal and distance rows
    // have a heading and one value each, so a format has 7 + 2 + 2 = 11 labels.
    QStringList names;
    for (int index = 0; index <= 6; ++index)
        names << at(angleRow(code), index);
    for (int index = 0; index <= 1; ++index)
        names << at(focalRow(code), index) << at(distanceRow(code), index);
    return names;
}

QStringList angleValues(WindowFixture &fx, int code)
{
    QStringList values;
    for (int index = 1; index <= 6; ++index)
        values << fx.caption(at(angleRow(code), index));
    return values;
}

int enabledCount(WindowFixture &fx, int code)
{
    int count = 0;
    for (const QString &name : rowLabels(code))
        count += fx.label(name)->isEnabled() ? 1 : 0;
    return count;
}

// Every result label's caption and state, one line each, so that a comparison
// names the label that differs.
QStringList resultRows(WindowFixture &fx)
{
    QStringList lines;
    // Three formats of 11 labels give 33 lines, each ending in " on" or " off".
    for (int code : Formats)
        for (const QString &name : rowLabels(code))
            lines << name + u' ' + fx.caption(name) + (fx.label(name)->isEnabled() ? QStringLiteral(" on") : QStringLiteral(" off"));
    return lines;
}

// The eleven input boxes of the window, all empty at start.
const QStringList InputBoxes{"Txtillumination_M0", "Txt_F0", "Txt_F1", "TxtWandL_W", "TxtWandL_H", "TxtWandL_L",
                             "Txt_ang_f", "Txt_ang_L", "Txt_L_f", "Txt_L_W", "Txt_L_H"};

// Everything outside the browser that a person can see, and the window state.
QStringList outsideTheBrowser(WindowFixture &fx)
{
    QStringList lines = resultRows(fx);
    for (const QString &name : InputBoxes)
        lines << name + u' ' + fx.text(name);
    FrmMain &w = fx.window();
    // SelCcd, SelFmin and SelFmax are read straight from the window, because no control shows
    // them.
    lines << QStringLiteral("M1 ") + fx.caption(QStringLiteral("lblillumination_M1")) << QStringLiteral("SelCcd ") + w.SelCcd
          << QStringLiteral("SelFmin ") + w.SelFmin << QStringLiteral("SelFmax ") + w.SelFmax;
    return lines;
}

// A control's own Enabled state, apart from that of its frame.
bool ownEnabled(const QWidget *widget) { return !widget->testAttribute(Qt::WA_ForceDisabled); }

const QStringList DetailLabels{"Lblccd", "Lblfmax", "Lblfmin", "LblPic_a", "LblPic_b", "LblPic_ab",
                               "LBL_Focallength", "LBLMinillumination", "LBLSensUp", "LBL_ApertureRatio",
                               "LBL_minobj"};
// Five of the eleven detail labels are hidden at start.
const QStringList HiddenDetailLabels{"Lblfmax", "Lblfmin", "LblPic_a", "LblPic_b", "LblPic_ab"};

// Each heading is padded with spaces, so the colons line up in the fixed-pitch font.
const QStringList DetailHeadings{"CCD             :", "f_max [mm]     :", "f_min [mm]     :",
                                 "Pixels a       :", "Pixels b       :", "Pixels a*b     :",
                                 "Focal length(f) :", "Min illum       :", "Sens UP         :",
                                 "Aperture Ratio  :", "Min.Obj.Distance:"};

QStringList detailCaptions(WindowFixture &fx)
{
    QStringList captions;
    for (const QString &name : DetailLabels)
        captions << fx.caption(name);
    return captions;
}

// Values in every row of the three tables: focal length 18.0, 24.0, 32.0;
// distance 4.4, 3.3, 2.5; angle of view for f 3.6 at 10 m.
void fillAllTables(WindowFixture &fx)
{
    // Object width 2 at 10 m fills the focal-length rows.
    fx.type(QStringLiteral("TxtWandL_W"), QStringLiteral("2"));
    fx.type(QStringLiteral("TxtWandL_L"), QStringLiteral("10"));
    // Focal length 8 with width 2 fills the distance rows.
    fx.type(QStringLiteral("Txt_L_f"), QStringLiteral("8"));
    fx.type(QStringLiteral("Txt_L_W"), QStringLiteral("2"));
    // f 3.6 at 10 m fills the angle rows with the values of Table36At10 in tst_angleofview.
    fx.type(QStringLiteral("Txt_ang_f"), QStringLiteral("3.6"));
    fx.type(QStringLiteral("Txt_ang_L"), QStringLiteral("10"));
}

// Finds a control by type and object name and ends the run on a miss, like the fixture's own
// lookups.
template <class Control>
Control *control(WindowFixture &fx, const QString &name)
{
    auto *found = fx.window().findChild<Control *>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

QRadioButton *option(WindowFixture &fx, int index)
{
    return control<QRadioButton>(fx, QStringLiteral("OptCameraType(%1)").arg(index));
}

QList<bool> optionsChecked(WindowFixture &fx)
{
    return {option(fx, 0)->isChecked(), option(fx, 1)->isChecked(), option(fx, 2)->isChecked()};
}

// The browser as it is while "Lens Select" is unticked.
void verifyBrowserOff(WindowFixture &fx)
{
    // The "Lens Select" box itself stays enabled while the browser is off; otherwise it could
    // never be ticked again.
    QVERIFY(!control<QCheckBox>(fx, QStringLiteral("ChkCameraSelect"))->isChecked());
    QVERIFY(control<QCheckBox>(fx, QStringLiteral("ChkCameraSelect"))->isEnabled());
    for (const char *frame : {"FraCameraSlect", "FraCameraType", "FraLens"})
        QVERIFY2(!ownEnabled(control<QGroupBox>(fx, QString::fromLatin1(frame))), frame);
    for (int index = 0; index < 3; ++index)
        QVERIFY(!ownEnabled(option(fx, index)));
    QCOMPARE(optionsChecked(fx), QList<bool>({false, false, false}));
    QCOMPARE(fx.items(QStringLiteral("LstCamera")), QStringList());
    QCOMPARE(fx.items(QStringLiteral("LstLens")), QStringList());
    for (const QString &name : DetailLabels)
        QVERIFY2(!ownEnabled(fx.label(name)), qPrintable(name));
    QCOMPARE(detailCaptions(fx), DetailHeadings);
    for (const QString &name : HiddenDetailLabels)
        QVERIFY2(fx.label(name)->isHidden(), qPrintable(name));
}

void verifyBrowserOnAndEmpty(WindowFixture &fx)
{
    for (const char *frame : {"FraCameraSlect", "FraCameraType", "FraLens"})
        QVERIFY2(ownEnabled(control<QGroupBox>(fx, QString::fromLatin1(frame))), frame);
    for (int index = 0; index < 3; ++index)
        QVERIFY(option(fx, index)->isEnabled());
    QCOMPARE(optionsChecked(fx), QList<bool>({false, false, false}));
    QCOMPARE(fx.items(QStringLiteral("LstCamera")), QStringList());
    QCOMPARE(fx.items(QStringLiteral("LstLens")), QStringList());
    for (const QString &name : DetailLabels)
        QVERIFY2(fx.label(name)->isEnabled(), qPrintable(name));
    QCOMPARE(detailCaptions(fx), DetailHeadings);
    for (const QString &name : HiddenDetailLabels)
        QVERIFY2(fx.label(name)->isHidden(), qPrintable(name));
}

// The shortest path to a chosen camera: tick "Lens Select", pick the BOX type, click its first
// camera.
void chooseKtM01(WindowFixture &fx)
{
    fx.tickLensSelect();
    fx.chooseType(0);
    fx.clickCamera(QStringLiteral("KT-M01"));
}

// The 17 BOX-type cameras in catalogue order; KT-M11 is listed twice, once per scan mode.
const QStringList BoxCameras{"KT-M01", "KT-M02", "KT-M03", "KT-M04", "KT-M05", "KT-M06",
                             "KT-M07", "KT-M08", "KT-M09", "KT-M10", "KT-M11 full scan",
                             "KT-M11 partial scan", "KT-M12", "KT-M13", "KT-M29", "KT-M32", "KT-M33"};

} // namespace

class BrowserTest : public QObject
{
    Q_OBJECT

private slots:
    // Result rows
    void greyingAndZeroingOtherFormatsLeavesTheChosenRowsAlone();
    void greyingForTwoFormatsInTurnGreysEveryRowUntilAllAreEnabledAgain();
    void codesOtherThanTwoToFourChangeNoLabel_data();
    void codesOtherThanTwoToFourChangeNoLabel();
    void aSecondCallWithTheSameCodeChangesNothingMore();

    // Start-up and "Lens Select"
    void startUpLeavesTheBrowserOffWithItsCatalogueFilled();
    void startUpShowsEachDetailHeading_data();
    void startUpShowsEachDetailHeading();
    void tickingLensSelectSwitchesOnTheBrowserAndNothingElse();
    void untickingRightAfterStartUpRecalculatesFromEmptyBoxes();
    void untickingAfterACameraForgetsItButKeepsWhatItWroteIntoTheBoxes();
    void tickingAgainBringsBackNoEarlierChoice();

    // Camera-type choice
    void eachTypeListsItsCamerasInCatalogueOrder_data();
    void eachTypeListsItsCamerasInCatalogueOrder();
    void aTypeChosenAfterACameraKeepsThatCamerasRangeAndFormat();
    void aTypeChosenWhileALensIsSelectedEmptiesTheLensListSilently();
    void choosingTheSameTypeAgainStartsTheChoiceAfresh();
};

void BrowserTest::greyingAndZeroingOtherFormatsLeavesTheChosenRowsAlone()
{
    WindowFixture fx;
    fillAllTables(fx);
    const QStringList before = resultRows(fx);
    const qint16 code = 3;

    // Greying and zeroing are called for format 3, so rows 4 and 2 are the ones changed.
    fx.window().DisableOtherFormatResults(code);
    fx.window().ZeroOtherFormatResults(code);

    for (int other : {4, 2}) {
        QCOMPARE(enabledCount(fx, other), 0);
        QCOMPARE(angleValues(fx, other), QStringList(6, QStringLiteral("0")));
        QCOMPARE(fx.caption(at(distanceRow(other), 1)), QStringLiteral("0"));
        QCOMPARE(fx.caption(at(angleRow(other), 0)), QStringLiteral("1/%1type").arg(other));
        QCOMPARE(fx.caption(at(distanceRow(other), 0)), QStringLiteral("1/%1type").arg(other));
        // The headings keep their "1/4type" and "1/2type" captions, although they are greyed along
        // with the values.
        QCOMPARE(fx.caption(at(focalRow(other), 0)), QStringLiteral("1/%1type").arg(other));
    }
    // Zeroing leaves the focal-length values: rows 4 and 2 still show 18.0 and 32.0 from
    // fillAllTables.
    QCOMPARE(fx.caption(at(focalRow(4), 1)), QStringLiteral("18.0"));
    QCOMPARE(fx.caption(at(focalRow(2), 1)), QStringLiteral("32.0"));
    const QStringList after = resultRows(fx);
    // The pattern matches the lines of the 3 row's labels, such as Lbl_angle_3(1), Lbl_L3(0) and
    // lbl_f_3(1); each must be unchanged.
    for (const QString &line : before.filter(QRegularExpression(QStringLiteral("^\\S+3\\("))))
        QVERIFY2(after.contains(line), qPrintable(line));
}

void BrowserTest::greyingForTwoFormatsInTurnGreysEveryRowUntilAllAreEnabledAgain()
{
    WindowFixture fx;
    // Greying for 4 greys rows 3 and 2; greying for 2 then greys 4 and 3. Neither call enables its
    // own rows again, so all 33 labels end greyed.
    fx.window().DisableOtherFormatResults(4);
    fx.window().DisableOtherFormatResults(2);
    for (int code : Formats)
        QCOMPARE(enabledCount(fx, code), 0);

    // One call enables every row of every format again.
    fx.window().EnableAllFormatResults();
    for (int code : Formats)
        QCOMPARE(enabledCount(fx, code), 11);
}

void BrowserTest::codesOtherThanTwoToFourChangeNoLabel_data()
{
    QTest::addColumn<qint16>("code");
    // None of these codes is 2, 3 or 4, from zero to the largest qint16, so both calls must leave
    // every label as it was.
    QTest::newRow("zero") << qint16(0);
    QTest::newRow("one, a type of no row") << qint16(1);
    QTest::newRow("five") << qint16(5);
    QTest::newRow("a negative code") << qint16(-1);
    QTest::newRow("the largest code") << qint16(32767);
}

void BrowserTest::codesOtherThanTwoToFourChangeNoLabel()
{
    QFETCH(qint16, code);
    WindowFixture fx;
    fillAllTables(fx);
    const QStringList before = resultRows(fx);

    fx.window().DisableOtherFormatResults(code);
    fx.window().ZeroOtherFormatResults(code);

    QCOMPARE(resultRows(fx), before);
}

void BrowserTest::aSecondCallWithTheSameCodeChangesNothingMore()
{
    WindowFixture fx;
    fillAllTables(fx);
    fx.window().DisableOtherFormatResults(2);
    fx.window().ZeroOtherFormatResults(2);
    const QStringList once = resultRows(fx);
    // Greying and zeroing a second time with the same code leaves the rows as the first call did.
    fx.window().DisableOtherFormatResults(2);
    fx.window().ZeroOtherFormatResults(2);
    QCOMPARE(resultRows(fx), once);

    fx.window().EnableAllFormatResults();
    const QStringList enabledOnce = resultRows(fx);
    fx.window().EnableAllFormatResults();
    QCOMPARE(resultRows(fx), enabledOnce);
    // After enabling, no label of any format is left greyed.
    QCOMPARE(enabledOnce.filter(QStringLiteral(" off")), QStringList());
}

void BrowserTest::startUpLeavesTheBrowserOffWithItsCatalogueFilled()
{
    WindowFixture fx;
    verifyBrowserOff(fx);

    for (int code : Formats) {
        QCOMPARE(enabledCount(fx, code), 11);
        QCOMPARE(angleValues(fx, code), QStringList(6, QStringLiteral("0")));
        QCOMPARE(fx.caption(at(distanceRow(code), 1)), QStringLiteral("0"));
        QCOMPARE(fx.caption(at(focalRow(code), 1)), QStringLiteral("0"));
    }
    // The illumination result is empty at start, not "0" like the table values.
    QCOMPARE(fx.caption(QStringLiteral("lblillumination_M1")), QString());
    for (const QString &name : InputBoxes)
        QCOMPARE(fx.text(name), QString());
    QCOMPARE(fx.window().SelCcd, QString());
    QCOMPARE(fx.window().SelFmin, QString());
    QCOMPARE(fx.window().SelFmax, QString());

    // The catalogue is filled at start-up: lookups by model name find the entries without the
    // browser being switched on.
    QCOMPARE(basCommon::findCamera(QStringLiteral("KT-M35")), 40);
    QCOMPARE(basCommon::findLens(QStringLiteral("KT-GH09")), 11);
}

void BrowserTest::startUpShowsEachDetailHeading_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("heading");
    // Each data row is named after its label, so a failure names the heading that differs.
    for (int k = 0; k < DetailLabels.size(); ++k)
        QTest::newRow(qPrintable(DetailLabels[k])) << DetailLabels[k] << DetailHeadings[k];
}

void BrowserTest::startUpShowsEachDetailHeading()
{
    QFETCH(QString, label);
    QFETCH(QString, heading);
    WindowFixture fx;
    QCOMPARE(fx.caption(label), heading);
    // Counted by hand: the headings line their colons up in the fixed-pitch font.
    QCOMPARE(heading.size(), HiddenDetailLabels.contains(label) ? 16 : 17);
    QCOMPARE(fx.label(label)->isHidden(), HiddenDetailLabels.contains(label));
}

void BrowserTest::tickingLensSelectSwitchesOnTheBrowserAndNothingElse()
{
    WindowFixture fx;
    fillAllTables(fx);
    // Everything outside the browser is captured with all three tables filled, to show that
    // ticking changes none of it.
    const QStringList before = outsideTheBrowser(fx);

    fx.tickLensSelect();

    QVERIFY(control<QCheckBox>(fx, QStringLiteral("ChkCameraSelect"))->isChecked());
    verifyBrowserOnAndEmpty(fx);
    QCOMPARE(outsideTheBrowser(fx), before);
}

void BrowserTest::untickingRightAfterStartUpRecalculatesFromEmptyBoxes()
{
    WindowFixture fx;
    fx.tickLensSelect();
    // Ticking and then unticking at once turns the browser off again.
    fx.tickLensSelect();

    verifyBrowserOff(fx);
    for (int code : Formats) {
        // Unticking runs the calculations on the empty boxes: focal and distance rows read "0.0",
        // a computed zero, where start-up showed "0"; the angles stay at "0".
        QCOMPARE(fx.caption(at(focalRow(code), 1)), QStringLiteral("0.0"));
        QCOMPARE(fx.caption(at(distanceRow(code), 1)), QStringLiteral("0.0"));
        QCOMPARE(angleValues(fx, code), QStringList(6, QStringLiteral("0")));
    }
    QCOMPARE(fx.caption(QStringLiteral("lblillumination_M1")), QString());
}

void BrowserTest::untickingAfterACameraForgetsItButKeepsWhatItWroteIntoTheBoxes()
{
    WindowFixture fx;
    fx.type(QStringLiteral("TxtWandL_W"), QStringLiteral("2"));
    fx.type(QStringLiteral("TxtWandL_L"), QStringLiteral("10"));
    fx.type(QStringLiteral("Txt_L_W"), QStringLiteral("2"));
    fx.type(QStringLiteral("Txt_ang_L"), QStringLiteral("10"));
    // Choosing KT-M01 writes its values into the boxes: f 3.8 into both f boxes, plus illumination
    // and F values.
    chooseKtM01(fx);
    // The camera's SelCcd is "4", so only the 1/4 angle row is written and the 1/3 row reads "0".
    QCOMPARE(fx.caption(at(angleRow(3), 1)), QStringLiteral("0"));

    // Unticking forgets the camera's SelCcd, SelFmin and SelFmax, but the texts it wrote into the
    // boxes stay.
    fx.tickLensSelect();

    verifyBrowserOff(fx);
    QCOMPARE(fx.window().SelCcd, QString());
    QCOMPARE(fx.window().SelFmin, QString());
    QCOMPARE(fx.window().SelFmax, QString());
    QCOMPARE(fx.text(QStringLiteral("Txt_ang_f")), QStringLiteral("3.8"));
    QCOMPARE(fx.text(QStringLiteral("Txt_L_f")), QStringLiteral("3.8"));
    QCOMPARE(fx.text(QStringLiteral("Txtillumination_M0")), QStringLiteral("1.0"));
    QCOMPARE(fx.text(QStringLiteral("Txt_F0")), QStringLiteral("1.6"));
    QCOMPARE(fx.text(QStringLiteral("Txt_F1")), QStringLiteral("1.6"));
    QCOMPARE(fx.caption(QStringLiteral("lblillumination_M1")), QStringLiteral("1.0000"));

    // Every row enabled and filled again for f 3.8, 10 m and an object 2 m wide.
    for (int code : Formats)
        QCOMPARE(enabledCount(fx, code), 11);
    // f 3.8 at 10 m gives a 4 row 9.5 wide, slightly narrower than the 10.0 of f 3.6.
    QCOMPARE(angleValues(fx, 4), QStringList({"9.5", "7.1", "11.8", "50.8", "39.1", "61.1"}));
    QCOMPARE(angleValues(fx, 3), QStringList({"12.6", "9.5", "15.8", "64.4", "50.8", "76.7"}));
    QCOMPARE(angleValues(fx, 2), QStringList({"16.8", "12.6", "21.1", "80.1", "64.4", "93.1"}));
    QCOMPARE(fx.caption(at(distanceRow(4), 1)), QStringLiteral("2.1"));
    QCOMPARE(fx.caption(at(distanceRow(3), 1)), QStringLiteral("1.6"));
    QCOMPARE(fx.caption(at(distanceRow(2), 1)), QStringLiteral("1.2"));
    QCOMPARE(fx.caption(at(focalRow(4), 1)), QStringLiteral("18.0"));
    QCOMPARE(fx.caption(at(focalRow(3), 1)), QStringLiteral("24.0"));
    QCOMPARE(fx.caption(at(focalRow(2), 1)), QStringLiteral("32.0"));

    // No range is left to warn about: 3 and 100 both lie outside 3.8 to 83.4.
    fx.type(QStringLiteral("Txt_ang_f"), QStringLiteral("\b\b\b100"));
    QCOMPARE(fx.text(QStringLiteral("Txt_ang_f")), QStringLiteral("100"));
    QCOMPARE(fx.takeMessages(), QStringList());
}

void BrowserTest::tickingAgainBringsBackNoEarlierChoice()
{
    WindowFixture fx;
    fx.tickLensSelect();
    fx.chooseType(0);
    fx.clickCamera(QStringLiteral("KT-M02"));
    fx.clickLens(QStringLiteral("KT-GF01"));

    fx.tickLensSelect();
    fx.tickLensSelect();

    verifyBrowserOnAndEmpty(fx);
    QCOMPARE(fx.window().SelCcd, QString());
    QCOMPARE(fx.window().SelFmin, QString());
    QCOMPARE(fx.window().SelFmax, QString());
}

void BrowserTest::eachTypeListsItsCamerasInCatalogueOrder_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("cameras");
    QTest::newRow("Fixed Camera(BOX)") << 0 << BoxCameras;
    QTest::newRow("Fixed Camera(Dome)")
        << 1
        << QStringList{"KT-M14", "KT-M15", "KT-M16", "KT-M17", "KT-M18", "KT-M19", "KT-M28", "KT-M30", "KT-M31",
                       "KT-M34", "KT-M35"};
    QTest::newRow("PTZ Camera") << 2
                                << QStringList{"KT-M20", "KT-M21", "KT-M22", "KT-M23", "KT-M24", "KT-M25",
                                               "KT-M26", "KT-M27"};
}

void BrowserTest::eachTypeListsItsCamerasInCatalogueOrder()
{
    QFETCH(int, type);
    QFETCH(QStringList, cameras);
    WindowFixture fx;
    fx.tickLensSelect();

    fx.chooseType(type);

    QCOMPARE(fx.items(QStringLiteral("LstCamera")), cameras);
    QCOMPARE(control<toolkit::ListBox>(fx, QStringLiteral("LstCamera"))->listIndex(), -1);
    QList<bool> expected{false, false, false};
    expected[type] = true;
    QCOMPARE(optionsChecked(fx), expected);
    QCOMPARE(fx.items(QStringLiteral("LstLens")), QStringList());
    QCOMPARE(detailCaptions(fx), DetailHeadings);
}

void BrowserTest::aTypeChosenAfterACameraKeepsThatCamerasRangeAndFormat()
{
    WindowFixture fx;
    chooseKtM01(fx);

    // A type chosen after a camera refills the camera list with the 8 PTZ cameras and empties the
    // lens list.
    fx.chooseType(2);

    QCOMPARE(fx.items(QStringLiteral("LstCamera")).size(), 8);
    QCOMPARE(fx.items(QStringLiteral("LstLens")), QStringList());
    QCOMPARE(detailCaptions(fx), DetailHeadings);
    for (int code : Formats)
        QCOMPARE(enabledCount(fx, code), 11);
    // The range and format of KT-M01 stay in place, and so do the f values it wrote.
    QCOMPARE(fx.window().SelCcd, QStringLiteral("4"));
    QCOMPARE(fx.window().SelFmin, QStringLiteral("3.8"));
    QCOMPARE(fx.window().SelFmax, QStringLiteral("83.4"));
    QCOMPARE(fx.text(QStringLiteral("Txt_ang_f")), QStringLiteral("3.8"));
    QCOMPARE(fx.text(QStringLiteral("Txt_L_f")), QStringLiteral("3.8"));

    fx.type(QStringLiteral("Txt_ang_L"), QStringLiteral("10"));
    QCOMPARE(angleValues(fx, 4), QStringList({"9.5", "7.1", "11.8", "50.8", "39.1", "61.1"}));
    // SelCcd is still "4", so only the 1/4 row is computed and the other two read "0".
    QCOMPARE(angleValues(fx, 3), QStringList(6, QStringLiteral("0")));
    QCOMPARE(angleValues(fx, 2), QStringList(6, QStringLiteral("0")));

    // Still 3.8 to 83.4: going down to 3 is below it, 83.5 above it.
    fx.type(QStringLiteral("Txt_L_f"), QStringLiteral("\b\b\b83.5"));
    QCOMPARE(fx.takeMessages(),
             QStringList({"MIN of F value of the camera has been exceeded. Please rewrite correct num.",
                          "MIN of F value of the camera has been exceeded. Please rewrite correct num.",
                          "MAX of F value of the camera has been exceeded. Please rewrite correct num."}));
    // The warning leaves the out-of-range text in the box.
    QCOMPARE(fx.text(QStringLiteral("Txt_L_f")), QStringLiteral("83.5"));
}

void BrowserTest::aTypeChosenWhileALensIsSelectedEmptiesTheLensListSilently()
{
    WindowFixture fx;
    fx.tickLensSelect();
    fx.chooseType(0);
    fx.clickCamera(QStringLiteral("KT-M02"));
    fx.clickLens(QStringLiteral("KT-GF01"));
    // Choosing the lens writes its value 1.2 into Txt_F1.
    QCOMPARE(fx.text(QStringLiteral("Txt_F1")), QStringLiteral("1.2"));
    // A lens handling run would write the lens's 1.2 back.
    fx.tabInto(QStringLiteral("Txt_F1"));
    fx.type(QStringLiteral("Txt_F1"), QStringLiteral("2"));
    const QStringList before = outsideTheBrowser(fx);

    fx.chooseType(1);

    QCOMPARE(fx.items(QStringLiteral("LstLens")), QStringList());
    // Type 1 lists the 11 Dome cameras.
    QCOMPARE(fx.items(QStringLiteral("LstCamera")).size(), 11);
    QCOMPARE(detailCaptions(fx), DetailHeadings);
    QCOMPARE(fx.text(QStringLiteral("Txt_F1")), QStringLiteral("2"));
    // Enabling all rows is the only change outside the browser.
    QStringList expected = before;
    // Only the on/off flags may change: every " off" becomes " on", and the captions and box texts
    // stay as they were.
    expected.replaceInStrings(QRegularExpression(QStringLiteral(" off$")), QStringLiteral(" on"));
    QCOMPARE(outsideTheBrowser(fx), expected);
}

void BrowserTest::choosingTheSameTypeAgainStartsTheChoiceAfresh()
{
    WindowFixture fx;
    fx.tickLensSelect();
    fx.chooseType(0);
    fx.clickCamera(QStringLiteral("KT-M02"));
    // KT-M02 offers 9 lenses.
    QCOMPARE(fx.items(QStringLiteral("LstLens")).size(), 9);

    // Choosing the checked type again rebuilds its camera list from scratch, as a first choice
    // does.
    fx.chooseType(0);

    QCOMPARE(fx.items(QStringLiteral("LstCamera")), BoxCameras);
    // No camera stays selected, so the lens list and the detail labels go back to their empty
    // state.
    QCOMPARE(control<toolkit::ListBox>(fx, QStringLiteral("LstCamera"))->listIndex(), -1);
    QCOMPARE(fx.items(QStringLiteral("LstLens")), QStringList());
    QCOMPARE(detailCaptions(fx), DetailHeadings);
    // The BOX option stays checked after the second click.
    QCOMPARE(optionsChecked(fx), QList<bool>({true, false, false}));
    for (int code : Formats)
        QCOMPARE(enabledCount(fx, code), 11);
}

QTEST_MAIN(BrowserTest)
#include "tst_browser.moc"
