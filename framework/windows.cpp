/*
 * Implements the framework windows: CSimWindow passes each platform notification to its
 * framework-named virtual, paints the background bitmap and then tells every child of the paint,
 * answers colour requests and grows to fit its children on a private message. The modeless dialog,
 * client view and toolbar derive from it; each is created on the heap and deletes itself in
 * PostNcDestroy once its window is gone. The client view and toolbars register in slots of the
 * enclosing frame through private messages, destroying any window already stored under the same
 * slot, and empty that slot when they go.
 */
#include "framework/windows.h"

#include "framework/help.h"
#include "framework/private_message.h"
#include "framework/scroll.h"
#include "framework/service.h"

#include "platform/windows/controls.h"

#include <algorithm>

// ---- CSimWindow: the framework window block ----

CSimWindow::CSimWindow() = default;

CSimWindow::CSimWindow(const char* templateName, plat::Window* parent) : plat::Dialog(templateName, parent) {}

// The fields are reset after deletion, so nothing here is used again.
CSimWindow::~CSimWindow() {
    // Only a brush made for this window is deleted; a stock brush never is.
    if (m_bOwnBackBrush) plat::deleteObject(m_hBackBrush);
    m_hBackBrush = nullptr;
    m_bOwnBackBrush = 0;
    m_pszBackBitmap.clear();
}

int CSimWindow::OnInitDialog() { return plat::Dialog::onInitDialog() ? 1 : 0; }

bool CSimWindow::onInitDialog() { return OnInitDialog() != 0; }

void CSimWindow::OnPaint(plat::DrawContext& dc) {
    // Control id 0 with atControl false draws over the whole client area, and the scroll position
    // is the offset, so the bitmap moves with the contents.
    if (!m_pszBackBitmap.empty())
        DrawBitmapAtControl(*this, dc, m_pszBackBitmap, 0, m_nBackBitmapMode, false, m_nScrollX, m_nScrollY);
    // Every child hears of the paint; parent-paint picture buttons draw themselves into it.
    const std::intptr_t param = reinterpret_cast<std::intptr_t>(&dc);
    // The parameter is the address of this paint's context; it is only valid while each send runs.
    for (plat::Window* child : children()) child->send(BLDPrivateMessage(), BldPaintChildren, param);
}

void CSimWindow::onPaint(plat::DrawContext& dc) { OnPaint(dc); }

// Asked in order: the control itself, then the window's own brush for the dialog background, then
// the grey option; null leaves the platform's default colours.
plat::Brush* CSimWindow::OnCtlColor(plat::DrawContext& dc, plat::Window* control, plat::CtlKind kind) {
    if (kind != plat::CtlKind::Dialog && control) {
        std::intptr_t answer = control->send(BLDPrivateMessage(), BldColorRequest, reinterpret_cast<std::intptr_t>(&dc));
        if (answer) return reinterpret_cast<plat::Brush*>(answer);
    }
    if (kind == plat::CtlKind::Dialog && m_hBackBrush) {
        // The brush's pattern scrolls with the contents.
        int ox = m_bScroll ? m_nScrollX : 0;
        int oy = m_bScroll ? m_nScrollY : 0;
        plat::Point origin = dc.brushOrigin();
        dc.setBrushOrigin(origin.x - ox, origin.y - oy);
        dc.select(m_hBackBrush);
        return m_hBackBrush;
    }
    // With AppStyleFlags at 0x80 bit 0 is clear, so this block is skipped.
    if (AppStyleFlags & 1) {
        bool grey = false;
        switch (kind) {
        case plat::CtlKind::Dialog: grey = true; break;
        case plat::CtlKind::Edit: grey = AppStyleFlags & 0x10; break;
        case plat::CtlKind::Button: grey = AppStyleFlags & 0x02; break;
        case plat::CtlKind::ScrollBar: grey = AppStyleFlags & 0x20; break;
        case plat::CtlKind::Static: grey = AppStyleFlags & 0x40; break;
        // GetOptionGreyBrush sets the back colour itself when it answers a brush.
        case plat::CtlKind::MessageBox:
        case plat::CtlKind::ListBox:
            if (plat::Brush* b = GetOptionGreyBrush(control, &dc)) return b;
            break;
        }
        if (grey) {
            dc.setBackColor(plat::rgb(192, 192, 192));
            return plat::stockBrush(plat::StockLtGrayBrush);
        }
    }
    return nullptr;
}

