// A molecule read from a Protein Data Bank (PDB) text file for the 3-D viewer: the atoms of its
// ATOM and HETATM records, its COMPND, REMARK and AUTHOR lines, and its atoms per element.
//
// PDB files are untrusted: a file is read line by line into a molecule of at most
// MoleculeAtomCapacity atoms and texts of bounded length, and a record the viewer cannot draw
// (too short for its coordinates, a coordinate that is not a number) refuses the whole file with
// a message naming the line, the molecule shown before being kept.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/types.h"
#include "tools/plot/molecule_elements.h"

struct MoleculeViewState;

constexpr const char* DefaultMoleculePath = "dats\\pdbfiles\\vornat.pdb";
constexpr int MoleculeAtomCapacity = 2501;  // atoms kept; later atom records are counted only
constexpr int MoleculeLineLimit = 253;      // characters read of a line; the rest is skipped
constexpr int MoleculeInfoLineLimit = 96;   // characters kept of a COMPND, REMARK or AUTHOR line
constexpr int MoleculeInfoLimit = 1000;     // the file information stays shorter than this
constexpr int MoleculeStatisticsLimit = 952;// element lines are added while shorter than this

struct MoleculeAtom {
    float x = 0, y = 0, z = 0;  // Angstrom, centred on the middle of the bounding box
    int entry = 0;              // element display entry
};

struct MoleculeModel {
    std::vector<MoleculeAtom> atoms;  // the first MoleculeAtomCapacity atoms of the file
    int atomRecords = 0;              // ATOM and HETATM records read, kept or not
    std::array<int, ElementDisplaySlots> entryCounts{};  // atom records per display entry
    std::string fileName;         // the file's name without its folder as the system names it (its bytes)
    std::string folder;           // its folder on disk (the system's bytes), ending with '/'
    std::string fileInformation;  // COMPND, REMARK and AUTHOR lines, each ended by CR LF
    std::string statistics;       // "Sym = n  (name)" lines and "TOTAL = n", CR LF between
};

enum PdbReadStatus {
    PdbReadOk = 0,
    PdbCannotOpen = 1,  // missing or unreadable: the molecule is empty, no message
    PdbBadFile = 2,     // a record cannot be drawn: message says why; model and view unchanged
};

// Reads a PDB file into model and sets the view for it: zoom and load scale to the scale that
// fits the molecule to about 200 pixels, the three angles to 0, and the just-loaded flag.
// Coordinates are read from columns 31-38, 39-46 and 47-54 (z negated); the element from
// columns 77-78 when they hold one or two letters, else from the atom name in columns 13-14
// (two letters: the first as written and the second in lower case, "CA" is Ca; a blank or digit
// and a letter: that letter), looked up in table (no match: entry 0). A record is recognised by
// its name within the first 8 characters of its line; any byte below 32 ends a line.
// PdbCannotOpen: the empty molecule of the file's name (statistics "TOTAL = 0"), scale 100.
// PdbBadFile: message holds the text to show around the file's name (Norwegian for LanguageCode
// 47, else English).
// The texts from the file are code page 1252 (a UTF-8 line is converted).
// path is the file's path on disk (the system's bytes: ResolvePath of a program path, or the file
// chooser's answer), so a file picked by a name 1252 cannot hold is the file read.
int ReadPdbFile(const std::string& path, const ElementDisplayTable& table, MoleculeModel& model,
                MoleculeViewState& view, plat::TextWithPath& message);

// The viewer's title for the molecule: captionBase, and " - " and the file's name (in its own
// characters) once a file was read or tried.
plat::TextWithPath MoleculeCaption(const std::string& captionBase, const MoleculeModel& model);

// The display scale (pixels per Angstrom) for a molecule of storedAtoms atoms whose largest
// bounding-box extent is extent: 100 for fewer than two atoms or an extent below the format's
// 0.001 Angstrom (coincident atoms), 200 / (extent + 0.5) above 0.5, else 200 / extent.
float MoleculeDisplayScale(int storedAtoms, double extent);

// The element symbol of an ATOM or HETATM line, by the rule of ReadPdbFile.
std::string PdbElementSymbol(const std::string& line);
