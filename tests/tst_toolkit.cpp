// The form-toolkit layer: number texts, key codes, and the event rules of the
// text box, list box and option group that the window's code relies on
// (writes from code raise change handling at once and nested, clearing and
// filling a list raise nothing, and so on). Each control is built on its own.

#include "toolkit/KeyCode.h"
#include "toolkit/ListBox.h"
#include "toolkit/OptionGroup.h"
#include "toolkit/TextBox.h"
#include "toolkit/TextNumber.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMessageBox>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <cmath>
#include <limits>

using toolkit::ListBox;
using toolkit::TextBox;

// Lets std::optional<double> be stored as test data, so strictNumber rows can carry an empty
// result through QTest::addColumn and QFETCH; without it those templates do not compile.
Q_DECLARE_METATYPE(std::optional<double>)

namespace {

// A shown top-level widget holding the controls under test, so that focus
// and mouse clicks behave as on the desktop.
class Host : public QWidget
{
public:
    // The layout is parented to the host and so becomes its layout; add relies on layout() being
    // set here.
    Host() { new QVBoxLayout(this); }
    // Builds a control with the given arguments plus the host as its last, parent argument, then
    // stacks it in the layout; the host owns it, so every control is deleted with the host when
    // the test returns.
    template <class Control, class... Args>
    Control *add(Args &&...args)
    {
        auto *control = new Control(std::forward<Args>(args)..., this);
        layout()->addWidget(control);
        return control;
    }
    // Shows the host and waits until it is the active window, so that focus changes and clicks act
    // as they do on the desktop; a failed wait is recorded by QVERIFY, which returns from this
    // helper only, so the calling test goes on.
    void showActive()
    {
        show();
        activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(this));
    }
};

// Three option buttons 0 to 2 in one group, shown, recording its clicks.
struct OptionHost {
    Host host;
    toolkit::OptionGroup group;
    // Indexes passed by clicked, in the order they were raised.
    QList<int> clicks;

    OptionHost()
    {
        // Each button's id equals its place 0 to 2, the same number that button(index) looks up
        // and that clicked reports.
        for (int index : {0, 1, 2})
            group.addButton(host.add<QRadioButton>(QStringLiteral("option %1").arg(index)), index);
        // The handler is connected only after showing, so nothing done while the window comes up
        // lands in clicks.
        host.showActive();
        QObject::connect(&group, &toolkit::OptionGroup::clicked, &group, [this](int index) { clicks << index; });
    }
};

// Turns a strictNumber result into text for QCOMPARE, so a failure prints both sides readably; 17
// significant digits tell any two doubles apart, e.g. 0.5 gives "0.5" and an empty result gives
// "none".
QString render(std::optional<double> value)
{
    return value ? QString::number(*value, 'g', 17) : QStringLiteral("none");
}

} // namespace

// Each private slot is one test run by QTEST_MAIN in the order declared; a slot ending in _data
// supplies the rows that QFETCH reads in the slot of the same name, which then runs once per row.
class TestToolkit : public QObject
{
    Q_OBJECT

private slots:
    // Number texts
    void lenientNumberReadsTheLeadingNumber_data();
    void lenientNumberReadsTheLeadingNumber();
    void lenientNumberNeverGivesNan();
    void lenientNumberBeyondRangeReadsAsTheCLibraryDoes_data();
    void lenientNumberBeyondRangeReadsAsTheCLibraryDoes();
    void strictNumberTakesOnlyAWholeNumber_data();
    void strictNumberTakesOnlyAWholeNumber();
    void patternsShowFixedDecimalsAndUnsignedZero_data();
    void patternsShowFixedDecimalsAndUnsignedZero();
    void shortestTextWritesPlainDigits_data();
    void shortestTextWritesPlainDigits();
    void trimmingRemovesBlanksOnly();

    // Key codes
    void keyStrokesGiveTheirCharacterCodes_data();
    void keyStrokesGiveTheirCharacterCodes();

    // Text box
    void aWriteFromCodeRaisesChangeAtOnceAndNested();
    void anUnchangedWriteRaisesNothing();
    void anEditThatLeavesTheTextAsItWasRaisesNothing();
    void aKeyEventWithSeveralCharactersIsThatManyKeyStrokes();
    void theKeyTypedHandlerDecidesWhatTheKeyDoes_data();
    void theKeyTypedHandlerDecidesWhatTheKeyDoes();
    void keysWithoutACharacterRaiseNoKeyTyped();
    void inputMethodsStayOff();
    void focusRaisesGotFocusByTabAndMouse();
    void focusComingBackFromAMessageBoxIsNoNewFocus();

    // List box
    void clearingAndAddingRaiseNoClick();
    void selectingFromCodeRaisesClickOnceAtOnce();
    void aMouseClickOnAnItemRaisesClickOnce();
    void aClickOnTheSelectedItemRaisesClickAgain();
    void aClickBesideTheItemsKeepsTheSelection();
    void itemsAreShownSortedWhateverTheOrderAdded();
    void itemTextAndIndexReadBack();

    // Option group
    void switchingOffRaisesNothing();
    void aUserClickRaisesClickWithItsIndex();
};

// ---------------------------------------------------------------- numbers

