#include "framework/controls.h"

#include "framework/private_message.h"
#include "framework/service.h"

#include <utility>

// ---- ControlLook ----

ControlLook::~ControlLook() = default;

int ControlLook::SetControlFont(int height, int width, int escapement, int orientation, int weight,
                                std::uint8_t italic, std::uint8_t underline, std::uint8_t strikeOut,
                                std::uint8_t charSet, std::uint8_t outPrecision, std::uint8_t clipPrecision,
                                std::uint8_t quality, std::uint8_t pitchAndFamily, std::string_view face) {
    plat::FontSpec spec;
    spec.height = height;
    spec.width = width;
    spec.escapement = escapement;
    spec.orientation = orientation;
    spec.weight = weight;
    spec.italic = italic;
    spec.underline = underline;
    spec.strikeOut = strikeOut;
    spec.charSet = charSet;
    spec.outPrecision = outPrecision;
    spec.clipPrecision = clipPrecision;
    spec.quality = quality;
    spec.pitchAndFamily = pitchAndFamily;
    spec.face = std::string(face);
    return SetControlFont(spec);
}

int ControlLook::SetControlFont(const plat::FontSpec& spec) {
    plat::Owned<plat::Font> font(plat::createFont(spec));
    plat::Window& window = LookWindow();
    if (!font || !window.exists()) return 0;
    window.setFont(font.get());
    m_hFont = std::move(font);  // the previous font goes once the control holds the new one
    return 1;
}

plat::Brush* ControlLook::SetBackColorBrush(plat::Color color) {
    m_hBrush.reset();
    m_hBrush.reset(plat::createSolidBrush(color));
    return m_hBrush.get();
}

plat::Brush* ControlLook::SetBackPatternBrush(std::string_view bitmapName) {
    m_hBrush.reset();
    if (const plat::Owned<plat::Bitmap> bitmap{plat::loadBitmap(bitmapName)})
        m_hBrush.reset(plat::createPatternBrush(bitmap.get()));
    return m_hBrush.get();
}

plat::Brush* ControlLook::SetBackStockBrush(int stockId) {
    m_hBrush.reset(plat::stockBrush(stockId));
    return m_hBrush.get();
}

int ControlLook::SetControlColors(bool textColorOn, plat::Color text, bool backColorOn, plat::Color back, int backMode) {
    m_bTextColor = textColorOn;
    m_crText = text;
    m_bBackColor = backColorOn;
    m_crBack = back;
    m_nBackMode = backMode;
    m_bBackMode = 1;
    return 1;
}

plat::Brush* ControlLook::AnswerColors(plat::DrawContext& dc) {
    if (!m_hBrush && !m_bTextColor && !m_bBackColor && !m_bBackMode) return nullptr;
    plat::Brush* brush = m_hBrush.get();
    if (!brush) brush = GetOptionGreyBrush(&LookWindow(), &dc);
    // Our controls have no window-class brush: the white stock brush stands in for it.
    if (!brush) brush = plat::stockBrush(plat::StockWhiteBrush);
    if (m_bTextColor) dc.setTextColor(m_crText);
    if (m_bBackColor) dc.setBackColor(m_crBack);
    if (m_bBackMode) dc.setBackMode(m_nBackMode);
    return brush;
}

std::intptr_t ControlLookMessage(ControlLook& look, unsigned message, std::uintptr_t code, std::intptr_t param) {
    if (message != BLDPrivateMessage() || code != BldColorRequest || !param) return 0;
    return reinterpret_cast<std::intptr_t>(look.AnswerColors(*reinterpret_cast<plat::DrawContext*>(param)));
}

// ---- CSimGraphicButton ----

void CSimGraphicButton::FreeButtonImages() {
    m_pszImage.clear();
    m_pszNormal.clear();
    m_pszFocused.clear();
    m_pszSelected.clear();
    m_pszDisabled.clear();
}

void CSimGraphicButton::SetButtonImage(std::string_view name, bool bitmap, int drawMode) {
    FreeButtonImages();
    m_nMode = ButtonImage;
    m_pszImage = std::string(name);
    m_bBitmap = bitmap;
    m_nDrawMode = drawMode;
}

void CSimGraphicButton::SetParentGraphic(std::string_view name, bool bitmap, int drawMode) {
    FreeButtonImages();
    m_nMode = ParentGraphic;
    m_pszImage = std::string(name);
    m_bBitmap = bitmap;
    m_nDrawMode = drawMode;
}

void CSimGraphicButton::SetButtonStateImages(std::string_view normal, std::string_view focused,
                                             std::string_view selected, std::string_view disabled, bool bitmap,
                                             int drawMode) {
    FreeButtonImages();
    m_nMode = StateImages;
    m_pszNormal = std::string(normal);
    m_pszFocused = std::string(focused);
    m_pszSelected = std::string(selected);
    m_pszDisabled = std::string(disabled);
    m_bBitmap = bitmap;
    m_nDrawMode = drawMode;
}

void CSimGraphicButton::DrawItem(const plat::DrawItem& item) {
    switch (m_nMode) {
    case ButtonImage:
        if (!(item.action & plat::DrawItem::DrawEntire)) return;
        if (m_bBitmap) DrawBitmapInItem(item, m_pszImage, m_nDrawMode);
        else DrawIconResource(item, m_pszImage);
        return;
    case StateImages:
        if (m_bBitmap) DrawStateBitmap(item, m_pszNormal, m_pszFocused, m_pszSelected, m_pszDisabled, m_nDrawMode);
        else DrawStateIcon(item, m_pszNormal, m_pszFocused, m_pszSelected, m_pszDisabled);
        return;
    default:
        return;
    }
}

bool CSimGraphicButton::onDrawItem(plat::DrawItem& item) {
    DrawItem(item);
    return true;
}

std::intptr_t CSimGraphicButton::onMessage(unsigned message, std::uintptr_t code, std::intptr_t param) {
    if (message != BLDPrivateMessage() || code != BldPaintChildren || m_nMode != ParentGraphic || !param) return 0;
    if (!m_bHidden) {
        show(false);
        m_bHidden = 1;
    }
    plat::Window* owner = parent();
    if (!owner) return 1;
    auto& paint = *reinterpret_cast<plat::DrawContext*>(param);
    if (m_bBitmap) DrawBitmapAtControl(*owner, paint, m_pszImage, id(), m_nDrawMode, true, 0, 0);
    else DrawIconAtControl(*owner, paint, m_pszImage, id());
    return 1;
}
