#include "toolkit/TextBox.h"

#include "toolkit/KeyCode.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace toolkit {

namespace {

bool typesText(const QKeyEvent &event)
{
    const QString text = event.text();
    return !text.isEmpty() && text.at(0).unicode() >= 32 && text.at(0).unicode() != 127;
}

} // namespace

TextBox::TextBox(QWidget *parent)
    : QLineEdit(parent)
{
    // Text composed by an input method arrives as one commit, not as key
    // strokes, and would pass by the key-typed handling: keys come in plain.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    connect(this, &QLineEdit::textChanged, this, &TextBox::noteText);
}

void TextBox::noteText(const QString &text)
{
    // Set before the event is raised: a write from its handling nests a
    // change of its own, which must compare with the text written.
    if (text == m_text)
        return;
    m_text = text;
    emit changed();
}

QVariant TextBox::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // The line edit answers this query itself, whatever the attribute says.
    if (query == Qt::ImEnabled)
        return false;
    return QLineEdit::inputMethodQuery(query);
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    // An event that carries more than its one character (several characters,
    // or control characters beside it) is taken apart, so that the line edit
    // never inserts its text whole, past the key-typed handling.
    const QStringList characters = typedCharacters(*event);
    if (!characters.isEmpty() && (characters.size() > 1 || characters.front() != event->text())) {
        for (const QString &character : characters)
            typeCharacter(character, *characterCode(character));
        event->accept();
        return;
    }

    const std::optional<qint16> code = characterCode(*event);
    if (!code) {
        // A key that types no character must not type one here either (the
        // line edit would insert the text of an Alt chord); editing and
        // moving keys keep their own handling.
        if (typesText(*event))
            event->accept();
        else
            QLineEdit::keyPressEvent(event);
        return;
    }

    qint16 keyAscii = *code;
    emit keyTyped(keyAscii);

    if (keyAscii == *code && keyAscii != KeyCodes::Backspace) {
        // Untouched: the edit control's own handling of the key.
        QLineEdit::keyPressEvent(event);
    } else {
        actAs(keyAscii);
    }
    event->accept();
}

void TextBox::typeCharacter(const QString &character, qint16 code)
{
    qint16 keyAscii = code;
    emit keyTyped(keyAscii);
    if (keyAscii == code)
        insert(character); // untouched: the whole character, a pair too
    else
        actAs(keyAscii);
}

void TextBox::actAs(qint16 keyAscii)
{
    if (keyAscii == KeyCodes::Backspace)
        backspace();
    else if (keyAscii >= 32 && keyAscii != 127)
        insert(QString(QChar(char16_t(keyAscii))));
}

void TextBox::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    const bool returning = event->reason() == Qt::ActiveWindowFocusReason
                           || event->reason() == Qt::PopupFocusReason;
    if (returning && m_holdsFocus)
        return;
    m_holdsFocus = true;
    emit gotFocus();
}

void TextBox::focusOutEvent(QFocusEvent *event)
{
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        m_holdsFocus = false;
    QLineEdit::focusOutEvent(event);
}

} // namespace toolkit
