/*
 * Holds one rule per input box and the three handlers that serve every box through its rule: a key
 * is filtered to a numeric entry, Ctrl+C and Ctrl+X keep their selection, then the rule's
 * after-key step runs; each change trims the text and reruns the box's calculator; focus selects
 * the whole text.
 */
#include "window/InputBoxes.h"

#include "window/KeyFilter.h"

#include "toolkit/KeyCode.h"
#include "toolkit/TextBox.h"

#include <array>

namespace {

using After = InputBoxRule::AfterKey;

// In tab order.
const std::array<InputBoxRule, 11> Rules = {{
    {&FrmMain::Txtillumination_M0, "Txtillumination_M0", 6, &FrmMain::CalcMinIllumination, After::Nothing},
    {&FrmMain::Txt_F0, "Txt_F0", 4, &FrmMain::CalcMinIllumination, After::Nothing},
    {&FrmMain::Txt_F1, "Txt_F1", 4, &FrmMain::CalcMinIllumination, After::Nothing},
    {&FrmMain::TxtWandL_W, "TxtWandL_W", 4, &FrmMain::CalcFocalLength, After::RecordSizeBox},
    {&FrmMain::TxtWandL_H, "TxtWandL_H", 4, &FrmMain::CalcFocalLength, After::RecordSizeBox},
    {&FrmMain::TxtWandL_L, "TxtWandL_L", 4, &FrmMain::CalcFocalLength, After::Nothing},
    {&FrmMain::Txt_ang_f, "Txt_ang_f", 4, &FrmMain::CalcAngleOfView, After::CheckFocalRange},
    {&FrmMain::Txt_ang_L, "Txt_ang_L", 4, &FrmMain::CalcAngleOfView, After::Nothing},
    {&FrmMain::Txt_L_f, "Txt_L_f", 4, &FrmMain::CalcDistance, After::CheckFocalRange},
    {&FrmMain::Txt_L_W, "Txt_L_W", 4, &FrmMain::CalcDistance, After::RecordSizeBox},
    {&FrmMain::Txt_L_H, "Txt_L_H", 4, &FrmMain::CalcDistance, After::RecordSizeBox},
}};

// Ctrl+C and Ctrl+X must not lose the selected text: the filter turns both
// into a Backspace over the selection. Ctrl+C copies and leaves the box as it
// is; Ctrl+X copies and then deletes as the filter says.
void keepClipboardKeys(qint16 arrived, qint16 &KeyAscii, toolkit::TextBox &box)
{
    if (!box.hasSelectedText())
        return;
    // Tested against the key as it arrived, because FilterNumericKey has already rewritten
    // KeyAscii by now.
    if (arrived == toolkit::KeyCodes::CtrlC) {
        box.copy();
        KeyAscii = toolkit::KeyCodes::None;
    } else if (arrived == toolkit::KeyCodes::CtrlX) {
        box.copy();
    }
}

} // namespace

std::span<const InputBoxRule> inputBoxRules() { return Rules; }

void FrmMain::InputBox_KeyPress(const InputBoxRule &rule, qint16 &KeyAscii)
{
    TextBox &box = *(this->*rule.box);
    const qint16 arrived = KeyAscii;
    // Filtering runs first so the clipboard step and CheckFocalRange see the key as it will be
    // applied.
    basCommon::FilterNumericKey(KeyAscii, rule.maxLen, box);
    keepClipboardKeys(arrived, KeyAscii, box);

    switch (rule.afterKey) {
    case InputBoxRule::AfterKey::RecordSizeBox:
        LastSizeBox = QString::fromLatin1(rule.name);
        break;
    case InputBoxRule::AfterKey::CheckFocalRange:
        CheckFocalRange(KeyAscii, box);
        break;
    case InputBoxRule::AfterKey::Nothing:
        break;
    }
}

void FrmMain::InputBox_Change(const InputBoxRule &rule)
{
    // LimitTextLength keeps any text shorter than its limit, so maxLen + 1 allows exactly maxLen
    // characters: with maxLen 4, "12345" is cut back to "1234" before the calculator runs.
    basCommon::LimitTextLength(*(this->*rule.box), qint16(rule.maxLen + 1));
    (this->*rule.calculator)();
}

void FrmMain::InputBox_GotFocus(const InputBoxRule &rule)
{
    TextBox &box = *(this->*rule.box);
    // With the whole text selected, the next digit replaces the value, and FilterNumericKey treats
    // it as typing over a selection, skipping the length check.
    box.setSelection(0, int(box.text().size()));
}
