// The framework's control wrappers. Each is attached to a dialog control and owns the font,
// background brush and colour settings of that control; the dialog asks it for its colours with
// BLDPrivateMessage code 2. CSimGraphicButton draws a bitmap or icon picture button, by itself
// or (parent-paint mode) through its parent's paint (code 1). Dialogs declare the CUser...
// classes as members.
#pragma once
#include "platform/drawing/gdi.h"
#include "platform/windows/controls.h"

#include <cstdint>
#include <string>
#include <string_view>

// The look every control wrapper carries, and its five operations.
class ControlLook {
public:
    ControlLook() = default;
    virtual ~ControlLook();
    ControlLook(const ControlLook&) = delete;
    ControlLook& operator=(const ControlLook&) = delete;

    // Creates a font and gives it to the control; 1 when in use, 0 (previous font kept) when
    // the control has no window yet.
    int SetControlFont(int height, int width, int escapement, int orientation, int weight,
                       std::uint8_t italic, std::uint8_t underline, std::uint8_t strikeOut,
                       std::uint8_t charSet, std::uint8_t outPrecision, std::uint8_t clipPrecision,
                       std::uint8_t quality, std::uint8_t pitchAndFamily, std::string_view face);
    int SetControlFont(const plat::FontSpec& spec);
    // A new owned solid brush of that colour (the previous owned brush deleted); answers it.
    plat::Brush* SetBackColorBrush(plat::Color color);
    // A new owned brush tiled with the bitmap; null (no brush) when the bitmap is missing.
    plat::Brush* SetBackPatternBrush(std::string_view bitmapName);
    // The stock brush of that number, not owned; answers it.
    plat::Brush* SetBackStockBrush(int stockId);
    // Which colours and back mode the colour answer sets; answers 1.
    int SetControlColors(bool textColorOn, plat::Color text, bool backColorOn, plat::Color back, int backMode);
    // The colour answer: sets the colours on dc and answers the brush; null when nothing is set.
    plat::Brush* AnswerColors(plat::DrawContext& dc);

    // The control's font.
    plat::Owned<plat::Font> m_hFont;
    // The brush answered to colour requests: a created one, deleted when replaced or with the
    // look, or a stock one, which the handle leaves alone.
    plat::Owned<plat::Brush> m_hBrush;
    // True while the brush is a created one.
    bool OwnsBrush() const { return m_hBrush && !m_hBrush->isStock(); }
    int m_bTextColor = 0;
    int m_bBackColor = 0;
    int m_bBackMode = 0;
    plat::Color m_crText = 0;
    plat::Color m_crBack = 0;
    int m_nBackMode = 0;

protected:
    virtual plat::Window& LookWindow() = 0;
};

// A control base over one platform control class.
template <class PlatformControl>
class CSimControl : public PlatformControl, public ControlLook {
public:
    std::intptr_t onMessage(unsigned message, std::uintptr_t code, std::intptr_t param) override;

protected:
    plat::Window& LookWindow() override { return *this; }
};

// Answers BLDPrivateMessage code 2 for any control base; 0 for everything else.
std::intptr_t ControlLookMessage(ControlLook& look, unsigned message, std::uintptr_t code, std::intptr_t param);

template <class PlatformControl>
std::intptr_t CSimControl<PlatformControl>::onMessage(unsigned message, std::uintptr_t code, std::intptr_t param) {
    return ControlLookMessage(*this, message, code, param);
}

class CSimScrollBar : public CSimControl<plat::ScrollBar> {};
class CSimStatic : public CSimControl<plat::Static> {};
class CSimEdit : public CSimControl<plat::Edit> {};
class CSimListBox : public CSimControl<plat::ListBox> {};
class CSimComboBox : public CSimControl<plat::ComboBox> {};
class CSimButton : public CSimControl<plat::Button> {};
class CSimCustom : public CSimControl<plat::Window> {};

class CUserScrollBar : public CSimScrollBar {};
class CUserStatic : public CSimStatic {};
class CUserEdit : public CSimEdit {};
class CUserListBox : public CSimListBox {};
class CUserComboBox : public CSimComboBox {};
class CUserButton : public CSimButton {};
class CUserCustom : public CSimCustom {};

// A picture button: one image drawn by the button (mode 1), one image painted by the parent at
// the button's place with the button hidden (mode 2), or one image per state (mode 3).
class CSimGraphicButton : public plat::Button {
public:
    enum Mode { NoImage = 0, ButtonImage = 1, ParentGraphic = 2, StateImages = 3 };

    void SetButtonImage(std::string_view name, bool bitmap, int drawMode);
    void SetParentGraphic(std::string_view name, bool bitmap, int drawMode);
    // An empty name: no image for that state.
    void SetButtonStateImages(std::string_view normal, std::string_view focused, std::string_view selected,
                              std::string_view disabled, bool bitmap, int drawMode);
    // Forgets the names; the mode stays.
    void FreeButtonImages();
    // The owner-draw request of the button.
    virtual void DrawItem(const plat::DrawItem& item);

    bool onDrawItem(plat::DrawItem& item) override;
    std::intptr_t onMessage(unsigned message, std::uintptr_t code, std::intptr_t param) override;

    // The names (empty: none).
    std::string m_pszImage;
    std::string m_pszNormal;
    std::string m_pszFocused;
    std::string m_pszSelected;
    std::string m_pszDisabled;
    int m_bBitmap = 0;
    int m_nDrawMode = 0;
    int m_bHidden = 0;
    int m_nMode = NoImage;
};

class CUserGraphicButton : public CSimGraphicButton {};
