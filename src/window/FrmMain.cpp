/*
 * Builds the window from its description and wires it up: buildForm creates every widget,
 * bindControls finds each by name (and index for grouped controls) into its member, and
 * connectEvents routes the input boxes through their shared rule handlers and the browser controls
 * to their click routines. The row lookups and showResults let a calculator write a table of
 * values into the rows of the selected sensor formats.
 */
#include "window/FrmMain.h"

#include "window/AppIdentity.h"
#include "window/CalculatorRules.h"
#include "window/FormBuilder.h"
#include "window/FormDescription.h"
#include "window/InputBoxes.h"

#include "toolkit/ListBox.h"
#include "toolkit/Rule.h"
#include "toolkit/TextBox.h"
#include "toolkit/TextNumber.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace {

// Q_ASSERT stops a debug build when the key is absent or the widget has another type; a release
// build then returns nullptr.
template <class Control>
Control *findControl(const window::FormControls &controls, const char *name, int index = window::NoIndex)
{
    auto *control = qobject_cast<Control *>(controls.value(window::controlKey(name, index)));
    Q_ASSERT(control);
    return control;
}

// Every member the description gives the group, under its own index.
template <class Control>
void bindGroup(toolkit::ControlGroup<Control> &group, const window::FormControls &controls, const char *name)
{
    // Scans the whole description, so the group gets every indexed row of that name; rows with
    // NoIndex are skipped even when the name matches.
    for (const window::ControlRow &row : window::formControls())
        if (row.index != window::NoIndex && qstrcmp(row.name, name) == 0)
            group.add(row.index, findControl<Control>(controls, name, row.index));
}

} // namespace

FrmMain::FrmMain(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    window::applyApplicationIdentity();
    bindControls();
    // The place is kept in twips and rounded to pixels: 1065 twips gives (1065 + 7) / 15 = 71, and
    // 1485 gives 99.
    move(window::twipsToPixels(window::WindowLeft), window::twipsToPixels(window::WindowTop));
    // Must follow bindControls, since every connection uses a bound pointer.
    connectEvents();
    Form_Load();
    Txtillumination_M0->setFocus();
}

FrmMain::~FrmMain() = default;

void FrmMain::bindControls()
{
    const window::FormControls c = window::buildForm(this);

// The macro stringizes the member name, so each member must carry exactly its row's name in the
// description.
#define BIND(Type, name) name = findControl<Type>(c, #name)
    BIND(TextBox, Txtillumination_M0);
    BIND(TextBox, Txt_F0);
    BIND(TextBox, Txt_F1);
    BIND(TextBox, TxtWandL_W);
    BIND(TextBox, TxtWandL_H);
    BIND(TextBox, TxtWandL_L);
    BIND(TextBox, Txt_L_f);
    BIND(TextBox, Txt_L_W);
    BIND(TextBox, Txt_L_H);
    BIND(TextBox, Txt_ang_f);
    BIND(TextBox, Txt_ang_L);

    BIND(QLabel, Image1);
    BIND(QLabel, Label3);
    BIND(QLabel, lblillumination_M1);
    BIND(QLabel, Lblccd);
    BIND(QLabel, LBLMinillumination);
    BIND(QLabel, LBLSensUp);
    BIND(QLabel, LBL_Focallength);
    BIND(QLabel, LBL_ApertureRatio);
    BIND(QLabel, LBL_minobj);
    BIND(QLabel, Lblfmax);
    BIND(QLabel, Lblfmin);
    BIND(QLabel, LblPic_a);
    BIND(QLabel, LblPic_b);
    BIND(QLabel, LblPic_ab);

    BIND(toolkit::Rule, Line2);
    BIND(toolkit::Rule, Line3);
    BIND(toolkit::Rule, Line5);
    BIND(toolkit::Rule, Line6);
    BIND(toolkit::Rule, Line7);
    BIND(toolkit::Rule, Line8);
    BIND(toolkit::Rule, Line9);
    BIND(toolkit::Rule, Line10);
    BIND(toolkit::Rule, Line11);
    BIND(toolkit::Rule, Line12);

    BIND(QGroupBox, Fraillumination);
    BIND(QGroupBox, Frame2);
    BIND(QGroupBox, Frame1);
    BIND(QGroupBox, FraAngle);
    BIND(QGroupBox, FraCameraSlect);
    BIND(QGroupBox, FraCameraType);
    BIND(QGroupBox, FraLens);
    BIND(QCheckBox, ChkCameraSelect);
    BIND(toolkit::ListBox, LstCamera);
    BIND(toolkit::ListBox, LstLens);
#undef BIND

    bindGroup(Label1, c, "Label1");
    bindGroup(Label2, c, "Label2");
    bindGroup(Label4, c, "Label4");
    bindGroup(lbl_f_4, c, "lbl_f_4");
    bindGroup(lbl_f_3, c, "lbl_f_3");
    bindGroup(lbl_f_2, c, "lbl_f_2");
    bindGroup(lbl_L_4, c, "lbl_L_4");
    bindGroup(Lbl_L3, c, "Lbl_L3");
    bindGroup(lbl_L_2, c, "lbl_L_2");
    bindGroup(Lbl_angle_4, c, "Lbl_angle_4");
    bindGroup(Lbl_angle_3, c, "Lbl_angle_3");
    bindGroup(Lbl_angle_2, c, "Lbl_angle_2");
    bindGroup(Line1, c, "Line1");
    bindGroup(Line4, c, "Line4");
    // The buttons go into a temporary group only to learn their indexes; OptCameraType then holds
    // each under the same index, which its clicked signal reports.
    toolkit::ControlGroup<QRadioButton> options;
    bindGroup(options, c, "OptCameraType");
    for (int index : options.indexes())
        OptCameraType.addButton(options(index), index);
}

