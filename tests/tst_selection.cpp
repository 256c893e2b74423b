// Choosing a camera and a lens in the equipment browser: the details shown,
// the values handed to the calculators, the chosen equipment's format and
// range, and the result rows turned towards that format.

#include "ResultRows.h"
#include "WindowFixture.h"

#include "toolkit/ListBox.h"

#include <QLabel>
#include <QtTest>

namespace {

using namespace rows;

// Reads the six value captions of one format's angle-of-view row, indices 1 to 6. Index 0 is left
// out here; enabledCount counts it among the headings.
QStringList angleValues(WindowFixture &fx, int code)
{
    QStringList values;
    for (int index = 1; index <= 6; ++index)
        values << fx.caption(at(angleRow(code), index));
    return values;
}

// Only the first value cell, index 1, of the distance row is read. Index 0 is counted with the
// headings in enabledCount.
QString distanceValue(WindowFixture &fx, int code) { return fx.caption(at(distanceRow(code), 1)); }
QString focalValue(WindowFixture &fx, int code) { return fx.caption(at(focalRow(code), 1)); }

// Labels of one format's rows that are enabled, headings included (11 in all).
int enabledCount(WindowFixture &fx, int code)
{
    QStringList names;
    for (int index = 0; index <= 6; ++index)
        names << at(angleRow(code), index);
    for (int index = 0; index <= 1; ++index)
        names << at(focalRow(code), index) << at(distanceRow(code), index);
    // Adds one for each enabled label. The tests expect 11 for the chosen format and 0 for every
    // other, so a row left half enabled gives a count in between and fails.
    int count = 0;
    for (const QString &name : names)
        count += fx.label(name)->isEnabled() ? 1 : 0;
    return count;
}

// The caption each of the six angle values shows when its row has not been filled.
const QStringList Zeros(6, QStringLiteral("0"));
// Angle-of-view rows at 10 m.
const QStringList F38Row4{"9.5", "7.1", "11.8", "50.8", "39.1", "61.1"};
// These are the values when KT-M30, whose focal length reads 2.5, fills the quarter-inch rows.
// F38Row4 is the same for KT-M01 at 3.8.
const QStringList F25Row4{"14.4", "10.8", "18.0", "71.5", "56.7", "84.0"};
// These are the values when a 2.8 focal length reaches the third-inch rows, as through KT-GH02.
// F90Row3 is the same for KT-GF01 at 9.0.
const QStringList F28Row3{"17.1", "12.9", "21.4", "81.0", "65.7", "93.9"};
const QStringList F90Row3{"5.3", "4.0", "6.7", "29.7", "22.6", "37.0"};

// An object 2 m wide at 10 m in every calculator that takes them: the focal
// lengths read 18.0, 24.0 and 32.0.
void typeObjectAndDistance(WindowFixture &fx)
{
    // Two separate pairs of boxes are filled: TxtWandL_W and TxtWandL_L, then Txt_L_W and
    // Txt_ang_L. In each pair the width is typed before the distance.
    fx.type(QStringLiteral("TxtWandL_W"), QStringLiteral("2"));
    fx.type(QStringLiteral("TxtWandL_L"), QStringLiteral("10"));
    fx.type(QStringLiteral("Txt_L_W"), QStringLiteral("2"));
    fx.type(QStringLiteral("Txt_ang_L"), QStringLiteral("10"));
}

// Returns 1 for the names in Dome and 0 for any other camera. tickAndChoose passes this to
// chooseType before the camera is clicked, so a dome camera missing from this list would be looked
// for under type 0.
int typeOf(const QString &camera)
{
    static const QStringList Dome{"KT-M14", "KT-M15", "KT-M16", "KT-M17", "KT-M18", "KT-M19",
                                  "KT-M28", "KT-M30", "KT-M31", "KT-M34", "KT-M35"};
    return Dome.contains(camera) ? 1 : 0;
}

// The order matters. The lens-select tick comes first, then the type, and clickCamera only after
// the type has been chosen.
void tickAndChoose(WindowFixture &fx, const QString &camera)
{
    fx.tickLensSelect();
    fx.chooseType(typeOf(camera));
    fx.clickCamera(camera);
}

// Strips the heading and returns the detail after it. For example, "CCD             :1/4" with the
// heading "CCD             :" gives "1/4". If the heading is not at the start, it returns the
// whole caption in a marked string, so the comparison fails and shows what the label really holds.
QString detail(WindowFixture &fx, const QString &label, const QString &heading)
{
    const QString caption = fx.caption(label);
    if (!caption.startsWith(heading))
        return QStringLiteral("<heading lost: %1>").arg(caption);
    return caption.mid(heading.size());
}

// Gives a null QString when listIndex is negative, meaning no lens is selected. It compares equal
// to the "" used in the test rows.
QString selectedLens(WindowFixture &fx)
{
    auto *list = fx.window().findChild<toolkit::ListBox *>(QStringLiteral("LstLens"));
    return list->listIndex() < 0 ? QString() : list->listItem(list->listIndex());
}

// Eighteen spaces that follow CrLf inside LBLMinillumination. They start the black-and-white line
// of the illumination detail.
const QString Blanks18(18, u' ');
const QString CrLf = QStringLiteral("\r\n");

// The nine lenses offered to third-inch cameras, in list order. KT-M32 is offered the same list
// without the three KT-GF lenses.
const QStringList Format3Lenses{"KT-GF01", "KT-GF02", "KT-GF03", "KT-GH01", "KT-GH02",
                                "KT-GH03", "KT-GH04", "KT-GH05", "KT-GH09"};

} // namespace

