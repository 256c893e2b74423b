// Minimum illumination M0 at the F-number F0 converted to the F-number F1:
// the light a lens passes falls with the square of the F-number, so
// M1 = (F1 / F0)^2 x M0. "NULL" stands for every input or result that gives
// no number.

#include "window/FrmMain.h"

#include "window/CalculatorRules.h"

#include "toolkit/TextBox.h"
#include "toolkit/TextNumber.h"

#include <QLabel>

#include <cmath>
#include <optional>

using basCommon::RoundDigits;
using namespace window;

namespace {

std::optional<double> convert(double M0, double F0, double F1)
{
    if (F0 == 0)
        return std::nullopt;
    const double q = F1 / F0;
    const double M1 = RoundDigits(q * q * M0, 4);
    if (!std::isfinite(M1))
        return std::nullopt;
    return M1;
}

} // namespace

void FrmMain::CalcMinIllumination()
{
    const QString null = QStringLiteral("NULL");
    for (const TextBox *box : {Txtillumination_M0, Txt_F0, Txt_F1}) {
        if (box->text().isEmpty()) {
            lblillumination_M1->setText(null);
            return;
        }
    }
    const std::optional<double> M0 = toolkit::strictNumber(Txtillumination_M0->text());
    const std::optional<double> F0 = toolkit::strictNumber(Txt_F0->text());
    const std::optional<double> F1 = toolkit::strictNumber(Txt_F1->text());
    const std::optional<double> M1 = (M0 && F0 && F1) ? convert(*M0, *F0, *F1) : std::nullopt;
    lblillumination_M1->setText(M1 ? toolkit::formatPattern(*M1, QString::fromLatin1(IlluminationPattern))
                                   : null);
}
