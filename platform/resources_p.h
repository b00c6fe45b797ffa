// Inside the platform layer: resource images as Qt images.
#pragma once
#include <QImage>
#include <string_view>

namespace plat {
// The bitmap (icon = false) or icon of that name; a null image when there is none.
QImage loadResourceImage(std::string_view name, bool icon);
} // namespace plat
