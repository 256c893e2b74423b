#include "window/KeyFilter.h"

#include "toolkit/KeyCode.h"
#include "toolkit/TextBox.h"

namespace basCommon {

namespace {

// Only the ten ASCII digits count, whatever a locale calls a digit.
bool isDigitCode(qint16 code) { return code >= '0' && code <= '9'; }

constexpr qint16 PointCode = '.';

} // namespace

void FilterNumericKey(qint16 &KeyAscii, qint16 MaxLen, const toolkit::TextBox &Box)
{
    const qint16 arrived = KeyAscii;
    const QString text = Box.text();
    // Lengths in a wide type: a pasted text may exceed 16 bits.
    const qsizetype n = text.size();

    if (!isDigitCode(KeyAscii)) {
        if (KeyAscii == PointCode) {
            if (text.contains(u'.'))
                KeyAscii = toolkit::KeyCodes::None;
            if (n == 0)
                KeyAscii = toolkit::KeyCodes::None;
        } else if (KeyAscii == toolkit::KeyCodes::Backspace) {
            return;
        } else {
            KeyAscii = toolkit::KeyCodes::None;
        }
    }

    const qsizetype selected = Box.selectionLength();
    if (selected > n || selected <= 0) {
        if (n > MaxLen - 1)
            KeyAscii = toolkit::KeyCodes::None;
    } else if (!isDigitCode(arrived)) {
        KeyAscii = toolkit::KeyCodes::Backspace;
    }
}

void LimitTextLength(toolkit::TextBox &Box, qint16 Limit)
{
    const QString text = Box.text();
    if (text.size() < Limit)
        return;
    // Never half a character: a cut through a surrogate pair goes before it.
    qsizetype keep = Limit - 1;
    if (keep > 0 && text.at(keep - 1).isHighSurrogate() && text.at(keep).isLowSurrogate())
        --keep;
    Box.setText(text.left(keep));
}

} // namespace basCommon
