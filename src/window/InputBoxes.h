#pragma once
// The eleven input boxes differ only in these few values; one routine per
// event serves them all (FrmMain::InputBox_KeyPress, _Change, _GotFocus).

#include "window/FrmMain.h"

#include <span>

struct InputBoxRule {
    enum class AfterKey {
        Nothing,
        RecordSizeBox,    // LastSizeBox = the box's name
        CheckFocalRange,  // warn when the key leaves the equipment's focal range
    };

    FrmMain::TextBox *FrmMain::*box;
    const char *name;
    qint16 maxLen;                 // typing stops here; a longer text is cut back to it
    void (FrmMain::*calculator)(); // run on every change
    AfterKey afterKey;
};

std::span<const InputBoxRule> inputBoxRules();