void TestToolkit::lenientNumberReadsTheLeadingNumber_data()
{
    // Each row gives a text and the value lenientNumber must return: the number at the start of
    // the text, or 0 when none starts it, so "12abc" gives 12 and "abc" or "" gives 0.
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    QTest::newRow("an integer") << "12" << 12.0;
    QTest::newRow("a fraction") << "0.5" << 0.5;
    QTest::newRow("a fraction without leading digit") << ".5" << 0.5;
    QTest::newRow("a trailing point") << "5." << 5.0;
    // A point with no digit on either side is no number, so "." reads as 0 while ".5" and "5."
    // both read.
    QTest::newRow("a lone point is no number") << "." << 0.0;
    QTest::newRow("an empty text") << "" << 0.0;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("digits then letters") << "12abc" << 12.0;
    QTest::newRow("an exponent") << "1e5" << 100000.0;
    // An e with no digits after it is not taken into the number, so "3e" reads as 3 rather than as
    // nothing.
    QTest::newRow("an exponent without digits ends the number") << "3e" << 3.0;
    QTest::newRow("a minus sign") << "-3" << -3.0;
    QTest::newRow("blanks around") << " 2 " << 2.0;
    // Only ASCII digits count, so the full-width "１２" has no leading number and reads as 0.
    QTest::newRow("full-width digits are no digits") << "１２" << 0.0;
    QTest::newRow("a decimal comma ends the number") << "1,5" << 1.0;
    QTest::newRow("a control character ends the number") << QStringLiteral("8\x08") << 8.0;
    QTest::newRow("a point after the number") << "2." << 2.0;
    // Reading stops at the first character that cannot continue the number, here the second point,
    // giving 1.2.
    QTest::newRow("a second point ends the number") << "1.2.3" << 1.2;
    // Words such as nan and inf are not read as special values, so they give 0 like any other
    // letters.
    QTest::newRow("nan is no number") << "nan" << 0.0;
    QTest::newRow("inf is no number") << "inf" << 0.0;
    QTest::newRow("a sensor format code") << "4" << 4.0;
}

void TestToolkit::lenientNumberReadsTheLeadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(toolkit::lenientNumber(text), value);
}

void TestToolkit::lenientNumberNeverGivesNan()
{
    // An exponent beyond a double's range reads as its limit, never as a failure.
    for (const QString &text : {QStringLiteral("1e999"), QStringLiteral("-1e999"), QStringLiteral("1e-999"),
                               QStringLiteral("9").repeated(400)}) {
        const double value = toolkit::lenientNumber(text);
        // Only the first 20 characters go into the failure message, so the 400-digit row does not
        // flood the output.
        QVERIFY2(!std::isnan(value), qPrintable(text.left(20)));
    }
    // Only the size is bounded here: above 1e300 for a huge exponent, below -1e300 for its
    // negative, and exactly 0 for a tiny one that underflows.
    QVERIFY(toolkit::lenientNumber(QStringLiteral("1e999")) > 1e300);
    QVERIFY(toolkit::lenientNumber(QStringLiteral("-1e999")) < -1e300);
    QCOMPARE(toolkit::lenientNumber(QStringLiteral("1e-999")), 0.0);
}

void TestToolkit::lenientNumberBeyondRangeReadsAsTheCLibraryDoes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    // Rows beyond a double's range expect infinity for overflow, and for underflow a zero that
    // keeps the text's sign.
    const double huge = std::numeric_limits<double>::infinity();
    // 400 zeros put a value far past either end of a double's range, whose largest finite value is
    // about 1.8e308 and smallest positive one about 4.9e-324.
    const QString zeros = QString(400, u'0');
    QTest::newRow("a huge exponent") << "1e999" << huge;
    QTest::newRow("a huge negative number") << "-1e999" << -huge;
    QTest::newRow("a tiny exponent") << "1e-999" << 0.0;
    QTest::newRow("a tiny negative number keeps its sign") << "-1e-999" << -0.0;
    // A 1 after 400 zeros past the point is 1e-401, below the smallest subnormal, so it reads as
    // 0.
    QTest::newRow("400 zeros after the point") << "0." + zeros + "1" << 0.0;
    QTest::newRow("400 zeros after the point, negative") << "-0." + zeros + "1" << -0.0;
    // A 1 followed by 400 zeros is 1e400; e-5 only brings it to 1e395, still past the largest
    // double, so infinity.
    QTest::newRow("400 zeros before a small exponent") << "1" + zeros + "e-5" << huge;
    QTest::newRow("400 nines") << QString(400, u'9') << huge;
    QTest::newRow("400 nines after a minus") << "-" + QString(400, u'9') << -huge;
    // Leading zeros add no size: the value is plain 1e-400, which underflows to 0.
    QTest::newRow("leading zeros do not count") << zeros + "1e-400" << 0.0;
    // The exponent is larger than any integer type holds, yet the result must still be infinity.
    QTest::newRow("an exponent beyond any integer") << "1e99999999999999999999" << huge;
    QTest::newRow("a negative exponent beyond any integer") << "5e-99999999999999999999" << 0.0;
    // The digits alone lie out of range but the exponent brings them back: 1e-401 times 1e500 is
    // 1e99, so digits and exponent must be taken together before deciding on range.
    QTest::newRow("a long fraction brought into range") << "0." + zeros + "1e500" << 1e99;
    // Likewise 1e400 times 1e-100 is 1e300, within range though the digit string alone is not.
    QTest::newRow("a long integer brought into range") << "1" + zeros + "e-100" << 1e300;
    // 4.9e-324 is the smallest positive subnormal and must stay nonzero, not be flushed to 0.
    QTest::newRow("the smallest subnormal stays") << "4.9e-324" << 4.9e-324;
    QTest::newRow("trailing letters end the number") << "1e999abc" << huge;
}

