#include "tools/instrumental/nmr_files.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "core/files/files.h"
#include "tools/instrumental/nmr_workspace.h"

namespace {

// A file the readers open: its path on disk, and the name their messages give it, always in
// quotes (the program path a command named, or the path on disk itself).
struct NmrFileName {
    std::string disk;
    std::string shown;
};

NmrFileName ProgramFile(const std::string& programPath) { return {ResolvePath(programPath), programPath}; }

// A file opened for binary reading, with its size known before anything is read.
class BinaryFile {
public:
    explicit BinaryFile(const NmrFileName& name) {
        const std::string& path = name.disk;
        std::error_code ec;
        if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return;
        auto size = std::filesystem::file_size(path, ec);
        if (ec) return;
        file_ = std::fopen(path.c_str(), "rb");
        size_ = static_cast<int64_t>(size);
    }
    ~BinaryFile() {
        if (file_) std::fclose(file_);
    }
    BinaryFile(const BinaryFile&) = delete;
    BinaryFile& operator=(const BinaryFile&) = delete;

    bool isOpen() const { return file_ != nullptr; }
    int64_t size() const { return size_; }
    // Exactly count bytes from offset into out; false when the file cannot give them.
    bool read(int64_t offset, size_t count, std::vector<unsigned char>& out) {
        out.resize(count);
        if (offset < 0 || offset > size_ || static_cast<int64_t>(count) > size_ - offset)
            return false;
        if (std::fseek(file_, static_cast<long>(offset), SEEK_SET) != 0) return false;
        return std::fread(out.data(), 1, count, file_) == count;
    }

private:
    std::FILE* file_ = nullptr;
    int64_t size_ = 0;
};

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

std::string CannotOpen(const std::string& path) { return "Cannot open " + Quoted(path); }

std::string Describe(const std::string& path, const char* format, long long a, long long b = 0) {
    char text[200];
    std::snprintf(text, sizeof text, format, a, b);
    return Quoted(path) + " " + text;
}

int BadFile(std::string* why, const std::string& reason) {
    if (why) *why = reason;
    return NmrBadFile;
}

// The points a reader keeps of a block of n: resi when that is positive and not above n.
int64_t KeptPoints(int64_t n, int resi) { return resi > 0 && resi <= n ? resi : n; }

// The 32-bit format's layout: where its header ends, its parameters, and the block kept.
struct DataFileLayout {
    bool reversed = false;
    bool intData = false;
    int64_t dataStart = 80;
    int64_t keptOffset = 0;  // first byte of the kept block's points
    int64_t keptPoints = 0;
    // Parameters, each with a flag: taken only when it lies inside the header.
    double sw = 0, frequency = 0, offset = 0, piv = 0, ph0 = 0, ph1 = 0, lb = 0;
    bool hasSw = false, hasFrequency = false, hasOffset = false, hasPiv = false, hasPh0 = false,
         hasPh1 = false, hasLb = false;
};

constexpr int64_t FixedHeaderBytes = 80;  // byte-order word to the two floats before the area
constexpr int64_t ParameterEnd = 480;     // the last parameter ends here

// Empty when the file's structure is that of the 32-bit format (everything within the file);
// otherwise why not. resi decides which points of the last block are kept.
std::string ParseDataFile(BinaryFile& file, const std::string& path, int resi,
                          DataFileLayout& layout) {
    std::vector<unsigned char> head;
    if (file.size() < FixedHeaderBytes || !file.read(0, FixedHeaderBytes, head))
        return Describe(path, "is too short for a 32-bit FID header (%lld bytes)", file.size());
    const uint32_t order = (uint32_t(head[0]) << 24) | (uint32_t(head[1]) << 16) |
                           (uint32_t(head[2]) << 8) | head[3];
    if (order != 0x01020304u && order != 0x04030201u && order != 0)
        return Describe(path, "is not a 32-bit FID file (byte-order word %08llX)", order);
    layout.reversed = order == 0x01020304u || order == 0;
    const int64_t hl = ReadNmrInt32(&head[4], layout.reversed);
    const int64_t nb = ReadNmrInt32(&head[8], layout.reversed);
    layout.intData = ReadNmrInt32(&head[12], layout.reversed) != 0;
    if (hl < 0) return Describe(path, "has a negative header length (%lld)", hl);
    // The parameter area runs from byte 80 to 4 * hl + 8; when that is not beyond 80 there is
    // none and the blocks begin at 80.
    layout.dataStart = 4 * hl + 8 > FixedHeaderBytes ? 4 * hl + 8 : FixedHeaderBytes;
    if (layout.dataStart > file.size())
        return Describe(path, "has a header of %lld words but only %lld bytes", hl, file.size());
    if (nb < 1 || nb > NmrDataMaxBlocks)
        return Describe(path, "has %lld data blocks (1 to 9 are read)", nb);

    const int64_t areaEnd = layout.dataStart < ParameterEnd ? layout.dataStart : ParameterEnd;
    std::vector<unsigned char> area;
    if (areaEnd > FixedHeaderBytes && !file.read(0, static_cast<size_t>(areaEnd), area))
        return CannotOpen(path);
    auto take = [&](int64_t at, double& value, bool& has) {
        if (at + 4 > areaEnd) return;
        value = ReadNmrFloat32(&area[static_cast<size_t>(at)], layout.reversed);
        has = true;
    };
    take(448, layout.sw, layout.hasSw);
    take(452, layout.frequency, layout.hasFrequency);
    take(456, layout.offset, layout.hasOffset);
    take(464, layout.piv, layout.hasPiv);
    take(468, layout.ph0, layout.hasPh0);
    take(472, layout.ph1, layout.hasPh1);
    take(476, layout.lb, layout.hasLb);

    int64_t at = layout.dataStart;
    std::vector<unsigned char> word;
    for (int64_t block = 1; block <= nb; ++block) {
        if (!file.read(at, 4, word))
            return Describe(path, "ends before the point count of block %lld", block);
        const int64_t n = ReadNmrInt32(word.data(), layout.reversed);
        at += 4;
        if (n < 0) return Describe(path, "has a negative point count in block %lld", block);
        if (n > (file.size() - at) / 8)
            return Describe(path, "ends inside block %lld of %lld points", block, n);
        layout.keptOffset = at;
        layout.keptPoints = KeptPoints(n, resi);
        // A block cut short by resi is skipped whole: the next count follows its last point.
        at += 8 * n;
    }
    return std::string();
}

std::string CheckKeptPoints(const std::string& path, int64_t points) {
    if (points <= 0) return Quoted(path) + " holds no data points";
    if (points > NmrMaxPoints)
        return Describe(path, "has %lld points, more than the %lld a slot holds", points,
                        NmrMaxPoints);
    return std::string();
}

}  // namespace

