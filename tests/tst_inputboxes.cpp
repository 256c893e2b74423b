// The eleven input boxes, typed into and pasted into through the real window:
// the key filter (digits, one ".", Backspace; with text selected every other
// key deletes the selection), the length limit of each box, the whole text
// selected on Tab, LastSizeBox, and the cut of a pasted text that makes the
// box's calculator run twice.

#include "ResultRows.h"
#include "WindowFixture.h"

#include "toolkit/TextBox.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QtTest>

namespace {

// Strikes one key in the box that has the focus: a named key ("Backspace",
// "Enter", "Escape", "Delete", "Left", "Ctrl+V", "Ctrl+C", "Ctrl+X",
// "Shift+Insert") or one character typed as it stands.
void strike(QLineEdit *box, const QString &key)
{
    // Maps each key name to its key code and modifiers; a name found here becomes one keyClick.
    static const QHash<QString, QPair<Qt::Key, Qt::KeyboardModifiers>> named{
        {"Backspace", {Qt::Key_Backspace, Qt::NoModifier}},
        {"Enter", {Qt::Key_Return, Qt::NoModifier}},
        {"Escape", {Qt::Key_Escape, Qt::NoModifier}},
        {"Delete", {Qt::Key_Delete, Qt::NoModifier}},
        {"Left", {Qt::Key_Left, Qt::NoModifier}},
        {"Ctrl+V", {Qt::Key_V, Qt::ControlModifier}},
        {"Ctrl+C", {Qt::Key_C, Qt::ControlModifier}},
        {"Ctrl+X", {Qt::Key_X, Qt::ControlModifier}},
        {"Ctrl+A", {Qt::Key_A, Qt::ControlModifier}},
        {"Shift+Insert", {Qt::Key_Insert, Qt::ShiftModifier}},
    };
    // A name in the table wins over typing the same text as characters.
    const auto it = named.constFind(key);
    if (it != named.constEnd())
        QTest::keyClick(box, it->first, it->second);
    else if (key.size() == 1 && key.at(0).unicode() > 127)
        // A character beyond ASCII, as an input method-less keyboard sends it.
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, key, Qt::NoModifier);
    else
        QTest::keyClicks(box, key);
}

// Gives the box the focus and a text written from code, then the caret at
// `caret` (-1: the end) with `selected` characters selected from there.
void prepare(WindowFixture &f, const QString &boxName, const QString &text, int caret, int selected)
{
    QLineEdit *box = f.box(boxName);
    // Focus comes first, so the key events of the test reach this box.
    box->setFocus();
    box->setText(text);
    // A caret of -1 means the end of the text; setSelection then selects `selected` characters
    // forward from there.
    const int start = caret < 0 ? int(text.size()) : caret;
    if (selected > 0)
        box->setSelection(start, selected);
    else
        box->setCursorPosition(start);
}

// No result of the window shows a number that is not one.
void verifyNoNanOrInf(WindowFixture &f)
{
    // The pattern matches nan and inf in any letter case, also inside longer texts such as "-inf".
    static const QRegularExpression bad(QStringLiteral("nan|inf"), QRegularExpression::CaseInsensitiveOption);
    // Every label of the window is checked. A failure reports the label's object name and text.
    for (QLabel *label : f.window().findChildren<QLabel *>())
        QVERIFY2(!bad.match(label->text()).hasMatch(), qPrintable(label->objectName() + ": " + label->text()));
}

// Counts the box's change events: the events its change handling runs on.
void countChanges(QLineEdit *box, int &changes)
{
    // If the box is no toolkit::TextBox, the QVERIFY fails and leaves this helper, and no counter
    // is connected.
    auto *textBox = qobject_cast<toolkit::TextBox *>(box);
    QVERIFY(textBox);
    // The counter is captured by reference, so the caller's int must live as long as the box. Both
    // last to the end of the test.
    QObject::connect(textBox, &toolkit::TextBox::changed, textBox, [&changes] { ++changes; });
}

// One key event carrying the whole text, as some keyboard layouts, compose
// sequences and input tools deliver it.
void strikeAtOnce(QLineEdit *box, const QString &text)
{
    // Unlike keyClicks, this sends a single key event whose text holds every character.
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, text, Qt::NoModifier);
}

// The clipboard holds this text at the start of each test. Tests compare against it to show that a
// key left the clipboard alone.
const QString Clip = QStringLiteral("99");

} // namespace

