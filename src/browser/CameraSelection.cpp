// Selecting a camera shows its data, turns the result tables towards its
// sensor format and hands its values to the calculators by writing their input
// boxes, which starts them. A camera with a built-in lens becomes the chosen
// equipment at once; one without is offered the lenses of its format, and four
// entries that are sold with one particular lens get that lens chosen for them.

#include "window/FrmMain.h"

#include "browser/DetailHeadings.h"
#include "catalogue/Catalogue.h"

#include "toolkit/ListBox.h"
#include "toolkit/TextBox.h"
#include "toolkit/TextNumber.h"

#include <QLabel>

using basCommon::CameraSpec;
using toolkit::trimBlanks;
using toolkit::withoutFirstCharacter;
using namespace browser;

namespace {

const QString NoBuiltInLens = QStringLiteral("0");

// Not offered the fixed-focal lenses.
const QString ZoomOnlyCamera = QStringLiteral("KT-M32");
const QString FixedFocalMark = QStringLiteral("KT-GF");

// Entries sold with the lens in this slot of the lens table.
constexpr size_t PairedLensSlot = 4;
bool isPairedCamera(const QString &modelName)
{
    return modelName == QLatin1String("KT-M33") || modelName == QLatin1String("KT-M29")
           || modelName == QLatin1String("KT-M11 full scan")
           || modelName == QLatin1String("KT-M11 partial scan");
}

// Colour value on the first line, black-and-white under it, aligned by blanks.
QString illuminationCaption(const CameraSpec &camera)
{
    return caption(HeadingMinIllumination, trimBlanks(camera.MinIllumColor), QStringLiteral("lux(Color)"),
                   QStringLiteral("\r\n"), QString(18, u' '), camera.MinIllumBW, QStringLiteral("lux(B/W)"),
                   QStringLiteral(" at "), trimBlanks(camera.MinIllumF));
}

} // namespace

void FrmMain::LstCamera_Click()
{
    LstLens->clearItems();
    ResetDetailCaptions();
    const int slot = basCommon::findCamera(LstCamera->listItem(LstCamera->listIndex()));
    if (slot < 0)
        return;
    const CameraSpec &camera = basCommon::Cameras[size_t(slot)];
    const QString format = QString::number(camera.CcdFormat);

    Txt_ang_f->setText(QString());
    Txt_L_f->setText(QString());

    if (camera.FocalMin != NoBuiltInLens) {
        EnableAllFormatResults();
        DisableOtherFormatResults(camera.CcdFormat);

        Lblccd->setText(caption(HeadingCcd, QStringLiteral("1/"), format));
        Lblfmax->setText(caption(HeadingFmax, trimBlanks(camera.FocalMax)));
        Lblfmin->setText(caption(HeadingFmin, trimBlanks(camera.FocalMin)));
        LblPic_a->setText(caption(HeadingPixelsA, QString::number(camera.PixelsH)));
        LblPic_b->setText(caption(HeadingPixelsB, QString::number(camera.PixelsV)));
        LblPic_ab->setText(caption(HeadingPixelsAB, trimBlanks(camera.PixelsTotal)));
        LBLMinillumination->setText(illuminationCaption(camera));
        LBLSensUp->setText(caption(HeadingSensUp, trimBlanks(camera.SensUp)));
        LBL_Focallength->setText(caption(HeadingFocalLength, trimBlanks(camera.FocalMin), QStringLiteral("-"),
                                         trimBlanks(camera.FocalMax), QStringLiteral("[mm]")));
        LBL_ApertureRatio->setText(caption(HeadingApertureRatio, trimBlanks(camera.ApertureWide),
                                           QStringLiteral("(wide)"), QStringLiteral(" - "),
                                           trimBlanks(camera.ApertureTele), QStringLiteral("(tele)")));
        LBL_minobj->setText(caption(HeadingMinObjDistance, trimBlanks(camera.MinObjDistance), QStringLiteral("m")));

        Txtillumination_M0->setText(trimBlanks(camera.MinIllumColor));
        Txt_F0->setText(withoutFirstCharacter(camera.MinIllumF));
        Txt_F1->setText(withoutFirstCharacter(camera.ApertureWide));

        SelCcd = format;
        SelFmin = camera.FocalMin;
        SelFmax = camera.FocalMax;
        Txt_ang_f->setText(SelFmin);
        Txt_L_f->setText(SelFmin);

        ZeroOtherFormatResults(camera.CcdFormat);
        return;
    }

    for (int lensSlot : basCommon::lensesOfFormat(camera.CcdFormat)) {
        const QString &lensName = basCommon::Lenses[size_t(lensSlot)].ModelName;
        if (camera.ModelName == ZoomOnlyCamera && lensName.contains(FixedFocalMark))
            continue;
        LstLens->addListItem(lensName);
    }

    EnableAllFormatResults();
    DisableOtherFormatResults(camera.CcdFormat);
    ZeroOtherFormatResults(camera.CcdFormat);

    Lblccd->setText(caption(HeadingCcd, QStringLiteral("1/"), format));
    LblPic_a->setText(caption(HeadingPixelsA, QString::number(camera.PixelsH)));
    LblPic_b->setText(caption(HeadingPixelsB, QString::number(camera.PixelsV)));
    LblPic_ab->setText(caption(HeadingPixelsAB, trimBlanks(camera.PixelsTotal)));
    LBLMinillumination->setText(illuminationCaption(camera));
    LBLSensUp->setText(caption(HeadingSensUp, trimBlanks(camera.SensUp)));

    // A colour value of "0" is no value to convert from.
    if (trimBlanks(camera.MinIllumColor) != QLatin1String("0"))
        Txtillumination_M0->setText(trimBlanks(camera.MinIllumColor));
    Txt_F0->setText(withoutFirstCharacter(camera.MinIllumF));

    if (!isPairedCamera(camera.ModelName))
        return;

    // The paired lens is chosen at once, as if clicked; the camera's own format
    // then stays the chosen one.
    const basCommon::LensSpec &lens = basCommon::Lenses[PairedLensSlot];
    LstLens->clearItems();
    LstLens->addListItem(lens.ModelName);
    LstLens->setListIndex(0);

    SelCcd = format;
    SelFmin = lens.FocalMin;
    SelFmax = lens.FocalMax;
    Txt_ang_f->setText(SelFmin);
    Txt_L_f->setText(SelFmin);
    Lblfmax->setText(caption(HeadingFmax, trimBlanks(SelFmax)));
    Lblfmin->setText(caption(HeadingFmin, trimBlanks(SelFmin)));
    Txt_F1->setText(withoutFirstCharacter(lens.ApertureWide));
}
