// The lenses offered for cameras without a lens of their own. One line per
// slot, in slot order and field order. Slots 0 to 2 are fixed-focal lenses:
// FocalMax repeats FocalMin, there is no tele aperture and no minimum object
// distance.

#include "catalogue/Catalogue.h"

namespace basCommon {

std::array<LensSpec, 12> Lenses{};

namespace {

void store(int slot, const char *modelName, qint16 ccdFormat, const char *focalMin,
           const char *focalMax, const char *apertureWide, const char *apertureTele,
           const char *minObjDistance)
{
    Lenses[static_cast<std::size_t>(slot)] = LensSpec{
        QString::fromLatin1(modelName), ccdFormat, QString::fromLatin1(focalMin),
        QString::fromLatin1(focalMax), QString::fromLatin1(apertureWide),
        QString::fromLatin1(apertureTele), QString::fromLatin1(minObjDistance)};
}

} // namespace

void InitLensTable()
{
    // slot ModelName Ccd FMin   FMax    ApWide   ApTele  MinObj
    store( 0, "KT-GF01", 3, "9.0", "9.0",  "F1.2",  "-",    "");
    store( 1, "KT-GF02", 3, "4.5", "4.5",  "F1.2",  "-",    "");
    store( 2, "KT-GF03", 3, "2.8", "2.8",  "F1.3",  "-",    "");
    store( 3, "KT-GH01", 3, "3.8", "8.0",  "F1.4",  "F1.8", "1.2");
    store( 4, "KT-GH02", 3, "2.8", "6.0",  "F1.4",  "F2.1", "1.2");
    store( 5, "KT-GH03", 3, "6.0", "90.0", "F1.6",  "F2.6", "2.0");
    store( 6, "KT-GH04", 3, "5.0", "40.0", "F1.6",  "F1.9", "1.2");
    store( 7, "KT-GH05", 3, "3.8", "8.0",  "F1.4",  "F1.8", "1.2");
    store( 8, "KT-GH06", 2, "8.5", "51.0", "F1.2",  "F1.3", "1.0");
    store( 9, "KT-GH07", 2, "8.0", "80.0", "F1.4",  "F1.7", "1.1");
    store(10, "KT-GH08", 2, "6.0", "12.0", "F1.4",  "F1.4", "0.3");
    store(11, "KT-GH09", 3, "2.8", "8.0",  "F0.95", "F1.7", "0.3");
}

} // namespace basCommon
