// Control ids of the element properties window's template "EGENSKAPER" (Close is
// plat::IdCancel).
#pragma once

namespace EgenskaperId {
constexpr int List = 10464, Help = 196;
// The list mode radios: 186 + ElementListMode.
constexpr int StableIsotopes = 186, History = 187, Susceptibility = 188, UnstableIsotopes = 189, Decay = 190;
constexpr int FirstModeRadio = StableIsotopes, LastModeRadio = Decay;
constexpr int FirstField = 100, LastField = 121;  // the value fields
constexpr int NameField = 100, AtomicMassField = 101, MeltingPointField = 102, DensityField = 103;
constexpr int CovalentRadiusField = 104, ElectronConfigurationField = 105, AtomicVolumeField = 106;
constexpr int HeatOfVaporisationField = 107, ThermalConductivityField = 108, AcidBaseField = 109;
constexpr int OxidationStatesField = 110, SymbolField = 111, AtomicNumberField = 112, BoilingPointField = 113;
constexpr int ElectronegativityField = 114, AtomicRadiusField = 115, IonisationPotentialField = 116;
constexpr int SpecificHeatField = 117, HeatOfFusionField = 118, ElectricalConductivityField = 119;
constexpr int CrystalStructureField = 120, StableIsotopesField = 121;
constexpr int FocusField = 10104, Spare = 10115;
constexpr int AcidBaseLabel = 500, FirstLabel = 503, LastLabel = 557;  // the labels
// The value fields' labels.
constexpr int NameLabel = 503, AtomicMassLabel = 504, MeltingPointLabel = 505, DensityLabel = 506;
constexpr int CovalentRadiusLabel = 507, ElectronConfigurationLabel = 508, AtomicVolumeLabel = 509;
constexpr int HeatOfVaporisationLabel = 510, ThermalConductivityLabel = 511, OxidationStatesLabel = 512;
constexpr int SymbolLabel = 513, AtomicNumberLabel = 514, BoilingPointLabel = 515, ElectronegativityLabel = 516;
constexpr int AtomicRadiusLabel = 517, IonisationPotentialLabel = 518, SpecificHeatLabel = 519;
constexpr int HeatOfFusionLabel = 520, ElectricalConductivityLabel = 521, CrystalStructureLabel = 522;
constexpr int StableIsotopesLabel = 523;
// The units after the value fields, each in parts (exponents and degree marks raised).
constexpr int AtomicMassUnit = 524, MeltingPointDegree = 525, MeltingPointCelsius = 526;
constexpr int BoilingPointDegree = 527, BoilingPointCelsius = 528;
constexpr int AtomicRadiusFactor = 529, AtomicRadiusExponent = 530, AtomicRadiusMetre = 531;
constexpr int CovalentRadiusFactor = 532, CovalentRadiusExponent = 533, CovalentRadiusMetre = 534;
constexpr int DensityUnit = 535, DensityCube = 536;
constexpr int AtomicVolumeCentimetre = 537, AtomicVolumeCube = 538, AtomicVolumePerMole = 539;
constexpr int HeatOfVaporisationUnit = 540;
constexpr int ThermalConductivityWattCentimetre = 541, ThermalConductivityCentimetreExponent = 542;
constexpr int ThermalConductivityKelvin = 543, ThermalConductivityKelvinExponent = 544;
constexpr int ElectronegativityUnit = 545, IonisationPotentialUnit = 546;
constexpr int SpecificHeatJouleGram = 547, SpecificHeatGramExponent = 548, SpecificHeatKelvin = 549;
constexpr int SpecificHeatKelvinExponent = 550, HeatOfFusionUnit = 551;
constexpr int ElectricalConductivityFactor = 552, ElectricalConductivityExponent = 553;
constexpr int ElectricalConductivityOhm = 554, ElectricalConductivityOhmExponent = 555;
constexpr int ElectricalConductivityCentimetre = 556, ElectricalConductivityCentimetreExponent = 557;
// The list's column headings, each of two lines.
constexpr int Heading1Top = 184, Heading1Bottom = 185, Heading2Top = 558, Heading2Bottom = 559;
constexpr int Heading3Top = 560, Heading3Bottom = 561, Heading4Top = 562, Heading4Bottom = 563;
constexpr int Heading5Top = 564, Heading5Bottom = 565, Heading6Top = 569, Heading6Bottom = 570;
constexpr int Heading7Top = 571, Heading7Bottom = 572, Heading8Top = 573, Heading8Bottom = 574;
constexpr int Heading9Top = 575, Heading9Bottom = 576;
inline constexpr int ListHeadings[18] = {Heading1Top,    Heading1Bottom, Heading2Top,    Heading2Bottom, Heading3Top,
                                         Heading3Bottom, Heading4Top,    Heading4Bottom, Heading5Top,    Heading5Bottom,
                                         Heading6Top,    Heading6Bottom, Heading7Top,    Heading7Bottom, Heading8Top,
                                         Heading8Bottom, Heading9Top,    Heading9Bottom};
constexpr int ListFrame = 502, MuSign = 566, LeftBracket = 567, RightBracket = 568;
}  // namespace EgenskaperId
