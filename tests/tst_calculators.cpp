// What the four calculators share: rounding, the text of a derived side, the
// choice of result rows; and that no text pasted into any box makes a
// calculator fail or show anything but a number, "0" or "NULL".

#include "WindowFixture.h"

#include "window/CalculatorRules.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QtTest>

#include <cmath>
#include <vector>

// Checks three pure rules against data tables: RoundDigits, derivedSideText and rowsToWrite. It
// then drives a window through WindowFixture, typing, pasting and deleting in its input boxes and
// reading back the value labels. Each window test builds its own fixture, so no typed text carries
// over from one test to the next. verifyShowsOnlyNumbers is the shared check after every change:
// it walks the 24 geometry labels, the converter label and the 11 boxes in InputBoxes. The
// metatype declaration lets std::vector<qint16> serve as the QFETCH column for the expected rows.
Q_DECLARE_METATYPE(std::vector<qint16>)

namespace {

// One input box, by object name, with the most characters it may hold after any edit;
// verifyShowsOnlyNumbers fails when its text is longer.
struct InputBox {
    const char *name;
    int maxLen;
};

// Eleven boxes, visited in this order by both the paste test and the length check; only the
// converter's first box allows six characters, the rest four.
const InputBox InputBoxes[] = {
    {"Txtillumination_M0", 6}, {"Txt_F0", 4}, {"Txt_F1", 4},
    {"TxtWandL_W", 4}, {"TxtWandL_H", 4}, {"TxtWandL_L", 4},
    {"Txt_ang_f", 4}, {"Txt_ang_L", 4},
    {"Txt_L_f", 4}, {"Txt_L_W", 4}, {"Txt_L_H", 4},
};

// Builds the names of all 24 geometry value labels: six single labels for focal length and
// distance, then six columns for each of the three angle rows, such as "Lbl_angle_3(4)".
QStringList geometryValueLabels()
{
    QStringList names{"lbl_f_4(1)", "lbl_f_3(1)", "lbl_f_2(1)",
                      "lbl_L_4(1)", "Lbl_L3(1)", "lbl_L_2(1)"};
    for (const char *row : {"Lbl_angle_4", "Lbl_angle_3", "Lbl_angle_2"})
        for (int k = 1; k <= 6; ++k)
            names << QStringLiteral("%1(%2)").arg(QLatin1String(row)).arg(k);
    return names;
}

// Every value label shows "0" or a number of the form "##0.0", the converter
// "NULL" or a number of the form "##0.0000" (or nothing before its first run),
// and no box holds more than it may.
void verifyShowsOnlyNumbers(const WindowFixture &ui, const QString &after)
{
    // An optional minus, digits, a point and exactly one decimal, or a bare "0": "12.5" and "-3.0"
    // pass, while "12", "12.50" and "1e5" fail.
    static const QRegularExpression geometry(QStringLiteral("^(0|-?[0-9]+\\.[0-9])$"));
    // The empty alternative lets the converter label stay blank until the converter first runs;
    // otherwise it needs exactly four decimals, so "0.5000" passes and "0" fails.
    static const QRegularExpression illumination(QStringLiteral("^(|NULL|-?[0-9]+\\.[0-9]{4})$"));

    for (const QString &name : geometryValueLabels()) {
        const QString shown = ui.caption(name);
        QVERIFY2(geometry.match(shown).hasMatch(),
                 qPrintable(QStringLiteral("%1 shows \"%2\" after %3").arg(name, shown, after)));
        // The pattern itself accepts "-0.0" (and "-0.0000" for the converter), so a negative zero
        // needs this separate check.
        QVERIFY2(shown != QLatin1String("-0.0"), qPrintable(name + QLatin1String(" shows -0.0 after ") + after));
    }
    const QString m1 = ui.caption(QStringLiteral("lblillumination_M1"));
    QVERIFY2(illumination.match(m1).hasMatch(),
             qPrintable(QStringLiteral("the converter shows \"%1\" after %2").arg(m1, after)));
    QVERIFY2(m1 != QLatin1String("-0.0000"), qPrintable(QLatin1String("the converter shows -0.0000 after ") + after));

    // Every box is checked, not only the one just edited, so text that ends up too long in any box
    // also fails.
    for (const InputBox &box : InputBoxes) {
        const QString text = ui.text(QLatin1String(box.name));
        QVERIFY2(text.size() <= box.maxLen,
                 qPrintable(QStringLiteral("%1 holds \"%2\" after %3").arg(QLatin1String(box.name), text, after)));
    }
}

// Selects the box's whole text with the mouse and pastes over it; an empty
// text deletes the selection instead.
void replaceText(WindowFixture &ui, const QString &box, const QString &text)
{
    // After the End key press, selectAll marks the whole text, so the paste or the Delete key
    // replaces all of it rather than inserting at the cursor.
    ui.press(box, Qt::Key_End);
    ui.box(box)->selectAll();
    if (text.isEmpty())
        ui.press(box, Qt::Key_Delete);
    else
        ui.paste(box, text);
}

} // namespace

