#include "tools/ternary/ternary_draw.h"

#include "framework/text_fit.h"
#include "platform/drawing/gdi.h"

#include <algorithm>
#include <utility>

namespace {

const plat::Color Black = plat::rgb(0, 0, 0);
const plat::Color Blue = plat::rgb(0, 0, 255);
const plat::Color White = plat::rgb(255, 255, 255);

// A text as drawn on a page: where and in which font.
struct PageText {
    plat::Owned<plat::Font> font;
    int x, y;
};

// A text on a page: unturned, as much smaller as it needs to end inside the page; turned (a side
// text), as large as it can be drawn inside the page and off the texts in `kept` (the boxes they
// were drawn in), further along its line where that lets it be larger. A text kept clear adds
// its box.
PageText TextOnPage(const TernaryPrimitive& p, plat::Size page, std::vector<TernaryBox>& kept) {
    if (p.escapement == 0) {
        PageText t{plat::Owned<plat::Font>(TimesFontWithin(p.text, p.fontHeight, 0, page.cx - p.x1)), p.x1, p.y1};
        if (p.keptClear) {
            const plat::Size size = TimesTextSize(p.text, t.font->spec.height);
            kept.push_back({static_cast<double>(p.x1), static_cast<double>(p.y1), static_cast<double>(p.x1 + size.cx),
                            static_cast<double>(p.y1 + size.cy)});
        }
        return t;
    }
    const TernaryBox whole{0, 0, static_cast<double>(page.cx), static_cast<double>(page.cy)};
    const plat::Size full = TimesTextSize(p.text, p.fontHeight);
    const TernaryTextPlace place = TernaryTextFit(p.x1, p.y1, full.cx, full.cy, p.escapement, whole, kept);
    const int x = static_cast<int>(place.x), y = static_cast<int>(place.y);
    int height = p.fontHeight;
    if (place.share < 1) {
        // Sizes grow nearly in proportion to the height; the pixels a smaller font rounds to are
        // measured again where the text starts.
        height = std::max(1, static_cast<int>(height * place.share));
        auto fits = [&](int h) {
            const plat::Size size = TimesTextSize(p.text, h);
            return TernaryTextShare(x, y, size.cx, size.cy, p.escapement, whole, kept) >= 1;
        };
        while (height > 1 && !fits(height)) --height;
    }
    return {plat::Owned<plat::Font>(TimesFont(height, p.escapement)), x, y};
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

void DrawTernaryDrawing(plat::DrawContext& dc, const std::vector<TernaryPrimitive>& drawing, plat::Size page) {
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
    const bool onPage = page.cx > 0 && page.cy > 0;
    std::vector<TernaryBox> kept;
    for (const TernaryPrimitive& p : drawing) {
        if (p.shape == TernaryShape::Text) {
            PageText t{plat::Owned<plat::Font>(), p.x1, p.y1};
            if (onPage) t = TextOnPage(p, page, kept);
            dc.select(onPage ? t.font.get() : fonts.find({p.fontHeight, p.escapement}));
            dc.setTextColor(p.blue ? Blue : Black);
            dc.setBackMode(p.opaque ? plat::Opaque : plat::Transparent);
            dc.textOut(t.x, t.y, p.text);
            // The fitted font is deleted here: not left selected.
            if (onPage) dc.select(fonts.find({p.fontHeight, p.escapement}));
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
    const plat::Size size = TimesTextSize(text.text, text.fontHeight);
    return {text.x1, text.y1, text.x1 + size.cx, text.y1 + size.cy};
}
