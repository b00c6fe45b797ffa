// Inside the platform layer: marks the time a window paints; how pictures are scaled. The
// windows open a PaintScope around each paint; the services ask insidePaint before they open a
// window of their own (a window's own loop would paint and handle a window half drawn).
// Pictures drawn at another size than their own are scaled copies, kept while in use (gdi.h);
// scaledImageCopies here and resourceImageDecodes (resources/resources_p.h) count both for the
// tests.
#pragma once

namespace plat {
struct PaintScope {
    PaintScope();
    ~PaintScope();
};
// True while a window is painting (nothing may open a window then).
bool insidePaint();

// How many scaled copies of pictures have been made since the start (tests): one per picture,
// part and size while it stays in use.
int scaledImageCopies();
} // namespace plat
