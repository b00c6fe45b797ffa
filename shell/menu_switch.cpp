#include "shell/menu_switch.h"

#include "framework/service.h"
#include "platform/resources/resources.h"
#include "platform/services/services.h"
#include "platform/windows/dialog.h"

namespace {

constexpr int kStringCannotLoadMenu = 4002;

bool isChildWindow(plat::Window* w) { return w->parent() && w->topLevel() != w; }

} // namespace

int SwitchMenuByName(plat::Window* window, const char* menuName) {
    if (!window || !menuName) return 0;
    if (isChildWindow(window)) {
        window = window->parent();
        if (!window || isChildWindow(window)) return 0;
    }
    // Only a frame carries a caption with a menu bar here.
    auto* frame = dynamic_cast<plat::FrameWindow*>(window);
    if (!frame || !frame->exists()) return 0;
    // The three menus are resources of those names; any other name is looked up as it is.
    if (!plat::findMenu(menuName)) {
        ShowStringMessage(frame, kStringCannotLoadMenu, menuName, plat::MbIconInformation);
        return 0;
    }
    if (!frame->setMenu(menuName)) return 0;
    frame->invalidate();
    return 1;
}
