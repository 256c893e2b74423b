#pragma once
// Single-line text box with the events the window's code relies on:
//  - textChanged: after every change of the text, also a write from code,
//    at once and nested; a write that leaves the text as it was raises nothing
//    (QLineEdit's own rule).
//  - keyTyped(code): before a key stroke's character takes effect, with the
//    character code by reference; the key then acts as the code is left:
//    0 drops it, 8 is a Backspace, another printable code is inserted in
//    place of the selection. Keys without a character code raise nothing.
//    Input methods are off: every character arrives as a key stroke.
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
    void keyTyped(qint16 &keyAscii);
    void gotFocus();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool m_holdsFocus = false;
};

} // namespace toolkit
