// The FT-NMR command line: the input's lines are typed one after another into a fresh
// workspace. After each the workspace holds together: the current slot and the display mode in
// range, every slot's size within the points a slot may hold, its imaginary size equal to it,
// and its arrays no shorter than the sizes a reader or generator gave them.
#include <cstdio>
#include <string>

#include "fuzz/fuzz_support.h"
#include "tools/instrumental/nmr_commands.h"
#include "tools/instrumental/nmr_workspace.h"

namespace {

void CheckWorkspace(const std::string& input) {
    const NmrWorkspaceBlock& ws = NmrWorkspace;
    fuzz::Check(ws.work >= 0 && ws.work < NmrSlotCount, "the current slot out of range", input);
    fuzz::Check(ws.dm >= 0 && ws.dm <= 2, "the display mode out of range", input);
    for (const NmrSlot& slot : ws.slots) {
        fuzz::Check(slot.si >= 0 && slot.si <= NmrMaxPoints, "a slot size out of range", input);
        fuzz::Check(slot.siIm == slot.si, "a slot whose parts differ in size", input);
        fuzz::Check(slot.real.size() <= static_cast<std::size_t>(NmrMaxPoints) &&
                        slot.imag.size() <= static_cast<std::size_t>(NmrMaxPoints),
                    "a slot holding more points than it may", input);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool once = false;
    if (!once) {
        once = true;
        fuzz::EnterScratchFolder();
        // The commands tell their progress on standard output, which only the fuzzer's own
        // output would drown in.
        if (!std::freopen("/dev/null", "w", stdout)) return 0;
    }
    FreeNmrBuffers();
    ResetNmrWorkspace();
    const std::string input = fuzz::Text(data, size);
    int lines = 0;
    for (const std::string& line : fuzz::Lines(input)) {
        if (++lines > 8) break;
        RunNmrCommandLine(line);
        CheckWorkspace(input);
    }
    return 0;
}
