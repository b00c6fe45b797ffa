// Inside the platform layer: the mark of the keyboard focus on a view's frame. Use it in the
// paint of a framed view the user moves through with the keys (a list, a multi-line field);
// the text fields and the windows' controls both do. It uses Qt's style alone.
#pragma once

class QFrame;

namespace plat {

// With the focus, a frame round a view (a list, a multi-line field) is marked as the style marks a
// one-line field's: the style itself marks none, and an empty list shows no focused row either.
void markFocusedFrame(QFrame* w);

}  // namespace plat