// Each test builds its own WindowFixture, so no window state, typed box or selection carries over
// from one test to the next.
class SelectionTest : public QObject
{
    Q_OBJECT

private slots:
    // Camera
    void aCameraShowsItsDetailsAfterTheirHeadings_data();
    void aCameraShowsItsDetailsAfterTheirHeadings();
    void aCameraHandsItsValuesToTheCalculators_data();
    void aCameraHandsItsValuesToTheCalculators();
    void aCameraTurnsTheResultTablesTowardsItsFormat_data();
    void aCameraTurnsTheResultTablesTowardsItsFormat();
    void afterThePartialScanEntryTheCalculatorsFillTheQuarterInchRows();
    void aCameraLikeThePreviousOneStillRecalculatesButLeavesTheConverter();
    void aCameraWithoutLensKeepsThePreviousSelectionInForce();

    // Lens
    void aLensShowsItsDataAndBecomesTheSelection_data();
    void aLensShowsItsDataAndBecomesTheSelection();
    void aLensFeedsTheCalculatorsOfItsFormatOnly();
    void runningTheLensAgainZeroesAgainButRecalculatesNothing();
    void choosingTheLensAgainWritesItsFocalLengthBack();
};

// Each row gives a camera name and the eleven strings expected after the headings, in the order
// listed in the column comment.
void SelectionTest::aCameraShowsItsDetailsAfterTheirHeadings_data()
{
    QTest::addColumn<QString>("camera");
    QTest::addColumn<QStringList>("details"); // what follows each heading, labels in this order:
    // Lblccd, LBLMinillumination, LBLSensUp, LBL_Focallength, LBL_ApertureRatio, LBL_minobj,
    // LblPic_a, LblPic_b, LblPic_ab, Lblfmax, Lblfmin
    QTest::newRow("KT-M01, a zoom lens built in")
        << "KT-M01"
        << QStringList{"1/4", "1.0lux(Color)" + CrLf + Blanks18 + "0.06lux(B/W) at F1.6", "32x", "3.8-83.4[mm]",
                       "F1.6(wide) - F3.0(tele)", "1.6m", "752", "582", "0.44", "83.4", "3.8"};
    // A missing tele focal length is joined as stored: "2.5" and "-" make "2.5--[mm]", and the
    // aperture shows "-(tele)".
    QTest::newRow("KT-M30, a fixed lens built in, every - shown as stored")
        << "KT-M30"
        << QStringList{"1/4", "1.2lux(Color)" + CrLf + Blanks18 + "0.90lux(B/W) at F2.0", "-", "2.5--[mm]",
                       "F2.0(wide) - -(tele)", "1.2m", "752", "582", "0.44", "-", "2.5"};
    // With no lens, the lens fields stay empty strings. A missing black-and-white value is shown
    // as "-lux".
    QTest::newRow("KT-M08, no lens and no black-and-white value")
        << "KT-M08"
        << QStringList{"1/2", "0.8lux(Color)" + CrLf + Blanks18 + "-lux(B/W) at F1.4", "-", "", "", "", "752",
                       "582", "0.44", "", ""};
    // A missing colour value shows as "0lux", whereas KT-M08's missing black-and-white value
    // showed "-lux".
    QTest::newRow("KT-M10, no colour value")
        << "KT-M10"
        << QStringList{"1/3", "0lux(Color)" + CrLf + Blanks18 + "0.08lux(B/W) at F1.4", "-", "", "", "", "752",
                       "582", "0.45", "", ""};
    QTest::newRow("KT-M33, sold with KT-GH02")
        << "KT-M33"
        << QStringList{"1/3", "1.0lux(Color)" + CrLf + Blanks18 + "0.08lux(B/W) at F1.4", "16x", "2.8-6.0[mm]",
                       "F1.4(wide) - F2.1(tele)", "1.2m", "1296", "976", "1.26", "6.0", "2.8"};
    // The CCD reads 1/4, while the lens details are those of KT-GH02, a lens in the third-inch
    // list.
    QTest::newRow("KT-M11 partial scan, a quarter-inch entry sold with a third-inch lens")
        << "KT-M11 partial scan"
        << QStringList{"1/4", "1.0lux(Color)" + CrLf + Blanks18 + "0.06lux(B/W) at F1.4", "32x", "2.8-6.0[mm]",
                       "F1.4(wide) - F2.1(tele)", "1.2m", "960", "720", "0.69", "6.0", "2.8"};
}