class TestInputBoxes : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row, so a copy or cut in one test cannot leak
    // into the next.
    void init() { QApplication::clipboard()->setText(Clip); }

    void aKeyStrokeActsAsTheFilterSays_data();
    void aKeyStrokeActsAsTheFilterSays();
    void typingStopsAtTheBoxLimit_data();
    void typingStopsAtTheBoxLimit();
    void aDigitReplacesASelectionWithNoLengthTest();
    void aKeyThatLeavesTheTextAsItWasRunsNoCalculator_data();
    void aKeyThatLeavesTheTextAsItWasRunsNoCalculator();
    void severalCharactersInOneKeyEventAreKeyStrokesEach_data();
    void severalCharactersInOneKeyEventAreKeyStrokesEach();
    void severalCharactersInOneKeyEventEachRecordTheSizeBoxAndRunTheCalculator();
    void tabSelectsTheWholeText_data();
    void tabSelectsTheWholeText();
    void tabIntoAnEmptyBoxSelectsNothing();
    void aLonePointIsLeftWhenTheDigitBeforeItGoes();
    void everyKeyInASizeBoxRecordsIt_data();
    void everyKeyInASizeBoxRecordsIt();
    void onlyKeyStrokesInSizeBoxesRecordTheBox();
    void ctrlCCopiesAndLeavesTheBox();
    void ctrlXCopiesAndDeletesTheSelection();
    void clipboardKeysWithoutSelectionAreDropped();
    void pastedTextIsCutToTheBoxLimit_data();
    void pastedTextIsCutToTheBoxLimit();
    void pastingAHugeOrEmptyTextIsHarmless();
    void aCutPasteRunsTheCalculatorTwiceOnTheCutText();
    void aWriteFromCodeWithinTheLimitRunsTheCalculatorOnce();
};

// ---------------------------------------------------------------- key filter

void TestInputBoxes::aKeyStrokeActsAsTheFilterSays_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("caret");     // -1: at the end
    QTest::addColumn<int>("selected");  // characters selected from the caret on
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("after");

    // Txt_F0 holds 4 characters.
    QTest::newRow("a digit is typed") << "12" << -1 << 0 << "5" << "125";
    QTest::newRow("a digit into an empty box") << "" << -1 << 0 << "5" << "5";
    // Txt_F0 is full at four characters, so the digit is dropped wherever the caret is.
    QTest::newRow("a digit into a full box is dropped") << "1234" << -1 << 0 << "5" << "1234";
    QTest::newRow("a digit into a full box is dropped with the caret in front") << "1234" << 0 << 0 << "5" << "1234";
    // The selected "23" is replaced by 5 with no length test, leaving "154".
    QTest::newRow("a digit replaces part of a full box") << "1234" << 1 << 2 << "5" << "154";
    QTest::newRow("a digit replaces a whole full box") << "1234" << 0 << 4 << "5" << "5";
    QTest::newRow("a digit over the same digit") << "5" << 0 << 1 << "5" << "5";
    // The digit replaces the same digit, so the text stays "1234" and no change is counted.
    QTest::newRow("a digit over the same digit inside") << "1234" << 1 << 1 << "2" << "1234";
    QTest::newRow("a point is typed") << "12" << -1 << 0 << "." << "12.";
    QTest::newRow("a point in front of the first character") << "5" << 0 << 0 << "." << ".5";
    // A point needs a character in the box; into an empty box it is dropped.
    QTest::newRow("a point into an empty box is dropped") << "" << -1 << 0 << "." << "";
    QTest::newRow("a second point is dropped") << "1.2" << -1 << 0 << "." << "1.2";
    QTest::newRow("a second point in front of the first is dropped") << "1.2" << 0 << 0 << "." << "1.2";
    QTest::newRow("a point into a full box is dropped") << "1234" << -1 << 0 << "." << "1234";
    QTest::newRow("a point over a selection deletes it") << "1234" << 1 << 2 << "." << "14";
    // A point over a selection only deletes it. It is not typed, because the selected text holds a
    // point.
    QTest::newRow("a point over a selection with a point deletes it") << "12.5" << 0 << 4 << "." << "";
    QTest::newRow("Backspace deletes before the caret") << "12" << -1 << 0 << "Backspace" << "1";
    QTest::newRow("Backspace in a full box") << "1234" << -1 << 0 << "Backspace" << "123";
    QTest::newRow("Backspace in an empty box") << "" << -1 << 0 << "Backspace" << "";
    QTest::newRow("Backspace deletes a selection") << "1234" << 1 << 2 << "Backspace" << "14";
    QTest::newRow("a letter is dropped") << "12" << -1 << 0 << "a" << "12";
    // Any key the filter rejects still deletes a selection, as the rows below show for other keys.
    QTest::newRow("a letter over a selection deletes it") << "1234" << 1 << 2 << "a" << "14";
    QTest::newRow("a minus sign is dropped") << "12" << -1 << 0 << "-" << "12";
    QTest::newRow("a minus sign in front is dropped") << "12" << 0 << 0 << "-" << "12";
    QTest::newRow("a minus sign over a selection deletes it") << "12" << 0 << 2 << "-" << "";
    QTest::newRow("a comma is dropped") << "1" << -1 << 0 << "," << "1";
    // Only the point "." is selected; the comma deletes it, leaving "15".
    QTest::newRow("a comma over a selection deletes it") << "1.5" << 1 << 1 << "," << "15";
    QTest::newRow("a blank is dropped") << "1" << -1 << 0 << " " << "1";
    QTest::newRow("a blank over a selection deletes it") << "12" << 1 << 1 << " " << "1";
    // The full-width digit lies beyond ASCII, so strike sends it as a raw key event.
    QTest::newRow("a full-width digit is dropped") << "1" << -1 << 0 << "２" << "1";
    QTest::newRow("a full-width digit over a selection deletes it") << "12" << 0 << 2 << "２" << "";
    QTest::newRow("an ideographic character is dropped") << "1" << -1 << 0 << "日" << "1";
    QTest::newRow("Enter is dropped") << "12" << -1 << 0 << "Enter" << "12";
    QTest::newRow("Enter over a selection deletes it") << "12" << 0 << 2 << "Enter" << "";
    QTest::newRow("Escape is dropped") << "12" << -1 << 0 << "Escape" << "12";
    QTest::newRow("Escape over a selection deletes it") << "12" << 1 << 1 << "Escape" << "1";
    QTest::newRow("Ctrl+V pastes nothing") << "12" << -1 << 0 << "Ctrl+V" << "12";
    QTest::newRow("Ctrl+V into an empty box pastes nothing") << "" << -1 << 0 << "Ctrl+V" << "";
    // Ctrl+V deletes the selection but pastes nothing, leaving the clipboard's "99" out of the
    // box.
    QTest::newRow("Ctrl+V over a selection deletes it and pastes nothing") << "1234" << 1 << 2 << "Ctrl+V" << "14";
    QTest::newRow("Ctrl+A is dropped") << "12" << 0 << 0 << "Ctrl+A" << "12";
    // Delete is not filtered: with the caret at the start it removes the "1".
    QTest::newRow("Delete passes unfiltered") << "12" << 0 << 0 << "Delete" << "2";
}

