// The focal-length calculator, typed into the real window: the side typed last
// decides which side is derived, the derived side is written back cut to four
// characters, and the rows show f for each sensor format as "##0.0".

#include "WindowFixture.h"

#include <QLineEdit>
#include <QtTest>

namespace {

const QString W = QStringLiteral("TxtWandL_W");
const QString H = QStringLiteral("TxtWandL_H");
const QString L = QStringLiteral("TxtWandL_L");

const QStringList Zeros{"0.0", "0.0", "0.0"};

// Caption order is format 4, 3, 2. The chosen-format test relies on this when it expects only the
// middle entry.
QStringList focalRows(const WindowFixture &ui)
{
    return {ui.caption("lbl_f_4(1)"), ui.caption("lbl_f_3(1)"), ui.caption("lbl_f_2(1)")};
}

} // namespace

class TestFocalLength : public QObject
{
    Q_OBJECT

private slots:
    void typingTheWidthDerivesTheHeight_data();
    void typingTheWidthDerivesTheHeight();
    void typingTheHeightDerivesTheWidth_data();
    void typingTheHeightDerivesTheWidth();
    void everyKeyThatChangesTheWidthRewritesHeightAndRows();
    void backspaceEmptyingTheTypedSideWritesZeroIntoTheOther_data();
    void backspaceEmptyingTheTypedSideWritesZeroIntoTheOther();
    void widthDeletedWithTheDeleteKeyIsDerivedAgainFromTheHeight();
    void aCutDerivedWidthLeavesTheWindowTakingKeys();
    void aLonePointInTheDistanceGivesZeroRows();
    void aChosenSensorFormatWritesOnlyItsRow();
    void aPastedNegativeWidthWithAHeightGivesNegativeFocalLengths();
};

void TestFocalLength::typingTheWidthDerivesTheHeight_data()
{
    QTest::addColumn<QString>("distance");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QStringList>("rows");

    // With L 10 and W 2 the rows are 18, 24 and 32. The other rows scale from these by L/10 and
    // 2/W.
    QTest::newRow("W 2 at L 10 gives H 1.5 and 18, 24, 32 mm") << "10" << "2" << "1.5" << QStringList{"18.0", "24.0", "32.0"};
    QTest::newRow("W 1.3 at L 10 gives 27.7, 36.9, 49.2 mm") << "10" << "1.3" << "1" << QStringList{"27.7", "36.9", "49.2"};
    // 18 x (5/10) x (2/3) = 6.0 and 32 x (5/10) x (2/3) = 10.7. The height is 3 x 0.75 = 2.25,
    // shown as 2.3.
    QTest::newRow("W 3 at L 5 gives H 2.3 and 6.0, 8.0, 10.7 mm") << "5" << "3" << "2.3" << QStringList{"6.0", "8.0", "10.7"};
    // 1 x 0.75 = 0.75 rounds up to 0.8, while the rows use W 1: 18 x 2/1 = 36.
    QTest::newRow("W 1 gives H 0.8") << "10" << "1" << "0.8" << QStringList{"36.0", "48.0", "64.0"};
    // 2.5 x 0.75 = 1.875, shown as 1.9.
    QTest::newRow("W 2.5 gives H 1.9") << "10" << "2.5" << "1.9" << QStringList{"14.4", "19.2", "25.6"};
    // The name says the product lies just below 0.225, so it rounds down to 0.2 rather than up to
    // 0.3.
    QTest::newRow("W 0.3 gives H 0.2, the product lying just below 0.225") << "10" << "0.3" << "0.2" << QStringList{"120.0", "160.0", "213.3"};
    // 1001 x 0.75 = 750.75 rounds to 750.8, and the four-character cut leaves "750.". The rows
    // stay tiny: 32 x 2/1001 = 0.06 shows 0.1.
    QTest::newRow("W 1001 gives the four characters 750.") << "10" << "1001" << "750." << QStringList{"0.0", "0.0", "0.1"};
    // The rows are not cut to four characters. The "##0.0" format keeps every integer digit, with
    // no separator.
    QTest::newRow("W 0.1 at L 9999 shows every integer digit") << "9999" << "0.1" << "0.1" << QStringList{"359964.0", "479952.0", "639936.0"};
    QTest::newRow("an empty distance still derives, rows 0.0") << "" << "2" << "1.5" << Zeros;
    // A distance of 0 gives rows of exactly "0.0", with no leading minus sign.
    QTest::newRow("L 0 shows 0.0 without a minus sign") << "0" << "2" << "1.5" << Zeros;
    // A zero width derives a zero height, and the rows show 0.0 rather than a division by zero.
    QTest::newRow("W 0 derives H 0") << "10" << "0" << "0" << Zeros;
}

