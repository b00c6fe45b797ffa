// The two binary FID file formats and their readers into the current slot of NmrWorkspace.
//
// 24-bit format: a 768-byte header of 24-bit words (point word count at byte 120, spectral width
// at 159, phases at 183 and 186, spectrometer frequency at 231), then per point a real and an
// imaginary 24-bit integer. 32-bit format: a byte-order word, header length, block count and data
// type, a parameter area up to byte 4 * header length + 8, then blocks of a point count and the
// complex points as 32-bit integers or floats.
//
// Files are untrusted: every count is checked against the file's size and NmrMaxPoints before
// anything is allocated, and a file that fails a check leaves the slot exactly as it was. Paths
// are program paths (core/files: '\' or '/', any letter case), but LoadNmrFileOnDisk's.
#pragma once
#include <cstdint>
#include <string>

#include "platform/types.h"

constexpr int NmrFidHeaderBytes = 768;  // header of the 24-bit format
constexpr int NmrDataMaxBlocks = 9;     // a 32-bit file of 10 or more blocks is not read

enum NmrReadStatus {
    NmrReadOk = 0,
    NmrCannotOpen = 1,  // missing, a folder, or unreadable
    NmrBadFile = 2,     // opened, but its counts do not fit the file or the caps
};

// Item decoders over bytes in file order.
// 24-bit little-endian two's complement: 00 00 80 is -8388608, FF FF 7F is 8388607.
int32_t ReadNmrInt24(const unsigned char* bytes);
// 48-bit float of two 24-bit words: mantissa from bytes 0-3 and the low five bits of byte 4,
// exponent an 11-bit two's complement of byte 5 (high eight bits) and the top three bits of
// byte 4. Always finite.
double ReadNmrFloat48(const unsigned char* bytes);
// 32-bit integer whose sign bit applies to the top byte only (80 00 00 01 is 1, FF FF FF FF is
// -127 * 2^24 + 2^24 - 1); reversed: the four bytes are taken in the opposite order.
int32_t ReadNmrInt32(const unsigned char* bytes, bool reversed);
// IEEE single-precision layout, every exponent taken as a normal number (all-zero bytes give
// 2^-127, the top exponent no infinity or NaN).
double ReadNmrFloat32(const unsigned char* bytes, bool reversed);

// Reads a 24-bit file into the current slot: si and siIm become the file's points (np / 2), or
// the slot's resi when that is positive and not above them; sw, ph0, ph1 and frequency come from
// the header; aq, offset, piv and lb are kept. NmrCannotOpen also writes ">Cannot open "path" "
// to standard output. On failure why (when given) gets the reason and the slot is unchanged; a
// refused file of the 32-bit format is named as one.
int LoadNmrFidFile(const std::string& path, std::string* why = nullptr);

// Reads a 32-bit file into the current slot: the parameters the header holds (sw, frequency,
// offset, piv, ph0, ph1, lb, each only when it lies inside the header), and the points of the
// last block (cut to resi as above); aq becomes si / sw when sw is not 0. Refused (NmrBadFile,
// slot unchanged): a byte-order word other than 01020304, 04030201 or 0; a negative header
// length or one beyond the file; a block count outside 1 to 9; a block that does not fit; more
// than NmrMaxPoints points to keep, or none.
int LoadNmrDataFile(const std::string& path, std::string* why = nullptr);

// True when the file's header is a plausible 32-bit one: byte-order word, header length, block
// count and every block within the file (the size caps aside). A valid 32-bit file of any size
// answers true.
bool IsNmrDataFile(const std::string& path);

// True when the file begins with the byte-order word 01020304 of the 32-bit format (either way
// round), whatever follows.
bool HasNmrDataByteOrder(const std::string& path);

// Reads a file of either format: the 32-bit reader when IsNmrDataFile or HasNmrDataByteOrder
// (so a damaged 32-bit file is refused for what is wrong with it), else the 24-bit reader.
int LoadNmrFile(const std::string& path, std::string* why = nullptr);
// The same for a file named by its path on disk (the system's bytes: the file chooser's answer),
// which the reason names as it is, to be shown in its own characters.
int LoadNmrFileOnDisk(const std::string& diskPath, plat::TextWithPath* why = nullptr);

// n (0 to 999) as three digits with leading zeros; empty for any other n.
std::string FormatNmrSeriesNumber(int n);

// Reads the numbered series firstName ("fid.007": base "fid." and first number 7) to the last
// number with the 24-bit reader into consecutive slots from the current one, then makes the
// first of them current again. Refused with a sentence appended to answer (after a blank), and
// nothing read: no digits after the first '.', a last number that is not a number, numbers above
// 999, or a series that runs past the last slot. A file that cannot be read is reported the
// same way and its slot kept; the series goes on. Files that cannot be opened are told in one
// sentence at the end: Cannot open "first" to "last", with "n of " in front of the first when
// others between them were read. Returns the number of files read.
int ReadNmrFidSeries(const std::string& firstName, const std::string& lastNumber,
                     std::string& answer);