void TestInputBoxes::aKeyStrokeActsAsTheFilterSays()
{
    QFETCH(QString, before);
    QFETCH(int, caret);
    QFETCH(int, selected);
    QFETCH(QString, key);
    QFETCH(QString, after);

    WindowFixture f;
    prepare(f, QStringLiteral("Txt_F0"), before, caret, selected);
    QLineEdit *box = f.box(QStringLiteral("Txt_F0"));
    int changes = 0;
    // Connected after prepare, so the text written from code there is not counted.
    countChanges(box, changes);

    strike(box, key);

    QCOMPARE(box->text(), after);
    // A key that leaves the text as it was raises no change handling.
    QCOMPARE(changes, after == before ? 0 : 1);
    // No key of this table copies or cuts, so the clipboard keeps the text init put there.
    QCOMPARE(QApplication::clipboard()->text(), Clip);
}

void TestInputBoxes::typingStopsAtTheBoxLimit_data()
{
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<int>("maxLen");

    // The ten four-character boxes; the illumination box alone holds six.
    for (const char *name : {"Txt_F0", "Txt_F1", "TxtWandL_W", "TxtWandL_H", "TxtWandL_L", "Txt_ang_f", "Txt_ang_L",
                             "Txt_L_f", "Txt_L_W", "Txt_L_H"})
        QTest::newRow(name) << name << 4;
    QTest::newRow("Txtillumination_M0") << "Txtillumination_M0" << 6;
}

void TestInputBoxes::typingStopsAtTheBoxLimit()
{
    QFETCH(QString, boxName);
    QFETCH(int, maxLen);

    WindowFixture f;
    // The characters after the limit are dropped, so the box keeps the first maxLen digits.
    f.type(boxName, QStringLiteral("12345678"));
    QCOMPARE(f.text(boxName), QStringLiteral("12345678").left(maxLen));
    // The caret in front makes no difference.
    f.press(boxName, Qt::Key_Home);
    // Both the digit and the point are dropped in front of a full box.
    f.type(boxName, QStringLiteral("9."));
    QCOMPARE(f.text(boxName), QStringLiteral("12345678").left(maxLen));
}

void TestInputBoxes::aDigitReplacesASelectionWithNoLengthTest()
{
    WindowFixture f;
    const QString m0 = QStringLiteral("Txtillumination_M0");
    f.type(m0, QStringLiteral("123456"));
    // Selects the last digit, 6, of the full box.
    f.box(m0)->setSelection(5, 1);
    // The 7 replaces the selected 6 although the box is full, giving "123457".
    f.type(m0, QStringLiteral("7"));
    QCOMPARE(f.text(m0), QStringLiteral("123457"));
    // and typing goes on from there as in any full box
    f.type(m0, QStringLiteral("8"));
    QCOMPARE(f.text(m0), QStringLiteral("123457"));

    f.box(m0)->setSelection(0, 6);
    // With all six characters selected, a single digit replaces the whole text.
    f.type(m0, QStringLiteral("9"));
    QCOMPARE(f.text(m0), QStringLiteral("9"));
}

