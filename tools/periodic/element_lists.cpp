#include "tools/periodic/element_lists.h"


#include "core/elements/elements.h"
#include "core/files/files.h"
#include "core/numbers/numbers.h"

const char* const StableIsotopeFile = "dats\\datfiles\\atomdef\\isotope.dat";
const char* const SusceptibilityFile = "dats\\datfiles\\atomdef\\suscept.dat";
const char* const UnstableIsotopeFile = "dats\\datfiles\\atomdef\\uisotope.dat";
const char* const DecayFile = "dats\\datfiles\\atomdef\\decay.dat";

const char* const ElementListLegendCaption = "VORNAT";

// What every sign of the two lists means: each decay mode and half-life mark the shipped lists
// use is explained here (tests/tools/periodic checks the files against these texts).
const char* const ElementListLegendNorwegian =
    "USTABILE ISOTOPER/NEDBRYTNING - TEGN & SYMBOLER:\n"
    "|  = går over i nukliden på neste linje (nedbrytningskjedene)\n"
    "^  = i elektronkonfigurasjonen: antall elektroner i underskallet (3d^6)\n"
    "a  = alfapartikkelemisjon\n"
    "b+ = positronemisjon\n"
    "b- = betapartikkelemisjon\n"
    "EC = orbital elektroninnfanging\n"
    "EC/b+ = elektroninnfanging og positronemisjon til sammen\n"
    "2b- = dobbelt betahenfall\n"
    "IT = isomerisk transisjon fra høyere til lavere isomerisk tilstand\n"
    "n = nøytronemisjon\n"
    "SF = spontan fisjon\n"
    "b-n, b-2n, b-3n, b-4n, b-p, b-d, b-t, b-a, b-SF = betahenfall fulgt av utsending av "
    "1 til 4 nøytroner, et proton, deuteron, triton eller alfapartikkel, eller av fisjon\n"
    "b+p, b+a, b+pa = positronemisjon eller elektroninnfanging fulgt av utsending av et "
    "proton, en alfapartikkel eller begge\n"
    "gs = grunntilstand\n"
    "m = metastabil (eksitert) tilstand (Pa-234m)\n"
    "Halveringstider: ms=millisekunder;s=sekunder;m=minutter;h=timer;d=dager;y=år\n"
    "~ = omtrentlig verdi; # = anslått ut fra systematikk; > = minst; ? = ikke kjent\n"
    "(%) = andelen av henfallene som går denne veien\n"
    "\n"
    "For mer informasjon - benytt VORNAT-ordlisten";

const char* const ElementListLegendEnglish =
    "UNSTABLE ISOTOPES/DECAY MODES - SIGNS & SYMBOLS:\n"
    "|  = decays to the nuclide on the next line (decay chains)\n"
    "^  = in the electron configuration: the electrons in the subshell (3d^6)\n"
    "a  = alpha particle emission\n"
    "b+ = positron emission\n"
    "b- = negative beta emission\n"
    "EC = orbital electron capture\n"
    "EC/b+ = electron capture and positron emission together\n"
    "2b- = double beta decay\n"
    "IT = isomeric transition from upper to lower isomeric state\n"
    "n = neutron emission\n"
    "SF = spontaneous fission\n"
    "b-n, b-2n, b-3n, b-4n, b-p, b-d, b-t, b-a, b-SF = beta decay followed by the emission of "
    "1 to 4 neutrons, a proton, deuteron, triton or alpha particle, or by fission\n"
    "b+p, b+a, b+pa = positron emission or electron capture followed by the emission of a "
    "proton, an alpha particle or both\n"
    "gs = ground state\n"
    "m = metastable (excited) state (Pa-234m)\n"
    "Half-life: ms=milliseconds;s=seconds;m=minutes;h=hours;d=days;y=years\n"
    "~ = approximate value; # = estimated from systematics; > = at least; ? = not known\n"
    "(%) = share of the decays that take this way\n"
    "\n"
    "For more info - use the VORNAT dictionary";

