#include "toolkit/KeyCode.h"

#include <QKeyEvent>

namespace toolkit {

namespace {

// Ctrl+Alt is AltGr on Windows keyboards: it types characters.
bool isAltChord(Qt::KeyboardModifiers mods)
{
    return (mods & (Qt::AltModifier | Qt::MetaModifier)) && !(mods & Qt::ControlModifier);
}

bool isCtrlChord(Qt::KeyboardModifiers mods)
{
    return (mods & Qt::ControlModifier) && !(mods & Qt::AltModifier);
}

Qt::KeyboardModifiers chordModifiers(const QKeyEvent &event)
{
    return event.modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
}

// The code of a key that has one of its own, whatever text it carries.
std::optional<qint16> ownCode(int key, Qt::KeyboardModifiers mods)
{
    switch (key) {
    case Qt::Key_Backspace: return mods & Qt::ControlModifier ? qint16(127) : KeyCodes::Backspace;
    case Qt::Key_Return:
    case Qt::Key_Enter: return KeyCodes::Enter;
    case Qt::Key_Escape: return KeyCodes::Escape;
    default: return std::nullopt;
    }
}

// Whether the key's code is read from the text it types rather than from the
// key itself (Backspace, Enter, Escape, Ctrl with a letter).
bool codeComesFromText(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers mods = chordModifiers(event);
    return !isAltChord(mods) && !ownCode(event.key(), mods) && !isCtrlChord(mods);
}

} // namespace

std::optional<qint16> characterCode(QStringView character)
{
    if (character.isEmpty())
        return std::nullopt;
    const char16_t unit = character.at(0).unicode();
    if (unit < 32 || unit == 127)
        return std::nullopt;
    // A 16-bit signed code, as the key-typed handling receives it: characters
    // beyond 0x7FFF arrive negative, as double-byte characters do there.
    return qint16(unit);
}

std::optional<qint16> characterCode(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers mods = chordModifiers(event);
    const int key = event.key();
    if (isAltChord(mods))
        return std::nullopt;
    if (const std::optional<qint16> code = ownCode(key, mods))
        return code;
    if (isCtrlChord(mods)) {
        // Taken from the key, not the text: some platforms send "v" for Ctrl+V.
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return qint16(key - Qt::Key_A + 1);
        return std::nullopt;
    }
    return characterCode(QStringView(event.text()));
}

QStringList typedCharacters(const QKeyEvent &event)
{
    if (!codeComesFromText(event))
        return {};
    const QString text = event.text();
    QStringList characters;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype width = text.at(i).isHighSurrogate() && i + 1 < text.size()
                                        && text.at(i + 1).isLowSurrogate()
                                    ? 2
                                    : 1;
        const QString character = text.mid(i, width);
        if (characterCode(character))
            characters << character;
        i += width;
    }
    return characters;
}

} // namespace toolkit
