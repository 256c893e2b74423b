#pragma once
// One camera model of the built-in catalogue. Apart from the sensor format code
// and the pixel counts every field is a display text, kept exactly as shown.

#include <QString>
#include <QtGlobal>

namespace basCommon {

struct CameraSpec {
    QString ModelName;      // key of the entry, text of its camera-list item
    QString CameraType;     // "BOX", "DOME" or "PTZ"
    qint16 CcdFormat = 0;   // sensor format code 2, 3 or 4
    QString FocalMin;       // mm; "0" marks a camera without built-in lens
    QString FocalMax;       // mm; "0" without built-in lens, "-" for a fixed focal length
    qint16 PixelsH = 0;
    qint16 PixelsV = 0;
    QString PixelsTotal;    // millions; stored, not computed from the counts
    QString MinIllumColor;  // lux
    QString MinIllumBW;     // lux; "-" without a black-and-white mode
    QString MinIllumF;      // F-number at which the illumination values hold
    QString SensUp;         // "32x"; "-" without sensitivity-up
    QString ApertureWide;   // "F1.4"; "-" without built-in lens
    QString ApertureTele;   // "-" without built-in lens or for a fixed focal length
    QString MinObjDistance; // m; "-" without built-in lens

    friend bool operator==(const CameraSpec &, const CameraSpec &) = default;
};

} // namespace basCommon
