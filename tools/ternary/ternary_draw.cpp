#include "tools/ternary/ternary_draw.h"

#include "platform/gdi.h"

#include <algorithm>
#include <utility>

namespace {

const plat::Color Black = plat::rgb(0, 0, 0);
const plat::Color Blue = plat::rgb(0, 0, 255);
const plat::Color White = plat::rgb(255, 255, 255);

plat::Font* TimesFont(int height, int escapement) {
    plat::FontSpec spec;
    spec.height = height;
    spec.escapement = escapement;
    spec.orientation = escapement;
    spec.weight = 400;
    spec.face = "Times New Roman";
    return plat::createFont(spec);
}

// The pens and fonts a list uses, each made once.
template <class Key, class Object>
class ObjectTable {
public:
    template <class Make>
    void add(const Key& key, Make make) {
        if (find(key) == nullptr) entries_.emplace_back(key, plat::Owned<Object>(make()));
    }
    Object* find(const Key& key) const {
        const auto at = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == key; });
        return at == entries_.end() ? nullptr : at->second.get();
    }

private:
    std::vector<std::pair<Key, plat::Owned<Object>>> entries_;
};

}  // namespace

void DrawTernaryDrawing(plat::DrawContext& dc, const std::vector<TernaryPrimitive>& drawing) {
    ObjectTable<std::pair<int, bool>, plat::Pen> pens;
    ObjectTable<std::pair<int, int>, plat::Font> fonts;
    for (const TernaryPrimitive& p : drawing) {
        if (p.shape == TernaryShape::Text)
            fonts.add({p.fontHeight, p.escapement}, [&] { return TimesFont(p.fontHeight, p.escapement); });
        else pens.add({p.pen, p.blue}, [&] { return plat::createPen(plat::PenSolid, p.pen, p.blue ? Blue : Black); });
    }

    plat::DrawStateGuard state(dc);
    dc.setBackColor(White);
    dc.setTextAlign(plat::AlignLeft | plat::AlignTop);
    for (const TernaryPrimitive& p : drawing) {
        if (p.shape == TernaryShape::Text) {
            dc.select(fonts.find({p.fontHeight, p.escapement}));
            dc.setTextColor(p.blue ? Blue : Black);
            dc.setBackMode(p.opaque ? plat::Opaque : plat::Transparent);
            dc.textOut(p.x1, p.y1, p.text);
            continue;
        }
        dc.select(pens.find({p.pen, p.blue}));
        dc.select(plat::stockBrush(p.filled ? plat::StockWhiteBrush : plat::StockNullBrush));
        switch (p.shape) {
        case TernaryShape::Line:
            dc.moveTo(p.x1, p.y1);
            dc.lineTo(p.x2, p.y2);
            break;
        case TernaryShape::Polyline: {
            std::vector<plat::Point> points;
            points.reserve(p.points.size());
            for (const TernaryPixel& q : p.points) points.push_back({q.x, q.y});
            dc.polyline(points);
            break;
        }
        case TernaryShape::Rectangle: dc.rectangle(p.x1, p.y1, p.x2, p.y2); break;
        case TernaryShape::Ellipse: dc.ellipse(p.x1, p.y1, p.x2, p.y2); break;
        case TernaryShape::Text: break;
        }
    }
}

plat::Rect TernaryTextBox(const TernaryPrimitive& text) {
    const plat::Owned<plat::Font> font(TimesFont(text.fontHeight, text.escapement));
    plat::DrawContext dc;
    plat::DrawStateGuard state(dc);
    dc.select(font.get());
    const plat::Size size = dc.textExtent(text.text);
    return {text.x1, text.y1, text.x1 + size.cx, text.y1 + size.cy};
}