void TestToolkit::lenientNumberBeyondRangeReadsAsTheCLibraryDoes()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    const double got = toolkit::lenientNumber(text);
    QCOMPARE(got, value);
    // QCOMPARE alone cannot tell 0.0 from -0.0, since they compare equal, so the sign bit is
    // checked apart; "-1e-999" must give -0.0.
    QCOMPARE(std::signbit(got), std::signbit(value));
}

void TestToolkit::strictNumberTakesOnlyAWholeNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<double>>("value");
    // An empty optional marks a text that strictNumber must reject as a whole.
    const std::optional<double> none;

    QTest::newRow("an integer") << "12" << std::optional(12.0);
    QTest::newRow("a fraction") << "0.5" << std::optional(0.5);
    QTest::newRow("a fraction without leading digit") << ".5" << std::optional(0.5);
    QTest::newRow("a trailing point") << "5." << std::optional(5.0);
    QTest::newRow("a lone point") << "." << none;
    QTest::newRow("an empty text") << "" << none;
    // Blanks are trimmed first, so a text of blanks only is empty and rejected, while " 2 " below
    // gives 2.
    QTest::newRow("blanks only") << "   " << none;
    QTest::newRow("letters") << "abc" << none;
    // Unlike lenientNumber, any character left after the number rejects the whole text, so "12a"
    // gives nothing.
    QTest::newRow("digits then letters") << "12a" << none;
    QTest::newRow("an exponent") << "1e5" << std::optional(100000.0);
    QTest::newRow("a minus sign") << "-3" << std::optional(-3.0);
    QTest::newRow("a plus sign") << "+3" << std::optional(3.0);
    QTest::newRow("a sign alone") << "-" << none;
    QTest::newRow("the tele end of a fixed-focal camera") << "-" << none;
    QTest::newRow("blanks around") << " 2 " << std::optional(2.0);
    QTest::newRow("a blank inside") << "1 2" << none;
    QTest::newRow("full-width digits") << "１２" << none;
    QTest::newRow("a decimal comma") << "1,5" << none;
    // A value past a double's range is rejected here, where lenientNumber gives infinity for the
    // same text.
    QTest::newRow("a huge exponent") << "1e999" << none;
    QTest::newRow("a huge negative exponent") << "-1e999" << none;
    QTest::newRow("four hundred nines") << QStringLiteral("9").repeated(400) << none;
    QTest::newRow("nan") << "nan" << none;
    QTest::newRow("NaN") << "NaN" << none;
    QTest::newRow("inf") << "inf" << none;
    QTest::newRow("infinity") << "-Infinity" << none;
    QTest::newRow("a hexadecimal number") << "0x10" << none;
    // A tab is not a blank to trim, so "\t2" is rejected though " 2 " is taken; trimBlanks below
    // keeps tabs the same way.
    QTest::newRow("a tab around") << "\t2" << none;
}

void TestToolkit::strictNumberTakesOnlyAWholeNumber()
{
    QFETCH(QString, text);
    QFETCH(std::optional<double>, value);
    QCOMPARE(render(toolkit::strictNumber(text)), render(value));
}

void TestToolkit::patternsShowFixedDecimalsAndUnsignedZero_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");

    // The count of zeros after the point in the pattern is the count of decimals, as the rows
    // show: "##0.0" gives one, "##0.0000" four.
    QTest::newRow("a whole number gets its decimal") << 18.0 << "##0.0" << "18.0";
    QTest::newRow("a fraction gets a leading zero") << 0.4 << "##0.0" << "0.4";
    QTest::newRow("zero") << 0.0 << "##0.0" << "0.0";
    QTest::newRow("negative zero has no sign") << -0.0 << "##0.0" << "0.0";
    // -0.04 rounds to -0.0 at one decimal, and that zero is shown without its minus sign.
    QTest::newRow("a negative value that shows as zero has no sign") << -0.04 << "##0.0" << "0.0";
    // No group separators appear, so 359964 shows as 359964.0.
    QTest::newRow("large values have no separators") << 359964.0 << "##0.0" << "359964.0";
    QTest::newRow("a negative value") << -2.3 << "##0.0" << "-2.3";
    QTest::newRow("a negative large value") << -12345.6 << "##0.0" << "-12345.6";
    // Rounding is to the nearest value at the last decimal: 27.66 gives 27.7.
    QTest::newRow("a value is rounded to the decimals") << 27.66 << "##0.0" << "27.7";
    QTest::newRow("illumination with four decimals") << 0.5 << "##0.0000" << "0.5000";
    QTest::newRow("illumination rounded") << 0.123456 << "##0.0000" << "0.1235";
    QTest::newRow("illumination zero") << -0.0 << "##0.0000" << "0.0000";
    QTest::newRow("illumination negative near zero") << -0.00001 << "##0.0000" << "0.0000";
    QTest::newRow("illumination negative") << -1.5 << "##0.0000" << "-1.5000";
    QTest::newRow("illumination large") << 1234567.0 << "##0.0000" << "1234567.0000";
}

