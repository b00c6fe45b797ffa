// Inside the platform layer: what the windows learn of the message boxes. A check that asks for
// a box stops the work it was part of (a click goes no further, a window stays open); the
// windows run such a check inside a BoxWatch and answer whether it did.
#pragma once

namespace plat {

// Notes whether a message box was asked for while it lives (shown, or waiting to be shown after
// a hide or a paint); watches may nest, each seeing the boxes of its own time.
class BoxWatch {
public:
    BoxWatch();
    ~BoxWatch();
    BoxWatch(const BoxWatch&) = delete;
    BoxWatch& operator=(const BoxWatch&) = delete;
    bool asked() const { return asked_; }
    // A box was asked for: every watch alive notes it (the message box does).
    static void boxAsked();

private:
    BoxWatch* outer_;
    bool asked_ = false;
};

}  // namespace plat
