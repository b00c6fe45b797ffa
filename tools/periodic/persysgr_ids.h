// Control ids of the property graphs' template "PERSYSGRAF" (Close is plat::IdCancel).
#pragma once

namespace PersysgrafId {
constexpr int Band = 100;
constexpr int FirstRadio = 101;      // 16 radios, 101-116
// The property radios; the settings keep the id of the one chosen last.
constexpr int AtomicMassRadio = 101, MeltingPointRadio = 102, BoilingPointRadio = 103, DensityRadio = 104;
constexpr int CovalentRadiusRadio = 105, AtomicRadiusRadio = 106, AtomicVolumeRadio = 107;
constexpr int IonisationPotentialRadio = 108, SpecificHeatRadio = 109, ElectricalConductivityRadio = 110;
constexpr int ThermalConductivityRadio = 111, ElectronegativityRadio = 112, HeatOfFusionRadio = 113;
constexpr int HeatOfVaporisationRadio = 114, StableIsotopesRadio = 115;
constexpr int FirstPropertyRadio = AtomicMassRadio, LastPropertyRadio = StableIsotopesRadio;
// The superscripts of the radios' units: exponents and degree marks.
constexpr int FirstSuperscript = 117, LastSuperscript = 129;
constexpr int MeltingPointDegree = 117, BoilingPointDegree = 118, DensityCube = 119;
constexpr int CovalentRadiusExponent = 120;  // the "-10" of "*10    m"
constexpr int AtomicRadiusExponent = 121, AtomicVolumeCube = 122, SpecificHeatGramExponent = 123;
constexpr int SpecificHeatKelvinExponent = 124, ElectricalConductivityExponent = 125;
constexpr int ElectricalConductivityOhmExponent = 126, ElectricalConductivityCentimetreExponent = 127;
constexpr int ThermalConductivityKelvinExponent = 128, ThermalConductivityCentimetreExponent = 129;
constexpr int MainGroups = 10333;
}  // namespace PersysgrafId
