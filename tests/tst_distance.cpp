// The distance calculator, typed into the real window: L = f / sensor width x W
// for each sensor format, the side not typed last derived 4:3 from the other.

#include "WindowFixture.h"

#include <QLineEdit>
#include <QtTest>

namespace {

const QString F = QStringLiteral("Txt_L_f");
const QString W = QStringLiteral("Txt_L_W");
const QString H = QStringLiteral("Txt_L_H");

const QStringList Zeros{"0.0", "0.0", "0.0"};

// Collects the three result captions in the order format 4, 3, 2. The tests compare whole lists,
// so this order matters: the chosen-format case expects only the last entry to be written.
QStringList distanceRows(const WindowFixture &ui)
{
    return {ui.caption("lbl_L_4(1)"), ui.caption("Lbl_L3(1)"), ui.caption("lbl_L_2(1)")};
}

} // namespace

class TestDistance : public QObject
{
    Q_OBJECT

private slots:
    void typingOneSideDerivesTheOther_data();
    void typingOneSideDerivesTheOther();
    void backspaceEmptyingTheWidthWritesHeightZero();
    void aPastedNegativeHeightIsNeverDerivedFrom();
    void aChosenSensorFormatWritesOnlyItsRow();
};

void TestDistance::typingOneSideDerivesTheOther_data()
{
    QTest::addColumn<QString>("focal");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("derived");
    QTest::addColumn<QString>("derivedText");
    QTest::addColumn<QStringList>("rows");

    // The derived height is 2 x 3/4 = 1.5, and it is written into H with one decimal.
    QTest::newRow("f 8, W 2 gives H 1.5 and 4.4, 3.3, 2.5 m") << "8" << W << "2" << H << "1.5" << QStringList{"4.4", "3.3", "2.5"};
    // Same W and H as the row above, with only f changed. Every row scales with f: 4.4 x 3.8/8 =
    // 2.09 shows 2.1, and 2.5 x 3.8/8 = 1.19 shows 1.2.
    QTest::newRow("f 3.8, W 2 gives 2.1, 1.6, 1.2 m") << "3.8" << W << "2" << H << "1.5" << QStringList{"2.1", "1.6", "1.2"};
    // The derived width is 1 x 4/3 = 1.33, shown as 1.3 with one decimal.
    QTest::newRow("f 50, H 1 gives W 1.3 and 18.1, 13.5, 10.2 m") << "50" << H << "1" << W << "1.3" << QStringList{"18.1", "13.5", "10.2"};
    // An empty f counts as 0, so the height is still derived while every row is 0.0.
    QTest::newRow("an empty f still derives, rows 0.0") << "" << W << "2" << H << "1.5" << Zeros;
    // 76 x 4/3 = 101.33, and the four-character cut leaves "101.". The rows are computed from the
    // rounded 101.3, not from the cut text.
    QTest::newRow("H 76 writes 101. and computes from 101.3") << "8" << H << "76" << W << "101." << QStringList{"225.1", "168.8", "126.6"};
    QTest::newRow("W 0 derives H 0, rows 0.0") << "8" << W << "0" << H << "0" << Zeros;
    // 0.03 x 4/3 = 0.04, which is 0 at one decimal, so W is written "0" and every row is 0.0.
    QTest::newRow("H 0.03 derives W 0, rows 0.0") << "8" << H << "0.03" << W << "0" << Zeros;
}

void TestDistance::typingOneSideDerivesTheOther()
{
    QFETCH(QString, focal);
    QFETCH(QString, typed);
    QFETCH(QString, keys);
    QFETCH(QString, derived);
    QFETCH(QString, derivedText);
    QFETCH(QStringList, rows);

    // Each data row builds a fresh window, so no text and no LastSizeBox carries over from an
    // earlier row.
    WindowFixture ui;
    ui.type(F, focal);
    // Typing into a side makes it the side typed last, so the calculator derives the other side
    // from it.
    ui.type(typed, keys);

    QCOMPARE(ui.text(typed), keys);
    QCOMPARE(ui.text(derived), derivedText);
    QCOMPARE(distanceRows(ui), rows);

    // The window takes the next key as usual, also after a cut derived side.
    ui.type(F, "1");
    // Typing into f reruns the calculator, but the typed side is unchanged, so the derived side is
    // written with the same text again.
    QCOMPARE(ui.text(derived), derivedText);
}

void TestDistance::backspaceEmptyingTheWidthWritesHeightZero()
{
    WindowFixture ui;
    ui.type(F, "8");
    ui.type(W, "2");
    QCOMPARE(distanceRows(ui), (QStringList{"4.4", "3.3", "2.5"}));

    // Backspace removes the only character of W, leaving the box empty.
    ui.press(W, Qt::Key_Backspace);

    QCOMPARE(ui.text(W), QString());
    // An empty width counts as 0: the height is written "0", not left empty, and the rows fall to
    // 0.0.
    QCOMPARE(ui.text(H), QString("0"));
    QCOMPARE(distanceRows(ui), Zeros);
}

void TestDistance::aPastedNegativeHeightIsNeverDerivedFrom()
{
    WindowFixture ui;
    ui.type(F, "8");
    ui.type(W, "4");
    QCOMPARE(ui.text(H), QString("3"));

    // A letter is dropped but makes the height the side typed last; the
    // height is then selected with the mouse and a negative number pasted.
    ui.type(H, "x");
    // LastSizeBox is the window's record of the size box typed into last, held as its object name.
    // The dropped letter still sets it, although the text does not change.
    QCOMPARE(ui.window().LastSizeBox, QString("Txt_L_H"));
    ui.box(H)->selectAll();
    // A paste sets no last size box. The negative height is therefore not used to derive a width,
    // and W keeps 4.
    ui.paste(H, "-3");

    QCOMPARE(ui.text(H), QString("-3"));
    QCOMPARE(ui.text(W), QString("4"));
    // The rows come from W 4 rather than from H -3, about twice those of W 2 at the same f.
    QCOMPARE(distanceRows(ui), (QStringList{"8.9", "6.7", "5.0"}));
}

void TestDistance::aChosenSensorFormatWritesOnlyItsRow()
{
    WindowFixture ui;
    // SelCcd is written straight into the window before typing. The value "2" picks the format
    // whose caption is lbl_L_2(1).
    ui.window().SelCcd = QStringLiteral("2");
    ui.type(F, "8");
    ui.type(W, "2");

    // Rows of formats not chosen show "0" without a decimal, unlike the "0.0" of a computed zero.
    QCOMPARE(distanceRows(ui), (QStringList{"0", "0", "2.5"}));
}

QTEST_MAIN(TestDistance)
#include "tst_distance.moc"
