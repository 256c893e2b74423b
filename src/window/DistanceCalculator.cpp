// The distance L at which a focal length f shows an object of width W (or
// height H, taken 4:3) across the sensor's width, for each sensor format. Like
// the focal-length calculator it derives the side not typed last.

#include "window/FrmMain.h"

#include "window/CalculatorRules.h"

#include "toolkit/TextBox.h"

using basCommon::RoundDigits;
using namespace window;

void FrmMain::CalcDistance()
{
    double W = boxValue(*Txt_L_W);
    const double f = boxValue(*Txt_L_f);
    double H = boxValue(*Txt_L_H);
    std::array<double, 3> L{}; // in the order of SensorFormats

    deriveOtherSide(W, H, *Txt_L_W, *Txt_L_H);

    // W multiplies even when only H is positive; a zero width gives zeros.
    if (W > 0 || H > 0) {
        for (size_t i = 0; i < SensorFormats.size(); ++i)
            L[i] = RoundDigits((f / SensorFormats[i].width) * W, 1);
    }

    showResults(&FrmMain::distanceRow, L, 1);
}