namespace {

constexpr int IsotopeValueLines = 8;  // record lines 2 to 9
const char* const MissingValue3 = "   ";

bool StartsWith(const std::string& line, char c) { return !line.empty() && line[0] == c; }

// Lines 2 to 9 of the first record whose key line equals key exactly; only lines after a record
// start count, so text before the first record is never taken for a key. Lines the record does
// not have stay missing.
std::vector<std::string> FindIsotopeRecord(const std::vector<std::string>& lines,
                                           const std::string& key) {
    std::vector<std::string> values(IsotopeValueLines, MissingValue3);
    int lineNo = -1;  // -1: before the first record
    bool found = false;
    for (const std::string& line : lines) {
        if (StartsWith(line, '\\')) {
            if (found) break;
            lineNo = 0;
            continue;
        }
        if (lineNo < 0) continue;
        ++lineNo;
        if (lineNo == 1) {
            found = line == key;
        } else if (found && lineNo <= 1 + IsotopeValueLines) {
            values[lineNo - 2] = line;
        }
    }
    return values;
}

}  // namespace

std::vector<std::string> ListStableIsotopes(int z) {
    std::vector<std::string> rows;
    if (z < 1 || z > ElementCount) return rows;
    const StableIsotopeRecord& isotopes = StableIsotopeTable[z - 1];
    if (isotopes.count == 0) return rows;
    std::vector<std::string> lines;
    ReadTextLines(StableIsotopeFile, lines);  // a missing file leaves every value missing
    const char* symbol = ElementTable[z - 1].symbol;
    for (int i = 0; i < IsotopeSlots && isotopes.mass[i] != 0.0f; ++i) {
        const int massNumber = IsotopeMassNumber(z, i);
        const std::string key = std::string(symbol) + "[" + std::to_string(massNumber) + "]";
        const std::vector<std::string> v = FindIsotopeRecord(lines, key);
        // Both numbers are rounded from the table's own digits, not from the widened float.
        std::string mass = FormatTableValue(isotopes.mass[i], 6);
        if (mass.size() >= 5 && mass.size() <= 10) mass.resize(11, ' ');
        // Values are shown whole, however long the file makes them.
        rows.push_back(key + "\t" + FormatTableValue(isotopes.abundance[i], 3) +
                       "\t" + mass + v[0] + "\t" + v[6] + "\t" + v[3] + "\t" + v[4] + "\t" +
                       v[5] + "\t" + v[2]);
    }
    return rows;
}

std::vector<std::string> ListSusceptibility(int z) {
    constexpr int KeptLines = 20;
    std::vector<std::string> record(KeptLines);
    std::vector<std::string> lines;
    if (z >= 1 && z <= ElementCount && ReadTextLines(SusceptibilityFile, lines) == FileOk) {
        int count = 0;
        int lineNo = 0;
        for (const std::string& line : lines) {
            if (StartsWith(line, '\\')) {
                if (++count > z) break;
                lineNo = 0;
                continue;
            }
            if (count != z) continue;
            if (++lineNo <= KeptLines) record[lineNo - 1] = line;
        }
    }
    std::vector<std::string> rows;
    for (int r = 0; r < SusceptibilityRowCount; ++r) {
        std::string row = record[3 * r];
        if (record[3 * r].size() < 8) row += '\t';
        row += record[3 * r + 1];
        if (record[3 * r + 1].size() < 8) row += '\t';
        row += record[3 * r + 2];
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> ListScrambledBlock(const std::string& path, int z) {
    std::vector<std::string> rows;
    std::vector<std::string> lines;
    if (z < 1 || z > ElementCount || ReadTextLines(path, lines) != FileOk) return rows;
    int count = 0;
    for (size_t i = 0; i < lines.size() && count <= z; ++i) {
        const std::string& line = lines[i];
        const int parity = (i + 1) % 2;  // 1 for the file's odd-numbered lines
        const bool recordStart = (StartsWith(line, ']') && parity == 0) ||
                                 (StartsWith(line, '^') && parity == 1);
        if (recordStart) {
            ++count;
            continue;
        }
        if (count != z) continue;
        std::vector<char> buffer(line.begin(), line.end());
        buffer.push_back('\0');
        UnscrambleDataLine(buffer.data(), parity);
        rows.emplace_back(buffer.data());
    }
    return rows;
}