// QtTest runs each slot once per row added by its _data slot of the same name; QFETCH reads that
// row's columns.
class TestCalculators : public QObject
{
    Q_OBJECT

private slots:
    void roundDigitsRoundsHalfAwayFromZero_data();
    void roundDigitsRoundsHalfAwayFromZero();
    void roundDigitsOfZeroIsZero();
    void derivedSideIsCutToWhatABoxHolds_data();
    void derivedSideIsCutToWhatABoxHolds();
    void rowsWrittenForTheChosenSensorFormat_data();
    void rowsWrittenForTheChosenSensorFormat();
    void untickingLensSelectWritesEveryRowAgain();
    void pastedTextNeverShowsAnythingButNumbers_data();
    void pastedTextNeverShowsAnythingButNumbers();
    void extremeValuesInEveryCombinationShowOnlyNumbers_data();
    void extremeValuesInEveryCombinationShowOnlyNumbers();
};

void TestCalculators::roundDigitsRoundsHalfAwayFromZero_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("digits");
    QTest::addColumn<double>("rounded");

    // 2.25 is exact in binary, so this row and the next are true ties, going away from zero in
    // both directions.
    QTest::newRow("2.25 rounds up to 2.3") << 2.25 << 1 << 2.3;
    QTest::newRow("-2.25 rounds down to -2.3") << -2.25 << 1 << -2.3;
    QTest::newRow("1.875 to 1.9") << 1.875 << 1 << 1.9;
    QTest::newRow("0.3 * 0.75 lies just below 0.225") << 0.3 * 0.75 << 1 << 0.2;
    QTest::newRow("2.24 rounds down") << 2.24 << 1 << 2.2;
    // As doubles, -0.0 equals 0.0, so this row passes whatever sign the zero carries; the sign is
    // checked through the text in roundDigitsOfZeroIsZero.
    QTest::newRow("-0.04 to a zero") << -0.04 << 1 << 0.0;
    QTest::newRow("radians to three places") << std::atan(0.5) << 3 << 0.464;
    // 0.0625 is exact in binary, so three places meet a true tie and must give 0.063.
    QTest::newRow("a tie of three places") << 0.0625 << 3 << 0.063;
    QTest::newRow("negative, three places") << -1.2345 << 3 << -1.235;
    QTest::newRow("lux to four places, a tie") << 0.00125 << 4 << 0.0013;
    QTest::newRow("lux to four places") << 0.111111 << 4 << 0.1111;
    QTest::newRow("negative lux, a tie") << -0.00125 << 4 << -0.0013;
    // The value lies a hair below 359964. Rounding to one place must give 359964.0, so a result
    // like 359963.9 or a lost integer digit fails.
    QTest::newRow("large values keep their integer digits") << 359963.99999999994 << 1 << 359964.0;
}

void TestCalculators::roundDigitsRoundsHalfAwayFromZero()
{
    QFETCH(double, value);
    QFETCH(int, digits);
    QFETCH(double, rounded);

    // The data column is int, so digits is narrowed to the qint16 that RoundDigits takes.
    QCOMPARE(basCommon::RoundDigits(value, qint16(digits)), rounded);
}

