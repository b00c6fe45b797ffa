// Control ids of the property graphs' template "PERSYSGRAF" (Close is plat::IdCancel). The
// property radios 101-115 are GraphPropertyFirst to GraphPropertyLast of property_graph.h.
#pragma once

namespace PersysgrafId {
constexpr int Band = 100;
constexpr int FirstRadio = 101;      // 16 radios, 101-116
// The property radios, in the order of GraphPropertyValue.
constexpr int AtomicMassRadio = 101, MeltingPointRadio = 102, BoilingPointRadio = 103, DensityRadio = 104;
constexpr int CovalentRadiusRadio = 105, AtomicRadiusRadio = 106, AtomicVolumeRadio = 107;
constexpr int IonisationPotentialRadio = 108, SpecificHeatRadio = 109, ElectricalConductivityRadio = 110;
constexpr int ThermalConductivityRadio = 111, ElectronegativityRadio = 112, HeatOfFusionRadio = 113;
constexpr int HeatOfVaporisationRadio = 114, StableIsotopesRadio = 115;
constexpr int FirstSuperscript = 117, LastSuperscript = 129;
constexpr int CovalentRadiusExponent = 120;  // the "-10" of "*10    m"
constexpr int MainGroups = 10333;
}  // namespace PersysgrafId
