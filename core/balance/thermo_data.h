// The balancer's view of dats\datfiles\atomdata\thermody.dat: records that begin with a
// backslash line, the key (formula and phase mark) on record line 2, the standard enthalpy of
// formation on line 6, Gibbs energy 7, entropy 8 and heat capacity 9. Not part of the contract.
#pragma once
#include <string>
#include <vector>

namespace balance {

constexpr const char* ThermoDataPath = "dats\\datfiles\\atomdata\\thermody.dat";

// The value lines 6 to 9 of one record; an empty text is a missing value.
struct ThermoRecord {
    bool found = false;
    std::string line[4];  // record lines 6, 7, 8, 9
};

// All lines of thermody.dat; a missing or unreadable file gives no lines.
std::vector<std::string> ReadThermoData();

// The first record whose key line equals key exactly. Lines before the first backslash line
// belong to no record, as for the record reader and the data editor.
ThermoRecord FindThermoRecord(const std::vector<std::string>& lines, const std::string& key);

}  // namespace balance
