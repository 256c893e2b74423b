#pragma once

#include <QImage>

// The window icon: a light grey cylindrical camera housing seen at an angle,
// its dark lens ring at the left, on a transparent square. 32 x 32 pixels; every
// pixel is either fully opaque or fully transparent, so that the same picture
// fits an icon file's 1-bit mask.
QImage paintWindowIcon();
