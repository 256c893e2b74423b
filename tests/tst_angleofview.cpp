// The angle-of-view calculator, typed into the real window: field width, height
// and diagonal and the three angles for each sensor format, "0" everywhere
// while f or L is missing or zero.

#include "WindowFixture.h"

#include <QLineEdit>
#include <QtTest>

namespace {

// Object names of the focal-length and distance boxes that feed the angle table.
const QString F = QStringLiteral("Txt_ang_f");
const QString L = QStringLiteral("Txt_ang_L");

// One row per sensor format code, 4, 3 and 2, in the order they stand in the window.
const QStringList RowNames{"Lbl_angle_4", "Lbl_angle_3", "Lbl_angle_2"};

// The six values of one row.
QStringList angleRow(const WindowFixture &ui, const QString &row)
{
    QStringList values;
    // Index 0 is the row's heading, so the six values are read from 1 to 6.
    for (int k = 1; k <= 6; ++k)
        values << ui.caption(QStringLiteral("%1(%2)").arg(row).arg(k));
    return values;
}

// All 18 values, rows top to bottom.
QStringList angleTable(const WindowFixture &ui)
{
    QStringList values;
    for (const QString &row : RowNames)
        values << angleRow(ui, row);
    return values;
}

QStringList repeated(const QString &text, int count)
{
    QStringList values;
    for (int i = 0; i < count; ++i)
        values << text;
    return values;
}

// A row the run does not write keeps the plain "0" it shows at start, not "0.0".
const QStringList Caption0Row = repeated("0", 6);

// In each row, width, height and diagonal come before the three angles. The 3 row's height (10.0)
// equals the 4 row's width (10.0), so 53.2 appears as both; the same holds one row further down,
// with 67.3.
const QStringList Table36At10 = {
    "10.0", "7.5",  "12.5", "53.2", "41.1", "64.1",
    "13.3", "10.0", "16.7", "67.3", "53.2", "79.8",
    "17.8", "13.3", "22.2", "83.3", "67.3", "95.9",
};

} // namespace

class TestAngleOfView : public QObject
{
    Q_OBJECT

private slots:
    void everyValueShowsZeroAtStart();
    void rowsForFocalLengthAndDistance_data();
    void rowsForFocalLengthAndDistance();
    void aMissingOrZeroInputShowsZeroEverywhere_data();
    void aMissingOrZeroInputShowsZeroEverywhere();
    void aLonePointCountsAsAnEmptyBox();
    void anEmptiedDistanceZeroesTheRowsOfOtherFormatsToo();
};

void TestAngleOfView::everyValueShowsZeroAtStart()
{
    WindowFixture ui;
    QCOMPARE(angleTable(ui), repeated("0", 18));

    // With only f typed, L is still empty, so every value stays "0".
    ui.type(F, "3");
    QCOMPARE(angleTable(ui), repeated("0", 18));
}

void TestAngleOfView::rowsForFocalLengthAndDistance_data()
{
    QTest::addColumn<QString>("focal");
    QTest::addColumn<QString>("distance");
    QTest::addColumn<QString>("selCcd");
    QTest::addColumn<QStringList>("row4");
    QTest::addColumn<QStringList>("row3");
    QTest::addColumn<QStringList>("row2");

    QTest::newRow("f 3.6, L 10 fills the whole table")
        << "3.6" << "10" << ""
        << Table36At10.mid(0, 6) << Table36At10.mid(6, 6) << Table36At10.mid(12, 6);
    QTest::newRow("f 8, L 5 angles come from the rounded field sizes")
        << "8" << "5" << ""
        << QStringList{"2.3", "1.7", "2.8", "25.9", "19.3", "31.3"}
        << QStringList{"3.0", "2.3", "3.8", "33.3", "25.9", "41.6"}
        << QStringList{"4.0", "3.0", "5.0", "43.7", "33.3", "53.2"};
    // With SelCcd "3" only the 1/3 row is written; rows 4 and 2 keep their "0".
    QTest::newRow("f 8, L 5 for a 1/3-type camera writes its row only")
        << "8" << "5" << "3"
        << Caption0Row
        << QStringList{"3.0", "2.3", "3.8", "33.3", "25.9", "41.6"}
        << Caption0Row;
    QTest::newRow("f 1, L 10 uses 3.1415 for pi")
        << "1" << "10" << ""
        << QStringList{"36.0", "27.0", "45.0", "121.9", "106.9", "132.1"}
        << QStringList{"48.0", "36.0", "60.0", "134.8", "121.9", "143.1"}
        << QStringList{"64.0", "48.0", "80.0", "145.3", "134.8", "152.0"};
    // Field sizes this small round to "0.0"; the result is a computed zero, not the plain "0" of
    // an unwritten row.
    QTest::newRow("f 9999, L 0.01 rounds everything to 0.0")
        << "9999" << "0.01" << ""
        << repeated("0.0", 6) << repeated("0.0", 6) << repeated("0.0", 6);
    // Large field sizes are shown with every integer digit rather than in exponent form, and the
    // angles come close to 180 without reaching it.
    QTest::newRow("f 0.01, L 9999 shows every integer digit")
        << "0.01" << "9999" << ""
        << QStringList{"3599640.0", "2699730.0", "4499550.0", "179.3", "179.1", "179.5"}
        << QStringList{"4799520.0", "3599640.0", "5999400.0", "179.6", "179.3", "179.6"}
        << QStringList{"6399360.0", "4799520.0", "7999200.0", "179.7", "179.6", "179.7"};
    // A code of "5" matches no row, so all three rows stay at "0" even though both inputs are
    // valid.
    QTest::newRow("an unknown format code writes no row")
        << "3.6" << "10" << "5"
        << Caption0Row << Caption0Row << Caption0Row;
}

