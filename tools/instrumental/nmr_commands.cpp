#include "tools/instrumental/nmr_commands.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "core/cmdline/cmdline.h"
#include "core/numbers/numbers.h"
#include "tools/instrumental/nmr_files.h"
#include "tools/instrumental/nmr_processing.h"
#include "tools/instrumental/nmr_workspace.h"

const char* const NmrParameterList = " work si resi set dm sw scf ph0 ph1 piv lb";

namespace {

std::string Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Printf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string text(length > 0 ? static_cast<size_t>(length) : 0, '\0');
    std::vsnprintf(&text[0], text.size() + 1, format, again);
    va_end(again);
    return text;
}

void Answer(std::string& answer, const std::string& text) {
    answer += text;
    std::printf("%s\n", text.c_str());
}

// One line being run: the line, its answer and the splitter's positions.
struct Cursor {
    std::string& line;
    std::string& answer;
    int& position;
    int& previous;

    std::string next() {
        std::string word;
        csplit(line, word, position, previous);
        return word;
    }
    // A refusal, in the answer only.
    void refuse(const std::string& command, const std::string& reason) {
        answer += " " + command + ": " + reason;
    }
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsIntegerWord(const std::string& word) { return !word.empty() && IsDigit(word[0]); }
bool IsRealWord(const std::string& word) { return !word.empty() && IsNmrNumberStart(word[0]); }

// The value of the word's leading digits; anything above a billion counts as a billion, which
// every range check refuses.
long IntegerValue(const std::string& word) {
    long value = 0;
    for (char c : word) {
        if (!IsDigit(c)) break;
        value = value * 10 + (c - '0');
        if (value > 1000000000L) return 1000000000L;
    }
    return value;
}

// The word read as a decimal number from its start; false when that is not a finite number.
bool RealValue(const std::string& word, double& value) {
    value = ReadDecimal(word);
    return std::isfinite(value);
}

// The query answers, by command name.
void Query(const std::string& name, std::string& answer) {
    NmrWorkspaceBlock& ws = NmrWorkspace;
    NmrSlot& slot = ws.current();
    if (name == "work") FormatNmrIntParameter("work", answer, ws.work, ws.work);
    else if (name == "si") FormatNmrIntParameter("si", answer, slot.si, slot.si);
    else if (name == "resi") FormatNmrIntParameter("resi", answer, slot.resi, slot.resi);
    else if (name == "set") FormatNmrParameter("set", answer, ws.setValue, ws.setValue);
    else if (name == "mul") FormatNmrParameter("mul", answer, ws.mulValue, ws.mulValue);
    else if (name == "dm") FormatNmrModeParameter("dm", answer, ws.dm, ws.dm);
    else if (name == "scf")
        FormatNmrFloatParameter("scf", answer, ws.scf[0][ws.dm], ws.scf[0][ws.dm]);
    else if (name == "sw") Answer(answer, Printf(" sw = %f", slot.sw));
    else if (name == "ph0") FormatNmrParameter("ph0", answer, slot.ph0, slot.ph0 + ws.pendingPh0);
    else if (name == "ph1") FormatNmrParameter("ph1", answer, slot.ph1, slot.ph1 + ws.pendingPh1);
    else if (name == "piv") FormatNmrParameter("piv", answer, slot.piv, ws.pendingPivot);
    else if (name == "lb") FormatNmrParameter("lb", answer, slot.lb, slot.lb + ws.pendingLb);
}

enum Outcome { Done, Asked, Series };

// A command that missed its argument: its answer, and the word read is run next.
Outcome AskInstead(Cursor& c, const std::string& name) {
    Query(name, c.answer);
    c.position = c.previous;
    return Asked;
}

// Runs fn on the current slot, or with "/g" on every slot whose si > 0 (each made current in
// turn, the current slot restored afterwards). Refusals go to the answer.
template <typename Fn>
void OnSlots(Cursor& c, const std::string& command, Fn fn) {
    NmrWorkspaceBlock& ws = NmrWorkspace;
    const int kept = ws.work;
    const int first = ws.applyToAllSlots ? 0 : kept;
    const int last = ws.applyToAllSlots ? NmrSlotCount - 1 : kept;
    for (int s = first; s <= last; ++s) {
        ws.work = s;
        std::string why;
        if (ws.current().si > 0 && fn(&why) != 0) c.refuse(command, why);
        if (ws.applyToAllSlots && command != "dr") std::printf("*");
    }
    ws.work = kept;
}

// The slot gexp, gsin and gf work on: one of 256 points of setValue when it has no data.
void MakeSlotWhenEmpty() {
    NmrSlot& slot = NmrWorkspace.current();
    if (!slot.real.empty()) return;
    slot.si = slot.siIm = 256;
    AllocateNmrSlotArrays();
    ScaleOffsetNmrData(0, NmrWorkspace.setValue, 0, slot.si);
}

Outcome Zoom(Cursor& c) {
    NmrSlot& slot = NmrWorkspace.current();
    const std::string a = c.next();
    if (!IsIntegerWord(a)) return Done;  // the word is used up
    double from;
    if (!RealValue(a, from)) {
        c.refuse("zoom", a + " is not a number");
        return Done;
    }
    slot.zoomFrom = from;
    const std::string b = c.next();
    double to;
    if (IsIntegerWord(b) && RealValue(b, to)) {
        if (to < slot.zoomFrom) {
            slot.zoomTo = slot.zoomFrom;
            slot.zoomFrom = to;
        } else {
            slot.zoomTo = to;
        }
        if (slot.zoomTo > slot.si || slot.zoomFrom < 0 || slot.zoomFrom == slot.zoomTo)
            slot.zoomFrom = slot.zoomTo = 0;
    } else {
        slot.zoomFrom = 0;
    }
    c.position = c.previous;  // the second word runs as the next command
    return Done;
}

// gexp C T, gsin A F S and gf A F T: each value is stored as it is read while all before it
// were numbers; the operation runs when all were.
Outcome Generate(Cursor& c, const std::string& command) {
    NmrWorkspaceBlock& ws = NmrWorkspace;
    const int count = command == "gexp" ? 2 : 3;
    bool numbers = true;
    for (int k = 0; k < count; ++k) {
        const std::string word = c.next();
        double value = 0;
        numbers = numbers && IsIntegerWord(word) && RealValue(word, value);
        if (!numbers) continue;
        if (command == "gexp") (k == 0 ? ws.gexpScale : ws.gexpDecay) = value;
        if (command == "gsin")
            (k == 0 ? ws.gsinAmplitude : k == 1 ? ws.gsinCycles : ws.gsinShift) = value;
        if (command == "gf") {
            if (k == 0) ws.gsinAmplitude = ws.gexpScale = value;
            if (k == 1) ws.gsinCycles = value;
            if (k == 2) ws.gexpDecay = value;
        }
    }
    if (!numbers) return AskInstead(c, "dm");
    if (command != "gsin" && ws.gexpDecay == 0) {
        c.refuse(command, "the decay constant is 0: data unchanged");
        return Done;
    }
    MakeSlotWhenEmpty();
    std::string why;
    int refused = 0;
    if (command != "gexp") refused = ApplyNmrSineBell(&why);
    if (command != "gsin" && !refused) refused = ApplyNmrExpMultiply(&why);
    if (refused) c.refuse(command, why);
    return Done;
}

Outcome ReadFile(Cursor& c, const std::string& command) {
    const std::string path = c.next();
    std::string why;
    const int status = command == "re" ? LoadNmrFidFile(path, &why) : LoadNmrDataFile(path, &why);
    if (status != NmrReadOk) {
        c.refuse(command, why);
        return Done;
    }
    NmrSlot& slot = NmrWorkspace.current();
    slot.zoomFrom = 0;
    slot.zoomTo = slot.si;
    return Done;
}

// si, work, dm and resi: an integer argument within limits.
Outcome IntegerCommand(Cursor& c, const std::string& command) {
    NmrWorkspaceBlock& ws = NmrWorkspace;
    const std::string word = c.next();
    if (!IsIntegerWord(word)) return AskInstead(c, command);
    const long n = IntegerValue(word);
    if (command == "work") {
        if (n >= NmrSlotCount) {
            c.refuse(command, word + Printf(" is not a slot (0 to %d)", NmrSlotCount - 1));
            return Done;
        }
        ws.work = static_cast<int>(n);
        // Nothing is pending for the new slot; its pivot is the one a correction keeps.
        ws.pendingPh0 = ws.pendingPh1 = ws.pendingLb = 0;
        ws.pendingPivot = ws.current().piv;
    } else if (command == "dm") {
        if (n > 2) {
            c.refuse(command, word + " is not a display mode (0 to 2)");
            return Done;
        }
        ws.dm = static_cast<int>(n);
    } else {  // si, resi
        if (n > NmrMaxPoints) {
            c.refuse(command, word + Printf(" points: at most %d", NmrMaxPoints));
            return Done;
        }
        const int first = ws.applyToAllSlots ? 0 : ws.work;
        const int last = ws.applyToAllSlots ? NmrSlotCount - 1 : ws.work;
        for (int s = first; s <= last; ++s) {
            NmrSlot& slot = ws.slots[s];
            if (command == "resi") {
                slot.resi = static_cast<int>(n);
            } else {
                slot.si = slot.siIm = static_cast<int>(n);
                MarkNmrSlotChanged(slot);
            }
        }
    }
    return Done;
}

// set, mul, scf, ph0, ph1, piv, lb and sw: a real argument.
Outcome RealCommand(Cursor& c, const std::string& command) {
    NmrWorkspaceBlock& ws = NmrWorkspace;
    NmrSlot& slot = ws.current();
    const std::string word = c.next();
    const bool digitsOnly = command == "set" || command == "scf";
    if (digitsOnly ? !IsIntegerWord(word) : !IsRealWord(word)) return AskInstead(c, command);
    double x;
    if (!RealValue(word, x) || (command == "scf" && !std::isfinite(static_cast<float>(x)))) {
        c.refuse(command, word + " is out of range");
        return Done;
    }
    std::string why;
    if (command == "set") {
        ws.setValue = x;
        AllocateNmrSlotArrays();
        ScaleOffsetNmrData(0, x, 0, slot.si);
    } else if (command == "mul") {
        ws.mulValue = x;
        if (ScaleOffsetNmrData(x, 0, 0, slot.si, &why) != 0) c.refuse(command, why);
    } else if (command == "scf") {
        ws.scf[0][ws.dm] = ws.scf[1][ws.dm] = std::fabs(static_cast<float>(x));
    } else if (command == "ph0") {
        ws.pendingPh0 = x;
    } else if (command == "ph1") {
        ws.pendingPh1 = x;
    } else if (command == "piv") {
        ws.pendingPivot = slot.piv = x;
    } else if (command == "lb") {
        ws.pendingLb = x;
    } else if (command == "sw") {
        slot.sw = x;
    }
    return Done;
}

Outcome Transform(Cursor& c, const std::string& command) {
    std::printf("FT in progress *");
    const int variant = command == "ft" ? 0 : 1;
    OnSlots(c, command, [variant](std::string* why) { return TransformNmrSlot(variant, why); });
    std::printf("\n");
    return Done;
}

// em applies the pending line broadening with the exponential window.
Outcome ExponentialWindow(Cursor& c) {
    NmrWorkspaceBlock& ws = NmrWorkspace;
    NmrSlot& slot = ws.current();
    if (slot.si <= 0) return Done;
    std::printf("Exp Mult \n");
    const double before = slot.lb;
    slot.lb += ws.pendingLb;
    std::string why;
    if (ApplyNmrExpWindow(&why) != 0) {
        slot.lb = before;
        c.refuse("em", why);
    } else {
        ws.pendingLb = 0;
    }
    return Done;
}

Outcome Run(Cursor& c, const std::string& word) {
    NmrWorkspaceBlock& ws = NmrWorkspace;
    if (word == "par") {
        std::string list = NmrParameterList, name;
        int at = 0, start = 0;
        while (!csplit(list, name, at, start).empty()) Query(name, c.answer);
        return Done;
    }
    if (word == "si" || word == "work" || word == "dm" || word == "resi")
        return IntegerCommand(c, word);
    if (word == "set" || word == "mul" || word == "scf" || word == "ph0" || word == "ph1" ||
        word == "piv" || word == "lb" || word == "sw")
        return RealCommand(c, word);
    if (word == "zoom") return Zoom(c);
    if (word == "gexp" || word == "gsin" || word == "gf") return Generate(c, word);
    if (word == "ph") {
        std::string why;
        if (ws.current().si > 0) {
            std::printf("Phase-Corr \n");
            if (ApplyNmrPhaseCorrection(&why) != 0) c.refuse(word, why);
        }
        return Done;
    }
    if (word == "em") return ExponentialWindow(c);
    if (word == "ft" || word == "bft") return Transform(c, word);
    if (word == "re" || word == "ren") return ReadFile(c, word);
    if (word == "dr") {
        OnSlots(c, word, [](std::string*) {
            CorrectNmrBaseline();
            return 0;
        });
        return Done;
    }
    if (word == "ree") {
        const std::string first = c.next();
        const std::string last = c.next();
        ReadNmrFidSeries(first, last, c.answer);
        c.position = c.previous;  // the last number is read once more (and does nothing)
        return Series;
    }
    if (word == "ai") std::printf("Absolutt intensitetsskalering \n");
    if (word == "dy") std::printf("Delta y-direction \n");
    if (word == "dx") std::printf("Delta x-direction \n");
    return Done;  // also "/g", unknown words, numbers and the empty word
}

}  // namespace