void TestToolkit::patternsShowFixedDecimalsAndUnsignedZero()
{
    QFETCH(double, value);
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QCOMPARE(toolkit::formatPattern(value, pattern), text);
}

void TestToolkit::shortestTextWritesPlainDigits_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("a half") << 1.5 << "1.5";
    // A whole value gets no point and no decimals, so 2.0 shows as 2 and 10.0 below as 10.
    QTest::newRow("an integer has no point") << 2.0 << "2";
    QTest::newRow("a fraction has a leading zero") << 0.8 << "0.8";
    QTest::newRow("a derived width") << 101.3 << "101.3";
    QTest::newRow("two decimals") << 750.75 << "750.75";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("a negative value") << -1.5 << "-1.5";
    // 0.1 + 0.2 is 0.30000000000000004 as a double; at 15 significant digits that is
    // 0.300000000000000, and with trailing zeros dropped it gives "0.3".
    QTest::newRow("at most 15 significant digits") << 0.1 + 0.2 << "0.3";
    // One third shows its 15 significant digits, all threes, with no rounding up of the last.
    QTest::newRow("one third") << 1.0 / 3.0 << "0.333333333333333";
    // No exponent form is used, so 1e20 is written out as 21 digits and 1e-7 below as 0.0000001.
    QTest::newRow("a large value in plain digits") << 1e20 << "100000000000000000000";
    QTest::newRow("a large value with a fraction") << 123456789012.5 << "123456789012.5";
    QTest::newRow("a small value in plain digits") << 1e-7 << "0.0000001";
    QTest::newRow("trailing zeros dropped") << 10.0 << "10";
}

void TestToolkit::shortestTextWritesPlainDigits()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(toolkit::shortestText(value), text);
}

void TestToolkit::trimmingRemovesBlanksOnly()
{
    QCOMPARE(toolkit::trimBlanks(QStringLiteral("  2.5 ")), QStringLiteral("2.5"));
    QCOMPARE(toolkit::trimBlanks(QStringLiteral("   ")), QString());
    // Only the plain blank counts: a tab in front and the ideographic space U+3000 behind are both
    // kept.
    QCOMPARE(toolkit::trimBlanks(QStringLiteral("\t2\u3000")), QStringLiteral("\t2\u3000"));
    // Dropping the first character of "F 1.4" gives "1.4", so the blank that followed it goes too;
    // an empty text gives an empty text.
    QCOMPARE(toolkit::withoutFirstCharacter(QStringLiteral("F 1.4")), QStringLiteral("1.4"));
    QCOMPARE(toolkit::withoutFirstCharacter(QString()), QString());
}

// ---------------------------------------------------------------- key codes

void TestToolkit::keyStrokesGiveTheirCharacterCodes_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code"); // -1: no character code

    const int ctrl = Qt::ControlModifier;
    const int none = -1;
    // With Ctrl, a letter gives its control code, its place in the alphabet: A is 1, C is 3, V is
    // 22, X is 24, Z is 26.
    QTest::newRow("Ctrl+A") << int(Qt::Key_A) << ctrl << "a" << 1;
    QTest::newRow("Ctrl+C") << int(Qt::Key_C) << ctrl << "c" << 3;
    QTest::newRow("Ctrl+V as the test tool sends it") << int(Qt::Key_V) << ctrl << "v" << 22;
    // The code must be 22 whether the event text is "v", the control character itself or empty, so
    // for Ctrl+V the result must not rest on the event text.
    QTest::newRow("Ctrl+V as X11 sends it") << int(Qt::Key_V) << ctrl << "\x16" << 22;
    QTest::newRow("Ctrl+V without text") << int(Qt::Key_V) << ctrl << "" << 22;
    QTest::newRow("Ctrl+X") << int(Qt::Key_X) << ctrl << "x" << 24;
    QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << ctrl << "z" << 26;
    QTest::newRow("Ctrl+Shift+V") << int(Qt::Key_V) << int(Qt::ControlModifier | Qt::ShiftModifier) << "V" << 22;
    // Enter, keypad Enter, Escape and Backspace give the ASCII control codes 13, 13, 27 and 8,
    // Backspace even with no text.
    QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << "\r" << 13;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "\r" << 13;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << "\x1b" << 27;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 0 << "\b" << 8;
    QTest::newRow("Backspace without text") << int(Qt::Key_Backspace) << 0 << "" << 8;
    QTest::newRow("a digit") << int(Qt::Key_7) << 0 << "7" << int('7');
    QTest::newRow("a keypad digit") << int(Qt::Key_7) << int(Qt::KeypadModifier) << "7" << int('7');
    QTest::newRow("a point") << int(Qt::Key_Period) << 0 << "." << int('.');
    QTest::newRow("a letter") << int(Qt::Key_A) << 0 << "a" << int('a');
    QTest::newRow("a capital letter") << int(Qt::Key_A) << int(Qt::ShiftModifier) << "A" << int('A');
    QTest::newRow("a minus sign") << int(Qt::Key_Minus) << 0 << "-" << int('-');
    QTest::newRow("a blank") << int(Qt::Key_Space) << 0 << " " << int(' ');
    // Codes are 16-bit signed, so a character above 0x7FFF comes out negative: full-width 1 is
    // 0xFF11, 65297, which as qint16 is 65297 - 65536 = -239.
    QTest::newRow("a full-width digit arrives negative")
        << int(Qt::Key_unknown) << 0 << QStringLiteral("１") << int(qint16(0xFF11));
    // Delete, cursor keys, Tab and function keys give no code at all, even where the event carries
    // text such as "\x7f" or a tab.
    QTest::newRow("Delete") << int(Qt::Key_Delete) << 0 << "\x7f" << none;
    QTest::newRow("Delete without text") << int(Qt::Key_Delete) << 0 << "" << none;
    QTest::newRow("Left") << int(Qt::Key_Left) << 0 << "" << none;
    QTest::newRow("Right") << int(Qt::Key_Right) << 0 << "" << none;
    QTest::newRow("Home") << int(Qt::Key_Home) << 0 << "" << none;
    QTest::newRow("End") << int(Qt::Key_End) << 0 << "" << none;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << 0 << "\t" << none;
    QTest::newRow("F1") << int(Qt::Key_F1) << 0 << "" << none;
    // Alt chords and Ctrl with a digit give no code, though their events carry a character.
    QTest::newRow("Alt+A") << int(Qt::Key_A) << int(Qt::AltModifier) << "a" << none;
    QTest::newRow("Ctrl+1") << int(Qt::Key_1) << ctrl << "1" << none;
    // Ctrl+Alt that types a character, as AltGr does, gives that character: the euro sign is
    // 0x20AC, 8364, which fits a qint16 unchanged.
    QTest::newRow("AltGr types its character")
        << int(Qt::Key_E) << int(Qt::ControlModifier | Qt::AltModifier) << QStringLiteral("€") << 0x20AC;
}

