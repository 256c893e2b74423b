// The camera models the equipment browser offers. One line per filled slot, in
// slot order and field order, so that a row can be checked at a glance; slots
// 3, 19, 30, 31 and 35 have no model and stay empty.

#include "catalogue/Catalogue.h"

namespace basCommon {

// Value-initialised, so the five slots that no row stores keep empty texts and a CcdFormat of 0;
// every walk refuses an empty key or type, so those slots are never found.
std::array<CameraSpec, 41> Cameras{};

namespace {

// slot must lie in 0 to 40, because the subscript of std::array does not check it. Each text is
// read as Latin-1, one character per byte.
void store(int slot, const char *modelName, const char *cameraType, qint16 ccdFormat,
           const char *focalMin, const char *focalMax, qint16 pixelsH, qint16 pixelsV,
           const char *pixelsTotal, const char *minIllumColor, const char *minIllumBW,
           const char *minIllumF, const char *sensUp, const char *apertureWide,
           const char *apertureTele, const char *minObjDistance)
{
    // The whole record is replaced, not merged, so calling InitCameraTable again leaves the table
    // exactly as it was after the first call.
    Cameras[static_cast<std::size_t>(slot)] = CameraSpec{
        QString::fromLatin1(modelName), QString::fromLatin1(cameraType), ccdFormat,
        QString::fromLatin1(focalMin), QString::fromLatin1(focalMax), pixelsH, pixelsV,
        QString::fromLatin1(pixelsTotal), QString::fromLatin1(minIllumColor),
        QString::fromLatin1(minIllumBW), QString::fromLatin1(minIllumF),
        QString::fromLatin1(sensUp), QString::fromLatin1(apertureWide),
        QString::fromLatin1(apertureTele), QString::fromLatin1(minObjDistance)};
}

} // namespace

// Each row names its own slot, so a skipped number leaves that slot empty while later rows keep
// their numbers; findCamera returns the slot number, not a count of rows.
void InitCameraTable()
{
    // slot ModelName              Type    Ccd FMin   FMax     PixH  PixV Total   Color  BW      IllumF  SensUp ApWide  ApTele  MinObj
    store( 0, "KT-M01",              "BOX",  4, "3.8", "83.4",  752,  582, "0.44", "1.0", "0.06", "F1.6", "32x", "F1.6", "F3.0", "1.6");
    // FocalMin and FocalMax "0" mark a camera without a built-in lens, so both apertures and the
    // minimum object distance are "-". For format 3, lensesOfFormat(3) gives lens slots 0 to 7 and
    // 11.
    store( 1, "KT-M02",              "BOX",  3, "0",   "0",     752,  582, "0.44", "0.6", "0.08", "F1.4", "32x", "-",    "-",    "-");
    store( 2, "KT-M03",              "BOX",  3, "0",   "0",     752,  582, "0.44", "0.6", "0.08", "F1.4", "32x", "-",    "-",    "-");
    store( 4, "KT-M04",              "BOX",  3, "0",   "0",     752,  582, "0.44", "0.6", "0.08", "F1.4", "32x", "-",    "-",    "-");
    store( 5, "KT-M05",              "BOX",  3, "0",   "0",     752,  582, "0.44", "0.8", "0.55", "F1.4", "-",   "-",    "-",    "-");
    store( 6, "KT-M06",              "BOX",  3, "0",   "0",     752,  582, "0.44", "1.0", "0.15", "F1.4", "-",   "-",    "-",    "-");
    store( 7, "KT-M07",              "BOX",  3, "5.0", "40.0",  752,  582, "0.44", "0.7", "0.09", "F1.6", "32x", "F1.6", "F1.9", "1.2");
    // Format 2: lensesOfFormat(2) gives only lens slots 8, 9 and 10. BW "-" marks a camera without
    // a black-and-white mode.
    store( 8, "KT-M08",              "BOX",  2, "0",   "0",     752,  582, "0.44", "0.8", "-",    "F1.4", "-",   "-",    "-",    "-");
    store( 9, "KT-M09",              "BOX",  2, "0",   "0",     752,  582, "0.44", "0.1", "0.01", "F1.4", "32x", "-",    "-",    "-");
    store(10, "KT-M10",              "BOX",  3, "0",   "0",     752,  582, "0.45", "0",   "0.08", "F1.4", "-",   "-",    "-",    "-");
    // One camera in two scan modes becomes two entries, each with its own name, format and pixel
    // counts. The total is stored text: here 1296 × 966 = 1,251,936 pixels, shown as "1.25".
    store(11, "KT-M11 full scan",    "BOX",  3, "0",   "0",     1296, 966, "1.25", "1.0", "0.06", "F1.4", "6x",  "-",    "-",    "-");
    // Partial scan on format 4: 960 × 720 = 691,200 pixels, shown as "0.69".
    store(12, "KT-M11 partial scan", "BOX",  4, "0",   "0",     960,  720, "0.69", "1.0", "0.06", "F1.4", "32x", "-",    "-",    "-");
    store(13, "KT-M12",              "BOX",  3, "0",   "0",     659,  494, "0.33", "0.5", "-",    "F1.4", "16x", "-",    "-",    "-");
    store(14, "KT-M13",              "BOX",  3, "0",   "0",     753,  582, "0.44", "0.8", "0.10", "F1.4", "32x", "-",    "-",    "-");
    store(15, "KT-M14",              "DOME", 3, "3.8", "8.0",   752,  582, "0.44", "0.6", "0.08", "F1.4", "32x", "F1.4", "F1.8", "1.2");
    store(16, "KT-M15",              "DOME", 3, "3.8", "8.0",   752,  582, "0.44", "1.0", "-",    "F1.4", "-",   "F1.4", "F1.8", "1.2");
    store(17, "KT-M16",              "DOME", 4, "2.8", "10.0",  752,  582, "0.44", "0.9", "0.65", "F1.3", "-",   "F1.3", "F3.1", "1.2");
    store(18, "KT-M17",              "DOME", 4, "2.8", "6.0",   752,  582, "0.44", "0.9", "0.65", "F1.4", "-",   "F1.4", "F1.8", "1.2");
    store(20, "KT-M18",              "DOME", 3, "3.8", "8.0",   768,  494, "0.38", "0.6", "0.08", "F1.4", "32x", "F1.4", "F1.8", "1.2");
    store(21, "KT-M19",              "DOME", 4, "2.8", "10.0",  659,  494, "0.33", "1.5", "-",    "F1.3", "16x", "F1.3", "F3.1", "1.2");
    // This row and the next differ only in the name. Lookups go by exact name, so each stays an
    // entry of its own.
    store(22, "KT-M20",              "PTZ",  4, "3.8", "114.0", 752,  582, "0.44", "0.5", "0.04", "F1.4", "32x", "F1.4", "F3.6", "1.5");
    store(23, "KT-M21",              "PTZ",  4, "3.8", "114.0", 752,  582, "0.44", "0.5", "0.04", "F1.4", "32x", "F1.4", "F3.6", "1.5");
    store(24, "KT-M22",              "PTZ",  4, "3.8", "114.0", 752,  582, "0.44", "0.5", "0.04", "F1.4", "32x", "F1.4", "F3.7", "1.5");
    store(25, "KT-M23",              "PTZ",  4, "3.8", "114.0", 752,  582, "0.44", "1.0", "-",    "F1.6", "32x", "F1.8", "F3.0", "1.6");
    store(26, "KT-M24",              "PTZ",  4, "3.8", "83.4",  768,  494, "0.38", "0.7", "0.50", "F1.6", "32x", "F1.6", "F3.0", "1.6");
    store(27, "KT-M25",              "PTZ",  4, "3.8", "114.0", 768,  494, "0.38", "0.5", "0.04", "F1.4", "32x", "F1.4", "F3.7", "1.5");
    store(28, "KT-M26",              "PTZ",  4, "3.8", "114.0", 768,  494, "0.38", "0.5", "0.04", "F1.4", "32x", "F1.4", "F3.7", "1.5");
    store(29, "KT-M27",              "PTZ",  4, "4.2", "42.0",  752,  582, "0.44", "1.0", "-",    "F1.4", "4x",  "F1.4", "F2.0", "1.2");
    // Pixel total 1296 × 976 = 1,264,896, shown as "1.26", as in the other rows with that
    // resolution.
    store(32, "KT-M28",              "DOME", 3, "2.8", "10.0",  1296, 976, "1.26", "1.5", "0.90", "F1.3", "16x", "F1.3", "F3.1", "1.2");
    store(33, "KT-M29",              "BOX",  3, "0",   "0",     1296, 976, "1.26", "1.5", "0.90", "F1.4", "16x", "-",    "-",    "-");
    // FocalMax "-" marks a fixed focal length, so there is only one aperture and ApertureTele is
    // "-". The minimum object distance still holds.
    store(34, "KT-M30",              "DOME", 4, "2.5", "-",     752,  582, "0.44", "1.2", "0.90", "F2.0", "-",   "F2.0", "-",    "1.2");
    store(36, "KT-M31",              "DOME", 4, "2.8", "10.0",  752,  582, "0.44", "0.9", "0.65", "F1.3", "-",   "F1.3", "F3.1", "1.2");
    store(37, "KT-M32",              "BOX",  3, "0",   "0",     976,  582, "0.57", "0.3", "0.04", "F1.4", "32x", "-",    "-",    "-");
    store(38, "KT-M33",              "BOX",  3, "0",   "0",     1296, 976, "1.26", "1.0", "0.08", "F1.4", "16x", "-",    "-",    "-");
    store(39, "KT-M34",              "DOME", 3, "2.8", "8.0",   1296, 976, "1.26", "1.0", "0.08", "F1.2", "16x", "F1.2", "F1.2", "0.3");
    // Slot 40 is upperIndex(Cameras), 41 − 1, so every walk reaches this last row.
    store(40, "KT-M35",              "DOME", 3, "3.8", "8.0",   976,  582, "0.57", "0.3", "0.04", "F1.4", "32x", "F1.4", "F1.4", "1.2");
}

} // namespace basCommon
