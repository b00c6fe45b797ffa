// The framework's windows made from dialog templates: the modal and modeless dialog bases, the
// client view inside the main frame and the docked toolbar. All carry the framework window
// block: a background brush and optional background bitmap, the colour protocol with their
// controls (BLDPrivateMessage code 2), the paint broadcast to their children (code 1), plain
// "WMP3DBUTTON" buttons, optional scrolling of the whole contents and grow-to-fit (code 5).
// Every platform notification a tool needs reaches it under the framework's names below
// (OnPaint, OnActivate, OnLButtonDown, ...); the platform's own handlers are private here, so a
// tool overrides only the framework's names.
#pragma once
#include "platform/drawing/gdi.h"
#include "platform/windows/dialog.h"

#include <cstdint>
#include <functional>
#include <string>

class CSimWindow : public plat::Dialog {
public:
    CSimWindow();
    CSimWindow(const char* templateName, plat::Window* parent);
    ~CSimWindow() override;

    // The class library's initialisation; the generated dialogs replace it with their own.
    virtual int OnInitDialog();
    // Background bitmap, then the paint broadcast to every child.
    virtual void OnPaint(plat::DrawContext& dc);
    // Controls answer for themselves (code 2); the window's own background is m_hBackBrush.
    virtual plat::Brush* OnCtlColor(plat::DrawContext& dc, plat::Window* control, plat::CtlKind kind);
    // Default cursor handling (none of its own).
    virtual void OnSetCursor();
    // Ok and Cancel as the class library does them (a modal dialog ends with 1 or 2).
    virtual void OnOK();
    virtual void OnCancel();
    // The help context id for a help hit test: m_nHelpId, 0 when none.
    int OnHelpHitTest() const { return m_nHelpId; }
    // The manual's page F1 shows (framework/help.h): by default the page of the window's
    // template, the contents for a template without one of its own.
    virtual std::string HelpPage() const;
    // Grows the window so its client area fits the children plus the margins; answers 1.
    virtual int GrowToFit(int marginX, int marginY);
    // The window became the active window (true) or stopped being it (false); also when it is
    // hidden on its way out.
    virtual void OnActivate(bool active);
    // The window itself received the keyboard focus (it then passes it to a control).
    virtual void OnSetFocus();
    // The window is being destroyed (before its children).
    virtual void OnDestroy();
    // The window is gone (after its children); the object may delete itself here.
    virtual void PostNcDestroy();
    // The mouse on the window's own surface (not over a control), at a point of the client
    // area; flags plat::MouseLeft, MouseRight, MouseShift, MouseControl.
    virtual void OnLButtonDown(unsigned flags, plat::Point at);
    virtual void OnLButtonUp(unsigned flags, plat::Point at);
    virtual void OnLButtonDblClk(unsigned flags, plat::Point at);
    virtual void OnRButtonDown(unsigned flags, plat::Point at);
    virtual void OnRButtonUp(unsigned flags, plat::Point at);
    virtual void OnMouseMove(unsigned flags, plat::Point at);

    // The framework window block.
    plat::Brush* m_hBackBrush = nullptr;
    int m_bOwnBackBrush = 0;
    std::string m_pszBackBitmap; // empty: none
    int m_nBackBitmapMode = 0;
    int m_bAutoMenuEnable = 1;
    int m_nHelpId = 0;
    int m_bScroll = 0;
    int m_bUpdateAfterScroll = 0;
    int m_nVLineStep = 0;
    int m_nHLineStep = 0;
    int m_nVPagePercent = 0;
    int m_nHPagePercent = 0;
    int m_nMarginX = 0;
    int m_nMarginY = 0;
    int m_nScrollX = 0;
    int m_nScrollY = 0;

private:
    // The platform's handlers, passed on to the operations above.
    bool onInitDialog() final;
    void onPaint(plat::DrawContext& dc) final;
    plat::Brush* onColorRequest(plat::DrawContext& dc, plat::Window* control, plat::CtlKind kind) final;
    bool onDrawItem(plat::DrawItem& item) final;
    void onScroll(plat::Window* bar, int code, int position) final;
    void onSetCursor() final;
    void onOK() final;
    void onCancel() final;
    void onActivate(bool active) final;
    void onSetFocus() final;
    void onMouse(plat::MouseAction action, plat::Point at, unsigned flags) final;
    void onDestroy() final;
    void onPostDestroy() final;
    bool onCommand(int id, plat::Notify code, plat::Window* control) final;
    // F1: with a help id the manual opens at HelpPage(); without one nothing happens.
    bool onHelp() final;
    std::intptr_t onMessage(unsigned message, std::uintptr_t code, std::intptr_t param) final;
};

class CSimModalDlg : public CSimWindow {
public:
    CSimModalDlg() = default;
    CSimModalDlg(const char* templateName, plat::Window* parent) : CSimWindow(templateName, parent) {}
};

// A modeless window: created on the heap, closed by Ok or Cancel, deletes itself once its
// window is gone.
class CSimModelessDlg : public CSimWindow {
public:
    CSimModelessDlg() = default;
    ~CSimModelessDlg() override;
    // Creates the window from the template; false when it cannot.
    bool Create(const char* templateName, plat::Window* parent);
    // Saves the fields (none by default); false keeps the window open on Ok.
    virtual bool UpdateData(bool save);
    void OnOK() override;
    void OnCancel() override;
    // Deletes the object.
    void PostNcDestroy() override;
    // Runs when the object goes: a show function clears the one pointer it keeps there.
    void ClearOnDelete(std::function<void()> clear) { m_clearPointer = std::move(clear); }

private:
    std::function<void()> m_clearPointer;
};

// A dialog template as the main frame's only view; created on the heap, deletes itself once
// its window is gone.
class CSimClientDlg : public CSimWindow {
public:
    CSimClientDlg() = default;
    explicit CSimClientDlg(const char* templateName);
    void SetTemplateName(const char* templateName);
    // Creates the view in the frame window that `window` is or belongs to, replacing the view
    // stored there; nonzero when created (on failure the caller still owns the object).
    int CreateInFrame(plat::Window* window);
    // Asks for the 3-D look (the platform always has it); answers 1.
    int OnInitDialog() override;
    int GrowToFit(int marginX, int marginY) override;
    // Empties the frame's view slot and deletes the object.
    void PostNcDestroy() override;
};

// A dialog template as a bar docked at one edge of the main frame; created on the heap,
// deletes itself once its window is gone.
class CSimToolbar : public CSimWindow {
public:
    // Creates the bar in the frame that `window` is or belongs to, docked by the slot key
    // (SlotBarLeft, SlotBarTop, SlotBarRight, SlotBarBottom), replacing the bar stored under
    // that key; nonzero when created (on failure the caller still owns the object).
    int CreateInFrame(plat::Window* window, const char* templateName, int dockKey, int controlId);
    // Asks for the 3-D look (the platform always has it); answers 1.
    int OnInitDialog() override;
    int GrowToFit(int marginX, int marginY) override;
    // Empties the frame's bar slot and deletes the object.
    void PostNcDestroy() override;

    int m_nDockKey = 0; // the slot key and dock edge the bar was created with
};

// The process-wide client view remembered by CreateClientDialog; null when none.
extern CSimClientDlg* CurrentClientDialog;
// Sets the view's template name and creates it in the application's main window; 1 on success.
int CreateClientDialog(const char* templateName, CSimClientDlg* view, plat::Window* mainWindow);
