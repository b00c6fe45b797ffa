#include "framework/generated.h"

#include "platform/access/pictures.h"
#include "platform/resources/resources.h"
#include "platform/windows/dialog.h"
#include "settings/settings.h"

#include <cstring>

namespace {
const plat::Color kGrey = plat::rgb(192, 192, 192);
const plat::Color kWhite = plat::rgb(255, 255, 255);
} // namespace

Look GreyField() {
    Look l;
    l.colors = Look::Colors{std::nullopt, kGrey, plat::Transparent};
    l.brush = kGrey;
    return l;
}

Look WhiteInputField() {
    Look l;
    l.colors = Look::Colors{std::nullopt, kWhite, plat::Transparent};
    l.brush = kWhite;
    return l;
}

Look ComputedInputField(std::u16string_view signs) { return WhiteInputField().withComputes(signs); }

Look BlueTextOnGrey(const plat::FontSpec& font) {
    Look l = GreyField().withFont(font);
    l.colors->text = plat::rgb(0, 0, 255);
    return l;
}

plat::FontSpec HelvFont(int height, int weight) {
    plat::FontSpec f;
    f.height = height;
    f.weight = weight;
    f.face = "Helv";
    return f;
}

plat::FontSpec LabelFont() { return HelvFont(-11, 400); }

plat::FontSpec FixedPitchTable() {
    plat::FontSpec f = LabelFont();
    f.height = -12;
    f.face = "Fixedsys";
    return f;
}

Look Label() { return GreyField().withFont(LabelFont()); }

Look Superscript() { return GreyField().withFont(HelvFont(-8, 400)); }

namespace {

Look PictureLook(Look::Picture::Kind kind, const std::string& name, bool bitmap, int drawMode) {
    Look l;
    l.picture = Look::Picture{kind, name, bitmap, drawMode};
    return l;
}

} // namespace

Look PictureButton(const std::string& bitmapName) {
    return PictureLook(Look::Picture::Kind::StateImages, bitmapName, true, DrawStretched);
}

Look ButtonImage(const std::string& name, bool bitmap, int drawMode) {
    return PictureLook(Look::Picture::Kind::ButtonImage, name, bitmap, drawMode);
}

Look ParentPicture(const std::string& name, bool bitmap, int drawMode) {
    return PictureLook(Look::Picture::Kind::ParentGraphic, name, bitmap, drawMode);
}

void SetDialogTexts(plat::Dialog& dialog, const char* caption, const ControlText* texts, std::size_t count) {
    if (caption) dialog.setText(caption);
    for (std::size_t i = 0; i < count; ++i) dialog.setItemText(texts[i].id, texts[i].text);
}

void SetControlNames(plat::Dialog& dialog, const ControlName* names, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        if (plat::Window* control = dialog.item(names[i].id))
            control->setAccessibleName(EnglishTexts() && names[i].english ? names[i].english : names[i].norwegian);
}

void SetExampleButtonNames(plat::Dialog& dialog, int firstId, int count) {
    for (int id = firstId; id < firstId + count; ++id)
        if (plat::Window* button = dialog.item(id))
            button->setAccessibleName((EnglishTexts() ? "Example " : "Eksempel ") + button->text());
}

void PlaceAgainstText(plat::Dialog& dialog, const TextAnchor* anchors, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const TextAnchor& a = anchors[i];
        plat::Window* label = dialog.item(a.id);
        plat::Window* base = dialog.item(a.baseId);
        if (!label || !base) continue;
        const std::string text = base->text();
        std::size_t end = text.size();
        if (a.mark) {
            const std::size_t at = text.rfind(a.mark);
            if (at == std::string::npos) continue;
            end = a.before ? at : at + std::strlen(a.mark);
        }
        const int x = base->rect().left + base->textArea().left + base->textExtent(text.substr(0, end)).cx;
        const int inset = label->textArea().left;
        const int width = inset + label->textExtent(label->text()).cx + 1;
        const int left = a.before ? x - width : x + a.gap - inset;
        const plat::Rect r = label->rect();
        label->move({left, r.top, left + width, r.bottom});
    }
}

