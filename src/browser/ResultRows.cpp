// Turning the three geometric result tables towards one sensor format: the
// rows of the other formats are greyed, and their angle-of-view and distance
// values set to "0", once equipment of that format is chosen. The focal-length
// values are only greyed: they never depend on the equipment.

#include "window/FrmMain.h"

#include "window/CalculatorRules.h"

#include <QLabel>

namespace {

constexpr int AngleColumns = 6;
constexpr int SingleColumn = 1;

bool isFormatCode(qint16 code)
{
    return window::formatPosition(code) < window::SensorFormats.size();
}

void setRowEnabled(FrmMain::LabelGroup &row, int lastIndex, bool enabled)
{
    for (int index = 0; index <= lastIndex; ++index)
        row(index)->setEnabled(enabled);
}

} // namespace

void FrmMain::EnableAllFormatResults()
{
    for (const window::SensorFormat &format : window::SensorFormats) {
        setRowEnabled(*angleRow(format.code), AngleColumns, true);
        setRowEnabled(*focalLengthRow(format.code), SingleColumn, true);
        setRowEnabled(*distanceRow(format.code), SingleColumn, true);
    }
}

void FrmMain::DisableOtherFormatResults(const qint16 &Ccd)
{
    if (!isFormatCode(Ccd))
        return;
    for (const window::SensorFormat &format : window::SensorFormats) {
        if (format.code == Ccd)
            continue;
        setRowEnabled(*angleRow(format.code), AngleColumns, false);
        setRowEnabled(*focalLengthRow(format.code), SingleColumn, false);
        setRowEnabled(*distanceRow(format.code), SingleColumn, false);
    }
}

void FrmMain::ZeroOtherFormatResults(const qint16 &Ccd)
{
    if (!isFormatCode(Ccd))
        return;
    const QString zero = QStringLiteral("0");
    for (const window::SensorFormat &format : window::SensorFormats) {
        if (format.code == Ccd)
            continue;
        for (int index = 1; index <= AngleColumns; ++index)
            (*angleRow(format.code))(index)->setText(zero);
        (*distanceRow(format.code))(SingleColumn)->setText(zero);
    }
}
