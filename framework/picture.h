// A dialog's picture model: what a tool draws is computed when its input changes and held here;
// the paint only draws it. The model is kept apart from the window's paint so that a repaint
// for any other reason (a window moved over it, the dialog uncovered) costs no computation and
// always shows the same picture.
#pragma once
#include "platform/windows/window.h"

#include <memory>
#include <utility>

template <class Picture>
class PictureModel {
public:
    // The picture of owner, shown in area of its client (in pixels). The picture is held on the
    // heap: some are large.
    PictureModel(plat::Window& owner, const plat::Rect& area)
        : owner_(owner), area_(area), picture_(std::make_unique<Picture>()) {}

    // The input changed: compute(Picture&) makes the picture anew and the area is painted again.
    template <class Compute>
    void Update(Compute&& compute) {
        std::forward<Compute>(compute)(*picture_);
        owner_.invalidate(area_);
    }
    // Only a part of the picture changed: compute updates it and that part is painted again.
    template <class Compute>
    void Update(Compute&& compute, const plat::Rect& part) {
        std::forward<Compute>(compute)(*picture_);
        owner_.invalidate(part);
    }
    // What is drawn over the picture changed (a band, a marker): the area is painted again from
    // the picture as it is.
    void Repaint() { owner_.invalidate(area_); }

    // What the paint draws.
    const Picture& operator*() const { return *picture_; }
    const Picture* operator->() const { return picture_.get(); }

private:
    plat::Window& owner_;
    plat::Rect area_;
    std::unique_ptr<Picture> picture_;
};