void TestToolkit::keyStrokesGiveTheirCharacterCodes()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(int, code);

    // The event is built directly and never sent, so characterCode is tested without any widget.
    const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
    const std::optional<qint16> got = toolkit::characterCode(event);
    QCOMPARE(got ? int(*got) : -1, code);
}

// ---------------------------------------------------------------- text box

void TestToolkit::aWriteFromCodeRaisesChangeAtOnceAndNested()
{
    Host host;
    auto *box = host.add<TextBox>();
    auto *sibling = host.add<TextBox>();
    QStringList log;

    // The box cuts itself back to 4 characters and writes its sibling, as the
    // input boxes and calculators do; every handling runs before the write returns.
    QObject::connect(box, &TextBox::changed, box, [&] {
        const QString text = box->text();
        log << QStringLiteral("box in ") + text;
        if (text.size() > 4)
            box->setText(text.left(4));
        sibling->setText(box->text() + QStringLiteral("!"));
        log << QStringLiteral("box out ") + text;
    });
    QObject::connect(sibling, &TextBox::changed, sibling,
                     [&] { log << QStringLiteral("sibling ") + sibling->text(); });

    box->setText(QStringLiteral("123456"));
    log << QStringLiteral("returned");

    // The write of 123456 enters the handler, which cuts the text to 1234 and so enters it again,
    // nested; that inner run writes the sibling 1234!, which is handled at once; the outer run
    // then writes 1234! again, unchanged, so no second sibling entry appears before box out 123456
    // and returned.
    QCOMPARE(log, (QStringList{"box in 123456", "box in 1234", "sibling 1234!", "box out 1234",
                               "box out 123456", "returned"}));
    QCOMPARE(box->text(), QStringLiteral("1234"));
}

void TestToolkit::anUnchangedWriteRaisesNothing()
{
    Host host;
    auto *box = host.add<TextBox>();
    int changes = 0;
    QObject::connect(box, &TextBox::changed, box, [&] { ++changes; });

    // The box starts empty, so writing an empty text changes nothing and raises nothing.
    box->setText(QString());
    QCOMPARE(changes, 0);
    box->setText(QStringLiteral("2.5"));
    QCOMPARE(changes, 1);
    // The same text written twice raises one change, for the first write only.
    box->setText(QStringLiteral("2.5"));
    QCOMPARE(changes, 1);
}

void TestToolkit::anEditThatLeavesTheTextAsItWasRaisesNothing()
{
    Host host;
    auto *box = host.add<TextBox>();
    host.showActive();
    box->setFocus();
    // The text is written before the handler is connected, so this first write is not counted.
    box->setText(QStringLiteral("5"));
    int changes = 0;
    QObject::connect(box, &TextBox::changed, box, [&] { ++changes; });

    // The line edit reports these as text changes; the box does not.
    box->selectAll();
    // Typing 5 over the selected 5 and pasting 5 over it each end with the same text, so the count
    // stays 0.
    QTest::keyClick(box, Qt::Key_5);
    box->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("5"));
    box->paste();
    QCOMPARE(box->text(), QStringLiteral("5"));
    QCOMPARE(changes, 0);

    // The paste left the caret after the text, so 6 appends and the text becomes 56, one change.
    QTest::keyClick(box, Qt::Key_6);
    QCOMPARE(changes, 1);
    // Emptied and filled again: two real changes.
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_6);
    // Backspace takes 56 back to 5 and 6 makes it 56 again, each a real change, so the count
    // reaches 3.
    QCOMPARE(changes, 3);
}

