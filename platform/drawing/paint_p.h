// Inside the platform layer: marks the time a window paints; how pictures are scaled.
#pragma once

namespace plat {
struct PaintScope {
    PaintScope();
    ~PaintScope();
};

// How many scaled copies of pictures have been made since the start (tests): one per picture,
// part and size while it stays in use.
int scaledImageCopies();
} // namespace plat
