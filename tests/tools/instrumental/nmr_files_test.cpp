/*
 * Tests the NMR file readers. It covers the byte decoders for 24-, 32- and 48-bit items, the
 * three-digit series number, the 24-bit FID reader LoadNmrFidFile, the 32-bit reader
 * LoadNmrDataFile, and LoadNmrFile, which uses IsNmrDataFile to choose between them. It also
 * covers the ree series command and the shipped sample files. Files are built in a scratch
 * directory by MakeFid24 and MakeFid32 from known point lists, so each test knows exactly what the
 * current slot must hold after a read. A refused file must return NmrBadFile or NmrCannotOpen with
 * a reason and leave the slot exactly as FillSlot set it.
 */
#include "tools/instrumental/nmr_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/files/scratch_dir.h"
#include "kit/foreign_names.h"
#include "tools/instrumental/nmr_commands.h"
#include "tools/instrumental/nmr_fixtures.h"
#include "tools/instrumental/nmr_workspace.h"

using namespace nmrtest;

namespace {

// Lets string literals, embedded NUL bytes included, be passed as byte pointers. The readers take
// a fixed number of bytes, so the literal's terminator is never read.
const unsigned char* Bytes(const char* text) { return reinterpret_cast<const unsigned char*>(text); }

TEST(NmrItems, DecodeAsTheFormatsLayThemOut) {
    // The 24-bit reader takes the low byte first and sign-extends from the top bit: "\x01\x02\x00"
    // is 1 + 2·256 = 513, and three 0xFF bytes are -1.
    EXPECT_EQ(ReadNmrInt24(Bytes("\x00\x00\x80")), -8388608);
    EXPECT_EQ(ReadNmrInt24(Bytes("\xFF\xFF\x7F")), 8388607);
    EXPECT_EQ(ReadNmrInt24(Bytes("\xFF\xFF\xFF")), -1);
    EXPECT_EQ(ReadNmrInt24(Bytes("\x01\x02\x00")), 513);

    // The sign bit of a 32-bit integer applies to its top byte only.
    EXPECT_EQ(ReadNmrInt32(Bytes("\x80\x00\x00\x01"), false), 1);
    // The top byte 0xFF gives -127·2^24, and the lower three bytes add a positive 16777215. The
    // result is not the two's-complement -1.
    EXPECT_EQ(ReadNmrInt32(Bytes("\xFF\xFF\xFF\xFF"), false), -127 * 16777216 + 16777215);
    EXPECT_EQ(ReadNmrInt32(Bytes("\x00\x00\x01\x02"), false), 258);
    EXPECT_EQ(ReadNmrInt32(Bytes("\x02\x01\x00\x00"), true), 258);

    EXPECT_FLOAT_EQ(ReadNmrFloat32(Bytes("\x3F\xC0\x00\x00"), false), 1.5);
    // The same four bytes reversed read as the same 1.5 when the swap flag is set.
    EXPECT_FLOAT_EQ(ReadNmrFloat32(Bytes("\x00\x00\xC0\x3F"), true), 1.5);
    EXPECT_FLOAT_EQ(ReadNmrFloat32(Bytes("\xC5\x9C\x40\x00"), false), -5000);
    // All-zero bytes read as 2^-127, not as 0. For that reason the 32-bit fixtures avoid the value
    // 0.
    EXPECT_DOUBLE_EQ(ReadNmrFloat32(Bytes("\x00\x00\x00\x00"), false), std::ldexp(1.0, -127));
    // Even the largest bit pattern must come back as a finite number.
    EXPECT_TRUE(std::isfinite(ReadNmrFloat32(Bytes("\x7F\xFF\xFF\xFF"), false)));

    // 48-bit: mantissa 0.5 (S = 2^30), exponent 3 in the 11 bits of bytes 5 and 4.
    EXPECT_DOUBLE_EQ(ReadNmrFloat48(Bytes("\x00\x00\x00\x00\x60\x00")), 0.0);
    const unsigned char half[6] = {0, 0, 0, 0, 0x08 | (3 << 5), 0};
    // A mantissa of 0.5 with exponent 3 gives 0.5·2^3 = 4.
    EXPECT_DOUBLE_EQ(ReadNmrFloat48(half), 4.0);
    const unsigned char negativeExponent[6] = {0, 0, 0, 0, 0x08 | (7 << 5), 0xFF};  // E = -1
    // With the exponent -1, 0.5·2^-1 = 0.25.
    EXPECT_DOUBLE_EQ(ReadNmrFloat48(negativeExponent), 0.25);
    // Values written by PutFloat48 must read back within a relative 1e-8.
    for (double v : {5000.0, 300.13, 0.001, 62500.5}) {
        std::string bytes;
        PutFloat48(bytes, 0, v);
        EXPECT_NEAR(ReadNmrFloat48(Bytes(bytes.data())), v, v * 1e-8) << v;
    }
}

TEST(NmrSeriesNumber, HasThreeDigits) {
    // Numbers are zero-padded to three digits. Anything outside 0..999 gives an empty string.
    EXPECT_EQ(FormatNmrSeriesNumber(7), "007");
    EXPECT_EQ(FormatNmrSeriesNumber(0), "000");
    EXPECT_EQ(FormatNmrSeriesNumber(999), "999");
    EXPECT_EQ(FormatNmrSeriesNumber(1000), "");
    EXPECT_EQ(FormatNmrSeriesNumber(-1), "");
}

class NmrFileTest : public ScratchDirTest {
protected:
    void SetUp() override {
        ScratchDirTest::SetUp();
        FreshWorkspace();
    }
    // A slot the readers must leave alone when they refuse a file.
    void FillSlot() {
        SetSlot({1, 2, 3}, {4, 5, 6});
        NmrSlot& slot = NmrWorkspace.current();
        slot.sw = 77;
        slot.ph0 = 5;
        slot.aq = 0.5;
        slot.frequency = 100;
    }
    // Checks every field FillSlot set, so a reader that wrote any of them before refusing would be
    // caught.
    void ExpectSlotKept() {
        const NmrSlot& slot = NmrWorkspace.current();
        EXPECT_EQ(slot.si, 3);
        EXPECT_EQ(slot.siIm, 3);
        EXPECT_EQ(slot.real, (std::vector<double>{1, 2, 3}));
        EXPECT_EQ(slot.imag, (std::vector<double>{4, 5, 6}));
        EXPECT_EQ(slot.sw, 77);
        EXPECT_EQ(slot.ph0, 5);
        EXPECT_EQ(slot.aq, 0.5);
        EXPECT_EQ(slot.frequency, 100);
    }
    struct BadFile {
        const char* name;
        std::string bytes;
        const char* reason;  // a part of the reason given
    };
    // The slot is refilled and "bad" rewritten for each case, so a case is judged on its own file
    // only. The reason need only contain the given part.
    void ExpectRefused(int (*reader)(const std::string&, std::string*),
                       const std::vector<BadFile>& files) {
        for (const BadFile& c : files) {
            FillSlot();
            WriteRaw("bad", c.bytes);
            std::string why;
            EXPECT_EQ(reader("bad", &why), NmrBadFile) << c.name;
            EXPECT_NE(why.find(c.reason), std::string::npos) << c.name << ": " << why;
            ExpectSlotKept();
        }
    }
    // Real values run from -3 by 1 and imaginary ones from 0 by -2. So real[0] is -3, and the last
    // imaginary value shows how many points were read.
    static Fid24 Points24(int n) {
        Fid24 f;
        for (int i = 0; i < n; ++i) {
            f.re.push_back(i - 3);
            f.im.push_back(-2 * i);
        }
        return f;
    }
    static Fid32 Points32(int n, bool intData = false) {
        Fid32 f;
        f.intData = intData;
        f.blocks.push_back({Ramp(n, -2.5), Ramp(n, 7.125, -0.25)});  // no 0 (read as 2^-127)
        // Integer data runs from -70000 in steps of 300, so its second real value is -69700.
        if (intData) f.blocks[0] = {Ramp(n, -70000, 300), Ramp(n, 5, -9)};
        return f;
    }
};

TEST_F(NmrFileTest, Reads24BitFileHeaderAndPointsWithResiCut) {
    const struct {
        int resi;
        int si;
    } cases[] = {{0, 1024}, {512, 512}, {1024, 1024}, {4096, 1024}};
    WriteRaw("fid.001", MakeFid24(Points24(1024)));
    for (const auto& c : cases) {
        FreshWorkspace();
        NmrSlot& slot = NmrWorkspace.current();
        slot.resi = c.resi;
        slot.aq = 9;
        slot.lb = 3;
        ASSERT_EQ(LoadNmrFidFile("fid.001"), NmrReadOk) << c.resi;
        EXPECT_EQ(slot.si, c.si);
        EXPECT_EQ(slot.siIm, c.si);
        ASSERT_EQ(slot.real.size(), static_cast<size_t>(c.si));
        EXPECT_EQ(slot.real[0], -3);
        EXPECT_EQ(slot.imag[c.si - 1], -2.0 * (c.si - 1));
        EXPECT_NEAR(slot.sw, 5000, 1e-6);
        EXPECT_NEAR(slot.frequency, 300.13, 1e-6);
        // ph0 12 and ph1 -7 come from the fixture's header, as do sw 5000 and frequency 300.13.
        EXPECT_EQ(slot.ph0, 12);
        EXPECT_EQ(slot.ph1, -7);
        EXPECT_EQ(slot.aq, 9);  // not set by this format
        EXPECT_EQ(slot.lb, 3);
    }
}

TEST_F(NmrFileTest, Reads32BitFilesInBothByteOrdersAndDataTypes) {
    const struct {
        uint32_t order;
        bool intData;
    } cases[] = {{0x01020304, false}, {0x04030201, false}, {0, true}, {0x04030201, true}};
    for (const auto& c : cases) {
        FreshWorkspace();
        Fid32 f = Points32(8192, c.intData);
        f.order = c.order;
        WriteRaw("a.dat", MakeFid32(f));
        ASSERT_EQ(LoadNmrDataFile("a.dat"), NmrReadOk) << std::hex << c.order;
        const NmrSlot& slot = NmrWorkspace.current();
        ASSERT_EQ(slot.si, 8192);
        EXPECT_EQ(slot.real, f.blocks[0].re);
        EXPECT_EQ(slot.imag, f.blocks[0].im);
        EXPECT_FLOAT_EQ(slot.sw, 5000);
        EXPECT_FLOAT_EQ(slot.frequency, 400.13f);
        EXPECT_FLOAT_EQ(slot.offset, 1234);
        EXPECT_FLOAT_EQ(slot.piv, 10);
        EXPECT_FLOAT_EQ(slot.ph0, 30);
        EXPECT_FLOAT_EQ(slot.ph1, -20);
        EXPECT_FLOAT_EQ(slot.lb, 1.5);
        // aq is derived, not read: 8192 points / 5000 Hz = 1.6384 s.
        EXPECT_DOUBLE_EQ(slot.aq, 1.6384);
    }
}

TEST_F(NmrFileTest, Only32BitParametersInsideTheHeaderAreTaken) {
    const struct {
        int hl;
        bool sw, lb;
    } cases[] = {{18, false, false}, {0, false, false}, {111, true, false}, {119, true, true}};
    for (const auto& c : cases) {
        FreshWorkspace();
        NmrSlot& slot = NmrWorkspace.current();
        slot.sw = 1;
        slot.lb = 2;
        Fid32 f = Points32(4);
        f.hl = c.hl;
        WriteRaw("a.dat", MakeFid32(f));
        ASSERT_EQ(LoadNmrDataFile("a.dat"), NmrReadOk) << c.hl;
        EXPECT_EQ(slot.real, f.blocks[0].re) << c.hl;  // the blocks begin where the header ends
        EXPECT_EQ(slot.sw == 5000, c.sw) << c.hl;
        EXPECT_EQ(slot.lb == 1.5, c.lb) << c.hl;
    }
}

// The file holds a 6-point block and then a 5-point block, and only the last block ends up in the
// slot.
TEST_F(NmrFileTest, LastBlockIsKeptAndABlockCutByResiIsSkippedWhole) {
    Fid32 f;
    f.blocks = {{Ramp(6, 100), Ramp(6, 200)}, {Ramp(5, 1), Ramp(5, -1, -1)}};
    WriteRaw("a.dat", MakeFid32(f));
    NmrSlot& slot = NmrWorkspace.current();
    ASSERT_EQ(LoadNmrDataFile("a.dat"), NmrReadOk);
    EXPECT_EQ(slot.real, (std::vector<double>{1, 2, 3, 4, 5}));
    slot.resi = 3;
    // resi 3 cuts block 1, yet the reader must still step over all 6 of its points to reach block
    // 2. Block 2's first 3 points are what is kept.
    ASSERT_EQ(LoadNmrDataFile("a.dat"), NmrReadOk);
    EXPECT_EQ(slot.real, (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(slot.imag, (std::vector<double>{-1, -2, -3}));
}

// Truncated and hostile files: nothing allocated from their counts, the slot as it was, and a
// reason.
TEST_F(NmrFileTest, BadFilesLeaveTheSlotAndSayWhy) {
    // Keeps the first keep bytes of a built file, to make files that end early.
    auto truncated = [](const std::string& bytes, size_t keep) { return bytes.substr(0, keep); };
    // 8388607 words claim 4194303 points (two words per point). The file holds only 4, so the
    // count must be refused before anything is allocated from it.
    Fid24 hugeWords = Points24(4);
    hugeWords.words = 8388607;
    Fid24 negativeWords = Points24(4);
    negativeWords.words = -2;
    Fid24 tooMany = Points24(0);
    // The words claim one point past NmrMaxPoints, and the resize makes the file really hold them:
    // 768 header bytes plus 6 bytes a point. The refusal must therefore come from the cap, not
    // from the file's size.
    tooMany.words = 2 * (NmrMaxPoints + 1);
    std::string tooManyBytes = MakeFid24(tooMany);
    tooManyBytes.resize(768 + 6 * (NmrMaxPoints + 1));

    const std::vector<BadFile> fid24 = {
        {"empty", "", "too short for a 24-bit FID header"},
        {"short header", std::string(767, '\0'), "too short for a 24-bit FID header"},
        {"truncated points", truncated(MakeFid24(Points24(100)), 768 + 6 * 99 + 5),
         "claims 100 points but holds only 99"},
        {"huge count", MakeFid24(hugeWords), "claims 4194303 points"},
        {"negative count", MakeFid24(negativeWords), "negative point count"},
        {"no points", MakeFid24(Points24(0)), "holds no data points"},
        {"above the cap", tooManyBytes, "more than the 131072 a slot holds"},
    };
    ExpectRefused(LoadNmrFidFile, fid24);

    // Builds a valid one-block, 8-point 32-bit file and applies a single damaging change to it.
    auto with = [](auto change) {
        Fid32 f;
        f.blocks = {{Ramp(8, 1), Ramp(8, 2)}};
        change(f);
        return MakeFid32(f);
    };
    const std::vector<BadFile> fid32 = {
        {"short header", std::string(79, '\x01'), "too short for a 32-bit FID header"},
        {"byte order", with([](Fid32& f) { f.order = 0x11223344; }), "byte-order word 11223344"},
        {"header beyond the file",
         truncated(with([](Fid32& f) { f.hl = 1000; f.blocks.clear(); f.nb = 1; }), 600),
         "header of 1000 words"},
        {"negative header", with([](Fid32& f) { f.hl = -5; }), "negative header length"},
        {"ten blocks", with([](Fid32& f) { f.nb = 10; }), "10 data blocks"},
        {"no blocks", with([](Fid32& f) { f.nb = 0; }), "0 data blocks"},
        {"missing block", with([](Fid32& f) { f.nb = 2; }), "before the point count of block 2"},
        {"block beyond the file", with([](Fid32& f) { f.blocks[0].count = 9; }),
         "ends inside block 1 of 9 points"},
        {"huge block", with([](Fid32& f) { f.blocks[0].count = 2000000000; }), "ends inside"},
        {"negative block", with([](Fid32& f) { f.blocks[0].count = -3; }), "negative point count"},
        {"empty block", with([](Fid32& f) { f.blocks[0] = {{}, {}}; }), "holds no data points"},
        {"truncated points", truncated(with([](Fid32&) {}), 512 + 4 + 8 * 8 - 1), "ends inside"},
    };
    ExpectRefused(LoadNmrDataFile, fid32);

    // A file of the 32-bit format is refused for what is wrong with it, whichever reader meets
    // it: the chooser takes a marked one to its own reader, and the 24-bit reader names it.
    const std::vector<BadFile> damaged32 = {
        {"missing block", with([](Fid32& f) { f.nb = 2; }), "before the point count of block 2"},
        {"short header", truncated(with([](Fid32&) {}), 60), "too short for a 32-bit FID header"},
        {"reversed, cut", truncated(with([](Fid32& f) { f.order = 0x04030201; }), 530), "ends inside block 1"},
    };
    // The chooser recognises these damaged 32-bit files and passes them to the 32-bit reader,
    // whose reason they get.
    ExpectRefused(LoadNmrFile, damaged32);
    const std::vector<BadFile> other = {
        {"whole 32-bit file", with([](Fid32&) {}), "\"bad\" is a 32-bit FID file, not a 24-bit one"},
        {"damaged 32-bit file", with([](Fid32& f) { f.nb = 2; }), "is a 32-bit FID file"},
    };
    // The 24-bit reader does not misread a 32-bit file, whole or damaged, as 24-bit data; it names
    // the file's format.
    ExpectRefused(LoadNmrFidFile, other);

    FillSlot();
    std::filesystem::create_directory("folder");
    // A missing file and a directory both give NmrCannotOpen with the same reason from each
    // reader, and the slot is untouched.
    for (const char* path : {"missing.dat", "folder"}) {
        std::string why;
        EXPECT_EQ(LoadNmrFidFile(path, &why), NmrCannotOpen);
        EXPECT_EQ(why, std::string("Cannot open \"") + path + "\"");
        EXPECT_EQ(LoadNmrDataFile(path, &why), NmrCannotOpen);
        EXPECT_EQ(LoadNmrFile(path), NmrCannotOpen);
        ExpectSlotKept();
    }
}

TEST_F(NmrFileTest, PathsAreProgramPaths) {
    WriteRaw("dats/ftnmr/Fid.001", MakeFid24(Points24(8)));
    // A program path with backslashes and other letter case still finds "dats/ftnmr/Fid.001" on
    // disk.
    EXPECT_EQ(LoadNmrFidFile("DATS\\FTNMR\\fid.001"), NmrReadOk);
    EXPECT_EQ(NmrWorkspace.current().si, 8);
}

// A file chosen on disk is opened by its path as it is, and the reason names it so: a name with
// a letter 1252 lacks, and one with a byte that is no UTF-8 (which 1252 would show as '?').
TEST_F(NmrFileTest, AFileOnDiskIsNamedAsTheSystemNamesIt) {
    const std::string notUtf8 = std::string("b\xE6") + "d.dat";  // a Latin-1 "bæd"
    for (const std::string& name : {std::string(kit::GreekText) + ".dat", notUtf8}) {
        FillSlot();
        WriteRaw(name, std::string(10, '\0'));
        plat::TextWithPath why;
        // Ten zero bytes are too short for either header. The reason keeps the path in diskPath,
        // apart from the text around it, so the path is shown as the system names it.
        EXPECT_EQ(LoadNmrFileOnDisk(name, &why), NmrBadFile);
        EXPECT_EQ(why.before, "\"");
        EXPECT_EQ(why.diskPath, name);
        EXPECT_EQ(why.after, "\" is too short for a 24-bit FID header (10 bytes)");
        ExpectSlotKept();
        const std::string missing = "missing " + name;
        // The cannot-open reason splits the same way, and the three parts joined give the plain
        // message.
        EXPECT_EQ(LoadNmrFileOnDisk(missing, &why), NmrCannotOpen);
        EXPECT_EQ(why.before + why.diskPath + why.after, "Cannot open \"" + missing + "\"");
        EXPECT_EQ(why.diskPath, missing);
    }
}

// The chooser takes a valid 32-bit file whatever its size, and the 24-bit reader otherwise.
TEST_F(NmrFileTest, FileOfEitherFormatIsReadByItsOwnReader) {
    // The second real value identifies the reader's output. A 32-bit ramp from -2.5 gives -1.5,
    // integer data gives -69700, and a 24-bit file gives 1 - 3 = -2.
    const struct {
        const char* name;
        std::string bytes;
        bool dataFile;
        int si;
        double second;  // the second real value
    } cases[] = {
        {"32-bit 8192", MakeFid32(Points32(8192)), true, 8192, -1.5},
        {"32-bit 4096", MakeFid32(Points32(4096)), true, 4096, -1.5},
        {"32-bit 3", MakeFid32(Points32(3)), true, 3, -1.5},
        {"32-bit int", MakeFid32(Points32(100, true)), true, 100, -69700},
        {"24-bit 8192", MakeFid24(Points24(8192)), false, 8192, -2},
        {"24-bit 5", MakeFid24(Points24(5)), false, 5, -2},
    };
    for (const auto& c : cases) {
        FreshWorkspace();
        WriteRaw("x.dat", c.bytes);
        EXPECT_EQ(IsNmrDataFile("x.dat"), c.dataFile) << c.name;
        EXPECT_EQ(LoadNmrFile("x.dat"), NmrReadOk) << c.name;
        EXPECT_EQ(NmrWorkspace.current().si, c.si) << c.name;
        EXPECT_EQ(NmrWorkspace.current().real[1], c.second) << c.name;
    }
    // Too many points for a slot: still a 32-bit file, refused as one.
    WriteRaw("big.dat", MakeFid32(Points32(NmrMaxPoints + 1)));
    std::string why;
    EXPECT_TRUE(IsNmrDataFile("big.dat"));
    EXPECT_EQ(LoadNmrFile("big.dat", &why), NmrBadFile);
    EXPECT_NE(why.find("more than the 131072"), std::string::npos) << why;
}

// The series goes from work onwards, so fid.007 to fid.009 land in slots 3, 4 and 5 (slot n - 4),
// and work stays 3.
TEST_F(NmrFileTest, SeriesReadFillsConsecutiveSlots) {
    for (int n = 7; n <= 9; ++n) WriteRaw("fid.00" + std::to_string(n), MakeFid24(Points24(n)));
    NmrWorkspace.work = 3;
    EXPECT_EQ(RunNmrCommandLine("ree fid.007 9"), "");
    EXPECT_EQ(NmrWorkspace.work, 3);
    for (int n = 7; n <= 9; ++n) EXPECT_EQ(NmrWorkspace.slots[n - 4].si, n);
    EXPECT_EQ(NmrWorkspace.slots[6].si, 0);

    // A missing file is reported and its slot kept; the series goes on.
    std::filesystem::remove("fid.008");
    FreshWorkspace();
    // With fid.008 gone and work at 0, slot 1 stays empty while slot 2 still gets fid.009.
    EXPECT_EQ(RunNmrCommandLine("ree fid.007 9"), " Cannot open \"fid.008\"");
    EXPECT_EQ(NmrWorkspace.slots[1].si, 0);
    EXPECT_EQ(NmrWorkspace.slots[2].si, 9);

    const struct {
        const char* line;
        const char* answer;
    } refused[] = {
        {"ree fid 9", " ree: \"fid\" has no series number after its '.'"},
        {"ree fid.x 9", " ree: \"fid.x\" has no series number after its '.'"},
        {"ree fid.007", " ree: the last series number is missing"},
        {"ree fid.007 1000", " ree: series numbers go up to 999"},
        {"work 2045 ree fid.007 8", " ree: the series runs past slot 2045"},
    };
    // Each refused series must read nothing, so slots 0 to 2 stay empty.
    for (const auto& c : refused) {
        FreshWorkspace();
        EXPECT_EQ(RunNmrCommandLine(c.line), c.answer) << c.line;
        for (int s = 0; s < 3; ++s) EXPECT_EQ(NmrWorkspace.slots[s].si, 0) << c.line;
    }
    FreshWorkspace();
    // Slot 2045 can take a series of exactly one file.
    EXPECT_EQ(RunNmrCommandLine("work 2045 ree fid.007 7"), "");  // ends on the last slot
    EXPECT_EQ(NmrWorkspace.slots[2045].si, 7);

    // Files that cannot be opened are told once for the series, a bad file on its own.
    WriteRaw("fid.008", MakeFid24(Points24(8)));
    // fid.010 is too short to read, and the 24-bit reader reports it on its own.
    WriteRaw("fid.010", "short");
    const struct {
        const char* line;
        const char* answer;
    } missing[] = {
        {"ree fid.100 999", " Cannot open \"fid.100\" to \"fid.999\""},
        {"ree fid.001 9", " Cannot open \"fid.001\" to \"fid.006\""},
        {"ree fid.001 12",
         " \"fid.010\" is too short for a 24-bit FID header (5 bytes) Cannot open 8 of \"fid.001\" to "
         "\"fid.012\""},
        {"ree fid.011 11", " Cannot open \"fid.011\""},
    };
    for (const auto& c : missing) {
        FreshWorkspace();
        EXPECT_EQ(RunNmrCommandLine(c.line), c.answer) << c.line;
    }
}

// Every shipped FID file reads, by the reader of its own format, and its transform shows its
// tallest line where the sample has it, on the window's axis ((n/2 - p) sw / n + offset Hz).
TEST(ShippedNmrFiles, EveryFileReadsAndShowsItsLines) {
    // Every shipped file must read with the reader of its own format, and its transform's tallest
    // magnitude must fall at the sample's known shift.
    const std::filesystem::path folder = std::filesystem::path(VORNAT_SOURCE_DIR) / "dats/ftnmr";
    const struct {
        const char* name;
        bool dataFile;
        double tallestPpm;
    } files[] = {
        {"nuts.dat", true, 2.04},     {"etanol.dat", true, 1.22}, {"karbon13.dat", true, 21.0},
        {"fid.001", false, 4.79},     {"fid.002", false, 2.17},   {"fid.003", false, 2.17},
    };
    int onDisk = 0;
    // Counts the folder's entries, so a file added there without a row in the table fails the
    // test.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) (void)entry, ++onDisk;
    EXPECT_EQ(onDisk, 6);
    for (const auto& f : files) {
        FreshWorkspace();
        const std::string path = (folder / f.name).string();
        std::string why;
        EXPECT_EQ(IsNmrDataFile(path), f.dataFile) << f.name;
        ASSERT_EQ(LoadNmrFile(path, &why), NmrReadOk) << f.name << ": " << why;
        const NmrSlot& slot = NmrWorkspace.current();
        ASSERT_GE(slot.si, 4096) << f.name;
        ASSERT_GT(slot.frequency, 0) << f.name;
        EXPECT_EQ(RunNmrCommandLine("ft"), "") << f.name;
        int tallest = 0;
        for (int p = 0; p < slot.si; ++p)
            if (std::hypot(slot.real[p], slot.imag[p]) >
                std::hypot(slot.real[tallest], slot.imag[tallest]))
                tallest = p;
        // One point's width in ppm. The allowed error is two points.
        const double pointPpm = slot.sw / slot.si / slot.frequency;
        const double ppm =
            ((slot.si / 2.0 - tallest) * slot.sw / slot.si + slot.offset) / slot.frequency;
        EXPECT_NEAR(ppm, f.tallestPpm, 2 * pointPpm) << f.name;
    }
}

}  // namespace