int32_t ReadNmrInt24(const unsigned char* b) {
    int32_t value = b[0] | (b[1] << 8) | (b[2] << 16);
    return b[2] & 0x80 ? value - 0x1000000 : value;
}

double ReadNmrFloat48(const unsigned char* f) {
    const uint32_t bits = (uint32_t((f[4] * 8) & 0xFF) << 24) | (uint32_t(f[0]) << 16) |
                          (uint32_t(f[1]) << 8) | f[2];
    double mantissa = static_cast<int32_t>(bits) / 2147483648.0 + f[3] / 68719476736.0;
    if (mantissa > 1) mantissa -= 2;
    int exponent = (f[5] << 3) | (f[4] >> 5);
    if (exponent > 1023) exponent -= 2048;
    return std::ldexp(mantissa, exponent);
}

int32_t ReadNmrInt32(const unsigned char* b, bool reversed) {
    unsigned c[4];
    for (int i = 0; i < 4; ++i) c[i] = reversed ? b[3 - i] : b[i];
    int64_t sign = 1;
    if (c[0] & 0x80) {
        c[0] &= 0x7F;
        sign = -1;
    }
    return static_cast<int32_t>(sign * (int64_t(c[0]) << 24) + (c[1] << 16) + (c[2] << 8) + c[3]);
}

double ReadNmrFloat32(const unsigned char* b, bool reversed) {
    unsigned c[4];
    for (int i = 0; i < 4; ++i) c[i] = reversed ? b[3 - i] : b[i];
    const double sign = c[0] & 0x80 ? -1.0 : 1.0;
    const int exponent = int(c[0] & 0x7F) * 2 + int(c[1] >> 7);
    const double fraction = ((c[1] & 0x7F) << 16) | (c[2] << 8) | c[3];
    return sign * std::ldexp(1.0 + fraction / 8388608.0, exponent - 127);
}

