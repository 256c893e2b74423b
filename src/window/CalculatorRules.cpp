/*
 * Shared calculator rules: rounding, reading boxes through strictNumber (a box holding anything
 * besides one number reads as 0), side text and the choice of result rows.
 */
#include "window/CalculatorRules.h"

#include "toolkit/TextNumber.h"

#include <QLineEdit>

#include <cmath>

namespace basCommon {

double RoundDigits(double Value, qint16 Digits)
{
    const double p = std::pow(10.0, Digits);
    if (Value > 0)
        return std::floor(p * Value + 0.5) / p;
    // Negative values and zero land here: -2.25 gives trunc(-22.5 - 0.5) / 10 = -2.3, and 0 gives
    // trunc(-0.5) / p, which is -0.0.
    return std::trunc(p * Value - 0.5) / p;
}

} // namespace basCommon

namespace window {

namespace {
constexpr int BoxCapacity = 4;
}

double boxValue(const QLineEdit &box)
{
    return toolkit::strictNumber(box.text()).value_or(0.0);
}

bool holdsValue(const QLineEdit &box)
{
    return toolkit::strictNumber(box.text()).has_value();
}

QString derivedSideText(double value)
{
    return toolkit::shortestText(value).left(BoxCapacity);
}

size_t formatPosition(qint16 code)
{
    for (size_t i = 0; i < SensorFormats.size(); ++i)
        if (SensorFormats[i].code == code)
            return i;
    return SensorFormats.size();
}

std::vector<qint16> rowsToWrite(const QString &SelCcd)
{
    // An empty or non-numeric choice reads as 0 here and writes all three rows; past that, only
    // exact text such as "3" matches a code.
    if (toolkit::lenientNumber(SelCcd) <= 1)
        return {4, 3, 2};
    for (const SensorFormat &format : SensorFormats)
        if (SelCcd == QString::number(format.code))
            return {format.code};
    return {};
}

} // namespace window