// Every one of the eleven labels must start with its exact heading. The five labels in the last
// loop must also be hidden, even though they carry text.
void SelectionTest::aCameraShowsItsDetailsAfterTheirHeadings()
{
    QFETCH(QString, camera);
    QFETCH(QStringList, details);
    WindowFixture fx;
    tickAndChoose(fx, camera);

    // The headings are padded with spaces so the colons line up. detail matches with startsWith,
    // so a heading here must agree space for space with the window's caption.
    const QList<QPair<QString, QString>> columns{
        {"Lblccd", "CCD             :"},        {"LBLMinillumination", "Min illum       :"},
        {"LBLSensUp", "Sens UP         :"},     {"LBL_Focallength", "Focal length(f) :"},
        {"LBL_ApertureRatio", "Aperture Ratio  :"}, {"LBL_minobj", "Min.Obj.Distance:"},
        {"LblPic_a", "Pixels a       :"},       {"LblPic_b", "Pixels b       :"},
        {"LblPic_ab", "Pixels a*b     :"},      {"Lblfmax", "f_max [mm]     :"},
        {"Lblfmin", "f_min [mm]     :"}};
    QStringList shown;
    for (const auto &[label, heading] : columns)
        shown << detail(fx, label, heading);
    QCOMPARE(shown, details);
    for (const char *hidden : {"Lblfmax", "Lblfmin", "LblPic_a", "LblPic_b", "LblPic_ab"})
        QVERIFY2(fx.label(QString::fromLatin1(hidden))->isHidden(), hidden);
}