int ExecuteNmrCommand(std::string& line, std::string& answer, int code, int& position,
                      int& previous) {
    Cursor c{line, answer, position, previous};
    const std::string word = c.next();
    if (word == "bye") return NmrByeCode;
    if (Run(c, word) == Done) NmrWorkspace.applyToAllSlots = word == "/g";
    return code;
}

std::string NmrLineTooLongAnswer(size_t length, size_t limit) {
    return Printf(" The command line holds %zu characters, more than the %zu taken: nothing was run", length, limit);
}

std::string RunNmrCommandLine(const std::string& text) {
    // The word splitter would refuse the line without a word to the user.
    if (text.size() > NmrLineLimit) return NmrLineTooLongAnswer(text.size(), NmrLineLimit);
    std::string line = text, answer;
    int position = 0, previous = 0;
    do {
        if (ExecuteNmrCommand(line, answer, 0, position, previous) == NmrByeCode) break;
    } while (position >= 0 && static_cast<size_t>(position) < line.size());
    NmrWorkspace.applyToAllSlots = false;  // a "/g" at the end applies to nothing
    return answer;
}

void FormatNmrParameter(const char* name, std::string& answer, double stored, double shown) {
    Answer(answer, Printf(stored != shown ? " %s=(%f)" : " %s=%f", name, shown));
}

void FormatNmrFloatParameter(const char* name, std::string& answer, float stored, float shown) {
    Answer(answer, Printf(stored != shown ? " %s=(%f)" : " %s=%f", name, shown));
}

void FormatNmrIntParameter(const char* name, std::string& answer, long stored, long shown) {
    Answer(answer, Printf(stored != shown ? " %s=(%ld)" : " %s=%ld", name, shown));
}

void FormatNmrModeParameter(const char* name, std::string& answer, int stored, int shown) {
    Answer(answer, Printf(stored != shown ? " %s=(%d)" : " %s=%d", name, shown));
}

bool IsNmrNumberStart(char c) { return IsDigit(c) || c == '-'; }
