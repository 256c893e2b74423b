#pragma once
// The fixed headings of the equipment browser's eleven detail labels. Every
// caption the browser shows is a heading followed by values; the blanks align
// the values in the fixed-pitch font.

#include "window/FrmMain.h"

#include <array>

namespace browser {

constexpr const char *HeadingCcd = "CCD             :";
constexpr const char *HeadingFmax = "f_max [mm]     :";
constexpr const char *HeadingFmin = "f_min [mm]     :";
constexpr const char *HeadingPixelsA = "Pixels a       :";
constexpr const char *HeadingPixelsB = "Pixels b       :";
constexpr const char *HeadingPixelsAB = "Pixels a*b     :";
constexpr const char *HeadingFocalLength = "Focal length(f) :";
constexpr const char *HeadingMinIllumination = "Min illum       :";
constexpr const char *HeadingSensUp = "Sens UP         :";
constexpr const char *HeadingApertureRatio = "Aperture Ratio  :";
constexpr const char *HeadingMinObjDistance = "Min.Obj.Distance:";

struct DetailLabel {
    QLabel *FrmMain::*label;
    const char *heading;
};

// In the order the headings are written.
constexpr std::array<DetailLabel, 11> DetailLabels = {{
    {&FrmMain::Lblccd, HeadingCcd},
    {&FrmMain::Lblfmax, HeadingFmax},
    {&FrmMain::Lblfmin, HeadingFmin},
    {&FrmMain::LblPic_a, HeadingPixelsA},
    {&FrmMain::LblPic_b, HeadingPixelsB},
    {&FrmMain::LblPic_ab, HeadingPixelsAB},
    {&FrmMain::LBL_Focallength, HeadingFocalLength},
    {&FrmMain::LBLMinillumination, HeadingMinIllumination},
    {&FrmMain::LBLSensUp, HeadingSensUp},
    {&FrmMain::LBL_ApertureRatio, HeadingApertureRatio},
    {&FrmMain::LBL_minobj, HeadingMinObjDistance},
}};

// A detail caption: the heading followed by the value texts, nothing between.
template <class... Parts>
QString caption(const char *heading, const Parts &...parts)
{
    QString text = QString::fromLatin1(heading);
    ((text += parts), ...);
    return text;
}

} // namespace browser