// The converted column is lblillumination_M1. Every row agrees with value × (F1 / F0)², rounded to
// four places. For example, KT-M08 keeps the typed F1 of 2 and hands over 0.8 lux at F1.4: 0.8 ×
// (2 / 1.4)² = 1.6327.
void SelectionTest::aCameraHandsItsValuesToTheCalculators_data()
{
    QTest::addColumn<QString>("camera");
    QTest::addColumn<QStringList>("boxes"); // Txtillumination_M0, Txt_F0, Txt_F1, Txt_ang_f, Txt_L_f
    QTest::addColumn<QString>("converted");
    QTest::addColumn<QStringList>("selection"); // SelCcd, SelFmin, SelFmax
    QTest::addColumn<QStringList>("lenses");
    QTest::addColumn<QString>("selectedLens");

    // Before each camera the user has typed 5 lux at F2 to be converted to F2.
    const QStringList none{"", "", ""};
    // With a built-in lens, Txt_F1 takes the lens's wide F-number, and both focal boxes take
    // f_min. The camera's own values also become SelCcd, SelFmin and SelFmax.
    QTest::newRow("KT-M01 hands over its lens and range")
        << "KT-M01" << QStringList{"1.0", "1.6", "1.6", "3.8", "3.8"} << "1.0000"
        << QStringList{"4", "3.8", "83.4"} << QStringList() << "";
    QTest::newRow("KT-M30 has no tele end")
        << "KT-M30" << QStringList{"1.2", "2.0", "2.0", "2.5", "2.5"} << "1.2000"
        << QStringList{"4", "2.5", "-"} << QStringList() << "";
    // Without a lens, Txt_F1 keeps the typed 2 and the focal boxes stay empty. No selection is
    // made, and the list is filled with the lenses of the camera's format.
    QTest::newRow("KT-M08 offers the half-inch lenses")
        << "KT-M08" << QStringList{"0.8", "1.4", "2", "", ""} << "1.6327" << none
        << QStringList{"KT-GH06", "KT-GH07", "KT-GH08"} << "";
    // The illumination box keeps the typed 5, so the converter gives 5 × (2 / 1.4)² = 10.2041.
    QTest::newRow("KT-M10 has no colour value to hand over")
        << "KT-M10" << QStringList{"5", "1.4", "2", "", ""} << "10.2041" << none << Format3Lenses << "";
    QTest::newRow("KT-M02 offers the third-inch lenses")
        << "KT-M02" << QStringList{"0.6", "1.4", "2", "", ""} << "1.2245" << none << Format3Lenses << "";
    QTest::newRow("KT-M32 is offered no fixed-focal lens")
        << "KT-M32" << QStringList{"0.3", "1.4", "2", "", ""} << "0.6122" << none
        << QStringList{"KT-GH01", "KT-GH02", "KT-GH03", "KT-GH04", "KT-GH05", "KT-GH09"} << "";
    // A camera sold with exactly one lens gets it listed and already selected. Its F-number and
    // range are handed over as for a built-in lens.
    QTest::newRow("KT-M33 gets KT-GH02")
        << "KT-M33" << QStringList{"1.0", "1.4", "1.4", "2.8", "2.8"} << "1.0000"
        << QStringList{"3", "2.8", "6.0"} << QStringList{"KT-GH02"} << "KT-GH02";
    QTest::newRow("KT-M29 gets KT-GH02")
        << "KT-M29" << QStringList{"1.5", "1.4", "1.4", "2.8", "2.8"} << "1.5000"
        << QStringList{"3", "2.8", "6.0"} << QStringList{"KT-GH02"} << "KT-GH02";
    QTest::newRow("KT-M11 full scan gets KT-GH02")
        << "KT-M11 full scan" << QStringList{"1.0", "1.4", "1.4", "2.8", "2.8"} << "1.0000"
        << QStringList{"3", "2.8", "6.0"} << QStringList{"KT-GH02"} << "KT-GH02";
    // SelCcd stays 4, the camera's own quarter-inch format, even though the lens handed over is
    // KT-GH02.
    QTest::newRow("KT-M11 partial scan gets KT-GH02 and keeps its own format")
        << "KT-M11 partial scan" << QStringList{"1.0", "1.4", "1.4", "2.8", "2.8"} << "1.0000"
        << QStringList{"4", "2.8", "6.0"} << QStringList{"KT-GH02"} << "KT-GH02";
}

// The three converter boxes are typed before the camera is chosen. This way, any value a camera
// does not hand over still shows what was typed.
void SelectionTest::aCameraHandsItsValuesToTheCalculators()
{
    QFETCH(QString, camera);
    QFETCH(QStringList, boxes);
    QFETCH(QString, converted);
    QFETCH(QStringList, selection);
    QFETCH(QStringList, lenses);
    QFETCH(QString, selectedLens);
    WindowFixture fx;
    fx.type(QStringLiteral("Txtillumination_M0"), QStringLiteral("5"));
    fx.type(QStringLiteral("Txt_F0"), QStringLiteral("2"));
    fx.type(QStringLiteral("Txt_F1"), QStringLiteral("2"));

    tickAndChoose(fx, camera);

    const QStringList shownBoxes{fx.text("Txtillumination_M0"), fx.text("Txt_F0"), fx.text("Txt_F1"),
                                 fx.text("Txt_ang_f"), fx.text("Txt_L_f")};
    QCOMPARE(shownBoxes, boxes);
    QCOMPARE(fx.caption(QStringLiteral("lblillumination_M1")), converted);
    const FrmMain &w = fx.window();
    QCOMPARE(QStringList({w.SelCcd, w.SelFmin, w.SelFmax}), selection);
    QCOMPARE(fx.items(QStringLiteral("LstLens")), lenses);
    // The global qualifier is needed because the QFETCH above declares a local QString named
    // selectedLens, which hides the helper function.
    QCOMPARE(::selectedLens(fx), selectedLens);
}

