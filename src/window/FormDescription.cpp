/*
 * The whole window as data: one ControlRow per control in build order, and the Tab order of the
 * input controls. buildForm walks formControls() and creates each widget under the container its
 * row names, or under the window. It converts the four geometry numbers with twipsToPixels, keys
 * the widget by controlKey and hides rows marked hidden. It then reuses the same order for
 * stacking and chains tabOrder() pairwise with setTabOrder. So a container must come before the
 * rows it holds, and every name in either list must match a key that buildForm produces.
 */
#include "window/FormDescription.h"

#include <array>

namespace window {

namespace {

using K = ControlKind;
// Marks a row without a group index, so its key is the bare name, as for "Image1"; an indexed row
// is keyed like "Label4(16)". When two rows share a key, the control map keeps only the later
// widget.
constexpr int _ = NoIndex;

// Containers
constexpr const char *Window = nullptr;
// Each container is looked up by key while building, so it must be spelled exactly as an unindexed
// Frame row that comes earlier in Rows. Window (null) puts a row straight on the window. A child's
// left and top are relative to its container.
constexpr const char *Illum = "Fraillumination";
// The frame named Frame2 holds the focal-length calculator at top 2640, above the distance
// calculator in Frame1 at top 4440.
constexpr const char *FocalFrame = "Frame2";
constexpr const char *DistFrame = "Frame1";
constexpr const char *AngleFrame = "FraAngle";
// The panel nests further containers: FraCameraType and FraLens are Frame rows inside it, so they
// are built after it and before their option buttons and lists.
constexpr const char *Panel = "FraCameraSlect";
constexpr const char *TypeFrame = "FraCameraType";
constexpr const char *LensFrame = "FraLens";

// Geometry of the angle-of-view table.
constexpr int AngleHeadTop = 240, AngleRowHeight = 255;
// Tops of the 1/4, 1/3 and 1/2-type rows of the table, in SensorFormats order, each 360 below the
// last and AngleRowHeight tall like the heading row at AngleHeadTop. In each row, index 0 is the
// type's heading and index k (1 to 6) sits under the k-th column heading, from W[m] at 2700 to
// Diagonal[deg] at 6440.
constexpr int AngleTop4 = 600, AngleTop3 = 960, AngleTop2 = 1320;
// The horizontal rules span AngleRuleLeft to AngleRuleRight at 480, 840 and 1200, each 15 above
// the lower edge of the heading row and of the first two result rows (240 + 255 = 495). The
// vertical rules at 2640 to 6400 run from the heading's top down to AngleRuleBottom.
constexpr int AngleRuleTop = 240, AngleRuleBottom = 1560, AngleRuleLeft = 1560, AngleRuleRight = 7680;

// For frames, labels, boxes, lists and buttons, the four numbers are left, top, width and height.
// For a ThinRule or ThickRule they are the two ends, so Line12 runs across from (1800, 480) to
// (3360, 480) and Line11 runs down from (2640, 240) to (2640, 1560). Order counts: containers come
// first, a later label stacks in front of an earlier one, and the first Image row gives
// diagramShownSize. A ValueLabel's caption is the text shown until a calculator writes. A trailing
// true hides the control, and FontRole::ByKind there keeps the font that makeLabel picks by kind.
const std::array Rows = {
    // kind, name, index, container, left, top, width, height, caption[, font, hidden]
    ControlRow{K::Image, "Image1", _, Window, 360, 360, 7800, 4000, ""},
    ControlRow{K::PlainLabel, "Label3", _, Window, 9120, 120, 3015, 255, "Korvessa", FontRole::Maker},
    ControlRow{K::Frame, "Fraillumination", _, Window, 8400, 480, 3615, 2055, "Minimum illumination"},
    ControlRow{K::Frame, "Frame2", _, Window, 8400, 2640, 3615, 1695, "Calculate [f] from object size and L"},
    ControlRow{K::Frame, "Frame1", _, Window, 8400, 4440, 3615, 1695, "Calculate [L] from f and object size"},
    ControlRow{K::Frame, "FraAngle", _, Window, 360, 4440, 7815, 1695, "Calculate [Angle of view] from f and L"},
    ControlRow{K::Frame, "FraCameraSlect", _, Window, 360, 6240, 11655, 2655, ""},
    // Lies over the panel's top border, where a frame caption would stand.
    ControlRow{K::CheckBox, "ChkCameraSelect", _, Window, 600, 6240, 1455, 255, "Lens Select"},

    // Minimum-illumination converter
    ControlRow{K::TextBox, "Txtillumination_M0", _, Illum, 480, 555, 855, 270, ""},
    ControlRow{K::PlainLabel, "Label1", 2, Illum, 1440, 600, 975, 255, "Lux at F"},
    ControlRow{K::TextBox, "Txt_F0", _, Illum, 2280, 555, 615, 270, ""},
    ControlRow{K::PlainLabel, "Label2", 2, Illum, 240, 1395, 255, 255, "=", FontRole::Large},
    ControlRow{K::ResultLabel, "lblillumination_M1", _, Illum, 480, 1440, 855, 255, ""},
    ControlRow{K::PlainLabel, "Label1", 3, Illum, 1440, 1440, 855, 255, "Lux at F"},
    ControlRow{K::TextBox, "Txt_F1", _, Illum, 2280, 1440, 615, 270, ""},

    // Focal-length calculator
    ControlRow{K::PlainLabel, "Label4", 16, FocalFrame, 240, 360, 615, 375, "W [m]"},
    ControlRow{K::TextBox, "TxtWandL_W", _, FocalFrame, 960, 315, 615, 270, ""},
    ControlRow{K::PlainLabel, "Label4", 17, FocalFrame, 240, 720, 615, 375, "H [m]"},
    ControlRow{K::TextBox, "TxtWandL_H", _, FocalFrame, 960, 675, 615, 270, ""},
    ControlRow{K::PlainLabel, "Label4", 15, FocalFrame, 240, 1080, 615, 375, "L [m]"},
    ControlRow{K::TextBox, "TxtWandL_L", _, FocalFrame, 960, 1035, 615, 270, ""},
    ControlRow{K::PlainLabel, "Label4", 13, FocalFrame, 2040, 240, 495, 225, "CCD"},
    ControlRow{K::PlainLabel, "Label4", 14, FocalFrame, 2880, 240, 615, 225, "f[mm]"},
    ControlRow{K::PlainLabel, "lbl_f_4", 0, FocalFrame, 1800, 550, 735, 255, "1/4type"},
    ControlRow{K::ValueLabel, "lbl_f_4", 1, FocalFrame, 2760, 555, 495, 255, "0"},
    ControlRow{K::PlainLabel, "lbl_f_3", 0, FocalFrame, 1800, 910, 735, 255, "1/3type"},
    ControlRow{K::ValueLabel, "lbl_f_3", 1, FocalFrame, 2760, 910, 495, 255, "0"},
    ControlRow{K::PlainLabel, "lbl_f_2", 0, FocalFrame, 1800, 1270, 735, 255, "1/2type"},
    ControlRow{K::ValueLabel, "lbl_f_2", 1, FocalFrame, 2760, 1270, 495, 255, "0"},
    ControlRow{K::ThickRule, "Line12", _, FocalFrame, 1800, 480, 3360, 480, ""},
    ControlRow{K::ThickRule, "Line11", _, FocalFrame, 2640, 240, 2640, 1560, ""},
    ControlRow{K::ThinRule, "Line10", _, FocalFrame, 1800, 840, 3360, 840, ""},
    ControlRow{K::ThinRule, "Line9", _, FocalFrame, 1800, 1200, 3360, 1200, ""},

    // Distance calculator
    ControlRow{K::PlainLabel, "Label4", 10, DistFrame, 240, 360, 615, 375, "f [mm]"},
    ControlRow{K::TextBox, "Txt_L_f", _, DistFrame, 960, 310, 615, 270, ""},
    ControlRow{K::PlainLabel, "Label4", 3, DistFrame, 240, 720, 615, 375, "W [m]"},
    ControlRow{K::TextBox, "Txt_L_W", _, DistFrame, 960, 670, 615, 270, ""},
    ControlRow{K::PlainLabel, "Label4", 18, DistFrame, 240, 1080, 615, 375, "H [m]"},
    ControlRow{K::TextBox, "Txt_L_H", _, DistFrame, 960, 1030, 615, 270, ""},
    ControlRow{K::PlainLabel, "Label4", 12, DistFrame, 2040, 240, 495, 255, "CCD"},
    ControlRow{K::PlainLabel, "Label4", 11, DistFrame, 2880, 240, 375, 255, "L[m]"},
    ControlRow{K::PlainLabel, "lbl_L_4", 0, DistFrame, 1800, 550, 735, 255, "1/4type"},
    ControlRow{K::ValueLabel, "lbl_L_4", 1, DistFrame, 2760, 550, 495, 255, "0"},
    ControlRow{K::PlainLabel, "Lbl_L3", 0, DistFrame, 1800, 910, 735, 255, "1/3type"},
    ControlRow{K::ValueLabel, "Lbl_L3", 1, DistFrame, 2760, 910, 495, 255, "0"},
    ControlRow{K::PlainLabel, "lbl_L_2", 0, DistFrame, 1800, 1270, 735, 255, "1/2type"},
    ControlRow{K::ValueLabel, "lbl_L_2", 1, DistFrame, 2760, 1270, 495, 255, "0"},
    ControlRow{K::ThickRule, "Line5", _, DistFrame, 1800, 480, 3360, 480, ""},
    ControlRow{K::ThickRule, "Line6", _, DistFrame, 2640, 240, 2640, 1560, ""},
    ControlRow{K::ThinRule, "Line7", _, DistFrame, 1800, 840, 3360, 840, ""},
    ControlRow{K::ThinRule, "Line8", _, DistFrame, 1800, 1200, 3360, 1200, ""},

    // Angle-of-view calculator: inputs
    ControlRow{K::PlainLabel, "Label4", 0, AngleFrame, 240, 360, 615, 375, "f [mm]"},
    ControlRow{K::TextBox, "Txt_ang_f", _, AngleFrame, 840, 320, 615, 270, ""},
    ControlRow{K::PlainLabel, "Label4", 1, AngleFrame, 240, 720, 615, 375, "L [m]"},
    ControlRow{K::TextBox, "Txt_ang_L", _, AngleFrame, 840, 680, 615, 270, ""},
    // column headings
    ControlRow{K::PlainLabel, "Label4", 2, AngleFrame, 2040, AngleHeadTop, 495, AngleRowHeight, "CCD"},
    ControlRow{K::PlainLabel, "Label4", 9, AngleFrame, 2700, AngleHeadTop, 375, AngleRowHeight, "W[m]"},
    ControlRow{K::PlainLabel, "Label4", 8, AngleFrame, 3300, AngleHeadTop, 375, AngleRowHeight, "H[m]"},
    ControlRow{K::PlainLabel, "Label4", 7, AngleFrame, 3900, AngleHeadTop, 1095, AngleRowHeight, "Diagonal[m]"},
    ControlRow{K::PlainLabel, "Label4", 6, AngleFrame, 5100, AngleHeadTop, 495, AngleRowHeight, "W[deg]"},
    ControlRow{K::PlainLabel, "Label4", 5, AngleFrame, 5800, AngleHeadTop, 495, AngleRowHeight, "H[deg]"},
    ControlRow{K::PlainLabel, "Label4", 4, AngleFrame, 6440, AngleHeadTop, 1215, AngleRowHeight, "Diagonal[deg]"},
    // 1/4-type row
    ControlRow{K::PlainLabel, "Lbl_angle_4", 0, AngleFrame, 1800, AngleTop4, 735, AngleRowHeight, "1/4type"},
    ControlRow{K::ValueLabel, "Lbl_angle_4", 1, AngleFrame, 2640, AngleTop4, 615, AngleRowHeight, "0"},
    ControlRow{K::ValueLabel, "Lbl_angle_4", 2, AngleFrame, 3360, AngleTop4, 495, AngleRowHeight, "0"},
    ControlRow{K::ValueLabel, "Lbl_angle_4", 3, AngleFrame, 4200, AngleTop4, 495, AngleRowHeight, "0"},
    ControlRow{K::ValueLabel, "Lbl_angle_4", 4, AngleFrame, 5160, AngleTop4, 495, AngleRowHeight, "0"},
    ControlRow{K::ValueLabel, "Lbl_angle_4", 5, AngleFrame, 5880, AngleTop4, 495, AngleRowHeight, "0"},
    ControlRow{K::ValueLabel, "Lbl_angle_4", 6, AngleFrame, 6840, AngleTop4, 495, AngleRowHeight, "0"},
    // 1/3-type row (its heading is wider than the others)
    ControlRow{K::PlainLabel, "Lbl_angle_3", 0, AngleFrame, 1800, AngleTop3, 855, AngleRowHeight, "1/3type"},
    ControlRow{K::ValueLabel, "Lbl_angle_3", 1, AngleFrame, 2640, AngleTop3, 615, AngleRowHeight, "0"},
    ControlRow{K::ValueLabel, "Lbl_angle_3", 2, AngleFrame, 3360, AngleTop3, 495, AngleRowHeight, "0"},
    ControlRow{K::ValueLabel, "Lbl_angle_3", 3, AngleFrame, 4200, AngleTop3, 495, AngleRowHeight, "0"},
    ControlRow{K::ValueLabel, "Lbl_angle_3", 4, AngleFrame, 5160, AngleTop3, 495, AngleRowHeight, "0"},
    ControlRow{K::ValueLabel, "Lbl_angle_3", 5, AngleFrame, 5880, AngleTop3, 495, AngleRowHeight, "0"},
    ControlRow{K::ValueLabel, "Lbl_angle_3", 6, AngleFrame, 6840, AngleTop3, 495, AngleRowHeight, "0"},
    // 1/2-type row
    ControlRow{K::PlainLabel, "Lbl_angle_2", 0, AngleFrame, 1800, AngleTop2, 735, AngleRowHeight, "1/2type"},
    ControlRow{K::ValueLabel, "Lbl_angle_2", 1, AngleFrame, 2640, AngleTop2, 615, AngleRowHeight, "0"},
    ControlRow{K::ValueLabel, "Lbl_angle_2", 2, AngleFrame, 3360, AngleTop2, 495, AngleRowHeight, "0"},
    ControlRow{K::ValueLabel, "Lbl_angle_2", 3, AngleFrame, 4200, AngleTop2, 495, AngleRowHeight, "0"},
    ControlRow{K::ValueLabel, "Lbl_angle_2", 4, AngleFrame, 5160, AngleTop2, 495, AngleRowHeight, "0"},
    ControlRow{K::ValueLabel, "Lbl_angle_2", 5, AngleFrame, 5880, AngleTop2, 495, AngleRowHeight, "0"},
    ControlRow{K::ValueLabel, "Lbl_angle_2", 6, AngleFrame, 6840, AngleTop2, 495, AngleRowHeight, "0"},
    // grid
    ControlRow{K::ThickRule, "Line1", 0, AngleFrame, AngleRuleLeft, 480, AngleRuleRight, 480, ""},
    ControlRow{K::ThinRule, "Line2", _, AngleFrame, AngleRuleLeft, 840, AngleRuleRight, 840, ""},
    ControlRow{K::ThinRule, "Line3", _, AngleFrame, AngleRuleLeft, 1200, AngleRuleRight, 1200, ""},
    ControlRow{K::ThickRule, "Line4", 0, AngleFrame, 2640, AngleRuleTop, 2640, AngleRuleBottom, ""},
    ControlRow{K::ThinRule, "Line4", 1, AngleFrame, 3240, AngleRuleTop, 3240, AngleRuleBottom, ""},
    ControlRow{K::ThinRule, "Line4", 3, AngleFrame, 3840, AngleRuleTop, 3840, AngleRuleBottom, ""},
    ControlRow{K::ThinRule, "Line4", 4, AngleFrame, 5040, AngleRuleTop, 5040, AngleRuleBottom, ""},
    ControlRow{K::ThinRule, "Line4", 5, AngleFrame, 5700, AngleRuleTop, 5700, AngleRuleBottom, ""},
    ControlRow{K::ThinRule, "Line4", 6, AngleFrame, 6400, AngleRuleTop, 6400, AngleRuleBottom, ""},

    // Equipment panel
    ControlRow{K::Frame, "FraCameraType", _, Panel, 240, 360, 4575, 2055, "Camera Type"},
    ControlRow{K::Frame, "FraLens", _, Panel, 5040, 360, 2295, 2055, "LensType"},
    ControlRow{K::PlainLabel, "Lblccd", _, Panel, 7560, 240, 3855, 255, "/CCD\u3000\u3000\u3000\u3000 :"},
    ControlRow{K::PlainLabel, "LBLMinillumination", _, Panel, 7560, 600, 3975, 495, "Min. illumination\u3000:"},
    ControlRow{K::PlainLabel, "LBLSensUp", _, Panel, 7560, 1200, 3975, 255, "Sens Up\u3000:"},
    ControlRow{K::PlainLabel, "LBL_Focallength", _, Panel, 7560, 1560, 3975, 255, "Focal length (f)\u3000:"},
    ControlRow{K::PlainLabel, "LBL_ApertureRatio", _, Panel, 7560, 1920, 3855, 255, "Aperture Ratio\u3000:"},
    ControlRow{K::PlainLabel, "LBL_minobj", _, Panel, 7560, 2280, 3855, 255, "Min. Obj. Distance\u3000:"},
    ControlRow{K::PlainLabel, "Lblfmax", _, Panel, 6600, 2280, 2295, 255, "/f_max [mm]\u3000:", FontRole::ByKind, true},
    ControlRow{K::PlainLabel, "Lblfmin", _, Panel, 6240, 2280, 1815, 255, "/f_min [mm]\u3000:", FontRole::ByKind, true},
    ControlRow{K::PlainLabel, "LblPic_b", _, Panel, 6600, 2280, 1815, 255, "/Pixels (b)\u3000:", FontRole::ByKind, true},
    ControlRow{K::PlainLabel, "LblPic_a", _, Panel, 6720, 2520, 1815, 255, "/Pixels (a)\u3000:", FontRole::ByKind, true},
    ControlRow{K::PlainLabel, "LblPic_ab", _, Panel, 6240, 2400, 3375, 255, "/Pixels (a*b):", FontRole::ByKind, true},
    ControlRow{K::OptionButton, "OptCameraType", 0, TypeFrame, 360, 360, 1935, 375, "Fixed Camera(BOX)"},
    ControlRow{K::OptionButton, "OptCameraType", 1, TypeFrame, 360, 840, 2055, 375, "Fixed Camera(Dome)"},
    ControlRow{K::OptionButton, "OptCameraType", 2, TypeFrame, 360, 1320, 1935, 375, "PTZ Camera"},
    ControlRow{K::ListBox, "LstCamera", _, TypeFrame, 2520, 240, 1935, 1680, ""},
    ControlRow{K::ListBox, "LstLens", _, LensFrame, 120, 240, 1935, 1680, ""},
};

// Chained pairwise by buildForm, so each entry must be a key it produced, with a group index
// written as "(0)". The order goes through the converter, then the focal-length frame, then the
// angle frame at the lower left before the distance frame at the lower right, then the panel. It
// holds exactly 17 names: the 11 text boxes, the check box, three option buttons and two lists.
const std::array<const char *, 17> TabOrder = {
    "Txtillumination_M0", "Txt_F0", "Txt_F1",
    "TxtWandL_W", "TxtWandL_H", "TxtWandL_L",
    "Txt_ang_f", "Txt_ang_L",
    "Txt_L_f", "Txt_L_W", "Txt_L_H",
    "ChkCameraSelect", "OptCameraType(0)", "OptCameraType(1)", "OptCameraType(2)",
    "LstCamera", "LstLens",
};

} // namespace

// Views over static tables that stay valid for the whole run; buildForm and diagramShownSize
// iterate them several times and get the same order each time.
std::span<const ControlRow> formControls() { return Rows; }
// A view, not a copy, of TabOrder's const char * elements.
std::span<const char *const> tabOrder() { return TabOrder; }

} // namespace window
