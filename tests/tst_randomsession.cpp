// A long session of random actions a person could take at the window: keys of
// every kind into the boxes, pastes of odd texts, focus moves by Tab and mouse,
// the equipment browser clicked through. After every action the window is
// checked against what must always hold, whatever was done before.
//
// The session is seeded. A failure prints the seed, the action number and the
// last actions; replay it with
//   VARNOLEX_SEED=<seed> VARNOLEX_ACTIONS=<action number> tst_randomsession

#include "WindowFixture.h"

#include "toolkit/ListBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QtTest>

#include <deque>
#include <random>

namespace {

// Drives a seeded Session over a WindowFixture. act() draws a number below 100 and routes it to
// one action helper, which works the window through the fixture or QTest and returns a line for
// the log. violation() then reads boxes, captions, labels and browser state and returns the first
// rule broken, or an empty text. The test slot calls act and then violation each round, keeps the
// last RememberedActions lines in a deque, and on failure reports them with state() and the replay
// settings. pasteIntoBox and violation share m_userNonNumbers, the boxes whose own pasted text
// brought "nan" or "inf".
constexpr quint32 DefaultSeed = 20250611;
constexpr int DefaultActions = 4000;
constexpr size_t RememberedActions = 12;

// Pairs a box's object name with the most characters violation() lets it hold.
struct BoxLimit {
    const char *name;
    int maxLen;
};

// In tab order.
const BoxLimit Boxes[] = {
    {"Txtillumination_M0", 6}, {"Txt_F0", 4},  {"Txt_F1", 4},    {"TxtWandL_W", 4},
    {"TxtWandL_H", 4},         {"TxtWandL_L", 4}, {"Txt_ang_f", 4}, {"Txt_ang_L", 4},
    {"Txt_L_f", 4},            {"Txt_L_W", 4},  {"Txt_L_H", 4},
};

// The only message texts violation() accepts from takeMessages; any other text fails the run.
const QStringList Warnings = {
    QStringLiteral("MAX of F value of the camera has been exceeded. Please rewrite correct num."),
    QStringLiteral("MIN of F value of the camera has been exceeded. Please rewrite correct num."),
};

// Labels that must be hidden after every action.
const QStringList HiddenLabels = {QStringLiteral("Lblfmax"), QStringLiteral("Lblfmin"),
                                  QStringLiteral("LblPic_a"), QStringLiteral("LblPic_b"),
                                  QStringLiteral("LblPic_ab")};

// Group boxes whose enabled state must equal the Lens Select tick.
const QStringList BrowserFrames = {QStringLiteral("FraCameraSlect"), QStringLiteral("FraCameraType"),
                                   QStringLiteral("FraLens")};

// The only texts violation() allows in LastSizeBox: no text, or one of the four size box names.
const QStringList SizeBoxNames = {QString(), QStringLiteral("TxtWandL_W"), QStringLiteral("TxtWandL_H"),
                                  QStringLiteral("Txt_L_W"), QStringLiteral("Txt_L_H")};

// Every value label of the three result tables.
QStringList valueLabels()
{
    QStringList names;
    // Builds "row(column)" names: six rows with column 1 only, then three angle rows with columns
    // 1 to 6, so 24 names such as "Lbl_angle_3(4)".
    for (const char *row : {"lbl_f_4", "lbl_f_3", "lbl_f_2", "lbl_L_4", "Lbl_L3", "lbl_L_2"})
        names << QStringLiteral("%1(1)").arg(QLatin1String(row));
    for (const char *row : {"Lbl_angle_4", "Lbl_angle_3", "Lbl_angle_2"})
        for (int column = 1; column <= 6; ++column)
            names << QStringLiteral("%1(%2)").arg(QLatin1String(row)).arg(column);
    return names;
}

bool mentionsNonNumber(const QString &text)
{
    // Matches anywhere and in any case, so "Infinity", "-INF" and "nan(1)" all count.
    return text.contains(QLatin1String("nan"), Qt::CaseInsensitive)
           || text.contains(QLatin1String("inf"), Qt::CaseInsensitive);
}

// A text for the log: quoted, with long runs summarised.
QString shown(const QString &text)
{
    // A 100000-character paste is logged as its first 20 characters plus "(100000 characters)".
    if (text.size() <= 40)
        return u'"' + text + u'"';
    return QStringLiteral("\"%1...\" (%2 characters)").arg(text.left(20)).arg(text.size());
}

class Session
{
public:
    // Both the fixture and its window are held by reference, so the fixture must outlive the
    // session; the seed alone fixes every random draw.
    Session(WindowFixture &fixture, quint32 seed)
        : m_fx(fixture)
        , m_window(fixture.window())
        , m_rng(seed)
        , m_valueLabels(valueLabels())
    {
    }