plat::Brush* CSimWindow::onColorRequest(plat::DrawContext& dc, plat::Window* control, plat::CtlKind kind) {
    return OnCtlColor(dc, control, kind);
}

// Only plain "WMP3DBUTTON" buttons are drawn here; any other item answers false.
bool CSimWindow::onDrawItem(plat::DrawItem& item) { return DrawPlain3DButton(item) != 0; }

// Scrolling is ignored unless m_bScroll is set; a bar that is not a vertical scroll bar, or no bar
// at all, counts as horizontal.
void CSimWindow::onScroll(plat::Window* bar, int code, int position) {
    if (!m_bScroll) return;
    auto* scrollBar = dynamic_cast<plat::ScrollBar*>(bar);
    ScrollMessage message = scrollBar && scrollBar->isVertical() ? ScrollMessage::Vertical : ScrollMessage::Horizontal;
    ScrollDialogContents(*this, message, code, position, m_nVLineStep, m_nHLineStep, m_nVPagePercent, m_nHPagePercent,
                         m_nMarginX, m_nMarginY, m_bUpdateAfterScroll != 0, m_nScrollX, m_nScrollY);
}

void CSimWindow::OnSetCursor() {}
void CSimWindow::onSetCursor() { OnSetCursor(); }

// The private platform handlers below forward to these virtual names, so a tool's override is what
// runs.
void CSimWindow::OnOK() { plat::Dialog::onOK(); }
void CSimWindow::OnCancel() { plat::Dialog::onCancel(); }
void CSimWindow::onOK() { OnOK(); }
void CSimWindow::onCancel() { OnCancel(); }

void CSimWindow::OnActivate(bool) {}
void CSimWindow::onActivate(bool active) { OnActivate(active); }
void CSimWindow::OnSetFocus() {}
void CSimWindow::onSetFocus() { OnSetFocus(); }
void CSimWindow::OnDestroy() {}
void CSimWindow::onDestroy() { OnDestroy(); }
void CSimWindow::PostNcDestroy() {}
void CSimWindow::onPostDestroy() { PostNcDestroy(); }
bool CSimWindow::onCommand(int id, plat::Notify code, plat::Window* control) {
    return plat::Dialog::onCommand(id, code, control);
}

std::string CSimWindow::HelpPage() const { return HelpPageOf(templateName()); }

// Without a help id F1 answers false.
bool CSimWindow::onHelp() {
    if (!m_nHelpId) return false;
    return ShowHelpPage(this, HelpPage());
}

void CSimWindow::OnLButtonDown(unsigned, plat::Point) {}
void CSimWindow::OnLButtonUp(unsigned, plat::Point) {}
void CSimWindow::OnLButtonDblClk(unsigned, plat::Point) {}
void CSimWindow::OnRButtonDown(unsigned, plat::Point) {}
void CSimWindow::OnRButtonUp(unsigned, plat::Point) {}
void CSimWindow::OnMouseMove(unsigned, plat::Point) {}

void CSimWindow::onMouse(plat::MouseAction action, plat::Point at, unsigned flags) {
    switch (action) {
    case plat::MouseAction::LeftDown: OnLButtonDown(flags, at); break;
    case plat::MouseAction::LeftUp: OnLButtonUp(flags, at); break;
    case plat::MouseAction::LeftDoubleClick: OnLButtonDblClk(flags, at); break;
    case plat::MouseAction::RightDown: OnRButtonDown(flags, at); break;
    case plat::MouseAction::RightUp: OnRButtonUp(flags, at); break;
    case plat::MouseAction::Move: OnMouseMove(flags, at); break;
    }
}

// The two margins are packed into one parameter, X in the low 16 bits and Y in the next 16:
// 0x00140008 gives marginX 8 and marginY 20. Any other message answers 0.
std::intptr_t CSimWindow::onMessage(unsigned message, std::uintptr_t code, std::intptr_t param) {
    if (message != BLDPrivateMessage() || code != BldGrowToFit) return 0;
    return GrowToFit(int(param & 0xFFFF), int((std::uintptr_t(param) >> 16) & 0xFFFF));
}