ControlRow Style(std::vector<int> ids, const Look& look) {
    ControlRow row;
    row.appearance = look;
    row.styled = std::move(ids);
    return row;
}

std::vector<int> IdRange(int first, int last) {
    std::vector<int> ids;
    for (int id = first; id <= last; ++id) ids.push_back(id);
    return ids;
}

namespace {

template <class Wrapper>
ControlRow OwnedRow(int id, const Look& look, std::vector<std::unique_ptr<plat::Window>>& owned) {
    auto wrapper = std::make_unique<Wrapper>();
    ControlRow row = Bind(*wrapper, id, look);
    owned.push_back(std::move(wrapper));
    return row;
}

// A wrapper of the control's kind for a Style row.
ControlRow StyledRow(const plat::Window& control, int id, const Look& look,
                     std::vector<std::unique_ptr<plat::Window>>& owned) {
    if (look.picture) return OwnedRow<CUserGraphicButton>(id, look, owned);
    const std::string_view kind = control.className();
    if (kind == "BUTTON") return OwnedRow<CUserButton>(id, look, owned);
    if (kind == "EDIT") return OwnedRow<CUserEdit>(id, look, owned);
    if (kind == "LISTBOX") return OwnedRow<CUserListBox>(id, look, owned);
    if (kind == "COMBOBOX") return OwnedRow<CUserComboBox>(id, look, owned);
    if (kind == "SCROLLBAR") return OwnedRow<CUserScrollBar>(id, look, owned);
    return OwnedRow<CUserStatic>(id, look, owned);
}

} // namespace

std::vector<ControlRow> ExpandControlTable(plat::Dialog& dialog, const std::vector<ControlRow>& table,
                                           std::vector<std::unique_ptr<plat::Window>>& owned) {
    std::vector<ControlRow> rows;
    for (const ControlRow& row : table) {
        if (row.wrapper) {
            rows.push_back(row);
            continue;
        }
        for (int id : row.styled)
            if (const plat::Window* control = dialog.item(id))
                rows.push_back(StyledRow(*control, id, row.appearance, owned));
    }
    return rows;
}

namespace {

// True when the template makes control `id` a Tab stop.
bool IsTabStop(const plat::Dialog& dialog, int id) {
    if (const plat::DialogTemplate* t = dialog.dialogTemplate())
        for (const plat::ControlTemplate& c : t->controls)
            if (c.id == id) return c.flags & plat::CtlTabStop;
    return false;
}

}  // namespace

bool ApplyControlRow(plat::Dialog& dialog, const ControlRow& row) {
    const Look& l = row.appearance;
    if (row.look) {
        if (const auto& c = l.colors)
            row.look->SetControlColors(c->text.has_value(), c->text.value_or(0), c->back.has_value(),
                                       c->back.value_or(0), c->backMode);
        if (l.font) row.look->SetControlFont(*l.font);
        if (l.brush) row.look->SetBackColorBrush(*l.brush);
    } else if (row.graphic && l.picture) {
        const Look::Picture& p = *l.picture;
        switch (p.kind) {
        case Look::Picture::Kind::ButtonImage: row.graphic->SetButtonImage(p.name, p.bitmap, p.drawMode); break;
        case Look::Picture::Kind::StateImages:
            row.graphic->SetButtonStateImages(p.name, "", "", "", p.bitmap, p.drawMode);
            break;
        case Look::Picture::Kind::ParentGraphic: row.graphic->SetParentGraphic(p.name, p.bitmap, p.drawMode); break;
        }
        // A picture the keys never reach is no button: a screen reader hears it by the name the
        // tool gives it (SetControlNames), and nothing of an ornament the tool leaves nameless.
        if (!IsTabStop(dialog, row.graphic->id()))
            plat::showsPicture(*row.graphic, p.kind == Look::Picture::Kind::ParentGraphic);
    }
    const bool exists = row.wrapper && row.wrapper->exists();
    if (exists && l.computes) plat::setFieldComputes(*row.wrapper, *l.computes);
    return exists;
}
