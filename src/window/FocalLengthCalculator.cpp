// The focal length f at which an object of width W (or height H, taken 4:3)
// at distance L fills the sensor's width, for each sensor format. The side not
// typed last is derived from the one typed last and written into its box,
// which runs the calculator once more, nested.

#include "window/FrmMain.h"

#include "window/CalculatorRules.h"

#include "toolkit/TextBox.h"

using basCommon::RoundDigits;
using namespace window;

void FrmMain::CalcFocalLength()
{
    double W = boxValue(*TxtWandL_W);
    double H = boxValue(*TxtWandL_H);
    std::array<double, 3> f{}; // in the order of SensorFormats

    deriveOtherSide(W, H, *TxtWandL_W, *TxtWandL_H);

    // The width is the divisor even when only the height is positive.
    if (holdsValue(*TxtWandL_L) && W != 0 && (W > 0 || H > 0)) {
        const double L = boxValue(*TxtWandL_L);
        for (size_t i = 0; i < SensorFormats.size(); ++i)
            f[i] = RoundDigits((SensorFormats[i].width / W) * L, 1);
    }

    showResults(&FrmMain::focalLengthRow, f, 1);
}
