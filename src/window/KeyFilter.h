#pragma once
// The input boxes' key filter and length cut. The filter lets through only the
// keys that build an unsigned decimal number of a few characters: digits, one
// "." (never into an empty box) and Backspace; with text selected, every
// other key deletes the selection.

#include <QtGlobal>

namespace toolkit {
class TextBox;
}

namespace basCommon {

void FilterNumericKey(qint16 &KeyAscii, qint16 MaxLen, const toolkit::TextBox &Box);

// A text of Limit characters or more is cut back to Limit - 1, in one write.
void LimitTextLength(toolkit::TextBox &Box, qint16 Limit);

} // namespace basCommon
