// Selecting a lens shows its data, hands its wide-end focal length and
// F-number to the calculators and makes it the chosen equipment. The camera
// selection also selects a lens from code for the entries sold with one.

#include "window/FrmMain.h"

#include "browser/DetailHeadings.h"
#include "catalogue/Catalogue.h"

#include "toolkit/ListBox.h"
#include "toolkit/TextBox.h"
#include "toolkit/TextNumber.h"

#include <QLabel>

using toolkit::trimBlanks;
using namespace browser;

void FrmMain::LstLens_Click()
{
    const int slot = basCommon::findLens(LstLens->listItem(LstLens->listIndex()));
    if (slot < 0)
        return;
    const basCommon::LensSpec &lens = basCommon::Lenses[size_t(slot)];
    const QString focalMin = trimBlanks(lens.FocalMin);
    const QString focalMax = trimBlanks(lens.FocalMax);
    const QString apertureWide = trimBlanks(lens.ApertureWide);
    const QString apertureTele = trimBlanks(lens.ApertureTele);
    const QString minObjDistance = trimBlanks(lens.MinObjDistance);

    Lblfmax->setText(caption(HeadingFmax, focalMax));
    Lblfmin->setText(caption(HeadingFmin, focalMin));

    // A fixed-focal lens has no tele end, and shows one focal length.
    if (apertureTele == QLatin1String("-"))
        LBL_ApertureRatio->setText(caption(HeadingApertureRatio, apertureWide));
    else
        LBL_ApertureRatio->setText(caption(HeadingApertureRatio, apertureWide, QStringLiteral("(wide)"),
                                           QStringLiteral(" - "), apertureTele, QStringLiteral("(tele)")));
    if (focalMin == focalMax)
        LBL_Focallength->setText(caption(HeadingFocalLength, focalMin, QStringLiteral("[mm]")));
    else
        LBL_Focallength->setText(
            caption(HeadingFocalLength, focalMin, QStringLiteral("-"), focalMax, QStringLiteral("[mm]")));
    if (minObjDistance.isEmpty())
        LBL_minobj->setText(caption(HeadingMinObjDistance, QStringLiteral("-")));
    else
        LBL_minobj->setText(caption(HeadingMinObjDistance, minObjDistance, QStringLiteral("m")));

    Txt_F1->setText(toolkit::withoutFirstCharacter(lens.ApertureWide));

    SelFmin = lens.FocalMin;
    SelFmax = lens.FocalMax;
    SelCcd = QString::number(lens.CcdFormat);
    Txt_ang_f->setText(SelFmin);
    Txt_L_f->setText(SelFmin);

    ZeroOtherFormatResults(lens.CcdFormat);
}