// format names the one format whose eleven labels stay enabled. The angle columns hold the six
// values of the 1/4, 1/3 and 1/2 rows.
void SelectionTest::aCameraTurnsTheResultTablesTowardsItsFormat_data()
{
    QTest::addColumn<QString>("camera");
    QTest::addColumn<int>("format"); // the only format whose rows stay enabled
    QTest::addColumn<QStringList>("angle4");
    QTest::addColumn<QStringList>("angle3");
    QTest::addColumn<QStringList>("angle2");
    QTest::addColumn<QStringList>("distances"); // 1/4, 1/3, 1/2

    // An object 2 m wide at 10 m in every calculator beforehand.
    QTest::newRow("KT-M01 fills its quarter-inch rows")
        << "KT-M01" << 4 << F38Row4 << Zeros << Zeros << QStringList{"2.1", "0", "0"};
    QTest::newRow("KT-M30 fills its quarter-inch rows")
        << "KT-M30" << 4 << F25Row4 << Zeros << Zeros << QStringList{"1.4", "0", "0"};
    // Its own enabled half-inch distance reads 0.0, where the greyed rows keep 0. No angle row is
    // filled.
    QTest::newRow("KT-M08 has no focal length to fill with")
        << "KT-M08" << 2 << Zeros << Zeros << Zeros << QStringList{"0", "0", "0.0"};
    QTest::newRow("KT-M33 fills the third-inch rows through its lens")
        << "KT-M33" << 3 << Zeros << F28Row3 << Zeros << QStringList{"0", "1.2", "0"};
    QTest::newRow("KT-M29 fills the third-inch rows through its lens")
        << "KT-M29" << 3 << Zeros << F28Row3 << Zeros << QStringList{"0", "1.2", "0"};
    QTest::newRow("KT-M11 full scan fills the third-inch rows through its lens")
        << "KT-M11 full scan" << 3 << Zeros << F28Row3 << Zeros << QStringList{"0", "1.2", "0"};
    // Its lens fills the third-inch rows, which the camera greys.
    QTest::newRow("KT-M11 partial scan leaves the lens's values greyed")
        << "KT-M11 partial scan" << 4 << Zeros << F28Row3 << Zeros << QStringList{"0", "1.2", "0"};
}

// The object and distance are typed first, so choosing the camera is what fills the rows shown.
void SelectionTest::aCameraTurnsTheResultTablesTowardsItsFormat()
{
    QFETCH(QString, camera);
    QFETCH(int, format);
    QFETCH(QStringList, angle4);
    QFETCH(QStringList, angle3);
    QFETCH(QStringList, angle2);
    QFETCH(QStringList, distances);
    WindowFixture fx;
    typeObjectAndDistance(fx);

    tickAndChoose(fx, camera);

    // Formats comes from the rows namespace. Exactly the expected format must show all eleven
    // labels enabled, and every other format none.
    for (int code : Formats)
        QCOMPARE(enabledCount(fx, code), code == format ? 11 : 0);
    QCOMPARE(angleValues(fx, 4), angle4);
    QCOMPARE(angleValues(fx, 3), angle3);
    QCOMPARE(angleValues(fx, 2), angle2);
    QCOMPARE(QStringList({distanceValue(fx, 4), distanceValue(fx, 3), distanceValue(fx, 2)}), distances);
    // The focal rows read the same three values for every camera. They come from the typed width
    // and distance, not from the lens.
    QCOMPARE(QStringList({focalValue(fx, 4), focalValue(fx, 3), focalValue(fx, 2)}),
             QStringList({"18.0", "24.0", "32.0"}));
}

// Once the partial-scan camera is chosen, later edits to the boxes fill the quarter-inch rows. The
// third-inch rows keep what the lens put there.
void SelectionTest::afterThePartialScanEntryTheCalculatorsFillTheQuarterInchRows()
{
    WindowFixture fx;
    typeObjectAndDistance(fx);
    tickAndChoose(fx, QStringLiteral("KT-M11 partial scan"));

    // Backspace takes the last character of "10", leaving "1". The typed "\b1" below turns "2"
    // into "1" in the same way.
    fx.press(QStringLiteral("Txt_ang_L"), Qt::Key_Backspace); // 10 m becomes 1 m
    fx.type(QStringLiteral("Txt_L_W"), QStringLiteral("\b1")); // 2 m wide becomes 1 m

    QCOMPARE(angleValues(fx, 4), QStringList({"1.3", "1.0", "1.6", "66.0", "53.2", "77.4"}));
    QCOMPARE(angleValues(fx, 3), F28Row3);
    QCOMPARE(distanceValue(fx, 4), QStringLiteral("0.8"));
    QCOMPARE(distanceValue(fx, 3), QStringLiteral("1.2"));
}