namespace {

// True when the file begins with the byte-order word only the 32-bit format writes (01020304
// either way round); a zero word may begin a file of either format.
bool HasDataByteOrder(const NmrFileName& f) {
    BinaryFile file(f);
    std::vector<unsigned char> word;
    if (!file.isOpen() || !file.read(0, 4, word)) return false;
    const uint32_t order = (uint32_t(word[0]) << 24) | (uint32_t(word[1]) << 16) | (uint32_t(word[2]) << 8) | word[3];
    return order == 0x01020304u || order == 0x04030201u;
}

bool IsDataFile(const NmrFileName& f) {
    BinaryFile file(f);
    DataFileLayout layout;
    return file.isOpen() && ParseDataFile(file, f.shown, 0, layout).empty();
}

// The 24-bit reader's refusal; a file of the 32-bit format is named as such, for the 24-bit
// header's counts mean nothing in it.
int RefuseFidFile(std::string* why, const NmrFileName& f, const std::string& reason) {
    if (IsDataFile(f) || HasDataByteOrder(f))
        return BadFile(why, Quoted(f.shown) + " is a 32-bit FID file, not a 24-bit one (ren reads it)");
    return BadFile(why, reason);
}

int LoadFidFile(const NmrFileName& f, std::string* why) {
    const std::string& path = f.shown;
    BinaryFile file(f);
    if (!file.isOpen()) {
        std::printf(">Cannot open \"%s\" \n", path.c_str());
        if (why) *why = CannotOpen(path);
        return NmrCannotOpen;
    }
    std::vector<unsigned char> head;
    if (file.size() < NmrFidHeaderBytes || !file.read(0, NmrFidHeaderBytes, head))
        return RefuseFidFile(why, f, Describe(path, "is too short for a 24-bit FID header (%lld bytes)", file.size()));
    const int64_t words = ReadNmrInt24(&head[120]);
    if (words < 0) return RefuseFidFile(why, f, Describe(path, "has a negative point count (%lld)", words));
    const int64_t points = words / 2;
    if (points > (file.size() - NmrFidHeaderBytes) / 6)
        return RefuseFidFile(
            why, f,
            Describe(path, "claims %lld points but holds only %lld", points, (file.size() - NmrFidHeaderBytes) / 6));
    NmrSlot& slot = NmrWorkspace.current();
    const int64_t kept = KeptPoints(points, slot.resi);
    std::string problem = CheckKeptPoints(path, kept);
    if (!problem.empty()) return RefuseFidFile(why, f, problem);

    std::vector<unsigned char> data;
    if (!file.read(NmrFidHeaderBytes, static_cast<size_t>(kept) * 6, data))
        return RefuseFidFile(why, f, CannotOpen(path));
    slot.sw = ReadNmrFloat48(&head[159]);
    slot.ph0 = ReadNmrInt24(&head[183]);
    slot.ph1 = ReadNmrInt24(&head[186]);
    slot.frequency = ReadNmrFloat48(&head[231]);
    slot.si = slot.siIm = static_cast<int>(kept);
    AllocateNmrSlotArrays();
    for (int64_t i = 0; i < kept; ++i) {
        slot.real[i] = ReadNmrInt24(&data[i * 6]);
        slot.imag[i] = ReadNmrInt24(&data[i * 6 + 3]);
    }
    return NmrReadOk;
}

int LoadDataFile(const NmrFileName& f, std::string* why) {
    const std::string& path = f.shown;
    BinaryFile file(f);
    if (!file.isOpen()) {
        if (why) *why = CannotOpen(path);
        return NmrCannotOpen;
    }
    NmrSlot& slot = NmrWorkspace.current();
    DataFileLayout layout;
    std::string problem = ParseDataFile(file, path, slot.resi, layout);
    if (problem.empty()) problem = CheckKeptPoints(path, layout.keptPoints);
    if (!problem.empty()) return BadFile(why, problem);

    std::vector<unsigned char> data;
    const int64_t kept = layout.keptPoints;
    if (!file.read(layout.keptOffset, static_cast<size_t>(kept) * 8, data))
        return BadFile(why, CannotOpen(path));
    if (layout.hasSw) slot.sw = layout.sw;
    if (layout.hasFrequency) slot.frequency = layout.frequency;
    if (layout.hasOffset) slot.offset = layout.offset;
    if (layout.hasPiv) slot.piv = layout.piv;
    if (layout.hasPh0) slot.ph0 = layout.ph0;
    if (layout.hasPh1) slot.ph1 = layout.ph1;
    if (layout.hasLb) slot.lb = layout.lb;
    slot.si = slot.siIm = static_cast<int>(kept);
    AllocateNmrSlotArrays();
    for (int64_t i = 0; i < kept; ++i) {
        const unsigned char* re = &data[i * 8];
        const unsigned char* im = re + 4;
        slot.real[i] = layout.intData ? ReadNmrInt32(re, layout.reversed)
                                      : ReadNmrFloat32(re, layout.reversed);
        slot.imag[i] = layout.intData ? ReadNmrInt32(im, layout.reversed)
                                      : ReadNmrFloat32(im, layout.reversed);
    }
    if (slot.sw != 0) slot.aq = slot.si / slot.sw;
    return NmrReadOk;
}

int LoadEitherFile(const NmrFileName& f, std::string* why) {
    // A file marked as the 32-bit format that fails its reader is a damaged 32-bit file: its
    // own reader says what is wrong with it.
    return IsDataFile(f) || HasDataByteOrder(f) ? LoadDataFile(f, why) : LoadFidFile(f, why);
}

}  // namespace

