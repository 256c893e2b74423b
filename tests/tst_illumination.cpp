// The minimum-illumination converter, typed into the real window:
// M1 = (F1 / F0)^2 x M0 with four decimals, or "NULL" while an input is
// missing, not a number, or gives no number.

#include "WindowFixture.h"

#include <QLineEdit>
#include <QtTest>

namespace {

// The three input boxes of the converter; M1 is the result label, read as a caption.
const QString M0 = QStringLiteral("Txtillumination_M0");
const QString F0 = QStringLiteral("Txt_F0");
const QString F1 = QStringLiteral("Txt_F1");
const QString M1 = QStringLiteral("lblillumination_M1");

} // namespace

class TestIllumination : public QObject
{
    Q_OBJECT

private slots:
    void theResultIsEmptyAtStart();
    void convertsBetweenFNumbers_data();
    void convertsBetweenFNumbers();
    void emptyingOneBoxOfACompleteSetShowsNull_data();
    void emptyingOneBoxOfACompleteSetShowsNull();
    void aLonePointInAnyBoxShowsNull_data();
    void aLonePointInAnyBoxShowsNull();
    void aResultBeyondTheRangeOfADoubleShowsNull_data();
    void aResultBeyondTheRangeOfADoubleShowsNull();
};

void TestIllumination::theResultIsEmptyAtStart()
{
    WindowFixture ui;
    // Before any input the result is empty, not "NULL".
    QCOMPARE(ui.caption(M1), QString());
}

void TestIllumination::convertsBetweenFNumbers_data()
{
    QTest::addColumn<QString>("m0");
    QTest::addColumn<QString>("f0");
    QTest::addColumn<QString>("f1");
    QTest::addColumn<QString>("shown");

    // (2.8/1.4)^2 x 1.0 = 4, shown with four decimals.
    QTest::newRow("doubling the F-number needs four times the light") << "1.0" << "1.4" << "2.8" << "4.0000";
    // 0.005 x (1/2)^2 = 0.00125; the tie rounds away from zero to 0.0013.
    QTest::newRow("a tie rounds away from zero") << "0.005" << "2" << "1" << "0.0013";
    // 1 x (1/3)^2 = 0.11111, shown as 0.1111.
    QTest::newRow("1 lux from F3 to F1") << "1" << "3" << "1" << "0.1111";
    // (0.95/1.4)^2 x 0.8 = 0.4605 x 0.8 = 0.3684.
    QTest::newRow("0.8 lux from F1.4 to F0.95") << "0.8" << "1.4" << "0.95" << "0.3684";
    QTest::newRow("0.06 lux from F1.6 to F1.4") << "0.06" << "1.6" << "1.4" << "0.0459";
    QTest::newRow("equal F-numbers give M0 with four decimals") << "1.0" << "1.6" << "1.6" << "1.0000";
    QTest::newRow("equal F-numbers keep a small M0") << "0.005" << "1.2" << "1.2" << "0.0050";
    QTest::newRow("M0 0 gives zero without a sign") << "0" << "1.4" << "2.8" << "0.0000";
    // 9^2 x 100 = 8100, shown as "8100.0000".
    QTest::newRow("all integer digits, no separator") << "100" << "1" << "9" << "8100.0000";
    QTest::newRow("six characters of M0") << "123456" << "2" << "2" << "123456.0000";
    // An F1 of 0 makes the quotient 0 and so the result 0. A zero F0 is the divisor and gives
    // NULL, as the rows below show.
    QTest::newRow("F1 0 gives zero") << "1" << "1.4" << "0" << "0.0000";
    QTest::newRow("F0 0 gives NULL") << "1" << "0" << "2.8" << "NULL";
    QTest::newRow("F0 0.0 gives NULL") << "1" << "0.0" << "2.8" << "NULL";
    // With F0 00 and F1 0 the quotient is 0/0, which is no number, so NULL is shown whatever F1
    // holds.
    QTest::newRow("F0 00 gives NULL whatever F1") << "1" << "00" << "0" << "NULL";
    QTest::newRow("M0 empty gives NULL") << "" << "1.4" << "2.8" << "NULL";
    QTest::newRow("F0 empty gives NULL") << "1" << "" << "2.8" << "NULL";
    QTest::newRow("F1 empty gives NULL") << "1" << "1.4" << "" << "NULL";
}

