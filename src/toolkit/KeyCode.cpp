#include "toolkit/KeyCode.h"

#include <QKeyEvent>

namespace toolkit {

std::optional<qint16> characterCode(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers mods = event.modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    const bool ctrl = mods & Qt::ControlModifier;
    // Ctrl+Alt is AltGr on Windows keyboards: it types characters.
    const bool altChord = (mods & (Qt::AltModifier | Qt::MetaModifier)) && !ctrl;
    const int key = event.key();

    if (altChord)
        return std::nullopt;

    switch (key) {
    case Qt::Key_Backspace: return ctrl ? qint16(127) : KeyCodes::Backspace;
    case Qt::Key_Return:
    case Qt::Key_Enter: return KeyCodes::Enter;
    case Qt::Key_Escape: return KeyCodes::Escape;
    default: break;
    }

    if (ctrl && !(mods & Qt::AltModifier)) {
        // Taken from the key, not the text: some platforms send "v" for Ctrl+V.
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return qint16(key - Qt::Key_A + 1);
        return std::nullopt;
    }

    const QString text = event.text();
    if (text.isEmpty())
        return std::nullopt;
    const char16_t unit = text.at(0).unicode();
    if (unit < 32 || unit == 127)
        return std::nullopt;
    // A 16-bit signed code, as the key-typed handling receives it: characters
    // beyond 0x7FFF arrive negative, as double-byte characters do there.
    return qint16(unit);
}

} // namespace toolkit