bool HasNmrDataByteOrder(const std::string& path) { return HasDataByteOrder(ProgramFile(path)); }
bool IsNmrDataFile(const std::string& path) { return IsDataFile(ProgramFile(path)); }
int LoadNmrFidFile(const std::string& path, std::string* why) { return LoadFidFile(ProgramFile(path), why); }
int LoadNmrDataFile(const std::string& path, std::string* why) { return LoadDataFile(ProgramFile(path), why); }
int LoadNmrFile(const std::string& path, std::string* why) { return LoadEitherFile(ProgramFile(path), why); }
int LoadNmrFileOnDisk(const std::string& diskPath, plat::TextWithPath* why) {
    std::string reason;
    const int status = LoadEitherFile({diskPath, diskPath}, &reason);
    if (why) {
        // Every reason names its file once, in quotes: the path goes between the texts as it is.
        const size_t at = reason.find(Quoted(diskPath));
        *why = at == std::string::npos
                   ? plat::TextWithPath{reason, "", ""}
                   : plat::TextWithPath{reason.substr(0, at + 1), diskPath, reason.substr(at + 1 + diskPath.size())};
    }
    return status;
}

std::string FormatNmrSeriesNumber(int n) {
    if (n < 0 || n > 999) return std::string();
    char text[4] = {char('0' + n / 100), char('0' + n / 10 % 10), char('0' + n % 10), 0};
    return text;
}

int ReadNmrFidSeries(const std::string& firstName, const std::string& lastNumber,
                     std::string& answer) {
    auto refuse = [&](const std::string& reason) {
        answer += " ree: " + reason;
        return 0;
    };
    const size_t dot = firstName.find('.');
    if (dot == std::string::npos || dot + 1 >= firstName.size() ||
        firstName[dot + 1] < '0' || firstName[dot + 1] > '9')
        return refuse(Quoted(firstName) + " has no series number after its '.'");
    if (lastNumber.empty() || lastNumber[0] < '0' || lastNumber[0] > '9')
        return refuse("the last series number is missing");
    auto leadingNumber = [](const std::string& text, size_t from) {
        long value = 0;
        for (size_t i = from; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
            if ((value = value * 10 + (text[i] - '0')) > 1000) return 1000L;
        return value;
    };
    const long first = leadingNumber(firstName, dot + 1);
    const long last = leadingNumber(lastNumber, 0);
    if (first > 999 || last > 999) return refuse("series numbers go up to 999");
    const int startSlot = NmrWorkspace.work;
    if (last >= first && startSlot + (last - first) >= NmrSlotCount)
        return refuse("the series runs past slot 2045");

    const std::string base = firstName.substr(0, dot + 1);
    auto name = [&](long n) { return base + FormatNmrSeriesNumber(static_cast<int>(n)); };
    int read = 0;
    // Files that cannot be opened are told in one sentence for the whole series.
    long missing = 0, firstMissing = 0, lastMissing = 0;
    for (long n = first; n <= last; ++n) {
        std::string why;
        const int status = LoadNmrFidFile(name(n), &why);
        if (status == NmrReadOk) {
            ++read;
        } else if (status == NmrCannotOpen) {
            if (missing++ == 0) firstMissing = n;
            lastMissing = n;
        } else {
            answer += " " + why;
        }
        ++NmrWorkspace.work;
    }
    NmrWorkspace.work = startSlot;
    if (missing == 1) {
        answer += " " + CannotOpen(name(firstMissing));
    } else if (missing > 1) {
        answer += " Cannot open ";
        if (missing < lastMissing - firstMissing + 1) answer += std::to_string(missing) + " of ";
        answer += Quoted(name(firstMissing)) + " to " + Quoted(name(lastMissing));
    }
    return read;
}
