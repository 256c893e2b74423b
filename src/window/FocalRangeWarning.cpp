// Warns, without refusing the key, when a key typed into a focal-length box
// takes the focal length outside the chosen equipment's range. Silent while no
// equipment is chosen or a bound is not a number ("-" of a fixed-focal camera).

#include "window/FrmMain.h"

#include "toolkit/MessageBox.h"
#include "toolkit/TextBox.h"
#include "toolkit/TextNumber.h"

#include <optional>

namespace {

const char *const AboveRange = "MAX of F value of the camera has been exceeded. Please rewrite correct num.";
const char *const BelowRange = "MIN of F value of the camera has been exceeded. Please rewrite correct num.";

} // namespace

void FrmMain::CheckFocalRange(const qint16 &KeyAscii, const TextBox &Box)
{
    const QString text = Box.text();
    if (text.isEmpty() || SelFmax.isEmpty() || SelFmin.isEmpty())
        return;
    const std::optional<double> fmax = toolkit::strictNumber(SelFmax);
    const std::optional<double> fmin = toolkit::strictNumber(SelFmin);
    if (!fmax || !fmin)
        return;

    // The key is taken as appended at the end, wherever the caret stands; a
    // control code ends the leading number there.
    const QString candidate = text + QChar(char16_t(KeyAscii));
    const double v = toolkit::lenientNumber(candidate);
    if (*fmax < v)
        toolkit::showMessage(this, QString::fromLatin1(AboveRange));
    else if (*fmin > v)
        toolkit::showMessage(this, QString::fromLatin1(BelowRange));
}