    // Runs one random action and returns its description.
    QString act();
    // The first broken invariant, or an empty text when all hold.
    QString violation();
    // One line per box with its text, then the chosen equipment and LastSizeBox, for the failure
    // report.
    QString state() const;

private:
    // A number in [0, n) by modulo of the generator's output; n must be above zero.
    int below(int n) { return int(m_rng() % quint32(n)); }
    // chance(25) is true for draws 0 to 24 of 100, one time in four.
    bool chance(int percent) { return below(100) < percent; }
    // The count comes from the array type, so each element has equal odds and a plain pointer
    // cannot be passed.
    template <class T, size_t N>
    const T &pickFrom(const T (&items)[N]) { return items[below(int(N))]; }

    QString randomBox() { return QString::fromLatin1(Boxes[below(int(std::size(Boxes)))].name); }
    // The focused box most of the time, so that keys build up texts.
    QString keyTarget();
    QString randomNumberText();
    QString randomPasteText();

    QString keyIntoBox();
    QString pasteIntoBox();
    QString typeNumber();
    QString fillCalculator();
    QString moveFocusByTab();
    QString clickIntoBox();
    QString keyIntoFocusedControl();
    QString toggleLensSelect();
    QString chooseType();
    QString clickListItem(toolkit::ListBox *list, bool camera);

    void ensureActive();

