// Choosing a camera type lists the catalogue's cameras of that type, in
// catalogue order, and starts the choice afresh: both lists and the details
// are emptied. The chosen equipment stays in force until another is chosen.

#include "window/FrmMain.h"

#include "catalogue/Catalogue.h"

#include "toolkit/ListBox.h"

#include <array>

namespace {

// By option button index.
constexpr std::array<const char *, 3> TypeTexts = {"BOX", "DOME", "PTZ"};

} // namespace

void FrmMain::OptCameraType_Click(qint16 Index)
{
    LstCamera->clearItems();
    LstLens->clearItems();
    ResetDetailCaptions();
    EnableAllFormatResults();
    if (Index < 0 || size_t(Index) >= TypeTexts.size())
        return;
    for (int slot : basCommon::camerasOfType(QString::fromLatin1(TypeTexts[size_t(Index)])))
        LstCamera->addListItem(basCommon::Cameras[size_t(slot)].ModelName);
}
