#pragma once
// Number <-> text conversions of the form toolkit, with the decimal point "."
// whatever the user's locale says.
//
//  - lenientNumber: the leading number of a text, 0 when there is none; never fails.
//  - strictNumber:  the number the whole text denotes, or nothing.
//  - formatPattern: the "##0.0" / "##0.0000" patterns (fixed decimals, no
//    separators, zero never signed).
//  - shortestText:  the plain decimal text of a double with at most 15
//    significant digits ("2", "1.5", "101.3").

#include <QString>
#include <optional>

namespace toolkit {

double lenientNumber(const QString &text);
std::optional<double> strictNumber(const QString &text);

// Pattern of the form "##0" followed by "." and N zeros: N decimals.
QString formatPattern(double value, const QString &pattern);

QString shortestText(double value);

// Blanks (U+0020) removed at both ends, nothing else.
QString trimBlanks(const QString &text);

// The text from its second character on, with blanks trimmed; empty for an
// empty text.
QString withoutFirstCharacter(const QString &text);

} // namespace toolkit
