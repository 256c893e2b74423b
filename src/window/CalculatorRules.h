#pragma once
// What the calculators share: the sensor formats, rounding, reading an input
// box, the text of a derived side and which result rows a run writes.

#include <QString>

#include <array>
#include <vector>

class QLineEdit;

namespace basCommon {

// Rounds half away from zero to Digits places, on the value as a double holds
// it: RoundDigits(2.25, 1) = 2.3, but 0.3 * 0.75 (just below 0.225) gives 0.2.
double RoundDigits(double Value, qint16 Digits);

} // namespace basCommon

namespace window {

struct SensorFormat {
    qint16 code;       // 1/code-type sensor
    double width;      // mm
    double height;     // mm
    double diagonal;   // mm
};

// In the order of the result tables, top to bottom.
constexpr std::array<SensorFormat, 3> SensorFormats = {{
    {4, 3.6, 2.7, 4.5},
    {3, 4.8, 3.6, 6.0},
    {2, 6.4, 4.8, 8.0},
}};

// Position of a format code in SensorFormats.
size_t formatPosition(qint16 code);

constexpr const char *ValuePattern = "##0.0";
constexpr const char *IlluminationPattern = "##0.0000";

// An input box's number: an empty box, or a text that is not a number, gives 0.
double boxValue(const QLineEdit &box);
bool holdsValue(const QLineEdit &box);

// A derived width or height as written into its box: shortest decimal text,
// cut to the four characters a box holds.
QString derivedSideText(double value);

// The format codes whose rows a run writes for the chosen sensor format: all
// three when nothing is chosen, that one alone, or none for an unknown code.
std::vector<qint16> rowsToWrite(const QString &SelCcd);

} // namespace window
