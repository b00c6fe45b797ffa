// The private window message through which framework windows, their controls and the main
// frame talk to each other, its codes, and the frame's slots of stored windows.
#pragma once
#include <cstdint>

namespace plat {
class Window;
}

// The id of the message registered under the name "BLDPrivateMessage" (the same for the whole run).
unsigned BLDPrivateMessage();

// Codes of BLDPrivateMessage (its word parameter).
enum BLDPrivateCode : unsigned {
    BldPaintChildren = 1, // to each child; param: the parent's plat::DrawContext* of the paint
    BldColorRequest = 2,  // to a control; param: the plat::DrawContext* to set colours on
    BldGetFrameSlot = 3,  // to the main frame; param: the slot key; answers the stored window
    BldSetFrameSlot = 4,  // to the main frame; param: FrameSlot*; answers 0
    BldGrowToFit = 5,     // to a framework window; param: x margin low 16 bits, y margin high 16
    BldSetAccelerator = 6,// to the main frame; param: accelerator id or 0
    BldAfterCreate = 7,   // to the main frame: run its after-creation hook
    BldBarOrder = 8,      // to the main frame: answers its bar-order flag
};

// Keys of the windows the main frame keeps: the client view and one bar per edge.
enum FrameSlotKey : int {
    SlotClientView = 0,
    SlotBarLeft = 0x1400,
    SlotBarTop = 0x2800,
    SlotBarRight = 0x4100,
    SlotBarBottom = 0x8200,
};

// The parameter of BldSetFrameSlot: a window (null clears) and its key.
struct FrameSlot {
    plat::Window* window;
    int key;
};

// The main frame's five stored windows and its bar-order flag, with the frame's answers to
// codes 3, 4 and 8; a frame keeps one and hands those codes to Answer.
class FrameSlots {
public:
    // The frame's reply to a BLDPrivateMessage code 3, 4 or 8; 0 for every other code and for
    // keys that are not slot keys.
    std::intptr_t Answer(unsigned code, std::intptr_t param);
    // The window stored under the key; null when none or not a slot key.
    plat::Window* Get(int key) const;
    int m_bBarOrder = 0;

private:
    static int IndexOf(int key);
    plat::Window* m_windows[5] = {};
};