// KT-M16 and KT-M31 are both in the Dome list. The x marks show which labels a second choice
// rewrites.
void SelectionTest::aCameraLikeThePreviousOneStillRecalculatesButLeavesTheConverter()
{
    WindowFixture fx;
    typeObjectAndDistance(fx);
    tickAndChoose(fx, QStringLiteral("KT-M16"));
    const QString row4 = angleValues(fx, 4).join(u' ');
    const QString distance4 = distanceValue(fx, 4);
    QCOMPARE(row4, QStringLiteral("12.9 9.6 16.1 65.7 51.3 77.7"));
    // Marks that only a calculator run would replace.
    fx.label(at(angleRow(4), 1))->setText(QStringLiteral("x"));
    fx.label(at(distanceRow(4), 1))->setText(QStringLiteral("x"));
    fx.label(QStringLiteral("lblillumination_M1"))->setText(QStringLiteral("x"));

    fx.clickCamera(QStringLiteral("KT-M31"));

    // The angle and distance rows lose their marks and show KT-M16's values again. The converter
    // label keeps its x, while the focal box and SelFmax take KT-M31's values.
    QCOMPARE(angleValues(fx, 4).join(u' '), row4);
    QCOMPARE(distanceValue(fx, 4), distance4);
    QCOMPARE(fx.caption(QStringLiteral("lblillumination_M1")), QStringLiteral("x"));
    QCOMPARE(fx.text(QStringLiteral("Txt_ang_f")), QStringLiteral("2.8"));
    QCOMPARE(fx.window().SelFmax, QStringLiteral("10.0"));
}

// KT-M02 has no lens of its own. Choosing it after KT-M01 clears the focal box and moves the
// enabled rows to third-inch. The selection, SelFmin, SelFmax and Txt_F1 stay as KT-M01 left them.
void SelectionTest::aCameraWithoutLensKeepsThePreviousSelectionInForce()
{
    WindowFixture fx;
    fx.type(QStringLiteral("Txt_ang_L"), QStringLiteral("10"));
    tickAndChoose(fx, QStringLiteral("KT-M01"));

    fx.clickCamera(QStringLiteral("KT-M02"));

    QCOMPARE(fx.window().SelCcd, QStringLiteral("4"));
    QCOMPARE(fx.window().SelFmin, QStringLiteral("3.8"));
    QCOMPARE(fx.window().SelFmax, QStringLiteral("83.4"));
    QCOMPARE(fx.text(QStringLiteral("Txt_F1")), QStringLiteral("1.6"));
    QCOMPARE(fx.text(QStringLiteral("Txt_ang_f")), QString());
    QCOMPARE(enabledCount(fx, 4), 0);
    QCOMPARE(enabledCount(fx, 3), 11);

    // The greyed quarter-inch row is still the one filled, and 100 is still
    // beyond the old range (the first character is never checked).
    fx.type(QStringLiteral("Txt_ang_f"), QStringLiteral("100"));
    QCOMPARE(fx.takeMessages(),
             QStringList({"MAX of F value of the camera has been exceeded. Please rewrite correct num."}));
    QCOMPARE(angleValues(fx, 4), QStringList({"0.4", "0.3", "0.5", "2.3", "1.7", "2.9"}));
    QCOMPARE(angleValues(fx, 3), Zeros);
}

// f1 is what Txt_F1 shows: the lens's wide-end F-number. The selection SelFmin is also expected in
// both focal boxes.
void SelectionTest::aLensShowsItsDataAndBecomesTheSelection_data()
{
    QTest::addColumn<QString>("camera");
    QTest::addColumn<QString>("lens");
    QTest::addColumn<QStringList>("details"); // LBL_ApertureRatio, LBL_Focallength, LBL_minobj, Lblfmax, Lblfmin
    QTest::addColumn<QString>("f1");
    QTest::addColumn<QStringList>("selection"); // SelCcd, SelFmin, SelFmax

    QTest::newRow("KT-GF01, fixed focal: short forms")
        << "KT-M02" << "KT-GF01" << QStringList{"F1.2", "9.0[mm]", "-", "9.0", "9.0"} << "1.2"
        << QStringList{"3", "9.0", "9.0"};
    QTest::newRow("KT-GF02 has no minimum distance")
        << "KT-M02" << "KT-GF02" << QStringList{"F1.2", "4.5[mm]", "-", "4.5", "4.5"} << "1.2"
        << QStringList{"3", "4.5", "4.5"};
    QTest::newRow("KT-GF03 has no minimum distance")
        << "KT-M02" << "KT-GF03" << QStringList{"F1.3", "2.8[mm]", "-", "2.8", "2.8"} << "1.3"
        << QStringList{"3", "2.8", "2.8"};
    QTest::newRow("KT-GH01, a zoom: long forms")
        << "KT-M02" << "KT-GH01" << QStringList{"F1.4(wide) - F1.8(tele)", "3.8-8.0[mm]", "1.2m", "8.0", "3.8"}
        << "1.4" << QStringList{"3", "3.8", "8.0"};
    QTest::newRow("KT-GH08, equal F-numbers still in the long form")
        << "KT-M08" << "KT-GH08" << QStringList{"F1.4(wide) - F1.4(tele)", "6.0-12.0[mm]", "0.3m", "12.0", "6.0"}
        << "1.4" << QStringList{"2", "6.0", "12.0"};
    QTest::newRow("KT-GH09 fills the F-number box to its four characters")
        << "KT-M02" << "KT-GH09" << QStringList{"F0.95(wide) - F1.7(tele)", "2.8-8.0[mm]", "0.3m", "8.0", "2.8"}
        << "0.95" << QStringList{"3", "2.8", "8.0"};
}