void TestInputBoxes::aKeyThatLeavesTheTextAsItWasRunsNoCalculator_data()
{
    QTest::addColumn<QString>("distanceBox"); // typed over with its own digit
    QTest::addColumn<QString>("widthBox");
    QTest::addColumn<QString>("heightBox");
    QTest::addColumn<QString>("distance");
    QTest::addColumn<QString>("row"); // result rows, by format

    QTest::newRow("focal length") << "TxtWandL_L" << "TxtWandL_W" << "TxtWandL_H" << "5" << "focal";
    QTest::newRow("distance") << "Txt_L_f" << "Txt_L_W" << "Txt_L_H" << "8" << "distance";
}

void TestInputBoxes::aKeyThatLeavesTheTextAsItWasRunsNoCalculator()
{
    QFETCH(QString, distanceBox);
    QFETCH(QString, widthBox);
    QFETCH(QString, heightBox);
    QFETCH(QString, distance);
    QFETCH(QString, row);

    WindowFixture f;
    f.type(distanceBox, distance);
    f.type(widthBox, QStringLiteral("3"));
    // 3 x 0.75 = 2.25, shown as 2.3.
    QCOMPARE(f.text(heightBox), QStringLiteral("2.3"));
    // A dropped letter makes the height the last size box typed into, so a
    // further run of the calculator would derive the width from it: 3.1.
    f.type(heightBox, QStringLiteral("x"));
    QCOMPARE(f.window().LastSizeBox, heightBox);

    // Reads the column-1 caption of every format, from the focal rows or the distance rows as the
    // data row says.
    const auto results = [&] {
        QStringList shown;
        for (int code : rows::Formats)
            shown << f.caption(rows::at(row == QLatin1String("focal") ? rows::focalRow(code) : rows::distanceRow(code), 1));
        return shown;
    };
    const QStringList before = results();
    int changes = 0;
    countChanges(f.box(distanceBox), changes);

    f.tabInto(distanceBox);
    // Tab selects the whole distance, so striking the same digit replaces it with itself.
    QCOMPARE(f.box(distanceBox)->selectedText(), distance);
    strike(f.box(distanceBox), distance);

    QCOMPARE(f.text(distanceBox), distance);
    // No change event means no calculator run. Otherwise the width would be derived from the
    // height 2.3 as 3.1.
    QCOMPARE(changes, 0);
    QCOMPARE(f.text(widthBox), QStringLiteral("3"));
    QCOMPARE(results(), before);
}

void TestInputBoxes::severalCharactersInOneKeyEventAreKeyStrokesEach_data()
{
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("before"); // selected whole
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");

    QTest::newRow("letters after a digit are dropped") << "Txt_F0" << "" << "1abc" << "1";
    // 5, point, 5 are typed; the second point is dropped and the last 5 appended, giving "5.55".
    QTest::newRow("a second point is dropped") << "Txt_F0" << "" << "5.5.5" << "5.55";
    // The leading point meets an empty box and is dropped, then 7 is typed.
    QTest::newRow("a point into the empty box is dropped") << "Txt_F0" << "" << ".7" << "7";
    QTest::newRow("typing stops at the box limit") << "Txt_F0" << "" << "123456" << "1234";
    QTest::newRow("the illumination box takes six") << "Txtillumination_M0" << "" << "12345678" << "123456";
    QTest::newRow("full-width digits are dropped") << "Txt_F1" << "" << "１２3" << "3";
    // The dropped x still deletes the selected "12", and 3 and 4 then type into the empty box.
    QTest::newRow("a letter over a selection deletes it, then digits type") << "Txt_ang_L" << "12" << "x34" << "34";
    QTest::newRow("a digit replaces the selection, then the rest types") << "Txt_ang_L" << "12" << "345" << "345";
    // The character outside the basic plane is a surrogate pair; both halves are dropped.
    QTest::newRow("characters beyond the plane are dropped")
        << "Txt_L_f" << "" << "1" + QString::fromUcs4(U"\U0001F600") + "2" << "12";
    // The carriage return is a control character and types nothing.
    QTest::newRow("control characters in the text type nothing") << "TxtWandL_L" << "" << "1\r2" << "12";
}

void TestInputBoxes::severalCharactersInOneKeyEventAreKeyStrokesEach()
{
    QFETCH(QString, boxName);
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(QString, after);

    WindowFixture f;
    // The whole `before` text is selected, so the first character acts on the selection.
    prepare(f, boxName, before, 0, int(before.size()));
    strikeAtOnce(f.box(boxName), typed);
    QCOMPARE(f.text(boxName), after);
}