void TestIllumination::convertsBetweenFNumbers()
{
    QFETCH(QString, m0);
    QFETCH(QString, f0);
    QFETCH(QString, f1);
    QFETCH(QString, shown);

    WindowFixture ui;
    ui.type(M0, m0);
    ui.type(F0, f0);
    // The result is read only after all three boxes hold their text, the last one typed being F1.
    ui.type(F1, f1);

    QCOMPARE(ui.caption(M1), shown);
}

void TestIllumination::emptyingOneBoxOfACompleteSetShowsNull_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("M0 emptied") << M0;
    QTest::newRow("F0 emptied") << F0;
    QTest::newRow("F1 emptied") << F1;
}

void TestIllumination::emptyingOneBoxOfACompleteSetShowsNull()
{
    QFETCH(QString, box);

    // The box to empty is typed first, so that Tab brings the focus back.
    const QMap<QString, QString> set{{M0, "1.0"}, {F0, "1.4"}, {F1, "2.8"}};
    WindowFixture ui;
    ui.type(box, set[box]);
    for (const QString &other : set.keys())
        if (other != box)
            ui.type(other, set[other]);
    QCOMPARE(ui.caption(M1), QString("4.0000"));

    // Tab selects the whole text of the box, so a single Backspace empties it.
    ui.tabInto(box);
    ui.press(box, Qt::Key_Backspace);

    QCOMPARE(ui.text(box), QString());
    QCOMPARE(ui.caption(M1), QString("NULL"));
}

void TestIllumination::aLonePointInAnyBoxShowsNull_data()
{
    // Reuses the three rows naming each box, so the lone-point case is run for every box.
    emptyingOneBoxOfACompleteSetShowsNull_data();
}

// The digit in front of the point is deleted, leaving "." alone.
void TestIllumination::aLonePointInAnyBoxShowsNull()
{
    QFETCH(QString, box);

    WindowFixture ui;
    ui.type(M0, "1");
    ui.type(F0, "1");
    ui.type(F1, "1");
    // The point is appended to "1", giving "1.", which still counts as 1.
    ui.type(box, ".");
    QCOMPARE(ui.caption(M1), QString("1.0000"));

    ui.press(box, Qt::Key_Home);
    ui.press(box, Qt::Key_Delete);

    QCOMPARE(ui.text(box), QString("."));
    // A lone point is not a number, so NULL is shown even though the two other inputs are
    // complete.
    QCOMPARE(ui.caption(M1), QString("NULL"));
}

void TestIllumination::aResultBeyondTheRangeOfADoubleShowsNull_data()
{
    QTest::addColumn<QString>("m0");
    QTest::addColumn<QString>("f0");
    QTest::addColumn<QString>("f1");
    QTest::addColumn<QString>("shown");

    // (9e99/1e-9)^2 = 8.1e217, which times 9e99 overflows a double.
    QTest::newRow("the square of a huge quotient times a huge M0") << "9e99" << "1e-9" << "9e99" << "NULL";
    // 9e+307 x 9^2 = 7.29e309 lies beyond the largest double.
    QTest::newRow("the largest M0 that six characters hold") << "9e+307" << "1" << "9" << "NULL";
    // 1e9999 cannot be read as a finite double, so the result is NULL even with equal F-numbers.
    QTest::newRow("an M0 beyond a double") << "1e9999" << "1" << "1" << "NULL";
    // The quotient alone stays finite, and M0 0 makes the product 0.
    QTest::newRow("a huge quotient alone still gives a number") << "0" << "1e-9" << "9e99" << "0.0000";
}

// Only pasted exponent forms reach these magnitudes.
void TestIllumination::aResultBeyondTheRangeOfADoubleShowsNull()
{
    QFETCH(QString, m0);
    QFETCH(QString, f0);
    QFETCH(QString, f1);
    QFETCH(QString, shown);

    WindowFixture ui;
    // Pasting gets past the key filter, so letters such as e and signs such as + reach the boxes.
    ui.paste(M0, m0);
    ui.paste(F0, f0);
    ui.paste(F1, f1);

    // The six-character limit still holds, and each M0 here fits within it.
    QCOMPARE(ui.text(M0), m0);
    QCOMPARE(ui.caption(M1), shown);
}

QTEST_MAIN(TestIllumination)
#include "tst_illumination.moc"