// The camera is chosen first, so the lens list holds the lens to click.
void SelectionTest::aLensShowsItsDataAndBecomesTheSelection()
{
    QFETCH(QString, camera);
    QFETCH(QString, lens);
    QFETCH(QStringList, details);
    QFETCH(QString, f1);
    QFETCH(QStringList, selection);
    WindowFixture fx;
    tickAndChoose(fx, camera);

    fx.clickLens(lens);

    const QStringList shown{detail(fx, "LBL_ApertureRatio", "Aperture Ratio  :"),
                            detail(fx, "LBL_Focallength", "Focal length(f) :"),
                            detail(fx, "LBL_minobj", "Min.Obj.Distance:"),
                            detail(fx, "Lblfmax", "f_max [mm]     :"), detail(fx, "Lblfmin", "f_min [mm]     :")};
    QCOMPARE(shown, details);
    QCOMPARE(fx.text(QStringLiteral("Txt_F1")), f1);
    const FrmMain &w = fx.window();
    QCOMPARE(QStringList({w.SelCcd, w.SelFmin, w.SelFmax}), selection);
    // Both focal boxes, Txt_ang_f and Txt_L_f, must take the lens's f_min, which is SelFmin.
    QCOMPARE(fx.text(QStringLiteral("Txt_ang_f")), selection[1]);
    QCOMPARE(fx.text(QStringLiteral("Txt_L_f")), selection[1]);
    QCOMPARE(::selectedLens(fx), lens);
}

// KT-M02 hands over 0.6 lux at F1.4 and offers the third-inch lenses, among them KT-GF01.
void SelectionTest::aLensFeedsTheCalculatorsOfItsFormatOnly()
{
    WindowFixture fx;
    typeObjectAndDistance(fx);
    tickAndChoose(fx, QStringLiteral("KT-M02"));
    QCOMPARE(fx.text(QStringLiteral("Txtillumination_M0")), QStringLiteral("0.6"));
    QCOMPARE(fx.text(QStringLiteral("Txt_F0")), QStringLiteral("1.4"));

    fx.clickLens(QStringLiteral("KT-GF01"));

    // Only Txt_F1 changes, to the lens's 1.2. The conversion then gives 0.6 × (1.2 / 1.4)² =
    // 0.4408, while the illumination and F0 boxes keep the camera's values.
    QCOMPARE(fx.caption(QStringLiteral("lblillumination_M1")), QStringLiteral("0.4408"));
    QCOMPARE(fx.text(QStringLiteral("Txtillumination_M0")), QStringLiteral("0.6"));
    QCOMPARE(fx.text(QStringLiteral("Txt_F0")), QStringLiteral("1.4"));
    QCOMPARE(angleValues(fx, 3), F90Row3);
    QCOMPARE(distanceValue(fx, 3), QStringLiteral("3.8"));
    // Only the lens's third-inch rows are filled and enabled. The quarter-inch and half-inch rows
    // stay at zero and greyed.
    for (int other : {4, 2}) {
        QCOMPARE(angleValues(fx, other), Zeros);
        QCOMPARE(distanceValue(fx, other), QStringLiteral("0"));
        QCOMPARE(enabledCount(fx, other), 0);
    }
    QCOMPARE(enabledCount(fx, 3), 11);
    QCOMPARE(QStringList({focalValue(fx, 4), focalValue(fx, 3), focalValue(fx, 2)}),
             QStringList({"18.0", "24.0", "32.0"}));
    // The camera's own details stay.
    QCOMPARE(fx.caption(QStringLiteral("Lblccd")), QStringLiteral("CCD             :1/3"));
    QCOMPARE(fx.caption(QStringLiteral("LBLSensUp")), QStringLiteral("Sens UP         :32x"));
    QCOMPARE(fx.caption(QStringLiteral("LblPic_ab")), QStringLiteral("Pixels a*b     :0.44"));
}

