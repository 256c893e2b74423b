#pragma once
// The window's fixed description: every control with its kind, name, index,
// container, place and size in twips, caption and the few settings that differ
// by control. FormBuilder turns these rows into widgets; nothing else creates,
// moves or resizes a control.

#include <span>

namespace window {

enum class ControlKind {
    Frame,
    TextBox,
    PlainLabel,       // row and column headings, captions, detail labels
    ValueLabel,       // result values: bold, right-aligned
    ResultLabel,      // the illumination result: cyan, bordered, right-aligned
    ThinRule,
    ThickRule,
    Image,
    ListBox,
    OptionButton,
    CheckBox,
};

enum class FontRole {
    ByKind,   // the window font, bold for value labels
    Maker,    // the maker's name
    Large,    // the "=" of the converter
};

constexpr int NoIndex = -1;

struct ControlRow {
    ControlKind kind;
    const char *name;
    int index;             // NoIndex for a control that is not in a group
    const char *container; // nullptr: the window's client area
    // Left, top, width, height in twips; for a rule its end points x1, y1, x2, y2.
    int left, top, width, height;
    const char *caption;   // UTF-8
    FontRole font = FontRole::ByKind;
    bool hidden = false;
};

// Rows in the order the controls are created: containers before their contents.
std::span<const ControlRow> formControls();

// Controls that take the keyboard focus, in tab order ("Name" or "Name(index)").
std::span<const char *const> tabOrder();

constexpr int TwipsPerPixel = 15;
constexpr int twipsToPixels(int twips) { return (twips + TwipsPerPixel / 2) / TwipsPerPixel; }

// The window.
constexpr const char *WindowName = "FrmMain";
constexpr const char *WindowCaption = "Varnolex Ver1.0.0.12";
constexpr int WindowClientWidth = 12150;  // twips
constexpr int WindowClientHeight = 9075;  // twips
constexpr int WindowLeft = 1065;          // twips from the screen's left edge
constexpr int WindowTop = 1485;           // twips from the screen's top edge

} // namespace window
