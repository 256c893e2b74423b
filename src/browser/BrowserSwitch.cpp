// Start-up and the "Lens Select" switch. The browser is either off (greyed,
// nothing chosen, lists empty, detail headings shown) or on; switching it off
// also forgets the chosen equipment and lets the geometric calculators fill
// all their rows again.

#include "window/FrmMain.h"

#include "browser/DetailHeadings.h"
#include "catalogue/Catalogue.h"

#include "toolkit/ListBox.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace {

constexpr int OptionCount = 3;

} // namespace

void FrmMain::Form_Load()
{
    DisableCameraSelect();
    basCommon::InitCameraTable();
    basCommon::InitLensTable();
}

void FrmMain::ChkCameraSelect_Click()
{
    if (ChkCameraSelect->isChecked()) {
        EnableCameraSelect();
        return;
    }
    DisableCameraSelect();
    EnableAllFormatResults();
    SelCcd.clear();
    SelFmax.clear();
    SelFmin.clear();
    CalcFocalLength();
    CalcDistance();
    CalcAngleOfView();
}

void FrmMain::EnableCameraSelect()
{
    for (QGroupBox *frame : {FraCameraType, FraCameraSlect, FraLens})
        frame->setEnabled(true);
    LstLens->setEnabled(true);
    LstCamera->setEnabled(true);
    for (int index = 0; index < OptionCount; ++index)
        OptCameraType.button(index)->setEnabled(true);
    for (const browser::DetailLabel &detail : browser::DetailLabels)
        (this->*detail.label)->setEnabled(true);
    ResetDetailCaptions();
}

void FrmMain::DisableCameraSelect()
{
    for (QGroupBox *frame : {FraCameraSlect, FraLens, FraCameraType})
        frame->setEnabled(false);
    for (int index = 0; index < OptionCount; ++index)
        OptCameraType.button(index)->setEnabled(false);
    for (const browser::DetailLabel &detail : browser::DetailLabels)
        (this->*detail.label)->setEnabled(false);
    ResetDetailCaptions();
    for (int index = 0; index < OptionCount; ++index)
        OptCameraType.switchOff(index);
    LstCamera->clearItems();
    LstLens->clearItems();
}

void FrmMain::ResetDetailCaptions()
{
    for (const browser::DetailLabel &detail : browser::DetailLabels)
        (this->*detail.label)->setText(QString::fromLatin1(detail.heading));
}
