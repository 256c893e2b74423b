// The field a camera sees at distance L through a lens of focal length f:
// width, height and diagonal in metres and the three angles of view in
// degrees, for each sensor format. Each angle is taken from the rounded field
// size, in radians rounded to three places, with 3.1415 for pi; the tables
// that users compare against were made that way.

#include "window/FrmMain.h"

#include "window/CalculatorRules.h"

#include "toolkit/TextBox.h"

#include <QLabel>

#include <cmath>

using basCommon::RoundDigits;
using namespace window;

namespace {

constexpr int Columns = 6; // W[m], H[m], Diagonal[m], W[deg], H[deg], Diagonal[deg]
constexpr double Pi = 3.1415;

} // namespace

void FrmMain::CalcAngleOfView()
{
    const double f = boxValue(*Txt_ang_f);
    const double L = boxValue(*Txt_ang_L);

    if (f == 0 || L == 0) {
        const QString zero = QStringLiteral("0");
        for (int k = 1; k <= Columns; ++k)
            for (const SensorFormat &format : SensorFormats)
                (*angleRow(format.code))(k)->setText(zero);
        return;
    }

    std::array<double, SensorFormats.size() * Columns> table{};
    for (size_t i = 0; i < SensorFormats.size(); ++i) {
        const SensorFormat &format = SensorFormats[i];
        double *row = &table[i * Columns];
        row[0] = RoundDigits(format.width / f * L, 1);
        row[1] = RoundDigits(format.height / f * L, 1);
        row[2] = RoundDigits(format.diagonal / f * L, 1);
        for (int source = 0; source < 3; ++source) {
            const double t = RoundDigits(std::atan(row[source] / 2 / L), 3);
            row[source + 3] = RoundDigits(2 * (t * 180 / Pi), 1);
        }
    }
    showResults(&FrmMain::angleRow, table, Columns);
}
