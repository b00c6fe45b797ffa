// Inside the platform layer: what the layer tells screen readers of its own, beside what Qt
// tells them of its widgets.
#pragma once

class QAccessibleEvent;
class QString;
class QWidget;

namespace plat {

// Sends the event to the screen reader (when one listens) and to the test hook.
void tellScreenReaders(QAccessibleEvent& event);
// Tells a short text (a result, what a search found) as a change of the description of the
// control the keys are on, the one change of a focused control a screen reader speaks as it
// comes; the control's own description is given back at once.
void tellAbout(QWidget* control, const QString& text);

}  // namespace plat
