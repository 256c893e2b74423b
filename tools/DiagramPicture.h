#pragma once

#include <QImage>

// The diagram beside the calculators: on the left a camera looking at an object
// of width W and height H at distance L, with a legend of the letters; on the
// right the formulas that give the field of view for each lens type from the
// focal length f. 1033 x 574 pixels, 24-bit colour, no alpha. The window shows it
// stretched to about half its size, so lines and text are drawn heavy enough to
// survive that.
QImage paintDiagramPicture();