void TestInputBoxes::severalCharactersInOneKeyEventEachRecordTheSizeBoxAndRunTheCalculator()
{
    WindowFixture f;
    f.type(QStringLiteral("TxtWandL_L"), QStringLiteral("10"));
    f.type(QStringLiteral("TxtWandL_W"), QStringLiteral("1"));
    QCOMPARE(f.window().LastSizeBox, QStringLiteral("TxtWandL_W"));

    // Each character is a key stroke: the height box becomes the last size
    // box at the first, and the calculator runs after each that changes the
    // text, deriving the width from the height typed so far.
    QLineEdit *height = f.box(QStringLiteral("TxtWandL_H"));
    height->setFocus();
    height->selectAll();
    QStringList widths;
    // Records the width at each change of the height box, showing what the calculator derived each
    // time.
    connect(qobject_cast<toolkit::TextBox *>(height), &toolkit::TextBox::changed, this,
            [&] { widths << f.text(QStringLiteral("TxtWandL_W")); });
    // 3 gives width 4, x is dropped with no change, "3." still gives 4, and 3.6 gives 4.8. That
    // makes three changes for four characters.
    strikeAtOnce(height, QStringLiteral("3x.6"));

    QCOMPARE(f.window().LastSizeBox, QStringLiteral("TxtWandL_H"));
    QCOMPARE(height->text(), QStringLiteral("3.6"));
    QCOMPARE(widths, (QStringList{"4", "4", "4.8"}));
    // Format 3's row at L 10 and W 4.8 is 24 x 2/4.8 = 10.0.
    QCOMPARE(f.caption(rows::at(rows::focalRow(3), 1)), QStringLiteral("10.0"));
}

void TestInputBoxes::tabSelectsTheWholeText_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("after");

    QTest::newRow("a digit replaces the whole text") << "7" << "7";
    // A point over the whole selection deletes it and is not typed, leaving the box empty.
    QTest::newRow("a point empties the box") << "." << "";
    QTest::newRow("a letter empties the box") << "x" << "";
    QTest::newRow("Backspace empties the box") << "Backspace" << "";
    QTest::newRow("Enter empties the box") << "Enter" << "";
}

void TestInputBoxes::tabSelectsTheWholeText()
{
    QFETCH(QString, key);
    QFETCH(QString, after);

    WindowFixture f;
    // Written from code, so the text is there before the box gets the focus by Tab.
    f.box(QStringLiteral("Txt_F1"))->setText(QStringLiteral("12.5"));
    f.tabInto(QStringLiteral("Txt_F1"));
    QLineEdit *box = f.box(QStringLiteral("Txt_F1"));
    QCOMPARE(box->selectedText(), QStringLiteral("12.5"));
    QCOMPARE(box->selectionStart(), 0);

    strike(box, key);
    QCOMPARE(box->text(), after);
}

void TestInputBoxes::tabIntoAnEmptyBoxSelectsNothing()
{
    WindowFixture f;
    f.tabInto(QStringLiteral("TxtWandL_W"));
    QLineEdit *box = f.box(QStringLiteral("TxtWandL_W"));
    QVERIFY(!box->hasSelectedText());
    f.type(QStringLiteral("TxtWandL_W"), QStringLiteral(".5"));
    // With nothing selected, the point meets an empty box and is dropped; only 5 is typed.
    QCOMPARE(box->text(), QStringLiteral("5")); // the point into the empty box was dropped
}

void TestInputBoxes::aLonePointIsLeftWhenTheDigitBeforeItGoes()
{
    WindowFixture f;
    const QString box = QStringLiteral("TxtWandL_L");
    f.type(box, QStringLiteral("5."));
    // Left puts the caret between 5 and the point, so Backspace removes the 5.
    f.press(box, Qt::Key_Left);
    f.press(box, Qt::Key_Backspace);
    QCOMPARE(f.text(box), QStringLiteral("."));
    // A point cannot be added, digits still can.
    f.type(box, QStringLiteral("."));
    QCOMPARE(f.text(box), QStringLiteral("."));
    // The caret stands at the start after the Backspace, so 3 goes in front of the point.
    f.type(box, QStringLiteral("3"));
    QCOMPARE(f.text(box), QStringLiteral("3."));
    // A lone point in the distance box makes no calculator show nan or inf.
    verifyNoNanOrInf(f);
}

// ---------------------------------------------------------------- LastSizeBox

void TestInputBoxes::everyKeyInASizeBoxRecordsIt_data()
{
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("key");

    // Four size boxes times eight keys, plus one case for a digit dropped at the length limit.
    for (const char *name : {"TxtWandL_W", "TxtWandL_H", "Txt_L_W", "Txt_L_H"}) {
        for (const char *key : {"4", ".", "Backspace", "x", "-", "Enter", "Escape", "Ctrl+V"})
            QTest::newRow(qPrintable(QStringLiteral("%1 in %2").arg(key, name))) << name << key;
    }
    // The full-box case fills the box from code and then types a digit the limit drops.
    QTest::newRow("a digit into the full TxtWandL_H") << "TxtWandL_H" << "full";
}

