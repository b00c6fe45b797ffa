// Inside the platform layer: marks the time a window paints.
#pragma once

namespace plat {
struct PaintScope {
    PaintScope();
    ~PaintScope();
};
} // namespace plat
