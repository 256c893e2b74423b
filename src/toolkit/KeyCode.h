#pragma once
// The character code a key stroke produces, as a Windows edit control would
// pass it to its key-typed handling: Ctrl+letter 1 to 26, Backspace 8,
// Enter 13, Escape 27, a printable character its own code. Keys that produce
// no character (Delete, arrows, Home, function keys, Alt chords) give none;
// Ctrl+Alt (AltGr) gives the character it types.

#include <QStringList>
#include <QStringView>
#include <optional>

class QKeyEvent;

namespace toolkit {

namespace KeyCodes {
constexpr qint16 None = 0;
constexpr qint16 Backspace = 8;
constexpr qint16 Enter = 13;
constexpr qint16 Escape = 27;
constexpr qint16 CtrlC = 3;
constexpr qint16 CtrlV = 22;
constexpr qint16 CtrlX = 24;
} // namespace KeyCodes

std::optional<qint16> characterCode(const QKeyEvent &event);

// The code of a typed character (one UTF-16 unit, or a surrogate pair, which
// gives the code of its first unit); none for a control character.
std::optional<qint16> characterCode(QStringView character);

// The characters a key event types, one per key stroke, control characters
// left out. Some keyboard layouts, compose sequences and input tools deliver
// several characters in one event: each is a key stroke of its own. Empty for
// a key whose code does not come from its text (Ctrl+letter, Backspace, Enter,
// Escape, Alt chords).
QStringList typedCharacters(const QKeyEvent &event);

} // namespace toolkit
