/*
 * Builds one shown FrmMain per test and drives it through real mouse and key events. The
 * constructor starts a 5 ms timer whose handler closes the active message box and records its text
 * and look; the destructor fails the running test if any recorded text was never taken. Lookups
 * find controls by object name and end the run on a miss. The input helpers click into a box only
 * when it lacks the focus, so a caret or a Tab selection already in place is kept.
 */
#include "WindowFixture.h"

#include "toolkit/ListBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

WindowFixture::WindowFixture()
    : m_window(std::make_unique<FrmMain>())
    , m_watch(std::make_unique<QTimer>())
{
    // Message boxes run their own event loop; this timer runs inside it.
    m_watch->setInterval(5);
    // A timer also fires inside the nested event loop that a modal box runs, so the box is closed
    // while the code that showed it is still waiting on it.
    QObject::connect(m_watch.get(), &QTimer::timeout, [this] { closeMessageBoxes(); });
    m_watch->start();

    m_window->show();
    m_window->activateWindow();
    // A window that never becomes active only gives a warning here, and the test goes on.
    if (!QTest::qWaitForWindowActive(m_window.get()))
        qWarning("window did not become active");
}

WindowFixture::~WindowFixture()
{
    // The fixture is a local of a test function, so this failure is reported against the test that
    // caused the box.
    if (!m_messages.isEmpty())
        QTest::qFail(qPrintable(QStringLiteral("unexpected message box: ") + m_messages.join(u'|')),
                     __FILE__, __LINE__);
}

void WindowFixture::closeMessageBoxes()
{
    // Only a QMessageBox that is the active modal widget is handled; any other modal widget stays
    // open.
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box)
        return;
    m_messages << box->text();
    m_lastLook = {box->windowTitle(), box->icon(), box->standardButtons(), int(box->buttons().size())};
    // A box with an OK button is closed by clicking it, so the same handlers run as for a person;
    // a box without one is rejected instead.
    box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->reject();
}

QLineEdit *WindowFixture::box(const QString &name) const
{
    // Ending the run at once names the control, where a null pointer would only crash later with
    // no name.
    auto *found = m_window->findChild<QLineEdit *>(name);
    if (!found)
        qFatal("no box %s", qPrintable(name));
    return found;
}

QLabel *WindowFixture::label(const QString &name) const
{
    auto *found = m_window->findChild<QLabel *>(name);
    if (!found)
        qFatal("no label %s", qPrintable(name));
    return found;
}

QString WindowFixture::caption(const QString &name) const { return label(name)->text(); }

QString WindowFixture::text(const QString &boxName) const { return box(boxName)->text(); }

void WindowFixture::clickAtEnd(QLineEdit *target)
{
    // A box scrolls its text into place only when it is drawn; draw it first, so
    // that a click after a write from code lands where a person would see the end.
    target->repaint();
    // Three pixels inside the right edge and halfway down lies past the last character, so the
    // caret goes to the end of the text.
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(target->width() - 3, target->height() / 2));
}

void WindowFixture::type(const QString &boxName, const QString &keys)
{
    QLineEdit *target = box(boxName);
    // A click into a box that already has the focus would move the caret and drop a selection made
    // by tabInto.
    if (!target->hasFocus())
        clickAtEnd(target);
    QTest::keyClicks(target, keys);
}

void WindowFixture::tabInto(const QString &boxName)
{
    QLineEdit *target = box(boxName);
    // Tab is sent from whatever widget has the focus; the limit of 40 steps stops a box outside
    // the tab chain from looping forever.
    for (int steps = 0; steps < 40 && !target->hasFocus(); ++steps)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    if (!target->hasFocus())
        qFatal("Tab never reached %s", qPrintable(boxName));
}

void WindowFixture::press(const QString &boxName, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QLineEdit *target = box(boxName);
    if (!target->hasFocus())
        clickAtEnd(target);
    QTest::keyClick(target, key, modifiers);
}

void WindowFixture::paste(const QString &boxName, const QString &text)
{
    // The clipboard is filled before the box is focused, so the paste reads this text.
    QApplication::clipboard()->setText(text);
    QLineEdit *target = box(boxName);
    if (!target->hasFocus())
        clickAtEnd(target);
    target->paste();
}

void WindowFixture::tickLensSelect()
{
    auto *check = m_window->findChild<QCheckBox *>(QStringLiteral("ChkCameraSelect"));
    // Eight pixels in from the left edge lands on the check indicator.
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
}

void WindowFixture::chooseType(int index)
{
    auto *option = m_window->findChild<QRadioButton *>(QStringLiteral("OptCameraType(%1)").arg(index));
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
}

void WindowFixture::clickCamera(const QString &model) { clickItem(QStringLiteral("LstCamera"), model); }

void WindowFixture::clickLens(const QString &model) { clickItem(QStringLiteral("LstLens"), model); }

void WindowFixture::clickItem(const QString &listName, const QString &text)
{
    auto *list = m_window->findChild<toolkit::ListBox *>(listName);
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    if (found.isEmpty())
        qFatal("no item %s in %s", qPrintable(text), qPrintable(listName));
    // Scrolling comes first, so the item's rectangle lies inside the viewport; a click outside it
    // would hit no item.
    list->scrollToItem(found.first());
    const QRect rect = list->visualItemRect(found.first());
    // Item views take their mouse events on the viewport, so the click goes there and not to the
    // list widget itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

QStringList WindowFixture::items(const QString &listName) const
{
    auto *list = m_window->findChild<toolkit::ListBox *>(listName);
    QStringList result;
    for (int row = 0; row < list->count(); ++row)
        result << list->item(row)->text();
    return result;
}

QStringList WindowFixture::takeMessages()
{
    QStringList taken;
    // Swapping empties the record, so the destructor's check sees only the boxes shown after the
    // last call.
    taken.swap(m_messages);
    return taken;
}
