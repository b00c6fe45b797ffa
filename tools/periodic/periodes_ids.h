// Control ids of the periodic table's template "PERIODESYSTEMET" (Close is plat::IdCancel). The
// 22 property radios' ids are the property codes of property_cells.h (604-623, 625, 696).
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
constexpr int GroupLabel = 633, LanthanidesLabel = 643, ActinidesLabel = 644, Group18Label = 695;
// The group headings (in the label font), then the superscripts of the radios' units.
inline constexpr int Headings[6] = {GroupLabel, 629, 692, 631, 693, Group18Label};
inline constexpr int Superscripts[14] = {690, 626, 627, 628, 630, 641, 632, 634, 635, 637, 639, 640, 642, 691};
}  // namespace PeriodesystemetId
