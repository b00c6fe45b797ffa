// The mark of the keyboard focus on a view's frame (focus_mark_p.h): Qt's style only.
#include "platform/drawing/focus_mark_p.h"

#include <QFrame>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace plat {

void markFocusedFrame(QFrame* w) {
    if (!w->hasFocus() || w->frameShape() == QFrame::NoFrame) return;
    QPainter p(w);
    QStyleOptionFrame frame;
    frame.initFrom(w);
    frame.rect = w->frameRect();
    frame.lineWidth = w->frameWidth();
    frame.state |= QStyle::State_HasFocus;
    w->style()->drawPrimitive(QStyle::PE_FrameLineEdit, &frame, &p, w);
}

}  // namespace plat
