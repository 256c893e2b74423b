#pragma once
// A shown FrmMain on the offscreen platform, driven as a person would: keys
// typed into the focused box, items and buttons clicked, captions read back.
// Any message box that appears is closed with OK and recorded; a test that
// does not take the messages it caused fails.

#include "window/FrmMain.h"

#include <QMessageBox>
#include <QStringList>

#include <memory>

class QLabel;
class QLineEdit;
class QTimer;

class WindowFixture
{
public:
    WindowFixture();
    ~WindowFixture();

    FrmMain &window() { return *m_window; }

    QLineEdit *box(const QString &name) const;
    QLabel *label(const QString &name) const;
    QString caption(const QString &name) const;
    QString text(const QString &boxName) const;

    // Puts the caret at the end of the box by clicking into it (unless it has
    // the focus already), then types the characters one key at a time.
    void type(const QString &boxName, const QString &keys);
    // Moves the focus into the box with Tab, which selects its whole text.
    void tabInto(const QString &boxName);
    void press(const QString &boxName, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Pastes through the box's own editing command, as its context menu does.
    void paste(const QString &boxName, const QString &text);

    void tickLensSelect();
    void chooseType(int index);
    void clickCamera(const QString &model);
    void clickLens(const QString &model);
    QStringList items(const QString &listName) const;

    // Message boxes shown since the last call, oldest first.
    QStringList takeMessages();

    // How the last message box looked when it was closed.
    struct MessageLook {
        QString title;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        int buttonCount = 0;
    };
    MessageLook lastMessageLook() const { return m_lastLook; }

private:
    void clickItem(const QString &listName, const QString &text);
    void clickAtEnd(QLineEdit *target);
    void closeMessageBoxes();

    std::unique_ptr<FrmMain> m_window;
    std::unique_ptr<QTimer> m_watch;
    QStringList m_messages;
    MessageLook m_lastLook;
};