void TestFocalLength::typingTheWidthDerivesTheHeight()
{
    QFETCH(QString, distance);
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(QStringList, rows);

    WindowFixture ui;
    // The distance is no size box, so only the width typed next decides which side is derived.
    ui.type(L, distance);
    ui.type(W, width);

    QCOMPARE(ui.text(W), width);
    QCOMPARE(ui.text(H), height);
    QCOMPARE(focalRows(ui), rows);
}

void TestFocalLength::typingTheHeightDerivesTheWidth_data()
{
    QTest::addColumn<QString>("distance");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("H 1.5 at L 10 gives W 2 and 18, 24, 32 mm") << "10" << "1.5" << "2" << QStringList{"18.0", "24.0", "32.0"};
    // The rows come from the rounded width: 36/1.3 = 27.7, not 36/1.333 = 27.0.
    QTest::newRow("H 1 gives W 1.3") << "10" << "1" << "1.3" << QStringList{"27.7", "36.9", "49.2"};
    QTest::newRow("H 3 gives W 4") << "10" << "3" << "4" << QStringList{"9.0", "12.0", "16.0"};
    QTest::newRow("H 0.75 gives W 1") << "10" << "0.75" << "1" << QStringList{"36.0", "48.0", "64.0"};
    // 0.04 x 4/3 = 0.053 rounds up to 0.1, so the rows are 36/0.1 = 360.0 and on.
    QTest::newRow("H 0.04 gives W 0.1") << "10" << "0.04" << "0.1" << QStringList{"360.0", "480.0", "640.0"};
    // 0.03 x 4/3 = 0.04 rounds to 0, and a zero width gives zero rows instead of a quotient.
    QTest::newRow("H 0.03 gives W 0 and no division by it") << "10" << "0.03" << "0" << Zeros;
    // The width shows "101." but the rows divide by 101.3: 36/101.3 = 0.36 shows 0.4.
    QTest::newRow("H 76 writes 101. and computes from 101.3") << "10" << "76" << "101." << QStringList{"0.4", "0.5", "0.6"};
}

void TestFocalLength::typingTheHeightDerivesTheWidth()
{
    QFETCH(QString, distance);
    QFETCH(QString, height);
    QFETCH(QString, width);
    QFETCH(QStringList, rows);

    WindowFixture ui;
    ui.type(L, distance);
    ui.type(H, height);

    QCOMPARE(ui.text(H), height);
    QCOMPARE(ui.text(W), width);
    QCOMPARE(focalRows(ui), rows);
}

// Each key that changes the derived side runs the calculator twice, the
// nested run first; both must leave the same box texts and rows.
void TestFocalLength::everyKeyThatChangesTheWidthRewritesHeightAndRows()
{
    WindowFixture ui;
    ui.type(L, "10");

    ui.type(W, "2");
    QCOMPARE(ui.text(H), QString("1.5"));
    QCOMPARE(focalRows(ui), (QStringList{"18.0", "24.0", "32.0"}));

    // A trailing point keeps the value 2, so the height and rows are rewritten with the same
    // texts.
    ui.type(W, ".");
    QCOMPARE(ui.text(H), QString("1.5"));
    QCOMPARE(focalRows(ui), (QStringList{"18.0", "24.0", "32.0"}));

    // 2.5 x 0.75 = 1.875 gives H 1.9, and 36/2.5 = 14.4 gives the first row.
    ui.type(W, "5");
    QCOMPARE(ui.text(H), QString("1.9"));
    QCOMPARE(focalRows(ui), (QStringList{"14.4", "19.2", "25.6"}));

    // The distance changes nothing on the derived side: the height stays.
    ui.type(L, "0");
    QCOMPARE(ui.text(H), QString("1.9"));
    // Typing 0 after "10" makes the distance 100, so each row is ten times larger.
    QCOMPARE(focalRows(ui), (QStringList{"144.0", "192.0", "256.0"}));
}

void TestFocalLength::backspaceEmptyingTheTypedSideWritesZeroIntoTheOther_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("other");

    QTest::newRow("width emptied, height 0") << W << "2" << H;
    QTest::newRow("height emptied, width 0") << H << "1.5" << W;
}