void TestToolkit::aKeyEventWithSeveralCharactersIsThatManyKeyStrokes()
{
    Host host;
    auto *box = host.add<TextBox>();
    host.showActive();
    box->setFocus();
    QStringList log;
    // The handler gets the code by reference and may rewrite it: here a is dropped by setting 0
    // and b becomes the digit 7.
    QObject::connect(box, &TextBox::keyTyped, box, [&](qint16 &keyAscii) {
        log << QStringLiteral("key %1").arg(keyAscii);
        if (keyAscii == 'a')
            keyAscii = 0;
        else if (keyAscii == 'b')
            keyAscii = '7';
    });
    QObject::connect(box, &TextBox::changed, box, [&] { log << QStringLiteral("change ") + box->text(); });

    // A pair is one key stroke with the code of its first unit and, left
    // alone, types the whole character.
    const QString smile = QString::fromUcs4(U"\U0001F600");
    // One event carries four characters: 1 is code 49 and typed; a, 97, is set to 0 and dropped
    // with no change; b, 98, is rewritten to 7, giving 17; the emoji is a single stroke.
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, "1ab" + smile, Qt::NoModifier);

    // The emoji's first UTF-16 unit is 0xD83D, 55357, which as qint16 is 55357 - 65536 = -10179;
    // the handler leaves it alone, so the whole pair is typed.
    const int pairCode = qint16(smile.at(0).unicode());
    QCOMPARE(log, (QStringList{"key 49", "change 1", "key 97", "key 98", "change 17",
                               QStringLiteral("key %1").arg(pairCode), "change 17" + smile}));
    QCOMPARE(box->text(), "17" + smile);
}

void TestToolkit::theKeyTypedHandlerDecidesWhatTheKeyDoes_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("handlerSets"); // -1: leaves the code as it came
    QTest::addColumn<QString>("after");

    const int keep = -1;
    // The rows cover each code a handler may set: 0 drops the key whatever it was, 8 acts as
    // Backspace on the caret or the selection, and a printable code is typed in place of the key.
    QTest::newRow("a code left alone types the key") << "12" << false << int(Qt::Key_3) << keep << "123";
    QTest::newRow("a code left alone replaces a selection") << "12" << true << int(Qt::Key_3) << keep << "3";
    QTest::newRow("0 drops a digit") << "12" << false << int(Qt::Key_3) << 0 << "12";
    QTest::newRow("0 drops a digit over a selection") << "12" << true << int(Qt::Key_3) << 0 << "12";
    QTest::newRow("0 drops Backspace") << "12" << false << int(Qt::Key_Backspace) << 0 << "12";
    QTest::newRow("0 drops Enter") << "12" << false << int(Qt::Key_Return) << 0 << "12";
    QTest::newRow("8 deletes the character before the caret") << "12" << false << int(Qt::Key_A) << 8 << "1";
    QTest::newRow("8 deletes the selection") << "12" << true << int(Qt::Key_A) << 8 << "";
    // Ctrl+V with 8 deletes the selection and does not paste the clipboard's 99, so the code that
    // was set, not the key pressed, decides.
    QTest::newRow("8 from Ctrl+V deletes and pastes nothing") << "12" << true << int(Qt::Key_V) << 8 << "";
    QTest::newRow("8 in an empty box changes nothing") << "" << false << int(Qt::Key_A) << 8 << "";
    QTest::newRow("Backspace left alone deletes") << "12" << false << int(Qt::Key_Backspace) << keep << "1";
    QTest::newRow("a digit code inserts that digit") << "12" << false << int(Qt::Key_A) << int('7') << "127";
    QTest::newRow("a digit code replaces a selection") << "12" << true << int(Qt::Key_A) << int('7') << "7";
    QTest::newRow("a point code inserts a point") << "12" << false << int(Qt::Key_A) << int('.') << "12.";
}

void TestToolkit::theKeyTypedHandlerDecidesWhatTheKeyDoes()
{
    QFETCH(QString, before);
    QFETCH(bool, selectAll);
    QFETCH(int, key);
    QFETCH(int, handlerSets);
    QFETCH(QString, after);

    // The clipboard holds 99 so that any paste would show up in the text.
    QApplication::clipboard()->setText(QStringLiteral("99"));
    Host host;
    auto *box = host.add<TextBox>();
    host.showActive();
    box->setFocus();
    box->setText(before);
    if (selectAll)
        box->selectAll();

    QList<int> codes;
    QObject::connect(box, &TextBox::keyTyped, box, [&](qint16 &keyAscii) {
        codes << keyAscii;
        if (handlerSets >= 0)
            keyAscii = qint16(handlerSets);
    });
    // Only the V rows hold Ctrl, so that key is a paste; every other key is pressed plain.
    const Qt::KeyboardModifiers mods = key == Qt::Key_V ? Qt::ControlModifier : Qt::NoModifier;
    QTest::keyClick(box, Qt::Key(key), mods);

    // Each click raises exactly one keyTyped, whatever the handler then does with the code.
    QCOMPARE(codes.size(), 1);
    QCOMPARE(box->text(), after);
}

void TestToolkit::keysWithoutACharacterRaiseNoKeyTyped()
{
    Host host;
    auto *box = host.add<TextBox>();
    host.showActive();
    box->setFocus();
    box->setText(QStringLiteral("123"));
    int typed = 0;
    QObject::connect(box, &TextBox::keyTyped, box, [&](qint16 &keyAscii) {
        ++typed;
        keyAscii = 0;
    });

    // The handler drops every code it sees, so had any of these keys raised keyTyped, its action
    // would be lost; instead Home and Right put the caret after 1, Delete removes 2, and 13 is
    // left.
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_Right);
    QTest::keyClick(box, Qt::Key_Delete);
    // An Alt chord types nothing, though the event carries its letter.
    QKeyEvent altA(QEvent::KeyPress, Qt::Key_A, Qt::AltModifier, QStringLiteral("a"));
    QApplication::sendEvent(box, &altA);
    QCOMPARE(typed, 0);
    QCOMPARE(box->text(), QStringLiteral("13"));
}