// Once KT-GF01 is selected, the x marks are set on both kinds of label: those a rerun must zero
// and those it must leave alone.
void SelectionTest::runningTheLensAgainZeroesAgainButRecalculatesNothing()
{
    WindowFixture fx;
    typeObjectAndDistance(fx);
    tickAndChoose(fx, QStringLiteral("KT-M02"));
    fx.clickLens(QStringLiteral("KT-GF01"));
    // Marks: the other formats' values must be zeroed again; the lens's own
    // row and the converter keep theirs, as no box changes.
    for (const QString &name : {at(angleRow(4), 6), at(angleRow(2), 1), at(distanceRow(2), 1),
                                at(angleRow(3), 1), at(distanceRow(3), 1), QStringLiteral("lblillumination_M1")})
        fx.label(name)->setText(QStringLiteral("x"));

    // Picking the item already selected changes no selection, so the list
    // raises no click; the handler is run as the list would run it.
    fx.window().LstLens_Click();

    // The quarter-inch angle mark at index 6 is zeroed again, along with the half-inch angle and
    // distance marks.
    QCOMPARE(angleValues(fx, 4), Zeros);
    QCOMPARE(angleValues(fx, 2), Zeros);
    QCOMPARE(distanceValue(fx, 2), QStringLiteral("0"));
    QCOMPARE(fx.caption(at(angleRow(3), 1)), QStringLiteral("x"));
    QCOMPARE(distanceValue(fx, 3), QStringLiteral("x"));
    QCOMPARE(fx.caption(QStringLiteral("lblillumination_M1")), QStringLiteral("x"));
}

// The focal box is changed by hand after the lens was chosen. The test then checks that choosing
// the same lens writes 9.0 back.
void SelectionTest::choosingTheLensAgainWritesItsFocalLengthBack()
{
    WindowFixture fx;
    typeObjectAndDistance(fx);
    tickAndChoose(fx, QStringLiteral("KT-M02"));
    fx.clickLens(QStringLiteral("KT-GF01"));
    // Each Backspace is checked against the text before it, worth 9, on both
    // bounds; the first character into the empty box is not checked: no warning.
    fx.type(QStringLiteral("Txt_ang_f"), QStringLiteral("\b\b\b5"));
    // With 5 in the focal box, the third-inch angle row has been recalculated from it.
    QCOMPARE(angleValues(fx, 3).first(), QStringLiteral("9.6"));
    fx.label(at(distanceRow(3), 1))->setText(QStringLiteral("x"));

    fx.window().LstLens_Click();

    // The handler writes 9.0 back into the angle focal box, and its row returns to the KT-GF01
    // values.
    QCOMPARE(fx.text(QStringLiteral("Txt_ang_f")), QStringLiteral("9.0"));
    QCOMPARE(angleValues(fx, 3), F90Row3);
    QCOMPARE(distanceValue(fx, 3), QStringLiteral("x")); // its box kept 9.0

    // The same through the list: another lens first, then this one again.
    fx.type(QStringLiteral("Txt_L_f"), QStringLiteral("\b\b\b5"));
    // Clicking KT-GH01 and then KT-GF01 changes the selection each time, so the list itself raises
    // the click.
    fx.clickLens(QStringLiteral("KT-GH01"));
    fx.clickLens(QStringLiteral("KT-GF01"));
    QCOMPARE(fx.text(QStringLiteral("Txt_L_f")), QStringLiteral("9.0"));
    // Txt_L_f held 5, so rewriting it to 9.0 recalculates the third-inch distance, replacing the x
    // mark.
    QCOMPARE(distanceValue(fx, 3), QStringLiteral("3.8"));
    QCOMPARE(fx.window().SelFmax, QStringLiteral("9.0"));
    // Every edit in this test stayed clear of the range warning, so no message was collected.
    QCOMPARE(fx.takeMessages(), QStringList());
}

QTEST_MAIN(SelectionTest)
#include "tst_selection.moc"
