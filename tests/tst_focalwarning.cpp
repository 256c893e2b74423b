// The warning raised while a focal length typed into either focal-length box
// leaves the chosen equipment's range. It only informs: every key still acts
// as the box's key filter says.

#include "WindowFixture.h"

#include <QLineEdit>
#include <QtTest>

namespace {

// Exact warning texts, compared with everything the fixture collected while typing.
const QString Above = QStringLiteral("MAX of F value of the camera has been exceeded. Please rewrite correct num.");
const QString Below = QStringLiteral("MIN of F value of the camera has been exceeded. Please rewrite correct num.");

// Every range case runs once for each of these two boxes.
const QStringList FocalLengthBoxes{"Txt_ang_f", "Txt_L_f"};

// "" for nothing chosen, a camera, or "camera/lens".
void choose(WindowFixture &fx, const QString &equipment)
{
    // An empty string chooses nothing: the lens selection stays unticked and no range applies.
    if (equipment.isEmpty())
        return;
    // The first part is the camera. A second part after '/' is the lens, clicked after the camera.
    const QStringList parts = equipment.split(u'/');
    fx.tickLensSelect();
    // The type index is 1 only for the camera without a tele end, and 0 for every other camera.
    fx.chooseType(parts[0] == QLatin1String("KT-M30") ? 1 : 0);
    fx.clickCamera(parts[0]);
    if (parts.size() > 1)
        fx.clickLens(parts[1]);
}

} // namespace

class FocalWarningTest : public QObject
{
    Q_OBJECT

private slots:
    void keysAreCheckedAgainstTheChosenRange_data();
    void keysAreCheckedAgainstTheChosenRange();
    void aKeyReplacingTheWholeTextIsCheckedAsIfAppended();
    void theWarningIsAPlainMessageBoxTitledWithTheProgram();
    void noOtherBoxWarns_data();
    void noOtherBoxWarns();
};

void FocalWarningTest::keysAreCheckedAgainstTheChosenRange_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("equipment");
    QTest::addColumn<QString>("start"); // written from code, so never checked
    QTest::addColumn<QString>("keys");  // \b is Backspace
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("result");

    // One scenario of the range check. messages lists the warnings expected, in order; result is
    // the box text after all keys.
    struct Case {
        const char *name;
        const char *equipment;
        const char *start;
        const char *keys;
        QStringList messages;
        const char *result;
    };
    // KT-M01 ranges from 3.8 to 83.4; KT-GF01 is fixed at 9.0; KT-M30 has no
    // tele end ("-").
    const QList<Case> cases{
        {"nothing chosen, nothing is out of range", "", "", "100\b\b.5", {}, "1.5"},
        {"a camera without tele end never warns", "KT-M30", "2.5", "\b\b\b100", {}, "100"},
        {"the first character into an empty box is not checked", "KT-M01", "", "1", {}, "1"},
        {"8 then 5 goes above", "KT-M01", "8", "5", {Above}, "85"},
        {"1 then 2 stays inside", "KT-M01", "1", "2", {}, "12"},
        {"2 then a point is below", "KT-M01", "2", ".", {Below}, "2."},
        {"Backspace on 100 is checked with 100", "KT-M01", "100", "\b", {Above}, "10"},
        {"a swallowed second point is checked with the text as it stands", "KT-M01", "2.", ".", {Below}, "2."},
        {"a key swallowed at the length limit is checked too", "KT-M01", "85.5", "1", {Above}, "85.5"},
        {"the upper bound itself is inside", "KT-M01", "83.", "4", {}, "83.4"},
        {"the lower bound itself is inside", "KT-M01", "3.", "8", {}, "3.8"},
        {"a tenth above the upper bound is above", "KT-M01", "", "83.5", {Above}, "83.5"},
        {"a fixed focal length: above", "KT-M02/KT-GF01", "9.", "1", {Above}, "9.1"},
        {"a fixed focal length: below", "KT-M02/KT-GF01", "8", ".", {Below}, "8."},
        {"a fixed focal length: on it", "KT-M02/KT-GF01", "9.0", "\b\b", {}, "9"},
    };
    // Each case is added once per focal-length box, with the box name as a prefix so row names
    // stay unique.
    for (const QString &box : FocalLengthBoxes)
        for (const Case &c : cases)
            QTest::addRow("%s: %s", qPrintable(box), c.name)
                << box << QString::fromLatin1(c.equipment) << QString::fromLatin1(c.start)
                << QString::fromLatin1(c.keys) << c.messages << QString::fromLatin1(c.result);
}