void TestAngleOfView::rowsForFocalLengthAndDistance()
{
    QFETCH(QString, focal);
    QFETCH(QString, distance);
    QFETCH(QString, selCcd);
    QFETCH(QStringList, row4);
    QFETCH(QStringList, row3);
    QFETCH(QStringList, row2);

    WindowFixture ui;
    // SelCcd is set straight on the window, with no camera chosen, to pick which row is written;
    // an empty value lets all three rows be written.
    ui.window().SelCcd = selCcd;
    ui.type(L, distance);
    ui.type(F, focal);

    QCOMPARE(angleRow(ui, "Lbl_angle_4"), row4);
    QCOMPARE(angleRow(ui, "Lbl_angle_3"), row3);
    QCOMPARE(angleRow(ui, "Lbl_angle_2"), row2);
}

void TestAngleOfView::aMissingOrZeroInputShowsZeroEverywhere_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("replacement");

    QTest::newRow("f 0") << F << "0";
    QTest::newRow("f 0.0") << F << "0.0";
    QTest::newRow("f 00") << F << "00";
    QTest::newRow("f emptied") << F << "";
    QTest::newRow("L 0") << L << "0";
    QTest::newRow("L 0.0") << L << "0.0";
    QTest::newRow("L 00") << L << "00";
    QTest::newRow("L emptied") << L << "";
}

// Starting from a full table, the box's whole text is replaced.
void TestAngleOfView::aMissingOrZeroInputShowsZeroEverywhere()
{
    QFETCH(QString, box);
    QFETCH(QString, replacement);

    // The box to change is typed first, so that Tab brings the focus back.
    const QString other = box == F ? L : F;
    WindowFixture ui;
    ui.type(box, box == F ? "3.6" : "10");
    ui.type(other, box == F ? "10" : "3.6");
    QCOMPARE(angleTable(ui), Table36At10);

    // Tab selects the whole text, so one Backspace, or the first key typed, replaces all of it.
    ui.tabInto(box);
    if (replacement.isEmpty())
        ui.press(box, Qt::Key_Backspace);
    else
        ui.type(box, replacement);

    // The box must hold exactly the replacement, so the key filter let through every character,
    // such as the second "0" of "00" and the "." of "0.0".
    QCOMPARE(ui.text(box), replacement);
    QCOMPARE(angleTable(ui), repeated("0", 18));
}

void TestAngleOfView::aLonePointCountsAsAnEmptyBox()
{
    WindowFixture ui;
    ui.type(F, "3.6");
    // "1." is accepted because the box is not empty when the "." is typed. At L 1 the 4 row is 1.0
    // wide, a tenth of its 10.0 at L 10.
    ui.type(L, "1.");
    QCOMPARE(angleRow(ui, "Lbl_angle_4"), (QStringList{"1.0", "0.8", "1.3", "53.2", "43.7", "66.0"}));

    ui.press(L, Qt::Key_Home);
    // Home then Delete removes the "1" and leaves only "."; that box counts as empty and zeroes
    // the whole table.
    ui.press(L, Qt::Key_Delete);

    QCOMPARE(ui.text(L), QString("."));
    QCOMPARE(angleTable(ui), repeated("0", 18));
}

// The rows of other formats, left as they were by the computing runs, are
// zeroed too when an input goes missing.
void TestAngleOfView::anEmptiedDistanceZeroesTheRowsOfOtherFormatsToo()
{
    WindowFixture ui;
    ui.type(F, "3.6");
    ui.type(L, "10");
    QCOMPARE(angleTable(ui), Table36At10);

    // With SelCcd "4", the next run writes only the 1/4 row.
    ui.window().SelCcd = QStringLiteral("4");
    // Backspace turns "10" into "1": row 4 is rewritten for L 1, while row 2 keeps the values it
    // got at L 10.
    ui.press(L, Qt::Key_Backspace);
    QCOMPARE(angleRow(ui, "Lbl_angle_4"), (QStringList{"1.0", "0.8", "1.3", "53.2", "43.7", "66.0"}));
    QCOMPARE(angleRow(ui, "Lbl_angle_2"), Table36At10.mid(12, 6));

    // The second Backspace empties L, and all 18 values read "0", rows 3 and 2 included, even
    // though the run before left them alone.
    ui.press(L, Qt::Key_Backspace);
    QCOMPARE(ui.text(L), QString());
    QCOMPARE(angleTable(ui), repeated("0", 18));
}

QTEST_MAIN(TestAngleOfView)
#include "tst_angleofview.moc"