// E.g. a client of 300 x 200 with an extent of 320 x 180 widens the window by 20 and makes it 20
// lower; a client already large enough in both directions stays as it is.
int CSimWindow::GrowToFit(int marginX, int marginY) {
    plat::Point extent = GetChildrenExtent(*this);
    extent.x += marginX;
    extent.y += marginY;
    plat::Rect client = clientRect();
    if (client.width() >= extent.x && client.height() >= extent.y) return 1;
    // The client area ends at exactly the extent in both directions; the window keeps its
    // top-left corner.
    plat::Rect r = rect();
    r.right += extent.x - client.width();
    r.bottom += extent.y - client.height();
    move(r);
    client = clientRect();
    // The first move sizes the outer rectangle, so when the client area still differs from the
    // extent the difference is applied once more.
    if (client.height() != extent.y || client.width() != extent.x) {
        r.bottom += extent.y - client.height();
        r.right += extent.x - client.width();
        move(r);
    }
    invalidate();
    return 1;
}

// ---- CSimModelessDlg ----

CSimModelessDlg::~CSimModelessDlg() {
    // Lets the code that showed the window drop its pointer before the object is freed.
    if (m_clearPointer) m_clearPointer();
}

bool CSimModelessDlg::Create(const char* templateName, plat::Window* parent) { return create(templateName, parent); }

bool CSimModelessDlg::UpdateData(bool) { return true; }

// A false UpdateData keeps the window open; destroying it leads to PostNcDestroy and the delete.
void CSimModelessDlg::OnOK() {
    if (UpdateData(true)) destroy();
}

void CSimModelessDlg::OnCancel() { destroy(); }

// The object must have come from new, since it deletes itself.
void CSimModelessDlg::PostNcDestroy() { delete this; }

// ---- CSimClientDlg ----

CSimClientDlg* CurrentClientDialog = nullptr;

CSimClientDlg::CSimClientDlg(const char* templateName) { setTemplateName(templateName); }

// A null name becomes the empty name.
void CSimClientDlg::SetTemplateName(const char* templateName) { setTemplateName(templateName ? templateName : ""); }

// Answers 1 without running the platform dialog's own initialisation.
int CSimClientDlg::OnInitDialog() { return 1; }

// Walks up from the given window to the first frame window; without one, nothing is created.
int CSimClientDlg::CreateInFrame(plat::Window* window) {
    if (!window) return 0;
    plat::Window* w = window;
    while (w && !dynamic_cast<plat::FrameWindow*>(w)) w = w->parent();
    auto* frame = dynamic_cast<plat::FrameWindow*>(w);
    if (!frame) return 0;
    auto* old = reinterpret_cast<plat::Window*>(frame->send(BLDPrivateMessage(), BldGetFrameSlot, SlotClientView));
    // The previous view is destroyed before the new one is created, so it is gone even when
    // creation fails.
    if (old) old->destroy();
    // The platform makes the template a child pane with a thin border, without caption or
    // system menu, leaves the template as it was, runs the initialisation and fits the frame.
    if (!createPane(templateName(), *frame)) return 0;
    // The slot is passed by address and only lives while the send runs.
    FrameSlot slot{this, SlotClientView};
    frame->send(BLDPrivateMessage(), BldSetFrameSlot, reinterpret_cast<std::intptr_t>(&slot));
    setFocus();
    return 1;
}

// Unlike CSimWindow this only grows: each side becomes the larger of client and extent, e.g.
// client 300 x 200 with extent 250 x 260 becomes 300 x 260, and then the frame is fitted around
// the view.
int CSimClientDlg::GrowToFit(int marginX, int marginY) {
    plat::Point extent = GetChildrenExtent(*this);
    extent.x += marginX;
    extent.y += marginY;
    plat::Rect client = clientRect();
    if (client.width() >= extent.x && client.height() >= extent.y) return 1;
    plat::Rect r = rect();
    r.right = r.left + std::max(client.width(), extent.x);
    r.bottom = r.top + std::max(client.height(), extent.y);
    move(r);
    if (auto* frame = dynamic_cast<plat::FrameWindow*>(parent())) frame->fitToClient();
    return 1;
}

