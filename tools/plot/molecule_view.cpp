#include "tools/plot/molecule_view.h"
#include "settings/settings.h"

#include <algorithm>
#include <cmath>
#include <numeric>

ElementDisplayTable MoleculeElementTable;
MoleculeModel ViewedMolecule;
MoleculeViewState MoleculeView;

namespace {

constexpr double PixelBound = 1000000.0;  // keeps a huge zoom or radius within an int

int Pixel(double v) { return static_cast<int>(std::clamp(v, -PixelBound, PixelBound)); }

}  // namespace

bool BeginMoleculeDrag(MoleculeViewState& view, MoleculePoint point) {
    if (!view.active) return false;
    view.dragging = true;
    view.lastPointer = view.dragStart = point;
    return true;
}

bool DragMolecule(MoleculeViewState& view, MoleculeModel& model, MoleculePoint point,
                  bool leftButtonDown) {
    if (!leftButtonDown || point == view.lastPointer || !view.active || !view.dragging) return false;
    view.angleY = static_cast<float>(view.lastPointer.x - point.x) * MoleculeDragRadiansPerPixel;
    view.angleX = static_cast<float>(view.lastPointer.y - point.y) * MoleculeDragRadiansPerPixel;
    view.lastPointer = point;
    if (point.x >= MoleculeAreaRight) view.dragging = false;
    RotateMolecule(model, view.angleZ, view.angleY, view.angleX);
    return true;
}

bool EndMoleculeDrag(MoleculeViewState& view, int rotateAsPoint) {
    const bool wasDragging = view.dragging;
    view.dragging = false;
    return wasDragging && rotateAsPoint == 1;
}

void RotateMolecule(MoleculeModel& model, float angleZ, float angleY, float angleX) {
    const double cz = std::cos(angleZ), sz = std::sin(angleZ);
    const double cy = std::cos(angleY), sy = std::sin(angleY);
    const double cx = std::cos(angleX), sx = std::sin(angleX);
    for (MoleculeAtom& a : model.atoms) {
        const double x1 = a.x * cz - a.y * sz, y1 = a.x * sz + a.y * cz;
        const double x2 = x1 * cy - a.z * sy, z1 = x1 * sy + a.z * cy;
        const double y2 = y1 * cx - z1 * sx, z2 = y1 * sx + z1 * cx;
        a.x = static_cast<float>(x2);
        a.y = static_cast<float>(y2);
        a.z = static_cast<float>(z2);
    }
}

bool EnlargeMolecule(MoleculeViewState& view) {
    if (!(view.zoom * 1.5f < view.loadScale * 10.0f)) return false;
    view.zoom *= 1.5f;
    return true;
}

bool ShrinkMolecule(MoleculeViewState& view) {
    const float step = static_cast<float>(2.0 / 3.0);
    if (!(view.zoom * step > view.loadScale * 0.1f)) return false;
    view.zoom *= step;
    return true;
}

bool EnlargeAtoms(MoleculeViewState& view) {
    if (!(view.atomSizeFactor * 1.1f < 3.0f)) return false;
    view.atomSizeFactor *= 1.1f;
    return true;
}

bool ShrinkAtoms(MoleculeViewState& view) {
    const float step = static_cast<float>(1.0 / 1.1);
    if (!(view.atomSizeFactor * step > 0.3f)) return false;
    view.atomSizeFactor *= step;
    return true;
}

std::vector<AtomDisc> ComputeAtomDiscs(const MoleculeModel& model, const ElementDisplayTable& table,
                                       const MoleculeViewState& view, int rotateAsPoint) {
    std::vector<int> order(model.atoms.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return model.atoms[a].z < model.atoms[b].z; });
    const bool asPoints = rotateAsPoint == 1 && view.dragging;
    std::vector<AtomDisc> discs;
    discs.reserve(order.size());
    for (int i : order) {
        const MoleculeAtom& a = model.atoms[i];
        const ElementDisplayRecord& e = table.entries[static_cast<size_t>(a.entry)];
        const double r = asPoints ? 1.0
                                  : static_cast<double>(e.radius[0]) * view.zoom * view.atomSizeFactor;
        const double x = static_cast<double>(a.x) * view.zoom + MoleculeOriginX;
        const double y = static_cast<double>(a.y) * view.zoom + MoleculeOriginY;
        discs.push_back(AtomDisc{Pixel(x - r), Pixel(y - r), Pixel(x + r), Pixel(y + r), e.red,
                                 e.green, e.blue});
    }
    return discs;
}

const std::string& MoleculeDescriptionText(const MoleculeModel& model, int textMode) {
    return textMode == 1 ? model.fileInformation : model.statistics;
}

bool MoleculeAtomsDropped(const MoleculeModel& model) {
    return model.atomRecords > static_cast<int>(model.atoms.size());
}

const char* TooManyAtomsText(int languageCode) {
    return languageCode == LanguageNorwegian
               ? "Molekylet vil bli framvist ufullstendig p.g.a. at den\n\n"
                 "øvre grensen for antall atomer har blitt overskredet !"
               : "Too many atoms in molecule.\n\nMany of the atoms in the molecule will not be viewed!";
}

plat::TextWithPath MoleculeFileUnreadableText(int languageCode, const std::string& fileName) {
    return languageCode == LanguageNorwegian
               ? plat::TextWithPath{"FILFEIL\n\nFilen ", fileName, " kunne ikke leses."}
               : plat::TextWithPath{"FILE ERROR\n\nThe file ", fileName, " could not be read."};
}
