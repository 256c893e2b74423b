#pragma once
// One lens of the built-in catalogue, for cameras that have no lens of their
// own. Apart from the sensor format code every field is a display text.

#include <QString>
#include <QtGlobal>

namespace basCommon {

struct LensSpec {
    QString ModelName;      // key of the lens, text of its lens-list item; "KT-GF" marks a fixed focal length
    qint16 CcdFormat = 0;   // sensor format code the lens is made for: 3 or 2
    QString FocalMin;       // mm
    QString FocalMax;       // mm; the same text as FocalMin for a fixed focal length
    QString ApertureWide;   // "F1.2"
    QString ApertureTele;   // "-" for a fixed focal length
    QString MinObjDistance; // m; empty for a fixed focal length

    friend bool operator==(const LensSpec &, const LensSpec &) = default;
};

} // namespace basCommon