// The frame's slot and CurrentClientDialog are cleared before the delete, so neither keeps a
// pointer to the freed object.
void CSimClientDlg::PostNcDestroy() {
    if (plat::Window* frame = parent()) {
        frame->invalidate();
        FrameSlot slot{nullptr, SlotClientView};
        frame->send(BLDPrivateMessage(), BldSetFrameSlot, reinterpret_cast<std::intptr_t>(&slot));
    }
    if (CurrentClientDialog == this) CurrentClientDialog = nullptr;
    delete this;
}

// CurrentClientDialog changes only when the view was created.
int CreateClientDialog(const char* templateName, CSimClientDlg* view, plat::Window* mainWindow) {
    if (!view) return 0;
    view->SetTemplateName(templateName);
    if (!view->CreateInFrame(mainWindow)) return 0;
    CurrentClientDialog = view;
    return 1;
}

// ---- CSimToolbar ----

namespace {

// Only the four bar slot keys have an edge; any other key makes CreateInFrame answer 0.
bool EdgeOfKey(int key, plat::DockEdge& edge) {
    switch (key) {
    case SlotBarLeft: edge = plat::DockEdge::Left; return true;
    case SlotBarTop: edge = plat::DockEdge::Top; return true;
    case SlotBarRight: edge = plat::DockEdge::Right; return true;
    case SlotBarBottom: edge = plat::DockEdge::Bottom; return true;
    default: return false;
    }
}

} // namespace

int CSimToolbar::OnInitDialog() { return 1; }

int CSimToolbar::CreateInFrame(plat::Window* window, const char* templateName, int dockKey, int controlId) {
    plat::Window* w = window;
    while (w && !dynamic_cast<plat::FrameWindow*>(w)) w = w->parent();
    auto* frame = dynamic_cast<plat::FrameWindow*>(w);
    plat::DockEdge edge;
    if (!frame || !templateName || !EdgeOfKey(dockKey, edge)) return 0;
    const std::intptr_t key = dockKey & 0xFFFF;
    if (auto* old = reinterpret_cast<plat::Window*>(frame->send(BLDPrivateMessage(), BldGetFrameSlot, key)))
        old->destroy();
    // Bars are laid out first in the frame's bar order: with the flag off the left and right
    // bars run the full height.
    frame->setSideBarsFullHeight(frame->send(BLDPrivateMessage(), BldBarOrder, 0) == 0);
    // The platform runs the initialisation and grows the frame by the bar.
    if (!createBar(templateName, *frame, edge, controlId)) return 0;
    // The key is kept for GrowToFit's direction and for emptying the slot in PostNcDestroy.
    m_nDockKey = dockKey;
    FrameSlot slot{this, dockKey};
    frame->send(BLDPrivateMessage(), BldSetFrameSlot, reinterpret_cast<std::intptr_t>(&slot));
    return 1;
}

// A left or right bar only widens and a top or bottom bar only grows taller; the frame is fitted
// again even when the bar did not grow.
int CSimToolbar::GrowToFit(int marginX, int marginY) {
    plat::Point extent = GetChildrenExtent(*this);
    extent.x += marginX;
    extent.y += marginY;
    plat::Rect client = clientRect();
    const bool side = m_nDockKey == SlotBarLeft || m_nDockKey == SlotBarRight;
    const bool edge = m_nDockKey == SlotBarTop || m_nDockKey == SlotBarBottom;
    plat::Rect r = rect();
    bool grow = false;
    if (client.width() < extent.x && side) {
        r.right += extent.x - client.width();
        grow = true;
    }
    if (client.height() < extent.y && edge) {
        r.bottom += extent.y - client.height();
        grow = true;
    }
    if (grow) move(r);
    if (auto* frame = dynamic_cast<plat::FrameWindow*>(parent())) frame->fitToClient();
    return 1;
}

// The slot is emptied under the key the bar was created with, then the object frees itself.
void CSimToolbar::PostNcDestroy() {
    if (plat::Window* frame = parent()) {
        FrameSlot slot{nullptr, m_nDockKey};
        frame->send(BLDPrivateMessage(), BldSetFrameSlot, reinterpret_cast<std::intptr_t>(&slot));
    }
    delete this;
}