void TestInputBoxes::everyKeyInASizeBoxRecordsIt()
{
    QFETCH(QString, boxName);
    QFETCH(QString, key);

    WindowFixture f;
    // Another size box was typed into last.
    const QString other = boxName == QLatin1String("Txt_L_W") ? QStringLiteral("TxtWandL_H") : QStringLiteral("Txt_L_W");
    f.type(other, QStringLiteral("1"));
    QCOMPARE(f.window().LastSizeBox, other);

    QLineEdit *box = f.box(boxName);
    if (key == QLatin1String("full")) {
        // Written from code, so the record still names the other box until the digit is typed.
        box->setText(QStringLiteral("1234"));
        f.type(boxName, QStringLiteral("5"));
        QCOMPARE(box->text(), QStringLiteral("1234"));
    } else {
        f.press(boxName, Qt::Key_End); // gives the focus; no key-typed event
        QCOMPARE(f.window().LastSizeBox, other);
        // Every one of these keys records the box, including keys that change nothing or are
        // dropped.
        strike(box, key);
    }
    QCOMPARE(f.window().LastSizeBox, boxName);
}

void TestInputBoxes::onlyKeyStrokesInSizeBoxesRecordTheBox()
{
    WindowFixture f;
    // Nothing is recorded before any key stroke.
    QCOMPARE(f.window().LastSizeBox, QString());

    // Writes from code, into size boxes too, and keys in other boxes record nothing.
    f.box(QStringLiteral("Txt_L_H"))->setText(QStringLiteral("2"));
    f.box(QStringLiteral("TxtWandL_W"))->setText(QStringLiteral("3"));
    f.type(QStringLiteral("TxtWandL_L"), QStringLiteral("10"));
    f.type(QStringLiteral("Txt_F1"), QStringLiteral("x"));
    // Writes from code and keys in non-size boxes leave the record empty.
    QCOMPARE(f.window().LastSizeBox, QString());

    f.type(QStringLiteral("TxtWandL_H"), QStringLiteral("1"));
    QCOMPARE(f.window().LastSizeBox, QStringLiteral("TxtWandL_H"));

    // Delete changes the text of another size box but is no key stroke.
    f.press(QStringLiteral("Txt_L_H"), Qt::Key_Home);
    f.press(QStringLiteral("Txt_L_H"), Qt::Key_Delete);
    QCOMPARE(f.text(QStringLiteral("Txt_L_H")), QString());
    QCOMPARE(f.window().LastSizeBox, QStringLiteral("TxtWandL_H"));

    // A paste is no key stroke either, nor is emptying a box or a key elsewhere.
    f.paste(QStringLiteral("Txt_L_W"), QStringLiteral("4"));
    f.type(QStringLiteral("Txt_ang_L"), QStringLiteral("5"));
    f.box(QStringLiteral("TxtWandL_H"))->clear();
    // Neither the paste, the key in Txt_ang_L nor the clear moves the record away from TxtWandL_H.
    QCOMPARE(f.window().LastSizeBox, QStringLiteral("TxtWandL_H"));
}

// ---------------------------------------------------------------- clipboard keys

void TestInputBoxes::ctrlCCopiesAndLeavesTheBox()
{
    WindowFixture f;
    // Selects "2.5", the three characters after the caret at 1.
    prepare(f, QStringLiteral("Txt_ang_L"), QStringLiteral("12.5"), 1, 3);
    QLineEdit *box = f.box(QStringLiteral("Txt_ang_L"));
    int changes = 0;
    // Counts text changes; a copy must leave the text as it was.
    connect(box, &QLineEdit::textChanged, this, [&] { ++changes; });

    strike(box, QStringLiteral("Ctrl+C"));

    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("2.5"));
    QCOMPARE(box->text(), QStringLiteral("12.5"));
    QCOMPARE(box->selectedText(), QStringLiteral("2.5"));
    QCOMPARE(changes, 0);
}

void TestInputBoxes::ctrlXCopiesAndDeletesTheSelection()
{
    WindowFixture f;
    // Txt_L_W is a size box, so the cut below is a key stroke there.
    prepare(f, QStringLiteral("Txt_L_W"), QStringLiteral("12.5"), 1, 3);
    QLineEdit *box = f.box(QStringLiteral("Txt_L_W"));

    strike(box, QStringLiteral("Ctrl+X"));

    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("2.5"));
    QCOMPARE(box->text(), QStringLiteral("1"));
    // Ctrl+X is a key stroke in a size box, so it records the box as the last one typed into.
    QCOMPARE(f.window().LastSizeBox, QStringLiteral("Txt_L_W"));

    // The cut text pastes back through the box's editing command.
    box->paste();
    // The caret stands at 1 after the cut, so the pasted "2.5" goes back behind the "1".
    QCOMPARE(box->text(), QStringLiteral("12.5"));
}

