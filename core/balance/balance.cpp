// The balancer's front (species and their amounts) and its output (balanced equation, amounts
// table, reaction energy). The coefficient search lives in coefficient_search.cpp.
#include "core/balance/balance.h"

#include <cmath>
#include <cstdio>

#include "core/balance/balance_internal.h"
#include "core/balance/thermo_data.h"
#include "core/formula/formula.h"
#include "core/numbers/numbers.h"
#include "core/text/cp1252.h"
#include "settings/settings.h"

namespace balance {
namespace {

// What tells the two balancers apart.
struct Form {
    std::size_t maxSpecies;
    int maxGroups;
    bool compact;  // "A=2B+C" instead of "A = 2B + C"
};
constexpr Form FullForm{12, 8, false};
constexpr Form DissociationForm{6, 4, true};

constexpr std::size_t MaxTypedSpecies = 39;  // characters of a species as typed

std::string FormatG(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%G", v);
    return buf;
}

bool BeginsWithNumber(const std::string& t) {
    return !t.empty() && (IsAsciiDigit(t[0]) || t[0] == '.');
}

// Tabs after a row's name, by the name's length.
const char* NameTabs(std::size_t length) {
    if (length < 8) return "\t\t\t\t\t";
    if (length < 16) return "\t\t\t\t";
    if (length < 24) return "\t\t\t";
    if (length < 32) return "\t\t";
    return "\t";
}

// Copies every species from its start offset up to the next blank; a species of 40 or more
// characters fails (the copying stops there). Notes whether any species begins with a number.
BalanceStatus CopyTypedSpecies(Work& work, const std::string& text,
                               const std::vector<std::size_t>& starts,
                               std::vector<std::string>& typed, BalanceStatus status) {
    for (std::size_t start : starts) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        if (end - start > MaxTypedSpecies) {
            status = Fail(BalanceSpeciesTooLong, TypedTooLongMessage, "40");
            break;
        }
        typed.push_back(text.substr(start, end - start));
    }
    for (const std::string& t : typed) {
        if (BeginsWithNumber(t)) work.leadingNumber = true;
    }
    return status;
}

// Puts the species in processing order: the side with fewer species is processed first (the
// reactants on a tie), so with more reactants the species run from the last product back.
void OrderSpecies(Work& work, const std::vector<std::string>& typed,
                  const std::vector<std::string>& phases, int reactants, int products) {
    const int count = static_cast<int>(typed.size());
    const bool fromBack = reactants > products;
    work.species.resize(count);
    for (int p = 0; p < count; ++p) {
        const int i = fromBack ? count - 1 - p : p;
        Species& sp = work.species[p];
        sp.equationIndex = i;
        sp.product = i >= reactants;
        sp.firstSide = fromBack ? sp.product : !sp.product;
        sp.text = typed[i];
        sp.phase = i < static_cast<int>(phases.size()) ? phases[i] : std::string();
    }
}

// The name the output shows: the text without its amount prefix ("2g", "0.5m", "2gH,"), in
// brackets when it then begins with a number. Mg, Hg and Am keep their letters.
void SetDisplayText(Work& work, Species& sp) {
    sp.display = sp.text;
    for (std::size_t k = sp.text.size(); k-- > 1;) {
        const char c = sp.text[k];
        if (c == ',' || ((c == 'g' || c == 'm') && !IsAsciiUpper(sp.text[k - 1]))) {
            sp.display = sp.text.substr(k + 1);
            work.amountPrefix = true;
            break;
        }
    }
    if (BeginsWithNumber(sp.display)) sp.display = "(" + sp.display + ")";
}

// Given amount, mass and molar mass from the parser's result and second value, by kind.
void SetAmounts(const Work& work, Species& sp, int32_t kind, float result, float second) {
    sp.kind = kind >= 3 ? kind - 3 : kind;
    if (sp.kind == 1) {
        sp.amount = result;
        sp.molarMass = second;
        sp.mass = second * result;
    } else if (sp.kind == 2) {
        sp.amount = result;
        sp.mass = second;
        sp.molarMass = second / result;
    } else {
        sp.amount = second;
        sp.mass = result;
        sp.molarMass = result / second;
    }
    if (work.leadingNumber && !BeginsWithNumber(sp.text)) sp.amount = NoAmount;
}

// Per-element totals of each processing side, and which elements the union holds already.
struct SideTotals {
    float side[2][ElementCount] = {};
    bool inUnion[ElementCount] = {};
};

// Element counts of one parsed species (isotope rows folded in), its element list, the side
// totals and the element union.
void CollectElements(Work& work, Species& sp, const FormulaComposition& parsed,
                     SideTotals& totals) {
    float* side = totals.side[sp.firstSide ? 0 : 1];
    for (int e = 0; e < ElementCount; ++e) {
        float c = parsed.counts[ElementRow][e];
        if (parsed.isotopeFlags[e] == 1) {
            for (int row = 0; row < ElementRow; ++row) c += parsed.counts[row][e];
        }
        sp.counts[e] = c;
        side[e] += c;
        if (c == 0) continue;
        sp.elements[sp.elementCount++] = static_cast<int16_t>(e);
        if (!totals.inUnion[e]) {
            totals.inUnion[e] = true;
            work.elementUnion[work.unionCount++] = static_cast<int16_t>(e);
        }
    }
}

// Parses species p with dcalk and collects what the search and the table need.
BalanceStatus ParseSpecies(Work& work, int p, uint8_t mode, FormulaComposition& parsed,
                           SideTotals& totals) {
    Species& sp = work.species[p];
    int32_t kind = 0;
    float charge = -1.0f;  // asks for the electrons of one formula unit
    float second = 0;
    const float result = dcalk(parsed.counts, mode, sp.text, parsed.isotopeFlags, 1, 2, kind,
                               charge, second);
    if (result <= 0) {
        if (sp.text.empty()) return Fail(BalanceBadInput, EquationErrorMessage);
        return Fail(BalanceBadInput, FormulaErrorMessage, sp.text);
    }
    if (sp.text.size() > BalanceSpeciesTextLimit) {
        return Fail(BalanceBadInput, ParsedTooLongMessage, sp.text.substr(0, 15) + ".....");
    }
    sp.electrons = sp.firstSide ? charge : -charge;
    SetDisplayText(work, sp);
    SetAmounts(work, sp, kind, result, second);
    if (p == 0 || sp.amount < work.species[work.reference].amount) work.reference = p;
    CollectElements(work, sp, parsed, totals);
    return BalanceOk;
}

// Every element must occur on both sides; the last element that does not is named.
BalanceStatus CheckBothSides(const SideTotals& totals) {
    BalanceStatus status = BalanceOk;
    for (int e = 0; e < ElementCount; ++e) {
        const bool first = totals.side[0][e] != 0;
        const bool second = totals.side[1][e] != 0;
        if (first != second) {
            status = Fail(first ? BalanceElementOnlyFirst : BalanceElementOnlySecond,
                          MissingElementMessage, ElementTable[e].symbol);
        }
    }
    return status;
}

// Parses every species and collects counts, electrons and amounts. Answers the status (a
// failure of the splitter stays unless a species is too long).
BalanceStatus ReadSpecies(Work& work, uint8_t mode, const std::string& text,
                          const std::vector<std::string>& phases,
                          const std::vector<std::size_t>& starts, int reactants, int products,
                          BalanceStatus status) {
    std::vector<std::string> typed;
    status = CopyTypedSpecies(work, text, starts, typed, status);
    if (status != BalanceOk) return status;
    OrderSpecies(work, typed, phases, reactants, products);

    SideTotals totals;
    FormulaComposition parsed;
    for (int p = 0; p < static_cast<int>(work.species.size()); ++p) {
        status = ParseSpecies(work, p, mode, parsed, totals);
        if (status != BalanceOk) return status;
    }
    return CheckBothSides(totals);
}

// Energy values of one species from the data lines.
struct EnergyRow {
    float h = 0;              // enthalpy contribution, kJ
    float s = 0;              // entropy contribution, J/K
    std::string enthalpy;     // empty when missing
    std::string entropy;      // empty when missing
    std::string quantity;     // chosen quantity, empty when missing
};

EnergyRow LookUpEnergy(const std::vector<std::string>& lines, const std::string& name, float a,
                       int quantityIndex) {
    EnergyRow row;
    const ThermoRecord rec = FindThermoRecord(lines, name);
    if (!rec.found) return row;
    const float formation = static_cast<float>(LeadingNumber(rec.line[0]));
    row.h = formation * a;
    if (!rec.line[0].empty()) row.enthalpy = FormatG(row.h);
    row.s = static_cast<float>(LeadingNumber(rec.line[2])) * a;
    if (!rec.line[2].empty()) row.entropy = FormatG(row.s);
    if (quantityIndex >= 2 && quantityIndex <= 4) {
        const std::string& q = rec.line[quantityIndex - 1];
        if (!q.empty()) row.quantity = FormatG(static_cast<float>(LeadingNumber(q)) * a);
    }
    return row;
}

// The species' processing indexes in equation order.
std::vector<int> EquationOrder(const Work& work) {
    std::vector<int> byEquation(work.species.size());
    for (std::size_t p = 0; p < work.species.size(); ++p) {
        byEquation[work.species[p].equationIndex] = static_cast<int>(p);
    }
    return byEquation;
}

// "3FeS2 + 8O2 = Fe3O4 + 6SO2", or without blanks in the compact form.
std::string BalancedText(const Work& work, const Form& form, const std::vector<int>& byEquation) {
    std::string balanced;
    bool productsBegun = false;
    for (std::size_t i = 0; i < byEquation.size(); ++i) {
        const Species& sp = work.species[byEquation[i]];
        const long long c = work.coefficients[byEquation[i]];
        if (i > 0) {
            const bool firstProduct = sp.product && !productsBegun;
            if (form.compact) {
                balanced += firstProduct ? "=" : "+";
            } else {
                balanced += firstProduct ? " = " : " + ";
            }
        }
        if (sp.product) productsBegun = true;
        if (c != 1) balanced += std::to_string(c);
        balanced += sp.display;
        balanced += sp.phase;
    }
    return balanced;
}

// Moles n and grams m of every species scaled from the reference species, and the limiting
// ratio r with its scale coefficient b: a row shows n × r × b moles.
struct Amounts {
    std::vector<float> n, m;  // processing order
    float r = 1.0f;
    long long b = 0;
};

Amounts ScaleAmounts(const Work& work, const std::vector<int>& byEquation) {
    const int count = static_cast<int>(work.species.size());
    const Species& ref = work.species[work.reference];
    const float refCoef = static_cast<float>(work.coefficients[work.reference]);
    Amounts am;
    am.n.resize(count);
    am.m.resize(count);
    for (int p = 0; p < count; ++p) {
        if (p == work.reference) {
            am.n[p] = ref.amount;
            am.m[p] = ref.mass;
        } else {
            am.n[p] = static_cast<float>(work.coefficients[p]) * ref.amount / refCoef;
            am.m[p] = work.species[p].molarMass * am.n[p];
        }
    }
    // The limiting species: the one used up first by the given amounts.
    for (int p : byEquation) {
        const float a = work.species[p].amount;
        if (am.n[p] >= a && a / am.n[p] <= am.r) {
            am.r = a / am.n[p];
            am.b = work.coefficients[p];
        }
        if (work.amountPrefix) am.b = 1;
    }
    return am;
}

// One row: the name, tabs by its length, the first column, tabs by firstLength, the second.
std::string TableRow(const std::string& name, const std::string& first, std::size_t firstLength,
                     const std::string& second) {
    std::string row = name;
    row += NameTabs(name.size());
    row += first;
    row += firstLength < 8 ? "\t\t" : "\t";
    row += second;
    row += " \n";
    return row;
}

// The reaction energy summed over the rows (products minus reactants, as the rows go).
struct EnergySums {
    float h = 0;
    float s = 0;
    bool hMissing = false;
    bool sMissing = false;
};

// The table rows in equation order; in energy mode each species' enthalpy is looked up and
// added to sums.
std::string TableRows(const Work& work, const std::vector<int>& byEquation, Amounts am,
                      int energyFlag, EnergySums& sums) {
    std::vector<std::string> data;
    if (energyFlag == 1) data = ReadThermoData();
    const int quantityIndex = ThermoQuantityIndex;
    std::string rows;
    for (int p : byEquation) {
        const Species& sp = work.species[p];
        const std::string name = sp.display + sp.phase;
        const float a = am.n[p] * am.r * static_cast<float>(am.b);
        const float w = am.m[p] * am.r * static_cast<float>(am.b);
        if (energyFlag != 1) {
            const std::string first = FormatG(a);
            rows += TableRow(name, first, first.size(), FormatG(w));
        } else {
            EnergyRow e = LookUpEnergy(data, name, a, quantityIndex);
            std::string second;
            if (quantityIndex == 0) {
                second = FormatG(a);
            } else if (quantityIndex == 1) {
                second = FormatG(w);
            } else {
                second = e.quantity.empty() ? "?" : e.quantity;
            }
            if (e.entropy.empty()) sums.sMissing = true;
            if (e.enthalpy.empty()) {
                e.enthalpy = "?";
                sums.hMissing = true;
            }
            rows += TableRow(name, e.enthalpy, FormatG(e.h).size(), second);
            sums.h += sp.product ? -e.h : e.h;
            sums.s += sp.product ? e.s : -e.s;
        }
        if (work.amountPrefix || am.b == 0) am.b = 1;
    }
    return rows;
}

// " + 571.6kJ" / " - 178kJ", or "+571.6kJ" / "-178kJ" in the compact form; "?" for a missing
// value.
void AppendHeatTerm(std::string& balanced, const Form& form, const EnergySums& sums) {
    const float h = sums.h;
    const std::string value = sums.hMissing ? "?" : FormatG(form.compact ? h : std::fabs(h));
    if (form.compact) {
        balanced += h >= 0 ? "+" : "";
    } else {
        balanced += h < 0 ? " - " : " + ";
    }
    balanced += value;
    balanced += "kJ";
}

// Writes the balanced equation, the table and the energy sums; answers the status. Nothing
// is written when the balanced text does not fit.
BalanceStatus WriteResult(const Work& work, const Form& form, int energyFlag,
                          uint8_t& dHMissing, uint8_t& dSMissing, float& dH, float& dS,
                          std::string& equation, std::string& table,
                          std::size_t equationLimit) {
    const std::vector<int> byEquation = EquationOrder(work);
    std::string balanced = BalancedText(work, form, byEquation);
    EnergySums sums;
    sums.h = dH;
    sums.s = dS;
    std::string rows = TableRows(work, byEquation, ScaleAmounts(work, byEquation), energyFlag,
                                 sums);
    if (energyFlag == 1) AppendHeatTerm(balanced, form, sums);

    if (balanced.size() > equationLimit) {
        return Fail(BalanceResultTooLong, ResultTooLongMessage, std::to_string(equationLimit));
    }
    equation = balanced;
    table = rows;
    if (energyFlag == 1) {
        dH = -sums.h;
        dS = sums.s;
        if (sums.hMissing) dHMissing = 1;
        if (sums.sMissing) dSMissing = 1;
    }
    return BalanceOk;
}

int Balance(const Form& form, uint8_t mode, uint8_t& dHMissing, uint8_t& dSMissing,
            int energyFlag, int minLimit, int midLimit, int maxLimit, float& dH, float& dS,
            std::string& equation, std::string& table, std::size_t equationLimit) {
    LastWorkSpent = 0;
    if (equation.empty()) return Fail(BalanceBadInput, MissingEquationMessage);
    std::vector<std::string> phases;
    std::vector<std::size_t> starts;
    int reactants = 0;
    int products = 0;
    auto status = static_cast<BalanceStatus>(
        SplitEquationText(equation, phases, starts, reactants, products));
    if (status == BalanceOk && starts.size() > form.maxSpecies) {
        return Fail(BalanceTooManySpecies, TooManySpeciesMessage);
    }

    Work work;
    status = ReadSpecies(work, mode, equation, phases, starts, reactants, products, status);
    if (status != BalanceOk) return status;
    // Only whole numbers balance exactly; every answer of the search is checked in them and
    // written in lowest terms, or the smallest multiple of them that meets MIN.
    if (!MakeWholeCounts(work)) return Fail(BalanceNoSolution, NoSolutionMessage);
    status = SearchCoefficients(work, form.maxGroups, minLimit, midLimit, maxLimit);
    LastWorkSpent = work.meter.spent;
    if (status != BalanceOk) return status;
    if (!CheckAndReduce(work, minLimit)) return Fail(BalanceNoSolution, NoSolutionMessage);
    return WriteResult(work, form, energyFlag, dHMissing, dSMissing, dH, dS, equation, table,
                       equationLimit);
}

}  // namespace

BalanceStatus Fail(BalanceStatus status, BalanceMessage message, const std::string& argument) {
    FormatFormulaError(message, argument);
    return status;
}

}  // namespace balance

int BalanceChemicalEquation(uint8_t mode, uint8_t& dHMissing, uint8_t& dSMissing, int energyFlag,
                            int minLimit, int midLimit, int maxLimit, float& dH, float& dS,
                            std::string& equation, std::string& table,
                            std::size_t equationLimit) {
    return balance::Balance(balance::FullForm, mode, dHMissing, dSMissing, energyFlag, minLimit,
                            midLimit, maxLimit, dH, dS, equation, table, equationLimit);
}

int BalanceDissociationEquation(uint8_t mode, uint8_t& dHMissing, uint8_t& dSMissing,
                                int energyFlag, int minLimit, int midLimit, int maxLimit,
                                float& dH, float& dS, std::string& equation, std::string& table,
                                std::size_t equationLimit) {
    return balance::Balance(balance::DissociationForm, mode, dHMissing, dSMissing, energyFlag,
                            minLimit, midLimit, maxLimit, dH, dS, equation, table,
                            equationLimit);
}
