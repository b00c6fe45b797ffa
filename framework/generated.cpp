#include "framework/generated.h"

namespace {
const plat::Color kGrey = plat::rgb(192, 192, 192);
const plat::Color kWhite = plat::rgb(255, 255, 255);
} // namespace

Look GreyField() {
    Look l;
    l.colors = true;
    l.backOn = true;
    l.back = kGrey;
    l.backMode = plat::Transparent;
    l.hasBrush = true;
    l.brush = kGrey;
    return l;
}

Look WhiteInputField() {
    Look l = GreyField();
    l.back = kWhite;
    l.brush = kWhite;
    return l;
}

Look BlueTextOnGrey(const plat::FontSpec& font) {
    Look l = GreyField().withFont(font);
    l.textOn = true;
    l.text = plat::rgb(0, 0, 255);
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

Look PictureButton(const std::string& bitmapName) {
    Look l;
    l.image = Look::Image::StateImages;
    l.imageName = bitmapName;
    l.bitmap = true;
    l.drawMode = DrawStretched;
    return l;
}

Look ButtonImage(const std::string& name, bool bitmap, int drawMode) {
    Look l;
    l.image = Look::Image::ButtonImage;
    l.imageName = name;
    l.bitmap = bitmap;
    l.drawMode = drawMode;
    return l;
}

Look ParentPicture(const std::string& name, bool bitmap, int drawMode) {
    Look l = ButtonImage(name, bitmap, drawMode);
    l.image = Look::Image::ParentGraphic;
    return l;
}

bool ApplyControlRow(plat::Dialog&, const ControlRow& row) {
    const Look& l = row.appearance;
    if (row.look) {
        if (l.colors) row.look->SetControlColors(l.textOn, l.text, l.backOn, l.back, l.backMode);
        if (l.hasFont) row.look->SetControlFont(l.font);
        if (l.hasBrush) row.look->SetBackColorBrush(l.brush);
    } else if (row.graphic) {
        switch (l.image) {
        case Look::Image::ButtonImage: row.graphic->SetButtonImage(l.imageName, l.bitmap, l.drawMode); break;
        case Look::Image::StateImages:
            row.graphic->SetButtonStateImages(l.imageName, "", "", "", l.bitmap, l.drawMode);
            break;
        case Look::Image::ParentGraphic: row.graphic->SetParentGraphic(l.imageName, l.bitmap, l.drawMode); break;
        case Look::Image::None: break;
        }
    }
    return row.wrapper && row.wrapper->exists();
}
