// Control ids of the periodic table's template "PERIODESYSTEMET" (Close is plat::IdCancel).
#pragma once

namespace PeriodesystemetId {
constexpr int FirstElementButton = 101;  // element z is button 100 + z
constexpr int FirstCell = 501;           // its property cell is 500 + z
constexpr int ElementButton(int z) { return FirstElementButton - 1 + z; }
constexpr int ElementCell(int z) { return FirstCell - 1 + z; }
constexpr int Graphics = 697;
// The property radios.
constexpr int AtomicNumberRadio = 604, AtomicMassRadio = 605, MeltingPointRadio = 606, NameRadio = 607;
constexpr int BoilingPointRadio = 608, DensityRadio = 609, CovalentRadiusRadio = 610, AtomicRadiusRadio = 611;
constexpr int AtomicVolumeRadio = 696, ElectronegativityRadio = 612, IonisationPotentialRadio = 613;
constexpr int SpecificHeatRadio = 614, HeatOfVaporisationRadio = 615, HeatOfFusionRadio = 616;
constexpr int ElectricalConductivityRadio = 617, ThermalConductivityRadio = 618, AcidBaseRadio = 619;
constexpr int CrystalStructureRadio = 620, ElectronConfigurationRadio = 621, OxidationStatesRadio = 622;
constexpr int StableIsotopesRadio = 623, PhaseRadio = 625;
// The 22 property radios in the order the checked one is looked for (the atomic number, the
// fallback, last); the settings keep the id of the one chosen last.
inline constexpr int PropertyRadioSearchOrder[22] = {AtomicVolumeRadio,
                                                     AtomicMassRadio,
                                                     MeltingPointRadio,
                                                     NameRadio,
                                                     BoilingPointRadio,
                                                     DensityRadio,
                                                     CovalentRadiusRadio,
                                                     AtomicRadiusRadio,
                                                     ElectronegativityRadio,
                                                     IonisationPotentialRadio,
                                                     SpecificHeatRadio,
                                                     HeatOfVaporisationRadio,
                                                     HeatOfFusionRadio,
                                                     ElectricalConductivityRadio,
                                                     ThermalConductivityRadio,
                                                     AcidBaseRadio,
                                                     CrystalStructureRadio,
                                                     ElectronConfigurationRadio,
                                                     OxidationStatesRadio,
                                                     StableIsotopesRadio,
                                                     PhaseRadio,
                                                     AtomicNumberRadio};
constexpr int GroupLabel = 633, LanthanidesLabel = 643, ActinidesLabel = 644, Group18Label = 695;
constexpr int Group1Label = 629, Group2Label = 692, Groups3To12Label = 631, Groups13To17Label = 693;
// The superscripts of the radios' units: exponents and degree marks.
constexpr int MeltingPointDegree = 690, BoilingPointDegree = 626, DensityCube = 627, CovalentRadiusExponent = 628;
constexpr int AtomicRadiusExponent = 630, AtomicVolumeCube = 641, SpecificHeatGramExponent = 632;
constexpr int SpecificHeatKelvinExponent = 634, ElectricalConductivityExponent = 635;
constexpr int ElectricalConductivityOhmExponent = 637, ElectricalConductivityCentimetreExponent = 639;
constexpr int ThermalConductivityCentimetreExponent = 640, ThermalConductivityKelvinExponent = 642, PhaseDegree = 691;
// The group headings (in the label font), then the superscripts.
inline constexpr int Headings[6] = {GroupLabel,       Group1Label,       Group2Label,
                                    Groups3To12Label, Groups13To17Label, Group18Label};
inline constexpr int Superscripts[14] = {MeltingPointDegree,
                                         BoilingPointDegree,
                                         DensityCube,
                                         CovalentRadiusExponent,
                                         AtomicRadiusExponent,
                                         AtomicVolumeCube,
                                         SpecificHeatGramExponent,
                                         SpecificHeatKelvinExponent,
                                         ElectricalConductivityExponent,
                                         ElectricalConductivityOhmExponent,
                                         ElectricalConductivityCentimetreExponent,
                                         ThermalConductivityCentimetreExponent,
                                         ThermalConductivityKelvinExponent,
                                         PhaseDegree};
}  // namespace PeriodesystemetId