void TestInputBoxes::clipboardKeysWithoutSelectionAreDropped()
{
    WindowFixture f;
    prepare(f, QStringLiteral("Txt_F1"), QStringLiteral("12.5"), -1, 0);
    QLineEdit *box = f.box(QStringLiteral("Txt_F1"));
    // With nothing selected, all three keys are dropped. Ctrl+V never pastes the "99" and the copy
    // keys never write the clipboard.
    for (const char *key : {"Ctrl+C", "Ctrl+X", "Ctrl+V"}) {
        strike(box, QString::fromLatin1(key));
        QCOMPARE(box->text(), QStringLiteral("12.5"));
        QCOMPARE(QApplication::clipboard()->text(), Clip);
    }
}

// ---------------------------------------------------------------- pasting

void TestInputBoxes::pastedTextIsCutToTheBoxLimit_data()
{
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");

    // A paste gets past the key filter but not the length limit: only the first four characters
    // stay.
    QTest::newRow("six digits into a 4-character box") << "Txt_F0" << "123456" << "1234";
    QTest::newRow("six digits into a size box") << "TxtWandL_W" << "123456" << "1234";
    QTest::newRow("six digits into the illumination box") << "Txtillumination_M0" << "123456" << "123456";
    QTest::newRow("seven digits into the illumination box") << "Txtillumination_M0" << "1234567" << "123456";
    QTest::newRow("four characters stay whole") << "Txt_L_f" << "12.5" << "12.5";
    // A paste keeps characters the filter would drop; two full-width digits fit four characters
    // whole.
    QTest::newRow("full-width digits") << "Txt_F0" << "１２" << "１２";
    QTest::newRow("full-width digits into a focal-length box") << "Txt_ang_f" << "１２３４５" << "１２３４";
    QTest::newRow("a minus sign") << "TxtWandL_L" << "-3" << "-3";
    // The sign counts as a character, so only "-123" fits.
    QTest::newRow("a sign and a long number") << "Txt_ang_L" << "-12345" << "-123";
    QTest::newRow("an exponent") << "Txt_L_H" << "1e5" << "1e5";
    QTest::newRow("a huge exponent") << "Txtillumination_M0" << "1e999" << "1e999";
    // Four characters of "1e999" leave "1e99".
    QTest::newRow("a huge exponent cut") << "Txt_F1" << "1e999" << "1e99";
    QTest::newRow("a decimal comma") << "Txt_F1" << "1,5" << "1,5";
    QTest::newRow("letters") << "Txt_L_f" << "abc" << "abc";
    QTest::newRow("nan is text, not a number") << "Txt_ang_L" << "nan" << "nan";
    QTest::newRow("inf is text, not a number") << "Txt_F0" << "inf" << "inf";
    QTest::newRow("blanks") << "TxtWandL_H" << " 2 " << " 2 ";
    QTest::newRow("a line break") << "TxtWandL_L" << "1\n2" << "1\n2";

    // The cut never leaves half of a surrogate pair.
    const QString smile = QString::fromUcs4(U"\U0001F600");
    // "123" plus the pair is five UTF-16 units. A cut at four would split the pair, so the whole
    // pair goes.
    QTest::newRow("a pair across the cut goes") << "Txt_F0" << "123" + smile << "123";
    QTest::newRow("a pair across the cut of the illumination box goes")
        << "Txtillumination_M0" << "12345" + smile << "12345";
    // "12" plus the pair fills four units exactly, so only the 3 after it is dropped.
    QTest::newRow("a pair before the cut stays") << "Txt_L_W" << "12" + smile + "3" << "12" + smile;
    QTest::newRow("a pair that fits stays whole") << "Txt_F1" << "1" + smile << "1" + smile;
    // Three pairs are six units; the cut at four keeps two whole pairs.
    QTest::newRow("pairs only") << "Txt_ang_L" << smile + smile + smile << smile + smile;
    // The pair takes two units, so only "99" of the digits fit after it.
    QTest::newRow("a pair at the very start of a long text") << "TxtWandL_L" << smile + "999" << smile + "99";
}