void FocalWarningTest::keysAreCheckedAgainstTheChosenRange()
{
    QFETCH(QString, box);
    QFETCH(QString, equipment);
    QFETCH(QString, start);
    QFETCH(QString, keys);
    QFETCH(QStringList, messages);
    QFETCH(QString, result);
    WindowFixture fx;
    choose(fx, equipment);
    // The start text goes in before any key. So only the typed keys are checked: in "8 then 5" the
    // check sees 85, above 83.4.
    fx.box(box)->setText(start);

    // The check uses the text the key would give, or the text as it stands when the key is
    // swallowed. A key dropped at the four-character limit of "85.5" still warns.
    fx.type(box, keys);

    // An in-range case expects an empty list; any extra or missing warning fails the row.
    QCOMPARE(fx.takeMessages(), messages);
    QCOMPARE(fx.text(box), result);
}

void FocalWarningTest::aKeyReplacingTheWholeTextIsCheckedAsIfAppended()
{
    for (const QString &box : FocalLengthBoxes) {
        WindowFixture fx;
        choose(fx, QStringLiteral("KT-M01"));
        fx.box(box)->setText(QStringLiteral("50"));

        // Tab selects the whole "50", so the typed 1 replaces it.
        fx.tabInto(box);
        fx.type(box, QStringLiteral("1"));

        // 50 followed by 1 is 501, although the box now holds 1.
        QCOMPARE(fx.takeMessages(), QStringList{Above});
        QCOMPARE(fx.text(box), QStringLiteral("1"));
    }
}

void FocalWarningTest::theWarningIsAPlainMessageBoxTitledWithTheProgram()
{
    WindowFixture fx;
    choose(fx, QStringLiteral("KT-M01"));
    // The text is written from code, so the Backspace that follows is the only key checked; it is
    // checked with 100.
    fx.box(QStringLiteral("Txt_ang_f"))->setText(QStringLiteral("100"));
    fx.type(QStringLiteral("Txt_ang_f"), QStringLiteral("\b"));
    QCOMPARE(fx.takeMessages(), QStringList{Above});

    // Describes the last message box shown: its title, icon and buttons.
    const WindowFixture::MessageLook look = fx.lastMessageLook();
    QCOMPARE(look.title, QStringLiteral("Varnolex"));
    QCOMPARE(look.icon, QMessageBox::NoIcon);
    QCOMPARE(look.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(look.buttonCount, 1);
}

void FocalWarningTest::noOtherBoxWarns_data()
{
    QTest::addColumn<QString>("box");
    // The other nine input boxes get the same keys and the same equipment, yet none of them warns.
    for (const char *name : {"Txtillumination_M0", "Txt_F0", "Txt_F1", "TxtWandL_W", "TxtWandL_H", "TxtWandL_L",
                             "Txt_ang_L", "Txt_L_W", "Txt_L_H"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void FocalWarningTest::noOtherBoxWarns()
{
    QFETCH(QString, box);
    WindowFixture fx;
    choose(fx, QStringLiteral("KT-M01"));
    // Each box starts empty, so the first key is never the one that would warn.
    fx.box(box)->setText(QString());

    // In a focal-length box every key after the first would warn: 2 and 2.5
    // lie below 3.8, 100 above 83.4.
    fx.type(box, QStringLiteral("2.5\b\b\b100"));

    QCOMPARE(fx.takeMessages(), QStringList());
    // The keys still act as the filter says: 2.5 is erased by three Backspaces and 100 is typed.
    QCOMPARE(fx.text(box), QStringLiteral("100"));
}

QTEST_MAIN(FocalWarningTest)
#include "tst_focalwarning.moc"
