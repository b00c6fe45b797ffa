// Control ids of the Weak acid/base tool's template "SYREBASE" (Close is plat::IdCancel).
#pragma once

namespace SyrebaseId {
// The acid or base: formula (a drop-down combo of acconst.dat), names, temperature of K and the
// record's hidden line 5.
constexpr int Formula = 10193, EnglishName = 10194, NorwegianName = 10195, Temperature = 10199;
constexpr int Component = 10215, AcidBaseData = 100;
// The dissociation equation: formula + H2O = conjugate + ion (H3O+ or OH-).
constexpr int Conjugate = 10197, WaterIon = 10196;
// Input: K = [conjugate][ion] / [acid or base], the pH, and the common ions added.
constexpr int Constant = 10198, ConjugateConcentration = 10262, IonConcentration = 10261;
constexpr int AcidConcentration = 10263, PH = 10264, CommonConjugate = 10266, CommonIon = 10265;
constexpr int Calculate = 10260, FirstExample = 160, LastExample = 165, EraseText = 167;
// The species of K = [10258][10257] / [10259].
constexpr int SpeciesConjugate = 10258, SpeciesIon = 10257, SpeciesFormula = 10259;
// The results: K = [10269][10268] / [10270], pH and pK.
constexpr int ResultConstant = 10271, ResultConjugate = 10269, ResultIon = 10268, ResultAcid = 10270;
constexpr int ResultPH = 10267, ResultPK = 10277;
constexpr int Unused = 168;  // hidden and disabled
// Hidden and disabled: OK, the component field and the unused one.
inline constexpr int HiddenControls[] = {1, Component, Unused};

// Labels and group boxes.
constexpr int EnglishNameLabel = 101, NorwegianNameLabel = 102, TemperatureLabel = 103;
constexpr int DegreeLabel = 104, CelsiusLabel = 105;
constexpr int EqualsLabel = 106, PlusLabel = 107, WaterH = 108, WaterTwo = 109, WaterO = 110;
constexpr int SecondPlusLabel = 111, EquationHeading = 117, EquationGroup = 169;
constexpr int SpeciesKLabel = 116, SpeciesEquals = 118, FirstSpeciesBracket = 119, LastSpeciesBracket = 124;
constexpr int InputEquals = 128, FirstInputBracket = 129, LastInputBracket = 134;
constexpr int PHLabel = 137, BeforeDissociationLabel = 166;
constexpr int FirstCommonBracket = 140, LastCommonBracket = 143, CommonGroup = 144;
constexpr int ResultEquals = 115, FirstResultBracket = 150, LastResultBracket = 155, ResultGroup = 156;
constexpr int ResultPHLabel = 135, ResultPKLabel = 158, ExamplesLabel = 159;
}  // namespace SyrebaseId
