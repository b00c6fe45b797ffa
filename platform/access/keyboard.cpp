// Controls laid out as a grid made one place for the keyboard (keyboard.h): the key filter each
// grid takes. Uses the dialog whose controls it groups and Qt's widgets.
#include "platform/access/keyboard.h"

#include "platform/services/window_lookup_p.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include <climits>
#include <cstdlib>
#include <tuple>

namespace plat {
namespace {

// Letters typed within this time go together ("F", "e": Fe).
constexpr int kTypingPause = 1000;  // ms

class GridKeys : public QObject {
public:
    GridKeys(QWidget* owner, std::vector<QPointer<QWidget>> members) : QObject(owner), members_(std::move(members)) {
        for (const QPointer<QWidget>& m : members_) {
            m->installEventFilter(this);
            m->setFocusPolicy(Qt::ClickFocus);
        }
        if (!members_.empty()) members_.front()->setFocusPolicy(Qt::StrongFocus);
    }

    bool eventFilter(QObject* watched, QEvent* e) override {
        auto* from = qobject_cast<QWidget*>(watched);
        if (!from) return false;
        if (e->type() == QEvent::FocusIn) {
            makeCurrent(from);
            return false;
        }
        if (e->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(e);
        QWidget* to = nullptr;
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        switch (key->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
            if (mods != Qt::NoModifier) return false;
            typed_.clear();  // letters typed after a move begin anew
            to = nearest(from, key->key());
            // Past a row's end on to the next row's start, and back.
            if (!to && key->key() == Qt::Key_Right) to = rowAfter(from, true);
            if (!to && key->key() == Qt::Key_Left) to = rowAfter(from, false);
            break;
        case Qt::Key_Home:
        case Qt::Key_End:
            if (mods != Qt::NoModifier && mods != Qt::ControlModifier) return false;
            typed_.clear();
            // The row's first or last; with Ctrl the grid's.
            to = mods == Qt::ControlModifier ? gridEnd(key->key() == Qt::Key_End)
                                             : rowEnd(from, key->key() == Qt::Key_End);
            break;
        default: {
            const QString text = key->text();
            if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier) || text.size() != 1 ||
                !text.at(0).isLetterOrNumber())
                return false;
            to = byText(from, text);
        }
        }
        // Moved or not, the key was the grid's.
        if (to && to != from) {
            from->window()->setAttribute(Qt::WA_KeyboardFocusChange);
            to->setFocus(Qt::OtherFocusReason);
        }
        return true;
    }

private:
    // The one Tab reaches: the control that had the focus last.
    void makeCurrent(QWidget* current) {
        for (const QPointer<QWidget>& m : members_)
            if (m) m->setFocusPolicy(m == current ? Qt::StrongFocus : Qt::ClickFocus);
    }

    bool usable(const QWidget* w) const { return w && w->isVisible() && w->isEnabled(); }

    // The nearest member in the arrow's direction: along a row the next on it; up and down the
    // next in its column, else (a gap below or above) the closest beyond, a step aside counting
    // twice a step ahead.
    QWidget* nearest(QWidget* from, int key) const {
        const QRect a = from->geometry();
        QWidget* best = nullptr;
        std::tuple<bool, int, int> bestRank{true, INT_MAX, INT_MAX};
        for (const QPointer<QWidget>& m : members_) {
            if (m == from || !usable(m)) continue;
            const QRect b = m->geometry();
            const int dx = b.center().x() - a.center().x(), dy = b.center().y() - a.center().y();
            const bool across = key == Qt::Key_Left || key == Qt::Key_Right;
            const int ahead = key == Qt::Key_Right ? dx : key == Qt::Key_Left ? -dx : key == Qt::Key_Down ? dy : -dy;
            if (ahead <= 0) continue;
            const int aside = std::abs(across ? dy : dx);
            const bool inLine = across ? b.top() <= a.bottom() && b.bottom() >= a.top()
                                       : b.left() <= a.right() && b.right() >= a.left();
            if (across && !inLine) continue;  // a row ends where it ends
            const std::tuple<bool, int, int> rank{!inLine, inLine ? ahead : ahead + 2 * aside, aside};
            if (rank < bestRank) {
                bestRank = rank;
                best = m;
            }
        }
        return best;
    }

    // The first or last usable member on the row of `on`.
    QWidget* rowEnd(QWidget* on, bool last) const {
        const QRect a = on->geometry();
        QWidget* best = on;
        for (const QPointer<QWidget>& m : members_) {
            if (!usable(m)) continue;
            const QRect b = m->geometry();
            if (b.top() > a.bottom() || b.bottom() < a.top()) continue;
            if (last ? b.center().x() > best->geometry().center().x() : b.center().x() < best->geometry().center().x())
                best = m;
        }
        return best;
    }
    // The first member of the next row below, or the last of the row above; none past the grid.
    QWidget* rowAfter(QWidget* from, bool below) const {
        const QRect a = from->geometry();
        QWidget* best = nullptr;
        for (const QPointer<QWidget>& m : members_) {
            if (!usable(m)) continue;
            const int y = m->geometry().center().y();
            if (below ? y <= a.bottom() : y >= a.top()) continue;
            if (!best || (below ? y < best->geometry().center().y() : y > best->geometry().center().y())) best = m;
        }
        return best ? rowEnd(best, !below) : nullptr;
    }
    // The grid's first or last member in reading order.
    QWidget* gridEnd(bool last) const {
        QWidget* edge = nullptr;
        for (const QPointer<QWidget>& m : members_)
            if (usable(m) && (!edge || (last ? m->geometry().center().y() > edge->geometry().center().y()
                                             : m->geometry().center().y() < edge->geometry().center().y())))
                edge = m;
        return edge ? rowEnd(edge, last) : nullptr;
    }

    static QString textOf(const QWidget* w) {
        auto* button = qobject_cast<const QAbstractButton*>(w);
        return button ? button->text() : QString();
    }

    QWidget* byText(QWidget* from, const QString& letter) {
        if (!typing_.isValid() || typing_.elapsed() > kTypingPause) typed_.clear();
        typing_.restart();
        typed_ += letter;
        for (const QPointer<QWidget>& m : members_)
            if (usable(m) && textOf(m).compare(typed_, Qt::CaseInsensitive) == 0) return m;
        for (const QPointer<QWidget>& m : members_)
            if (usable(m) && textOf(m).startsWith(typed_, Qt::CaseInsensitive)) return m;
        // One letter again and again: from one that begins with it to the next.
        if (typed_.count(typed_.at(0), Qt::CaseInsensitive) != typed_.size()) return nullptr;
        size_t at = 0;
        while (at < members_.size() && members_[at] != from) ++at;
        for (size_t step = 1; step <= members_.size(); ++step) {
            QWidget* m = members_[(at + step) % members_.size()];
            if (usable(m) && textOf(m).startsWith(typed_.at(0), Qt::CaseInsensitive)) return m;
        }
        return nullptr;
    }

    std::vector<QPointer<QWidget>> members_;
    QString typed_;
    QElapsedTimer typing_;
};

}  // namespace

void keyboardGrid(Dialog& dialog, const std::vector<int>& ids) {
    std::vector<QPointer<QWidget>> members;
    for (int id : ids)
        if (QWidget* control = controlOf(dialog, id)) members.emplace_back(control);
    if (!members.empty() && widgetOf(dialog)) new GridKeys(widgetOf(dialog), std::move(members));
}

}  // namespace plat
