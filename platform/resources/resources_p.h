// Inside the platform layer: resource images as Qt images.
// Part of resources/, for drawing/ and windows/; uses Qt only.
#pragma once
#include <QImage>
#include <string_view>

namespace plat {
// The bitmap (icon = false) or icon of that name; a null image when there is none. Decoded on
// the first load only.
QImage loadResourceImage(std::string_view name, bool icon);
// How many pictures have been decoded from their files since the start (tests).
int resourceImageDecodes();
} // namespace plat