// The zero may carry a minus sign; every text made from it must not.
void TestCalculators::roundDigitsOfZeroIsZero()
{
    // The digit counts the rows above use: one, three for radians and four for lux.
    for (qint16 digits : {qint16(1), qint16(3), qint16(4)}) {
        const double zero = basCommon::RoundDigits(0.0, digits);
        QCOMPARE(zero, 0.0);
        // Whatever sign the zero carries, derivedSideText must print it as a plain "0".
        QCOMPARE(window::derivedSideText(zero), QString("0"));
    }
}

void TestCalculators::derivedSideIsCutToWhatABoxHolds_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    // derivedSideText keeps at most four characters, the limit of the size boxes. It cuts rather
    // than rounds: 101.3 becomes "101." and 750.8 becomes "750.", not "751.".
    QTest::newRow("1.5") << 1.5 << "1.5";
    QTest::newRow("a whole number without point") << 2.0 << "2";
    QTest::newRow("a fraction with its leading zero") << 0.8 << "0.8";
    QTest::newRow("101.3 cut to 101.") << 101.3 << "101.";
    QTest::newRow("750.8 cut to 750.") << 750.8 << "750.";
    QTest::newRow("a zero with a sign is 0") << -0.0 << "0";
    // 1.2e100 must be written out in plain digits and then cut, leaving "1200" rather than an
    // exponent form such as "1.2e+100".
    QTest::newRow("no exponent form for a large value") << 1.2e100 << "1200";
}

void TestCalculators::derivedSideIsCutToWhatABoxHolds()
{
    QFETCH(double, value);
    QFETCH(QString, text);

    QCOMPARE(window::derivedSideText(value), text);
}

void TestCalculators::rowsWrittenForTheChosenSensorFormat_data()
{
    QTest::addColumn<QString>("selCcd");
    QTest::addColumn<std::vector<qint16>>("rows");

    // Rows are sensor format codes in the order 4, 3, 2, for the 1/4, 1/3 and 1/2 types.
    const std::vector<qint16> all{4, 3, 2};
    QTest::newRow("nothing chosen: all three") << "" << all;
    // Codes below 2, and texts without a number, write all three rows, the same as an empty
    // choice.
    QTest::newRow("code 1 counts as nothing chosen") << "1" << all;
    QTest::newRow("code 0 counts as nothing chosen") << "0" << all;
    QTest::newRow("a negative code counts as nothing chosen") << "-2" << all;
    QTest::newRow("a text without a number counts as nothing chosen") << "x" << all;
    QTest::newRow("1/4 type") << "4" << std::vector<qint16>{4};
    QTest::newRow("1/3 type") << "3" << std::vector<qint16>{3};
    QTest::newRow("1/2 type") << "2" << std::vector<qint16>{2};
    // A whole number other than 2, 3 or 4 writes no row at all.
    QTest::newRow("an unknown format: none") << "5" << std::vector<qint16>{};
    // "3x" and " 3" write nothing, not row 3, so the code must be the whole text; unlike "x", they
    // fall to the empty list rather than to all three rows.
    QTest::newRow("a code with more text: none") << "3x" << std::vector<qint16>{};
    QTest::newRow("a code with a blank in front: none") << " 3" << std::vector<qint16>{};
}

void TestCalculators::rowsWrittenForTheChosenSensorFormat()
{
    QFETCH(QString, selCcd);
    QFETCH(std::vector<qint16>, rows);

    QCOMPARE(window::rowsToWrite(selCcd), rows);
}