void TestToolkit::inputMethodsStayOff()
{
    // An input method's composed text would come in one commit, past the
    // key-typed handling; with input methods off, keys come in one by one.
    Host host;
    auto *box = host.add<TextBox>();
    host.showActive();
    box->setFocus();
    // The box answers the ImEnabled query itself, so its reply is what the platform's input method
    // sees.
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QApplication::sendEvent(box, &query);
    QCOMPARE(query.value(Qt::ImEnabled).toBool(), false);
}

void TestToolkit::focusRaisesGotFocusByTabAndMouse()
{
    Host host;
    auto *first = host.add<TextBox>();
    auto *second = host.add<TextBox>();
    host.showActive();
    first->setFocus();
    int gotFocus = 0;
    QObject::connect(second, &TextBox::gotFocus, second, [&] { ++gotFocus; });

    // Tab from the first box moves focus to the second, raising gotFocus once.
    QTest::keyClick(first, Qt::Key_Tab);
    QVERIFY(second->hasFocus());
    QCOMPARE(gotFocus, 1);

    // Focus goes back to the first box so that the click is a new arrival of focus, counted a
    // second time.
    first->setFocus();
    QTest::mouseClick(second, Qt::LeftButton);
    QVERIFY(second->hasFocus());
    QCOMPARE(gotFocus, 2);
}

void TestToolkit::focusComingBackFromAMessageBoxIsNoNewFocus()
{
    // A message box shown while a key is handled must not make the box select
    // its text again when it closes, or the pending key would replace it.
    Host host;
    auto *box = host.add<TextBox>();
    host.add<TextBox>();
    host.showActive();
    box->setFocus();
    int gotFocus = 0;
    QObject::connect(box, &TextBox::gotFocus, box, [&] { ++gotFocus; });

    // The timer fires every 5 ms and accepts whatever message box is modal; with none shown it
    // does nothing, so it can run on until the test ends.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, &closer, [] {
        if (auto *shown = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            shown->accept();
    });
    closer.start(5);
    QMessageBox message(QMessageBox::NoIcon, QStringLiteral("Varnolex"), QStringLiteral("note"),
                        QMessageBox::Ok, &host);
    // exec runs its own event loop until the timer accepts the box; afterwards the host is
    // activated again below.
    message.exec();
    host.activateWindow(); // the desktop's window manager does this
    QVERIFY(QTest::qWaitForWindowActive(&host));
    // QTRY_VERIFY keeps processing events until the box has focus back or its time runs out; the
    // count must still be 0, since this return is not a new focus.
    QTRY_VERIFY(box->hasFocus());
    QCOMPARE(gotFocus, 0);
}

// ---------------------------------------------------------------- list box

void TestToolkit::clearingAndAddingRaiseNoClick()
{
    Host host;
    auto *list = host.add<ListBox>();
    host.showActive();
    int clicks = 0;
    // Counts clicked; in this test only setListIndex should add to it.
    QObject::connect(list, &ListBox::clicked, list, [&] { ++clicks; });

    list->addListItem(QStringLiteral("B"));
    list->addListItem(QStringLiteral("A"));
    list->setListIndex(1);
    // Sorted, the list is A then B, so index 1 selects B and raises one click.
    QCOMPARE(clicks, 1);

    // Items added in front of the selection, and a clear with a selection.
    list->addListItem(QStringLiteral("0"));
    list->clearItems();
    list->addListItem(QStringLiteral("C"));
    // None of these raised a click, and the clear took the selection with it: one item, none
    // selected.
    QCOMPARE(clicks, 1);
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->listIndex(), -1);
}

void TestToolkit::selectingFromCodeRaisesClickOnceAtOnce()
{
    Host host;
    auto *list = host.add<ListBox>();
    // Added out of order but kept sorted, so index 0 is KT-M01 and index 2 is KT-M03.
    for (const char *name : {"KT-M02", "KT-M01", "KT-M03"})
        list->addListItem(QString::fromLatin1(name));
    QStringList seen;
    // The handler reads the index when raised, so it sees the new selection already in place.
    QObject::connect(list, &ListBox::clicked, list, [&] { seen << list->listItem(list->listIndex()); });

    list->setListIndex(0);
    QCOMPARE(seen, QStringList{"KT-M01"}); // already there when the call returns

    list->setListIndex(2);
    QCOMPARE(seen, (QStringList{"KT-M01", "KT-M03"}));
}

void TestToolkit::aMouseClickOnAnItemRaisesClickOnce()
{
    Host host;
    auto *list = host.add<ListBox>();
    // Sorted as A-1, B-2, C-3, so row 1 holds B-2.
    for (const char *name : {"B-2", "A-1", "C-3"})
        list->addListItem(QString::fromLatin1(name));
    host.showActive();
    QStringList seen;
    QObject::connect(list, &ListBox::clicked, list, [&] { seen << list->listItem(list->listIndex()); });

    // visualItemRect is in viewport coordinates, so the click goes to the viewport at the centre
    // of the item.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    QCOMPARE(seen, QStringList{"B-2"});
    QCOMPARE(list->listIndex(), 1);

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
    QCOMPARE(seen, (QStringList{"B-2", "C-3"}));
}

