// Control ids of the element properties window's template "EGENSKAPER" (Close is
// plat::IdCancel). The value fields 100-121 and their labels, and the list headings, are the
// tables of element_properties.h.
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
constexpr int NameLabel = 503, MeltingPointLabel = 505, AtomicNumberLabel = 514, IonisationPotentialLabel = 518;
constexpr int StableIsotopesLabel = 523;
// The list's column headings, each of two lines (ListHeadingIds of element_properties.h).
constexpr int Heading1Top = 184, Heading1Bottom = 185, Heading2Top = 558, Heading2Bottom = 559;
constexpr int Heading3Top = 560, Heading3Bottom = 561, Heading4Top = 562, Heading4Bottom = 563;
constexpr int Heading5Top = 564, Heading5Bottom = 565, Heading6Top = 569, Heading6Bottom = 570;
constexpr int Heading7Top = 571, Heading7Bottom = 572, Heading8Top = 573, Heading8Bottom = 574;
constexpr int Heading9Top = 575, Heading9Bottom = 576;
constexpr int ListFrame = 502, MuSign = 566, LeftBracket = 567, RightBracket = 568;
}  // namespace EgenskaperId
