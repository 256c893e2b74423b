#pragma once
// Names of the result-row labels, by sensor format code (4, 3, 2) and index.

#include <QList>
#include <QString>

namespace rows {

inline const QList<int> Formats{4, 3, 2};

inline QString angleRow(int code) { return QStringLiteral("Lbl_angle_%1").arg(code); }
inline QString distanceRow(int code)
{
    return code == 3 ? QStringLiteral("Lbl_L3") : QStringLiteral("lbl_L_%1").arg(code);
}
inline QString focalRow(int code) { return QStringLiteral("lbl_f_%1").arg(code); }
inline QString at(const QString &row, int index) { return QStringLiteral("%1(%2)").arg(row, QString::number(index)); }

} // namespace rows
