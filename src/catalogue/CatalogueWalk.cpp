// The walks every reader of the catalogue uses: slot 0 up to the table's upper
// index, exact text comparison, first match. An empty key or type is refused
// outright, because the texts of an unfilled slot are empty and would match it.

#include "catalogue/Catalogue.h"

namespace basCommon {

namespace {

template <typename Record, std::size_t N>
int findByModelName(const std::array<Record, N> &table, const QString &modelName)
{
    if (modelName.isEmpty())
        return -1;
    for (int i = 0; i <= upperIndex(table); ++i) {
        if (table[static_cast<std::size_t>(i)].ModelName == modelName)
            return i;
    }
    return -1;
}

} // namespace

int findCamera(const QString &modelName)
{
    return findByModelName(Cameras, modelName);
}

int findLens(const QString &modelName)
{
    return findByModelName(Lenses, modelName);
}

std::vector<int> camerasOfType(const QString &typeText)
{
    std::vector<int> found;
    if (typeText.isEmpty())
        return found;
    for (int i = 0; i <= upperIndex(Cameras); ++i) {
        if (Cameras[static_cast<std::size_t>(i)].CameraType == typeText)
            found.push_back(i);
    }
    return found;
}

std::vector<int> lensesOfFormat(qint16 ccdFormat)
{
    // Filled lenses carry 2 or 3; an unfilled slot's 0 must not make it a candidate.
    std::vector<int> found;
    for (int i = 0; i <= upperIndex(Lenses); ++i) {
        const LensSpec &lens = Lenses[static_cast<std::size_t>(i)];
        if (!lens.ModelName.isEmpty() && lens.CcdFormat == ccdFormat)
            found.push_back(i);
    }
    return found;
}

} // namespace basCommon
