// Small FID files made in the test, in both formats, and a workspace as a new process has it.
#pragma once
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/instrumental/nmr_workspace.h"

namespace nmrtest {

constexpr int64_t Auto = INT64_MIN;  // a count taken from the data given

// The workspace as at program start, then reset as the window does when it opens.
inline void FreshWorkspace() {
    NmrWorkspaceBlock& ws = NmrWorkspace;
    ResetNmrWorkspace();
    // The program keeps these across a reset; a test starts from none.
    for (NmrSlot& slot : ws.slots) {
        slot.frequency = slot.offset = 0;
        for (int part = 0; part < 2; ++part) slot.partMax[part] = slot.partMin[part] = slot.tailMean[part] = 0;
    }
    ws.pendingPh0 = ws.pendingPh1 = ws.pendingPivot = ws.pendingLb = 0;
    ws.setValue = 1.0;
    ws.mulValue = ws.gexpScale = ws.gexpDecay = 0;
    ws.gsinAmplitude = ws.gsinCycles = ws.gsinShift = 0;
    ws.applyToAllSlots = false;
}

// Fills the current slot with n points of the given values.
inline void SetSlot(const std::vector<double>& re, const std::vector<double>& im) {
    NmrSlot& slot = NmrWorkspace.current();
    slot.si = slot.siIm = static_cast<int>(re.size());
    AllocateNmrSlotArrays();
    slot.real = re;
    slot.imag = im;
}

inline void PutInt24(std::string& out, size_t at, int32_t v) {
    if (out.size() < at + 3) out.resize(at + 3, '\0');
    uint32_t u = static_cast<uint32_t>(v) & 0xFFFFFF;
    for (int i = 0; i < 3; ++i) out[at + i] = static_cast<char>((u >> (8 * i)) & 0xFF);
}

// A positive float48 (or 0): mantissa in [2^-8, 2^-7) so the top mantissa byte stays 0.
inline void PutFloat48(std::string& out, size_t at, double v) {
    if (out.size() < at + 6) out.resize(at + 6, '\0');
    int e = 0;
    uint32_t s = 0;
    unsigned f3 = 0;
    if (v > 0) {
        int exp2;
        std::frexp(v, &exp2);  // v = m 2^exp2, m in [0.5, 1)
        e = exp2 + 7;           // v / 2^e in [2^-8, 2^-7)
        double m = std::ldexp(v, -e);
        s = static_cast<uint32_t>(std::floor(m * 2147483648.0));
        f3 = static_cast<unsigned>(std::lround((m - s / 2147483648.0) * 68719476736.0));
        if (f3 > 255) f3 = 255;
    }
    uint32_t ebits = static_cast<uint32_t>(e) & 0x7FF;
    out[at + 0] = static_cast<char>((s >> 16) & 0xFF);
    out[at + 1] = static_cast<char>((s >> 8) & 0xFF);
    out[at + 2] = static_cast<char>(s & 0xFF);
    out[at + 3] = static_cast<char>(f3);
    out[at + 4] = static_cast<char>((ebits & 7) << 5);
    out[at + 5] = static_cast<char>(ebits >> 3);
}

struct Fid24 {
    std::vector<int32_t> re, im;
    int64_t words = Auto;  // the point word; Auto: twice the points
    double sw = 5000, frequency = 300.13;
    int32_t ph0 = 12, ph1 = -7;
};

inline std::string MakeFid24(const Fid24& f) {
    std::string out(768, '\0');
    PutInt24(out, 120, static_cast<int32_t>(f.words != Auto ? f.words : 2 * f.re.size()));
    PutFloat48(out, 159, f.sw);
    PutInt24(out, 183, f.ph0);
    PutInt24(out, 186, f.ph1);
    PutFloat48(out, 231, f.frequency);
    for (size_t i = 0; i < f.re.size(); ++i) {
        PutInt24(out, out.size(), f.re[i]);
        PutInt24(out, out.size(), f.im[i]);
    }
    return out;
}

// 32-bit items, most significant byte first unless reversed.
inline void PutBytes(std::string& out, uint32_t u, bool reversed) {
    for (int i = 0; i < 4; ++i) {
        int shift = reversed ? 8 * i : 24 - 8 * i;
        out += static_cast<char>((u >> shift) & 0xFF);
    }
}
inline uint32_t Int32Bits(int64_t v) {  // the top byte carries the sign
    if (v >= 0) return static_cast<uint32_t>(v);
    int64_t top = (-v + 0xFFFFFF) >> 24;
    return 0x80000000u | static_cast<uint32_t>(top << 24) | static_cast<uint32_t>(v + (top << 24));
}
inline uint32_t Float32Bits(float v) {
    uint32_t u;
    static_assert(sizeof u == sizeof v, "float is 32 bits");
    __builtin_memcpy(&u, &v, sizeof u);
    return u;
}

struct Block32 {
    std::vector<double> re, im;
    int64_t count = Auto;  // the stored point count
};

struct Fid32 {
    uint32_t order = 0x01020304;  // the byte-order word
    int64_t hl = 126;             // header length in words
    int64_t nb = Auto;            // block count
    bool intData = false;
    double sw = 5000, frequency = 400.13, offset = 1234, piv = 10, ph0 = 30, ph1 = -20, lb = 1.5;
    std::vector<Block32> blocks;
};

inline std::string MakeFid32(const Fid32& f) {
    const bool reversed = f.order == 0x01020304 || f.order == 0;
    std::string out;
    PutBytes(out, f.order, false);
    PutBytes(out, Int32Bits(f.hl), reversed);
    PutBytes(out, Int32Bits(f.nb != Auto ? f.nb : static_cast<int64_t>(f.blocks.size())), reversed);
    PutBytes(out, f.intData ? 1 : 0, reversed);
    const size_t dataStart = f.hl > 18 ? static_cast<size_t>(4 * f.hl + 8) : 80;
    out.resize(dataStart, '\0');
    auto put = [&](size_t at, double v) {
        if (at + 4 > dataStart) return;
        std::string item;
        PutBytes(item, Float32Bits(static_cast<float>(v)), reversed);
        out.replace(at, 4, item);
    };
    put(448, f.sw);
    put(452, f.frequency);
    put(456, f.offset);
    put(464, f.piv);
    put(468, f.ph0);
    put(472, f.ph1);
    put(476, f.lb);
    for (const Block32& b : f.blocks) {
        PutBytes(out, Int32Bits(b.count != Auto ? b.count : static_cast<int64_t>(b.re.size())),
                 reversed);
        for (size_t i = 0; i < b.re.size(); ++i) {
            for (double v : {b.re[i], b.im[i]}) {
                uint32_t bits = f.intData ? Int32Bits(static_cast<int64_t>(v))
                                          : Float32Bits(static_cast<float>(v));
                PutBytes(out, bits, reversed);
            }
        }
    }
    return out;
}

inline std::vector<double> Ramp(int n, double from, double step = 1) {
    std::vector<double> v(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) v[i] = from + step * i;
    return v;
}

}  // namespace nmrtest
