// The 3-D molecule viewer's computations: turning the molecule by a drag, the zoom and atom size
// steps, and the discs to draw, back to front. The dialog passes the mouse and button events in
// and repaints when a function answers true; its paint only draws the discs of
// ComputeAtomDiscs, so repainting never turns the molecule.
#pragma once
#include <string>
#include <vector>

#include "tools/plot/molecule_elements.h"
#include "tools/plot/molecule_model.h"

// The drawing area in client pixels: its right and bottom lines, and where the molecule's
// centre is drawn.
constexpr int MoleculeAreaRight = 430;
constexpr int MoleculeAreaBottom = 428;
constexpr int MoleculeOriginX = 200;
constexpr int MoleculeOriginY = 200;
constexpr float MoleculeDragRadiansPerPixel = 0.02f;

struct MoleculePoint {
    int x = 0, y = 0;
    bool operator==(const MoleculePoint& o) const { return x == o.x && y == o.y; }
    bool operator!=(const MoleculePoint& o) const { return !(*this == o); }
};

struct MoleculeViewState {
    float zoom = 10.0f;           // pixels per Angstrom; each load sets it to the load scale
    float loadScale = 1.0f;       // the scale the last load chose
    float atomSizeFactor = 1.0f;  // multiplies every atom radius; loads keep it
    float angleY = 0, angleX = 0, angleZ = 0;  // radians of the last drag step; loads reset them
    bool active = false;      // the viewer window is the active window (set by the dialog)
    bool dragging = false;    // a rotation drag is in progress
    bool justLoaded = false;  // set by a load; the dialog clears it once it has shown the texts
    MoleculePoint lastPointer, dragStart;  // client pixels
};

// One atom as drawn: DrawContext::ellipse(left, top, right, bottom) with a black pen of width 1
// and a solid brush of the entry's colour.
struct AtomDisc {
    int left = 0, top = 0, right = 0, bottom = 0;
    int red = 0, green = 0, blue = 0;
};

// The viewer's process-wide values, kept between openings of the dialog. The functions below
// take them as arguments.
extern ElementDisplayTable MoleculeElementTable;
extern MoleculeModel ViewedMolecule;
extern MoleculeViewState MoleculeView;

// Left button down: when the window is active, a drag starts at point. True when it started.
bool BeginMoleculeDrag(MoleculeViewState& view, MoleculePoint point);

// Mouse move: while the left button is down during a drag, a move from the last pointer turns
// the molecule once, about y by (last x - x) * 0.02 and about x by (last y - y) * 0.02 radians; a
// pointer at x >= 430 ends the drag. True when the molecule turned (repaint the drawing area).
bool DragMolecule(MoleculeViewState& view, MoleculeModel& model, MoleculePoint point,
                  bool leftButtonDown);

// Left button up: ends the drag. True when the drawing must be redone: rotateAsPoint is 1 and a
// drag was in progress (its atoms were drawn as points).
bool EndMoleculeDrag(MoleculeViewState& view, int rotateAsPoint);

// Turns every atom in place: about z by angleZ, then about y by angleY, then about x by angleX.
void RotateMolecule(MoleculeModel& model, float angleZ, float angleY, float angleX);

// The size buttons. Each answers whether it changed the view (it refuses at its limit):
// molecule zoom x 1.5 while below 10 times the load scale, x 2/3 while above 0.1 times it;
// atom size x 1.1 while below 3.0, x 1/1.1 while above 0.3.
bool EnlargeMolecule(MoleculeViewState& view);
bool ShrinkMolecule(MoleculeViewState& view);
bool EnlargeAtoms(MoleculeViewState& view);
bool ShrinkAtoms(MoleculeViewState& view);

// The atoms as discs in drawing order, back (smallest z) to front; atoms of equal z in file
// order. Radius: entry radius 1 x zoom x atom size factor, or 1 pixel while rotateAsPoint is 1
// and a drag is in progress; the box is (x * zoom - r + 200, y * zoom - r + 200) to
// (x * zoom + r + 200, y * zoom + r + 200), each cut towards zero (and kept within +-1000000).
std::vector<AtomDisc> ComputeAtomDiscs(const MoleculeModel& model, const ElementDisplayTable& table,
                                       const MoleculeViewState& view, int rotateAsPoint);

// The text of the viewer's text box: the file information for textMode 1, else the statistics.
const std::string& MoleculeDescriptionText(const MoleculeModel& model, int textMode);

// True when the file held more atoms than the viewer keeps; the dialog then shows
// TooManyAtomsText once after the load.
bool MoleculeAtomsDropped(const MoleculeModel& model);
// Norwegian for languageCode 47, else English.
const char* TooManyAtomsText(int languageCode);
// The message when a file the user chose cannot be opened for reading (it is then shown as an
// empty molecule): a heading, a blank line and the file's name (as the system names it).
// Norwegian for languageCode 47, else English.
plat::TextWithPath MoleculeFileUnreadableText(int languageCode, const std::string& fileName);