void TestToolkit::aClickOnTheSelectedItemRaisesClickAgain()
{
    // Clicking the chosen lens again hands its values over again.
    Host host;
    auto *list = host.add<ListBox>();
    for (const char *name : {"KT-GF01", "KT-GF02"})
        list->addListItem(QString::fromLatin1(name));
    host.showActive();
    int clicks = 0;
    QObject::connect(list, &ListBox::clicked, list, [&] { ++clicks; });
    // The centre of the second item, KT-GF02, in viewport coordinates, reused for every click on
    // it.
    const QPoint second = list->visualItemRect(list->item(1)).center();

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second);
    QCOMPARE(clicks, 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second);
    QCOMPARE(clicks, 2);
    // Ctrl on the selected item also raises a click and leaves it selected.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, second);
    QCOMPARE(clicks, 3);
    QCOMPARE(list->listIndex(), 1);
    // The right button chooses nothing.
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, list->visualItemRect(list->item(0)).center());
    QCOMPARE(clicks, 3);
    QCOMPARE(list->listIndex(), 1);
}

void TestToolkit::aClickBesideTheItemsKeepsTheSelection()
{
    Host host;
    auto *list = host.add<ListBox>();
    // The minimum height leaves empty room below the one item to click into.
    list->setMinimumHeight(120);
    list->addListItem(QStringLiteral("KT-M01"));
    host.showActive();
    int clicks = 0;
    QObject::connect(list, &ListBox::clicked, list, [&] { ++clicks; });
    list->setListIndex(0);
    QCOMPARE(clicks, 1);

    // 5 pixels above the bottom of the viewport, checked next to hold no item, so the click lands
    // on empty space.
    const QPoint below(10, list->viewport()->height() - 5);
    QVERIFY(!list->itemAt(below));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, below);
    QCOMPARE(list->listIndex(), 0);
    QCOMPARE(clicks, 1);
}

void TestToolkit::itemsAreShownSortedWhateverTheOrderAdded()
{
    Host host;
    auto *list = host.add<ListBox>();
    for (const char *name : {"WV-C", "AB-12", "KT-M01", "AB-2", "KT-A"})
        list->addListItem(QString::fromLatin1(name));
    QStringList shown;
    for (int row = 0; row < list->count(); ++row)
        shown << list->item(row)->text();
    // Sorting compares characters, not numbers: AB-12 comes before AB-2 because 1 sorts before 2.
    QCOMPARE(shown, (QStringList{"AB-12", "AB-2", "KT-A", "KT-M01", "WV-C"}));
}

void TestToolkit::itemTextAndIndexReadBack()
{
    Host host;
    auto *list = host.add<ListBox>();
    QCOMPARE(list->listIndex(), -1);
    // With no items, reading a row gives an empty text rather than failing; row 5 of two items
    // does the same below.
    QCOMPARE(list->listItem(0), QString());
    list->addListItem(QStringLiteral("Z"));
    list->addListItem(QStringLiteral("Y"));
    // Y was added second but sorts first.
    QCOMPARE(list->listItem(0), QStringLiteral("Y"));
    QCOMPARE(list->listItem(5), QString());
    // Adding items selects nothing.
    QCOMPARE(list->listIndex(), -1);
}

// ---------------------------------------------------------------- option group

void TestToolkit::switchingOffRaisesNothing()
{
    OptionHost options;
    toolkit::OptionGroup &group = options.group;
    const QList<int> &clicks = options.clicks;

    // Turning button 1 on from code raises no click either, and switchOff(1) then turns it off
    // without one.
    group.button(1)->setChecked(true);
    group.switchOff(1);
    group.switchOff(2); // not on: nothing to do

    QCOMPARE(clicks, QList<int>());
    // Afterwards no button in the group is on.
    for (int index : {0, 1, 2})
        QVERIFY(!group.button(index)->isChecked());
}

void TestToolkit::aUserClickRaisesClickWithItsIndex()
{
    OptionHost options;
    toolkit::OptionGroup &group = options.group;
    const QList<int> &clicks = options.clicks;

    const auto click = [&](int index) {
        QRadioButton *button = group.button(index);
        // Clicks a point 8 pixels from the left edge at mid-height, inside the button, as a user
        // would.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    };
    click(2);
    click(0);
    click(0); // the chosen button again is a choice again
    QCOMPARE(clicks, (QList<int>{2, 0, 0}));
    // Only the last choice, 0, stays on; choosing 0 turned 2 off.
    QVERIFY(group.button(0)->isChecked());
    QVERIFY(!group.button(2)->isChecked());

    // After switching off, the group is exclusive again.
    group.switchOff(0);
    click(1);
    click(2);
    // Choosing 2 after 1 turns 1 off, so only one button is on at a time once more.
    QVERIFY(!group.button(1)->isChecked());
    QVERIFY(group.button(2)->isChecked());
}

// Creates the application object that the widget tests need and runs each test slot of TestToolkit
// as the program's main.
QTEST_MAIN(TestToolkit)
#include "tst_toolkit.moc"