void TestInputBoxes::pastedTextIsCutToTheBoxLimit()
{
    QFETCH(QString, boxName);
    QFETCH(QString, pasted);
    QFETCH(QString, kept);

    WindowFixture f;
    f.paste(boxName, pasted);
    QCOMPARE(f.text(boxName), kept);
    // Checks that no lone surrogate half was left by the cut.
    QVERIFY(f.text(boxName).isValidUtf16());
    // Every calculator treats such text as it treats numbers or an empty box;
    // none of them shows a non-number.
    verifyNoNanOrInf(f);

    // The key stroke Shift+Insert pastes the same way, past the key filter.
    WindowFixture g;
    QApplication::clipboard()->setText(pasted);
    // The fresh window g starts empty, so the result shows the cut alone.
    g.press(boxName, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(g.text(boxName), kept);
}

void TestInputBoxes::pastingAHugeOrEmptyTextIsHarmless()
{
    WindowFixture f;
    // A text of 100000 digits is cut to the four characters of the box.
    const QString huge = QStringLiteral("9").repeated(100000);
    f.paste(QStringLiteral("TxtWandL_W"), huge);
    QCOMPARE(f.text(QStringLiteral("TxtWandL_W")), QStringLiteral("9999"));
    // The 100000-character "1.1.…" is cut to six characters, two points included, which no typing
    // could give.
    f.paste(QStringLiteral("Txtillumination_M0"), QStringLiteral("1.").repeated(50000));
    QCOMPARE(f.text(QStringLiteral("Txtillumination_M0")), QStringLiteral("1.1.1."));
    verifyNoNanOrInf(f);

    // An empty clipboard pastes nothing and changes nothing.
    f.box(QStringLiteral("Txt_F0"))->setText(QStringLiteral("1.4"));
    // A paste of nothing leaves the existing "1.4" as it was.
    f.paste(QStringLiteral("Txt_F0"), QString());
    QCOMPARE(f.text(QStringLiteral("Txt_F0")), QStringLiteral("1.4"));
    f.paste(QStringLiteral("Txt_L_f"), QString());
    // A paste of nothing into an empty box leaves it empty.
    QCOMPARE(f.text(QStringLiteral("Txt_L_f")), QString());
}

void TestInputBoxes::aCutPasteRunsTheCalculatorTwiceOnTheCutText()
{
    // The converter writes its result on every run. After each change
    // handling of the pasted box this test marks the result: a run after the
    // inner handling (the cut) overwrites the mark, so the outer handling is
    // seen to run the converter a second time.
    WindowFixture f;
    f.type(QStringLiteral("Txtillumination_M0"), QStringLiteral("2"));
    f.type(QStringLiteral("Txt_F0"), QStringLiteral("1"));
    QLineEdit *box = f.box(QStringLiteral("Txt_F1"));
    QLabel *result = f.label(QStringLiteral("lblillumination_M1"));
    QStringList seen;
    // Logs each text change with the result shown at that moment, then overwrites the result. A
    // later run of the converter can thus be told apart from no run.
    connect(box, &QLineEdit::textChanged, this, [&](const QString &text) {
        seen << QStringLiteral("%1 -> %2").arg(text, result->text());
        result->setText(QStringLiteral("mark"));
    });

    f.paste(QStringLiteral("Txt_F1"), QStringLiteral("123456"));

    // Inner handling first, on the cut text; then the outer one, which finds
    // the cut text too: 2 x 1234^2 both times.
    QCOMPARE(seen, (QStringList{"1234 -> 3045512.0000", "123456 -> 3045512.0000"}));
    // The box holds the cut text once both handlings are over.
    QCOMPARE(box->text(), QStringLiteral("1234"));

    // The same for the illumination box with its 6 characters.
    box->setText(QStringLiteral("1"));
    // Emptied before the new handler is connected, so that change leaves no entry.
    f.box(QStringLiteral("Txtillumination_M0"))->clear();
    seen.clear();
    connect(f.box(QStringLiteral("Txtillumination_M0")), &QLineEdit::textChanged, this, [&](const QString &text) {
        seen << QStringLiteral("%1 -> %2").arg(text, result->text());
        result->setText(QStringLiteral("mark"));
    });
    // The six-character cut keeps "12.345", and the result is 12.345 x 1 shown as 12.3450.
    f.paste(QStringLiteral("Txtillumination_M0"), QStringLiteral("12.34567"));
    QCOMPARE(seen, (QStringList{"12.345 -> 12.3450", "12.34567 -> 12.3450"}));
}

void TestInputBoxes::aWriteFromCodeWithinTheLimitRunsTheCalculatorOnce()
{
    WindowFixture f;
    QLineEdit *box = f.box(QStringLiteral("Txt_F0"));
    int changes = 0;
    connect(box, &QLineEdit::textChanged, this, [&] { ++changes; });
    // A write from code within the limit raises a single text change. The result is NULL because
    // M0 and F1 are still empty.
    box->setText(QStringLiteral("1.4"));
    QCOMPARE(changes, 1);
    QCOMPARE(f.caption(QStringLiteral("lblillumination_M1")), QStringLiteral("NULL"));
    // Writing the same text again raises no change, so the count stays 1.
    box->setText(QStringLiteral("1.4"));
    QCOMPARE(changes, 1);
}

QTEST_MAIN(TestInputBoxes)
#include "tst_inputboxes.moc"
