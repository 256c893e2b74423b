#pragma once
// The built-in equipment catalogue: a fixed table of camera models and one of
// lenses, filled once at start-up and only read afterwards.
//
//  - Cameras, Lenses and their fill routines: CameraTable.cpp, LensTable.cpp.
//  - Every reader walks a table from slot 0 to its upper index, compares texts
//    exactly (case-sensitive, no trimming) and takes the first match; the walks
//    below do just that (CatalogueWalk.cpp). Unfilled slots never match.

#include "catalogue/CameraSpec.h"
#include "catalogue/LensSpec.h"

#include <array>
#include <cstddef>
#include <vector>

namespace basCommon {

// Slot numbers are part of the catalogue (some slots stay empty, and readers
// name a lens by its slot), so both tables keep a fixed size for the whole run.
extern std::array<CameraSpec, 41> Cameras;
extern std::array<LensSpec, 12> Lenses;

// The last valid index of a table; walks take their bound from here.
template <typename Record, std::size_t N>
constexpr int upperIndex(const std::array<Record, N> &)
{
    return static_cast<int>(N) - 1;
}

// Store the built-in entries slot by slot. Running them again stores the same
// values, so every window start-up may call them.
void InitCameraTable();
void InitLensTable();

// Slot of the first entry named exactly modelName, or -1.
int findCamera(const QString &modelName);
int findLens(const QString &modelName);

// Camera slots, in index order, whose CameraType is exactly typeText.
std::vector<int> camerasOfType(const QString &typeText);

// Lens slots, in index order, made for the sensor format ccdFormat.
std::vector<int> lensesOfFormat(qint16 ccdFormat);

} // namespace basCommon