void TestFocalLength::backspaceEmptyingTheTypedSideWritesZeroIntoTheOther()
{
    QFETCH(QString, typed);
    QFETCH(QString, keys);
    QFETCH(QString, other);

    WindowFixture ui;
    ui.type(L, "10");
    ui.type(typed, keys);
    QCOMPARE(focalRows(ui), (QStringList{"18.0", "24.0", "32.0"}));

    // One Backspace per typed character; the last one empties the box.
    for (qsizetype i = 0; i < keys.size(); ++i)
        ui.press(typed, Qt::Key_Backspace);

    QCOMPARE(ui.text(typed), QString());
    // The emptied side counts as 0, so the other side is written "0" and every row falls to 0.0.
    QCOMPARE(ui.text(other), QString("0"));
    QCOMPARE(focalRows(ui), Zeros);
}

// Delete raises no key-typed event, so the height stays the side typed last
// and the width is derived from it again at once.
void TestFocalLength::widthDeletedWithTheDeleteKeyIsDerivedAgainFromTheHeight()
{
    WindowFixture ui;
    ui.type(L, "10");
    ui.type(H, "1.5");
    QCOMPARE(ui.text(W), QString("2"));

    ui.press(W, Qt::Key_Home);
    // With the caret at the start, Delete removes the leading "2" of the width.
    ui.press(W, Qt::Key_Delete);

    // The width is derived again from the height, 1.5 x 4/3 = 2, and written back as "2".
    QCOMPARE(ui.text(W), QString("2"));
    QCOMPARE(ui.text(H), QString("1.5"));
    QCOMPARE(focalRows(ui), (QStringList{"18.0", "24.0", "32.0"}));
}

void TestFocalLength::aCutDerivedWidthLeavesTheWindowTakingKeys()
{
    WindowFixture ui;
    ui.type(L, "10");
    ui.type(H, "76");
    // 76 x 4/3 = 101.33, cut to the four characters "101.".
    QCOMPARE(ui.text(W), QString("101."));

    // Backspace leaves 7 in the height box. The width is 7 x 4/3 = 9.33, shown 9.3, and the first
    // row is 36/9.3 = 3.9.
    ui.press(H, Qt::Key_Backspace);
    QCOMPARE(ui.text(H), QString("7"));
    QCOMPARE(ui.text(W), QString("9.3"));
    QCOMPARE(focalRows(ui), (QStringList{"3.9", "5.2", "6.9"}));

    // The key is appended to "10", making the distance 100. The rows become 360/9.3 = 38.7 and on,
    // so the window still takes keys after the cut.
    ui.type(L, "0");
    QCOMPARE(ui.text(L), QString("100"));
    QCOMPARE(focalRows(ui), (QStringList{"38.7", "51.6", "68.8"}));
}

void TestFocalLength::aLonePointInTheDistanceGivesZeroRows()
{
    WindowFixture ui;
    // "5." counts as 5, so the first row is 36 x 5/10 / 2 = 9.0.
    ui.type(L, "5.");
    ui.type(W, "2");
    QCOMPARE(focalRows(ui), (QStringList{"9.0", "12.0", "16.0"}));

    ui.press(L, Qt::Key_Home);
    // Deleting the leading 5 leaves a lone point. That gives zero rows, while the height keeps its
    // 1.5.
    ui.press(L, Qt::Key_Delete);

    QCOMPARE(ui.text(L), QString("."));
    QCOMPARE(ui.text(H), QString("1.5"));
    QCOMPARE(focalRows(ui), Zeros);
}

void TestFocalLength::aChosenSensorFormatWritesOnlyItsRow()
{
    WindowFixture ui;
    // "3" picks the middle format, lbl_f_3(1); the other two rows show "0".
    ui.window().SelCcd = QStringLiteral("3");
    ui.type(L, "10");
    ui.type(W, "2");

    QCOMPARE(ui.text(H), QString("1.5"));
    QCOMPARE(focalRows(ui), (QStringList{"0", "24.0", "0"}));
}

// A pasted text sets no last size box: nothing is derived, the width is the
// divisor although only the height is positive.
void TestFocalLength::aPastedNegativeWidthWithAHeightGivesNegativeFocalLengths()
{
    WindowFixture ui;
    ui.type(L, "10");
    ui.paste(H, "1");
    ui.paste(W, "-2");

    QCOMPARE(ui.text(W), QString("-2"));
    QCOMPARE(ui.text(H), QString("1"));
    // The width is the divisor: 36/(-2) = -18.0, and likewise for the other rows.
    QCOMPARE(focalRows(ui), (QStringList{"-18.0", "-24.0", "-32.0"}));
}

QTEST_MAIN(TestFocalLength)
#include "tst_focallength.moc"
