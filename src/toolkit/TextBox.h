#pragma once
// Single-line text box with the events the window's code relies on:
//  - changed: after every change of the text, also a write from code, at once
//    and nested; an edit or a write that leaves the text as it was raises
//    nothing. (The line edit's own textChanged also fires when a selection is
//    replaced by the same text: the window listens to changed.)
//  - keyTyped(code): before a key stroke's character takes effect, with the
//    character code by reference; the key then acts as the code is left:
//    0 drops it, 8 is a Backspace, another printable code is inserted in
//    place of the selection. Keys without a character code raise nothing. A
//    key event that carries several characters is that many key strokes, one
//    after the other, each followed by its change. Input methods are off:
//    every character arrives as a key stroke.
//  - gotFocus: whenever the box receives the keyboard focus by Tab, mouse or
//    code; not when the focus merely comes back to it after another window
//    (a message box, a context menu) was in front.

#include <QLineEdit>

namespace toolkit {

class TextBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent = nullptr);

    using QLineEdit::inputMethodQuery;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

signals:
    void changed();
    void keyTyped(qint16 &keyAscii);
    void gotFocus();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void noteText(const QString &text);
    // One key stroke of a character from a key event that carried several.
    void typeCharacter(const QString &character, qint16 code);
    // What a key stroke does with a code the key-typed handling changed: 8 is
    // a Backspace, a printable code replaces the selection, others do nothing.
    void actAs(qint16 keyAscii);

    QString m_text; // as the last change event saw it
    bool m_holdsFocus = false;
};

} // namespace toolkit
