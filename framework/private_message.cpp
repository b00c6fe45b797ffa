/*
 * Registers the private message's id once per run and lets the main frame keep its five slot
 * windows in a small array. Through that array it answers the get-slot, set-slot and bar-order
 * codes.
 */
#include "framework/private_message.h"

#include "platform/windows/app.h"

unsigned BLDPrivateMessage() {
    // A function-local static, so the name is registered on the first call only and every later
    // call returns the same id.
    static const unsigned id = plat::registerMessage("BLDPrivateMessage");
    return id;
}

// Slot keys are bit patterns, not 0 to 4, so this switch turns them into array indices; -1 makes
// Get answer null and makes a set be ignored.
int FrameSlots::IndexOf(int key) {
    switch (key) {
    case SlotClientView: return 0;
    case SlotBarLeft: return 1;
    case SlotBarTop: return 2;
    case SlotBarRight: return 3;
    case SlotBarBottom: return 4;
    default: return -1;
    }
}

plat::Window* FrameSlots::Get(int key) const {
    int i = IndexOf(key);
    return i < 0 ? nullptr : m_windows[i];
}

std::intptr_t FrameSlots::Answer(unsigned code, std::intptr_t param) {
    switch (code) {
    case BldGetFrameSlot:
        // Only the low 16 bits of param carry the key: for example, 0x12800 becomes 0x2800, which
        // is SlotBarTop at index 2.
        return reinterpret_cast<std::intptr_t>(Get(int(param & 0xFFFF)));
    case BldSetFrameSlot: {
        const auto* slot = reinterpret_cast<const FrameSlot*>(param);
        if (!slot) return 0;
        int i = IndexOf(slot->key);
        if (i >= 0) m_windows[i] = slot->window;
        return 0;
    }
    case BldBarOrder:
        return m_bBarOrder;
    default:
        return 0;
    }
}
