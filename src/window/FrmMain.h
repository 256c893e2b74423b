#pragma once
// FrmMain, the one window of the system. Its routines live in the file of
// their concern:
//   window/FrmMain.cpp              construction from the description, events wired
//   window/InputBoxes.cpp           the eleven input boxes' key, change and focus handling
//   window/FocalLengthCalculator.cpp, DistanceCalculator.cpp,
//   AngleOfViewCalculator.cpp, IlluminationConverter.cpp   the four calculators
//   window/FocalRangeWarning.cpp    CheckFocalRange
//   browser/ResultRows.cpp          turning the result tables towards one sensor format
//   browser/BrowserSwitch.cpp       Form_Load, "Lens Select", detail headings
//   browser/CameraTypeChoice.cpp, CameraSelection.cpp, LensSelection.cpp

#include "toolkit/ControlGroup.h"
#include "toolkit/OptionGroup.h"

#include <QWidget>

#include <array>
#include <span>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace toolkit {
class ListBox;
class Rule;
class TextBox;
} // namespace toolkit

struct InputBoxRule;

class FrmMain : public QWidget
{
    Q_OBJECT
public:
    explicit FrmMain(QWidget *parent = nullptr);
    ~FrmMain() override;

    using TextBox = toolkit::TextBox;
    using LabelGroup = toolkit::ControlGroup<QLabel>;

    // Input boxes
    TextBox *Txtillumination_M0 = nullptr;
    TextBox *Txt_F0 = nullptr;
    TextBox *Txt_F1 = nullptr;
    TextBox *TxtWandL_W = nullptr;
    TextBox *TxtWandL_H = nullptr;
    TextBox *TxtWandL_L = nullptr;
    TextBox *Txt_L_f = nullptr;
    TextBox *Txt_L_W = nullptr;
    TextBox *Txt_L_H = nullptr;
    TextBox *Txt_ang_f = nullptr;
    TextBox *Txt_ang_L = nullptr;

    // Labels
    QLabel *Image1 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *lblillumination_M1 = nullptr;
    QLabel *Lblccd = nullptr;
    QLabel *LBLMinillumination = nullptr;
    QLabel *LBLSensUp = nullptr;
    QLabel *LBL_Focallength = nullptr;
    QLabel *LBL_ApertureRatio = nullptr;
    QLabel *LBL_minobj = nullptr;
    QLabel *Lblfmax = nullptr;
    QLabel *Lblfmin = nullptr;
    QLabel *LblPic_a = nullptr;
    QLabel *LblPic_b = nullptr;
    QLabel *LblPic_ab = nullptr;
    LabelGroup Label1, Label2, Label4;
    LabelGroup lbl_f_4, lbl_f_3, lbl_f_2;
    LabelGroup lbl_L_4, Lbl_L3, lbl_L_2;
    LabelGroup Lbl_angle_4, Lbl_angle_3, Lbl_angle_2;

    // Grid lines
    toolkit::ControlGroup<toolkit::Rule> Line1, Line4;
    toolkit::Rule *Line2 = nullptr, *Line3 = nullptr, *Line5 = nullptr, *Line6 = nullptr,
                  *Line7 = nullptr, *Line8 = nullptr, *Line9 = nullptr, *Line10 = nullptr,
                  *Line11 = nullptr, *Line12 = nullptr;

    // Frames and the equipment panel
    QGroupBox *Fraillumination = nullptr;
    QGroupBox *Frame2 = nullptr;
    QGroupBox *Frame1 = nullptr;
    QGroupBox *FraAngle = nullptr;
    QGroupBox *FraCameraSlect = nullptr;
    QGroupBox *FraCameraType = nullptr;
    QGroupBox *FraLens = nullptr;
    QCheckBox *ChkCameraSelect = nullptr;
    toolkit::OptionGroup OptCameraType;
    toolkit::ListBox *LstCamera = nullptr;
    toolkit::ListBox *LstLens = nullptr;

    // Window state: the chosen equipment's sensor format code and focal range
    // (empty while nothing is chosen), and the object-size box typed into last.
    QString SelCcd;
    QString SelFmin;
    QString SelFmax;
    QString LastSizeBox;

    // Calculators
    void CalcFocalLength();
    void CalcDistance();
    void CalcAngleOfView();
    void CalcMinIllumination();
    void CheckFocalRange(const qint16 &KeyAscii, const TextBox &Box);

    // The result row of a sensor format (4, 3 or 2) in each table; nullptr
    // for any other code.
    LabelGroup *focalLengthRow(qint16 code);
    LabelGroup *distanceRow(qint16 code);
    LabelGroup *angleRow(qint16 code);

    // Equipment browser
    void Form_Load();
    void ChkCameraSelect_Click();
    void EnableCameraSelect();
    void DisableCameraSelect();
    void ResetDetailCaptions();
    void OptCameraType_Click(qint16 Index);
    void LstCamera_Click();
    void LstLens_Click();
    void EnableAllFormatResults();
    void DisableOtherFormatResults(const qint16 &Ccd);
    void ZeroOtherFormatResults(const qint16 &Ccd);

private:
    using RowOf = LabelGroup *(FrmMain::*)(qint16 code);
    // Writes a calculator's results, `columns` values per sensor format in the
    // order of the format table, into the rows that SelCcd selects.
    void showResults(RowOf rowOf, std::span<const double> values, int columns);

    // Objects are taken as 4:3: the side not typed last is derived from the
    // one typed last (LastSizeBox) and written into its box, which runs the
    // box's calculator once more, nested. A negative side is never derived from.
    void deriveOtherSide(double &W, double &H, TextBox &widthBox, TextBox &heightBox);

    void bindControls();
    void connectEvents();

    // The handling every input box shares; the box's own limits and
    // calculator come from its rule.
    void InputBox_KeyPress(const InputBoxRule &rule, qint16 &KeyAscii);
    void InputBox_Change(const InputBoxRule &rule);
    void InputBox_GotFocus(const InputBoxRule &rule);
};