void FrmMain::connectEvents()
{
    for (const InputBoxRule &rule : inputBoxRules()) {
        TextBox *box = this->*rule.box;
        // Capturing rule by reference holds because the rules sit in a namespace-scope array for
        // the program's life; KeyAscii is a reference so the handler can change or cancel the key.
        connect(box, &TextBox::keyTyped, this, [this, &rule](qint16 &KeyAscii) { InputBox_KeyPress(rule, KeyAscii); });
        connect(box, &TextBox::changed, this, [this, &rule] { InputBox_Change(rule); });
        connect(box, &TextBox::gotFocus, this, [this, &rule] { InputBox_GotFocus(rule); });
    }
    connect(ChkCameraSelect, &QCheckBox::clicked, this, &FrmMain::ChkCameraSelect_Click);
    connect(&OptCameraType, &toolkit::OptionGroup::clicked, this,
            [this](int index) { OptCameraType_Click(qint16(index)); });
    connect(LstCamera, &toolkit::ListBox::clicked, this, &FrmMain::LstCamera_Click);
    connect(LstLens, &toolkit::ListBox::clicked, this, &FrmMain::LstLens_Click);
}

FrmMain::LabelGroup *FrmMain::focalLengthRow(qint16 code)
{
    // Only codes 4, 3 and 2 have a row; a caller must not dereference the nullptr of any other
    // code.
    switch (code) {
    case 4: return &lbl_f_4;
    case 3: return &lbl_f_3;
    case 2: return &lbl_f_2;
    default: return nullptr;
    }
}

FrmMain::LabelGroup *FrmMain::distanceRow(qint16 code)
{
    switch (code) {
    case 4: return &lbl_L_4;
    case 3: return &Lbl_L3;
    case 2: return &lbl_L_2;
    default: return nullptr;
    }
}

FrmMain::LabelGroup *FrmMain::angleRow(qint16 code)
{
    switch (code) {
    case 4: return &Lbl_angle_4;
    case 3: return &Lbl_angle_3;
    case 2: return &Lbl_angle_2;
    default: return nullptr;
    }
}

void FrmMain::deriveOtherSide(double &W, double &H, TextBox &widthBox, TextBox &heightBox)
{
    // Width typed last as 6.4 gives height 6.4 x 0.75 = 4.8; height typed last as 4.8 gives width
    // 4.8 x 4 / 3 = 6.4, each rounded to one decimal. With neither box typed last, nothing
    // changes.
    if (LastSizeBox == widthBox.objectName() && W >= 0) {
        H = basCommon::RoundDigits(W * 0.75, 1);
        heightBox.setText(window::derivedSideText(H));
    } else if (LastSizeBox == heightBox.objectName() && H >= 0) {
        W = basCommon::RoundDigits((H * 4) / 3, 1);
        widthBox.setText(window::derivedSideText(W));
    }
}

void FrmMain::showResults(RowOf rowOf, std::span<const double> values, int columns)
{
    const QString pattern = QString::fromLatin1(window::ValuePattern);
    for (qint16 code : window::rowsToWrite(SelCcd)) {
        // Values run format by format: with 3 columns, the format at position 1 takes values[3],
        // [4], [5] into labels 1, 2, 3. rowsToWrite must yield only codes that rowOf maps, since
        // the row is dereferenced unchecked.
        const size_t first = window::formatPosition(code) * size_t(columns);
        LabelGroup &row = *(this->*rowOf)(code);
        for (int k = 1; k <= columns; ++k)
            row(k)->setText(toolkit::formatPattern(values[first + size_t(k - 1)], pattern));
    }
}