    WindowFixture &m_fx;
    FrmMain &m_window;
    std::mt19937 m_rng;
    const QStringList m_valueLabels;
    // Boxes into which a pasted text brought "nan" or "inf" of its own.
    QSet<QString> m_userNonNumbers;
};

QString Session::keyTarget()
{
    // Only a focused QLineEdit counts; with focus on a checkbox, a list or nowhere, a random box
    // is taken.
    auto *focused = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    if (focused && chance(75))
        return focused->objectName();
    return randomBox();
}

QString Session::keyIntoBox()
{
    const QString name = keyTarget();
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char *label;
    };
    // Editing, cursor, selection and clipboard keys, sent through press so the modifiers come with
    // the key.
    static const Key Keys[] = {
        {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
        {Qt::Key_Delete, Qt::NoModifier, "Delete"},
        {Qt::Key_Return, Qt::NoModifier, "Enter"},
        {Qt::Key_Escape, Qt::NoModifier, "Escape"},
        {Qt::Key_Left, Qt::NoModifier, "Left"},
        {Qt::Key_Right, Qt::NoModifier, "Right"},
        {Qt::Key_Home, Qt::NoModifier, "Home"},
        {Qt::Key_End, Qt::NoModifier, "End"},
        {Qt::Key_Left, Qt::ShiftModifier, "Shift+Left"},
        {Qt::Key_Right, Qt::ShiftModifier, "Shift+Right"},
        {Qt::Key_Home, Qt::ShiftModifier, "Shift+Home"},
        {Qt::Key_End, Qt::ShiftModifier, "Shift+End"},
        {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
        {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
        {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
        {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
        {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
        {Qt::Key_Backspace, Qt::ControlModifier, "Ctrl+Backspace"},
    };

    // Draws 0–39 type a digit, 40–49 a point, 50–57 a stray character, 58–61 a wide character,
    // 62–99 one of Keys.
    const int kind = below(100);
    if (kind < 40) {
        const char digit = char('0' + below(10));
        m_fx.type(name, QString(QChar(digit)));
        return QStringLiteral("type %1 in %2").arg(QChar(digit)).arg(name);
    }
    if (kind < 50) {
        m_fx.type(name, QStringLiteral("."));
        return QStringLiteral("type . in %1").arg(name);
    }
    if (kind < 58) {
        // Letters, signs and blanks a person might hit by mistake.
        static const char Others[] = "aAeEzZ-+, /*";
        // sizeof counts the literal's closing zero, hence minus one: 12 characters, draws 0 to 11.
        const QChar c = QChar(Others[below(int(sizeof Others) - 1)]);
        m_fx.type(name, QString(c));
        return QStringLiteral("type %1 in %2").arg(shown(QString(c)), name);
    }
    if (kind < 62) {
        // Double-byte characters, as an input method delivers them.
        static const char16_t Wide[] = {u'１', u'０', u'．', u'あ', u'ー'};
        // Wide is a brace list with no closing zero, so all 5 entries are drawn, unlike Others.
        const QString c = QChar(Wide[below(int(std::size(Wide)))]);
        m_fx.type(name, QString());
        // The wide character goes in as a key event carrying only text, with no key code of its
        // own.
        QTest::sendKeyEvent(QTest::Click, m_fx.box(name), Qt::Key_unknown, c, Qt::NoModifier);
        return QStringLiteral("type %1 in %2").arg(shown(c), name);
    }
    const Key &key = pickFrom(Keys);
    m_fx.press(name, key.key, key.mods);
    return QStringLiteral("press %1 in %2").arg(QLatin1String(key.label), name);
}

QString Session::randomNumberText()
{
    // Any sign, most often a size that fits a box, with an exponent up to and
    // beyond what a double holds.
    QString text = chance(25) ? QStringLiteral("-") : chance(5) ? QStringLiteral("+") : QString();
    // Four times in ten an exponent form such as "-7e-315"; exponents are 0–9 (40%), 10–99 (30%)
    // or 290–329 (30%), so 9e329 overflows a double and 1e-329 is below its smallest denormal.
    if (chance(40)) {
        text += QString::number(1 + below(9));
        text += chance(50) ? QStringLiteral("e-") : QStringLiteral("e");
        const int exponent = chance(40) ? below(10) : chance(50) ? 10 + below(90) : 290 + below(40);
        return text + QString::number(exponent);
    }
    // Otherwise a whole part below 10 or below 1000, half the time with a fraction from 0 to 99,
    // e.g. "-512.7" or "3.45".
    text += QString::number(below(chance(50) ? 10 : 1000));
    if (chance(50))
        text += u'.' + QString::number(below(100));
    return text;
}

QString Session::randomPasteText()
{
    // Edge texts: empty, lone signs and points, blanks, hex, comma decimals, full-width digits,
    // overflow and underflow, infinity and NaN spellings, an embedded line break.
    static const char *const Fixed[] = {
        "", "1e99", "9e-9", "-5", "+3", "-0", "0.0", ".", "1.2.3", " 12 ", "\t7", "1,5",
        "１２", "1e308", "1e-320", "1e999", "-1e999", "0x1F", "12abc", "inf", "-INF", "NaN",
        "nan(1)", "Infinity", "4e+1", "5E-3", "  ", "-", "+", "e5", ".e1", "1e", "000000",
        "0.0000001", "99999999", "-99999", "3\n4",
    };
    // 35% a fixed text, 35% a random number, 27% a random mix, 3% a very long text.
    const int kind = below(100);
    if (kind < 35)
        return QString::fromUtf8(pickFrom(Fixed));
    if (kind < 70)
        return randomNumberText();
    if (kind < 97) {
        // The u"" literal ends in a zero, hence minus one; the digits appear about twice each, so
        // they outweigh the other characters.
        static const char16_t Alphabet[] = u"0123456789012345678.-+eE ,１x";
        QString text;
        // Zero to 11 characters; a draw of 0 gives an empty text.
        for (int n = below(12); n > 0; --n)
            text += QChar(Alphabet[below(int(std::size(Alphabet)) - 1)]);
        return text;
    }
    // Very long texts, beyond what a box holds by far.
    const int length = 1 + below(100000);
    if (chance(50))
        return QString(length, u'9');
    QString text;
    text.reserve(length);
    // Repeats "1.5e-" and cuts to length, so the text may end mid-pattern: length 7 gives
    // "1.5e-1.".
    while (text.size() < length)
        text += QLatin1String("1.5e-");
    text.truncate(length);
    return text;
}

QString Session::pasteIntoBox()
{
    const QString name = keyTarget();
    const QString text = randomPasteText();
    m_fx.paste(name, text);
    // Recorded so violation does not fail while the box keeps a non-number the paste itself
    // brought.
    if (mentionsNonNumber(text))
        m_userNonNumbers.insert(name);
    return QStringLiteral("paste %1 into %2").arg(shown(text), name);
}

QString Session::typeNumber()
{
    // A whole value typed over the box's text, as after Tab.
    const QString name = randomBox();
    // Up to "999.9", five characters, more than the four-character boxes hold; violation then
    // checks the box kept its limit.
    QString number = QString::number(below(chance(70) ? 20 : 1000));
    if (chance(50))
        number += u'.' + QString::number(below(10));
    m_fx.tabInto(name);
    m_fx.type(name, number);
    return QStringLiteral("tab into %1 and type %2").arg(name, number);
}

QString Session::fillCalculator()
{
    // Every box of one calculator pasted over at once: extreme values meet.
    static const char *const Calculators[][3] = {
        {"Txtillumination_M0", "Txt_F0", "Txt_F1"},
        {"TxtWandL_W", "TxtWandL_H", "TxtWandL_L"},
        {"Txt_ang_f", "Txt_ang_L", nullptr},
        {"Txt_L_f", "Txt_L_W", "Txt_L_H"},
    };
    QStringList done;
    // The angle calculator has two boxes, so its third entry is nullptr and skipped.
    for (const char *boxName : pickFrom(Calculators)) {
        if (!boxName)
            continue;
        const QString name = QString::fromLatin1(boxName);
        const QString text = randomNumberText();
        m_fx.tabInto(name);
        m_fx.paste(name, text);
        done << QStringLiteral("%1 into %2").arg(shown(text), name);
    }
    return QStringLiteral("tab and paste ") + done.join(QLatin1String(", "));
}

QString Session::moveFocusByTab()
{
    QWidget *from = QApplication::focusWidget();
    // With no focus widget the key goes to the window itself.
    if (!from)
        from = &m_window;
    const bool back = chance(25);
    QTest::keyClick(from, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
    // Read after the key, so the log shows where focus actually landed, or "nothing".
    QWidget *to = QApplication::focusWidget();
    return QStringLiteral("%1 from %2 to %3")
        .arg(back ? QLatin1String("Shift+Tab") : QLatin1String("Tab"), from->objectName(),
             to ? to->objectName() : QStringLiteral("nothing"));
}

QString Session::clickIntoBox()
{
    const QString name = randomBox();
    QLineEdit *box = m_fx.box(name);
    // x runs from 1 to width minus 2, inside the border: a 100-pixel box gives 1 to 98. The box
    // must be at least 3 pixels wide.
    const int x = 1 + below(box->width() - 2);
    if (chance(15)) {
        QTest::mouseDClick(box, Qt::LeftButton, {}, QPoint(x, box->height() / 2));
        return QStringLiteral("double-click into %1 at x %2").arg(name).arg(x);
    }
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(x, box->height() / 2));
    return QStringLiteral("click into %1 at x %2").arg(name).arg(x);
}

QString Session::keyIntoFocusedControl()
{
    QWidget *focused = QApplication::focusWidget();
    // With a box focused, or nothing, the draw falls back to keyIntoBox, so it still acts.
    if (!focused || qobject_cast<QLineEdit *>(focused))
        return keyIntoBox();
    struct Key {
        Qt::Key key;
        const char *label;
    };
    // Keys for checkboxes, radio buttons and lists, sent without modifiers.
    static const Key Keys[] = {{Qt::Key_Space, "Space"}, {Qt::Key_Up, "Up"},     {Qt::Key_Down, "Down"},
                               {Qt::Key_Left, "Left"},   {Qt::Key_Right, "Right"}, {Qt::Key_Home, "Home"},
                               {Qt::Key_End, "End"},     {Qt::Key_PageDown, "PageDown"}};
    const Key &key = pickFrom(Keys);
    const QString name = focused->objectName();
    QTest::keyClick(focused, key.key);
    return QStringLiteral("press %1 on %2").arg(QLatin1String(key.label), name);
}

QString Session::toggleLensSelect()
{
    m_fx.tickLensSelect();
    // Read after the tick, so the description tells the new state.
    return m_window.ChkCameraSelect->isChecked() ? QStringLiteral("tick Lens Select")
                                                 : QStringLiteral("untick Lens Select");
}

QString Session::chooseType()
{
    const int index = below(3);
    // A greyed type button makes the draw toggle Lens Select instead.
    if (!m_window.OptCameraType.button(index)->isEnabled())
        return toggleLensSelect();
    m_fx.chooseType(index);
    return QStringLiteral("choose OptCameraType(%1)").arg(index);
}

QString Session::clickListItem(toolkit::ListBox *list, bool camera)
{
    const QStringList names = m_fx.items(list->objectName());
    // A greyed or empty list falls back to chooseType, which can fall back in turn to
    // toggleLensSelect, so each draw acts.
    if (!list->isEnabled() || names.isEmpty())
        return chooseType();
    const QString model = names.at(below(int(names.size())));
    if (camera)
        m_fx.clickCamera(model);
    else
        m_fx.clickLens(model);
    return QStringLiteral("click %1 in %2").arg(model, list->objectName());
}

void Session::ensureActive()
{
    // A closed message box hands the activation back; make sure it did.
    if (QApplication::activeWindow() != &m_window) {
        m_window.activateWindow();
        // QVERIFY returns from ensureActive only; the test slot checks currentTestFailed after act
        // to stop the run.
        QVERIFY(QTest::qWaitForWindowActive(&m_window));
    }
}

QString Session::act()
{
    ensureActive();
    // Draw shares: keys 40%, paste 10%, typed number 7%, whole calculator 3%, Tab 8%, click 6%,
    // key on a control 4%, Lens Select 4%, type 4%, camera list 7%, lens list 7%.
    const int kind = below(100);
    if (kind < 40)
        return keyIntoBox();
    if (kind < 50)
        return pasteIntoBox();
    if (kind < 57)
        return typeNumber();
    if (kind < 60)
        return fillCalculator();
    if (kind < 68)
        return moveFocusByTab();
    if (kind < 74)
        return clickIntoBox();
    if (kind < 78)
        return keyIntoFocusedControl();
    if (kind < 82)
        return toggleLensSelect();
    if (kind < 86)
        return chooseType();
    if (kind < 93)
        return clickListItem(m_window.LstCamera, true);
    return clickListItem(m_window.LstLens, false);
}

QString Session::violation()
{
    // Messages are taken, so each is checked once; either warning text passes.
    for (const QString &message : m_fx.takeMessages()) {
        if (!Warnings.contains(message))
            return QStringLiteral("unexpected message %1").arg(shown(message));
    }

    for (const BoxLimit &limit : Boxes) {
        const QString name = QString::fromLatin1(limit.name);
        const QString text = m_fx.text(name);
        if (text.size() > limit.maxLen)
            return QStringLiteral("%1 holds %2, more than %3 characters").arg(name, shown(text)).arg(limit.maxLen);
        // A box with no non-number leaves m_userNonNumbers, so a later "nan" or "inf" there that
        // no paste brought fails.
        if (!mentionsNonNumber(text))
            m_userNonNumbers.remove(name);
        else if (!m_userNonNumbers.contains(name))
            return QStringLiteral("%1 holds %2").arg(name, shown(text));
    }

    // A value caption is "0" or has exactly one decimal, like "12.5"; "-0.0" matches the pattern
    // and is failed on its own.
    static const QRegularExpression Value(QStringLiteral("^-?\\d+\\.\\d$"));
    for (const QString &name : m_valueLabels) {
        const QString caption = m_fx.caption(name);
        if (caption != QLatin1String("0") && !Value.match(caption).hasMatch())
            return QStringLiteral("%1 shows %2").arg(name, shown(caption));
        if (caption == QLatin1String("-0.0"))
            return QStringLiteral("%1 shows a signed zero").arg(name);
    }

    // Besides empty or "NULL", M1 must have exactly four decimals, like "0.1250".
    static const QRegularExpression Illumination(QStringLiteral("^-?\\d+\\.\\d{4}$"));
    const QString m1 = m_fx.caption(QStringLiteral("lblillumination_M1"));
    if (!m1.isEmpty() && m1 != QLatin1String("NULL") && !Illumination.match(m1).hasMatch())
        return QStringLiteral("lblillumination_M1 shows %1").arg(shown(m1));
    if (m1 == QLatin1String("-0.0000"))
        return QStringLiteral("lblillumination_M1 shows a signed zero");
    // The converter runs on every change of its boxes: a box that is empty
    // shows "NULL", and a box that was ever filled leaves a caption.
    const QStringList converterTexts = {m_fx.text(QStringLiteral("Txtillumination_M0")),
                                        m_fx.text(QStringLiteral("Txt_F0")), m_fx.text(QStringLiteral("Txt_F1"))};
    // Texts "5", "" and "2" set both flags, so M1 must then be exactly "NULL"; all three filled
    // require a non-empty caption.
    const bool anyEmpty = converterTexts.contains(QString());
    const bool anyFilled = converterTexts.join(QString()).size() > 0;
    if ((anyEmpty && !m1.isEmpty() && m1 != QLatin1String("NULL")) || (anyFilled && m1.isEmpty()))
        return QStringLiteral("lblillumination_M1 shows %1 for %2").arg(shown(m1), converterTexts.join(u'|'));

    // Every QLabel of the window, including those outside the result tables.
    for (const QLabel *label : m_window.findChildren<QLabel *>()) {
        if (mentionsNonNumber(label->text()))
            return QStringLiteral("%1 shows %2").arg(label->objectName(), shown(label->text()));
    }

    for (const QString &name : HiddenLabels) {
        // isVisible is also false when a parent is hidden, so a label counts as shown only when it
        // actually is.
        if (m_fx.label(name)->isVisible())
            return QStringLiteral("%1 is shown").arg(name);
    }

    const bool ticked = m_window.ChkCameraSelect->isChecked();
    // Ticked means each browser frame is enabled; unticked means each is greyed.
    for (const QString &name : BrowserFrames) {
        if (m_window.findChild<QGroupBox *>(name)->isEnabled() != ticked)
            return QStringLiteral("%1 is %2 while Lens Select is %3")
                .arg(name, ticked ? QLatin1String("greyed") : QLatin1String("enabled"),
                     ticked ? QLatin1String("ticked") : QLatin1String("unticked"));
    }

    // Switched off, the browser is as at start-up: nothing chosen, both lists
    // empty, no type chosen, every result row usable.
    if (!ticked) {
        if (!m_window.SelCcd.isEmpty() || !m_window.SelFmin.isEmpty() || !m_window.SelFmax.isEmpty())
            return QStringLiteral("equipment still chosen while Lens Select is unticked");
        if (m_window.LstCamera->count() > 0 || m_window.LstLens->count() > 0)
            return QStringLiteral("a list still filled while Lens Select is unticked");
        for (int index = 0; index < 3; ++index)
            if (m_window.OptCameraType.button(index)->isChecked())
                return QStringLiteral("OptCameraType(%1) still chosen while Lens Select is unticked").arg(index);
        for (const QString &name : m_valueLabels)
            if (!m_fx.label(name)->isEnabled())
                return QStringLiteral("%1 greyed while Lens Select is unticked").arg(name);
    }

    // Any text outside SizeBoxNames fails, including a box name of another calculator.
    if (!SizeBoxNames.contains(m_window.LastSizeBox))
        return QStringLiteral("LastSizeBox holds %1").arg(shown(m_window.LastSizeBox));
    return {};
}

QString Session::state() const
{
    QStringList parts;
    // Read-only, so calling it in a report leaves the next check unaffected.
    for (const BoxLimit &limit : Boxes) {
        const QString name = QString::fromLatin1(limit.name);
        parts << QStringLiteral("%1=%2").arg(name, shown(m_fx.text(name)));
    }
    parts << QStringLiteral("SelCcd=%1 SelFmin=%2 SelFmax=%3 LastSizeBox=%4")
                 .arg(shown(m_window.SelCcd), shown(m_window.SelFmin), shown(m_window.SelFmax),
                      shown(m_window.LastSizeBox));
    return parts.join(QLatin1String("\n  "));
}

quint32 seedFromEnvironment()
{
    bool ok = false;
    // An unset or non-numeric variable gives DefaultSeed; "0" parses and is used as a seed.
    const quint32 seed = qEnvironmentVariable("VARNOLEX_SEED").toUInt(&ok);
    return ok ? seed : DefaultSeed;
}

int actionsFromEnvironment()
{
    bool ok = false;
    const int actions = qEnvironmentVariableIntValue("VARNOLEX_ACTIONS", &ok);
    // Zero, negative or unset gives DefaultActions, so a replay count must be at least 1.
    return ok && actions > 0 ? actions : DefaultActions;
}

// Filled by initTestCase; dropPlatformNotes forwards every other message to it.
QtMessageHandler previousHandler = nullptr;

// The offscreen platform notes this for every message box it shows; thousands
// of such lines would hide a failure's report.
void dropPlatformNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Only this exact whole text is dropped; every other message is passed on.
    if (message == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    previousHandler(type, context, message);
}

} // namespace

// QtTest runs initTestCase first, then the test slot, then cleanupTestCase.
class RandomSession : public QObject
{
    Q_OBJECT

private slots:
    // The filter stays installed for the whole test case and the saved handler is put back
    // afterwards.
    void initTestCase() { previousHandler = qInstallMessageHandler(dropPlatformNotes); }
    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }
    void everyActionLeavesTheWindowSound();
};

void RandomSession::everyActionLeavesTheWindowSound()
{
    const quint32 seed = seedFromEnvironment();
    const int actions = actionsFromEnvironment();
    qInfo("seed %u, %d actions", seed, actions);

    // A fresh fixture per run, so the session starts from the window's start-up state.
    WindowFixture fx;
    Session session(fx, seed);
    std::deque<QString> recent;

    for (int number = 1; number <= actions; ++number) {
        const QString done = session.act();
        // act can fail through QVERIFY in ensureActive; returning stops further actions on an
        // inactive window.
        if (QTest::currentTestFailed())
            return;
        recent.push_back(QStringLiteral("#%1 %2").arg(number).arg(done));
        // Capped at RememberedActions entries, the oldest dropped first.
        if (recent.size() > RememberedActions)
            recent.pop_front();

        // Checked after every action, so the report names the first action that broke a rule.
        const QString broken = session.violation();
        if (broken.isEmpty())
            continue;
        QStringList report;
        report << QStringLiteral("after action %1 of seed %2: %3").arg(number).arg(seed).arg(broken);
        report << QStringLiteral("last actions:");
        for (const QString &line : recent)
            report << QStringLiteral("  ") + line;
        report << QStringLiteral("state:\n  ") + session.state();
        // The same seed gives the same draws, so a replay stopping at this number ends right at
        // the failing action.
        report << QStringLiteral("replay with VARNOLEX_SEED=%1 VARNOLEX_ACTIONS=%2").arg(seed).arg(number);
        QFAIL(qPrintable(report.join(u'\n')));
    }
}

// QTEST_MAIN builds the application and runs the slots; the moc include is needed because the
// Q_OBJECT class lives in this file.
QTEST_MAIN(RandomSession)
#include "tst_randomsession.moc"