// While a 1/4-type camera is chosen only its rows are written; unticking
// "Lens Select" forgets the choice and runs the three geometric calculators,
// but not the converter.
void TestCalculators::untickingLensSelectWritesEveryRowAgain()
{
    WindowFixture ui;
    // SelCcd is set on the window before any typing, so every calculator below runs with only the
    // 1/4-type rows written.
    ui.window().SelCcd = QStringLiteral("4");
    ui.type("TxtWandL_L", "10");
    ui.type("TxtWandL_W", "2");
    ui.type("Txt_L_f", "8");
    ui.type("Txt_L_W", "2");
    ui.type("Txt_ang_f", "3.6");
    ui.type("Txt_ang_L", "10");

    const QStringList rowsOfOtherFormats{"lbl_f_3(1)", "lbl_f_2(1)", "Lbl_L3(1)", "lbl_L_2(1)",
                                         "Lbl_angle_3(1)", "Lbl_angle_2(6)"};
    // While 1/4 is chosen, the rows of the other formats keep their "0".
    for (const QString &name : rowsOfOtherFormats)
        QCOMPARE(ui.caption(name), QString("0"));
    // Row 4 of the focal-length calculator is written from the typed length 10 and width 2.
    QCOMPARE(ui.caption("lbl_f_4(1)"), QString("18.0"));

    // The first call ticks "Lens Select" and the second unticks it.
    ui.tickLensSelect();
    ui.tickLensSelect();

    // The choice is cleared to an empty string, which rowsToWrite treats as nothing chosen.
    QCOMPARE(ui.window().SelCcd, QString());
    const QStringList shown{ui.caption("lbl_f_4(1)"), ui.caption("lbl_f_3(1)"), ui.caption("lbl_f_2(1)"),
                            ui.caption("lbl_L_4(1)"), ui.caption("Lbl_L3(1)"), ui.caption("lbl_L_2(1)"),
                            ui.caption("Lbl_angle_3(1)"), ui.caption("Lbl_angle_2(6)")};
    // With no format chosen, all three rows are filled: focal length 18.0, 24.0 and 32.0, then
    // distance, then the two angle labels.
    QCOMPARE(shown, (QStringList{"18.0", "24.0", "32.0", "4.4", "3.3", "2.5", "13.3", "95.9"}));
    // The converter label is still blank, the form that verifyShowsOnlyNumbers allows before the
    // converter's first run.
    QCOMPARE(ui.caption("lblillumination_M1"), QString());
}

void TestCalculators::pastedTextNeverShowsAnythingButNumbers_data()
{
    QTest::addColumn<QString>("pasted");

    QTest::newRow("a negative number") << "-1";
    QTest::newRow("a negative zero") << "-0";
    QTest::newRow("a negative fraction") << "-.5";
    QTest::newRow("a plus sign") << "+5";
    // "9e99", "1e-9" and "-9e9" each fill exactly four characters with an extreme magnitude.
    QTest::newRow("a huge exponent") << "9e99";
    QTest::newRow("a tiny exponent") << "1e-9";
    QTest::newRow("a negative huge exponent") << "-9e9";
    // Five characters stay whole only in the six-character converter box; in the four-character
    // boxes the row's text is cut.
    QTest::newRow("an exponent beyond a double, cut") << "1e999";
    // Six characters exactly fill the converter's box, so the whole exponent reaches it.
    QTest::newRow("an exponent beyond a double in six characters") << "1e9999";
    QTest::newRow("letters") << "abc";
    QTest::newRow("nan") << "nan";
    QTest::newRow("inf") << "inf";
    QTest::newRow("-inf") << "-inf";
    QTest::newRow("infinity") << "infinity";
    QTest::newRow("hexadecimal") << "0x1F";
    QTest::newRow("hexadecimal float") << "0x1p9";
    // Digits outside ASCII, a decimal comma and blanks check that only the allowed forms appear,
    // however the boxes read them.
    QTest::newRow("full-width digits") << QString::fromUtf8("１２３");
    QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("١٢");
    QTest::newRow("a decimal comma") << "1,5";
    QTest::newRow("blanks around") << " 12 ";
    QTest::newRow("two points") << "1..2";
    QTest::newRow("an exponent without digits") << "1e";
    QTest::newRow("an exponent alone") << "e5";
    QTest::newRow("a point alone") << ".";
    QTest::newRow("a minus alone") << "-";
    QTest::newRow("a tab") << "\t3";
    // 40000 nines are far beyond every box's limit, so the length check fails if a paste is not
    // cut to fit.
    QTest::newRow("a very long number") << QString(40000, u'9');
}

// Every box gets the text in turn over a window full of typed numbers, so that
// later boxes see it together with the earlier ones.
void TestCalculators::pastedTextNeverShowsAnythingButNumbers()
{
    QFETCH(QString, pasted);

    WindowFixture ui;
    // Nine boxes get numbers so that each calculator shows a result before the first paste;
    // TxtWandL_H and Txt_L_H stay empty.
    ui.type("Txtillumination_M0", "0.5");
    ui.type("Txt_F0", "1.4");
    ui.type("Txt_F1", "2");
    ui.type("TxtWandL_L", "10");
    ui.type("TxtWandL_W", "2");
    ui.type("Txt_ang_f", "3.6");
    ui.type("Txt_ang_L", "10");
    ui.type("Txt_L_f", "8");
    ui.type("Txt_L_W", "2");
    // The baseline must pass first, so a failure below points to a paste and not to the typing.
    verifyShowsOnlyNumbers(ui, QStringLiteral("typing"));

    // Earlier pastes are not undone, so the last box is checked while every other box holds the
    // pasted text, or what is left of it.
    for (const InputBox &box : InputBoxes) {
        replaceText(ui, QLatin1String(box.name), pasted);
        verifyShowsOnlyNumbers(ui, QStringLiteral("pasting into ") + QLatin1String(box.name));
    }
}

void TestCalculators::extremeValuesInEveryCombinationShowOnlyNumbers_data()
{
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("sizeBoxTypedInto");

    QTest::newRow("focal length, width typed last") << QStringList{"TxtWandL_W", "TxtWandL_H", "TxtWandL_L"} << "TxtWandL_W";
    QTest::newRow("focal length, height typed last") << QStringList{"TxtWandL_W", "TxtWandL_H", "TxtWandL_L"} << "TxtWandL_H";
    QTest::newRow("focal length, nothing typed") << QStringList{"TxtWandL_W", "TxtWandL_H", "TxtWandL_L"} << "";
    QTest::newRow("distance, width typed last") << QStringList{"Txt_L_f", "Txt_L_W", "Txt_L_H"} << "Txt_L_W";
    QTest::newRow("distance, height typed last") << QStringList{"Txt_L_f", "Txt_L_W", "Txt_L_H"} << "Txt_L_H";
    QTest::newRow("angle of view") << QStringList{"Txt_ang_f", "Txt_ang_L"} << "";
    QTest::newRow("converter") << QStringList{"Txtillumination_M0", "Txt_F0", "Txt_F1"} << "";
}

// The largest, smallest and negative magnitudes a box can hold, in every
// combination over one calculator's boxes.
void TestCalculators::extremeValuesInEveryCombinationShowOnlyNumbers()
{
    QFETCH(QStringList, boxes);
    QFETCH(QString, sizeBoxTypedInto);

    // Seven values: extreme four-character magnitudes, two negatives, zero, an empty box and a
    // plain 1.
    const QStringList values{"9e99", "1e-9", "-9e9", "-1e9", "0", "", "1"};

    WindowFixture ui;
    // A letter is dropped but names the size box typed into last.
    if (!sizeBoxTypedInto.isEmpty())
        ui.type(sizeBoxTypedInto, "x");

    // 7 raised to the number of boxes: 343 combinations for three boxes, 49 for the two
    // angle-of-view boxes.
    qsizetype combinations = 1;
    for (qsizetype i = 0; i < boxes.size(); ++i)
        combinations *= values.size();

    for (qsizetype n = 0; n < combinations; ++n) {
        // n is read as a base-7 number with one digit per box, first box lowest. For n = 10 over
        // three boxes, 10 % 7 = 3 picks "-1e9", then 1 % 7 = 1 picks "1e-9", then 0 picks "9e99".
        qsizetype rest = n;
        QStringList chosen;
        for (const QString &box : boxes) {
            const QString value = values[rest % values.size()];
            rest /= values.size();
            chosen << value;
            // Each box is emptied with Delete before the paste, so an empty value leaves the box
            // empty instead of keeping the previous combination's text.
            ui.box(box)->setFocus();
            ui.box(box)->selectAll();
            ui.press(box, Qt::Key_Delete);
            if (!value.isEmpty())
                ui.paste(box, value);
        }
        // The joined values, such as "-1e9|1e-9|9e99", name the failing combination in the
        // message.
        verifyShowsOnlyNumbers(ui, chosen.join(u'|'));
    }
    // Keys from the size box, not pastes: the size box typed last is kept.
    if (!sizeBoxTypedInto.isEmpty())
        QCOMPARE(ui.window().LastSizeBox, sizeBoxTypedInto);
}

// QTEST_MAIN creates the application object that the fixture's window needs, and the included moc
// file supplies the meta-data for the test slots.
QTEST_MAIN(TestCalculators)
#include "tst_calculators.moc"
