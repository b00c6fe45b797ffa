// The molecule viewer's dialog: what it shows when it opens, the molecule as drawn, a drag that
// turns it once and repaints that never do, the size buttons, points while dragging, and the
// files the user opens with their messages.
#include "tools/plot/molview.h"
#include "tools/plot/molview_ids.h"

#include "platform/windows/controls.h"
#include "settings/settings.h"
#include "tools/plot/molecule_fixtures.h"
#include "tools/plot/molecule_model.h"
#include "tools/plot/molecule_view.h"

#include "kit/foreign_names.h"
#include "kit/kit.h"

#include <QString>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace Id = MolviewId;

const char* const CaffeineStatistics[] = {
    // Norwegian names, then English.
    "H = 10  (Hydrogen)\r\nC = 8  (Karbon)\r\nN = 4  (Nitrogen)\r\nO = 2  (Oksygen)\r\nTOTAL = 24",
    "H = 10  (Hydrogen)\r\nC = 8  (Carbon)\r\nN = 4  (Nitrogen)\r\nO = 2  (Oxygen)\r\nTOTAL = 24"};

bool isWhite(QRgb p) { return (p & 0xFFFFFF) == 0xFFFFFF; }
bool isBlack(QRgb p) { return (p & 0xFFFFFF) == 0; }

// Pixels of the drawing area that are not white (the frame lines left out).
int inkedPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < MoleculeAreaBottom; ++y)
        for (int x = 0; x < MoleculeAreaRight; ++x)
            if (!isWhite(image.pixel(x, y))) ++n;
    return n;
}

// The atoms' coordinates, to tell whether the molecule turned.
std::vector<float> coordinates() {
    std::vector<float> v;
    for (const MoleculeAtom& a : ViewedMolecule.atoms) v.insert(v.end(), {a.x, a.y, a.z});
    return v;
}

// The colours of the discs whose middle no disc in front of them covers, checked against the
// drawing; answers how many were checked.
int expectVisibleDiscColours(const QImage& image) {
    const std::vector<AtomDisc> discs = ComputeAtomDiscs(ViewedMolecule, MoleculeElementTable, MoleculeView, 0);
    int checked = 0;
    for (size_t i = 0; i < discs.size(); ++i) {
        const AtomDisc& d = discs[i];
        const int cx = (d.left + d.right) / 2, cy = (d.top + d.bottom) / 2;
        bool covered = cx < 0 || cy < 0 || cx >= MoleculeAreaRight || cy >= MoleculeAreaBottom;
        for (size_t j = i + 1; j < discs.size() && !covered; ++j) {
            const AtomDisc& f = discs[j];
            const double r = (f.right - f.left) / 2.0 + 2, dx = cx - (f.left + f.right) / 2.0,
                         dy = cy - (f.top + f.bottom) / 2.0;
            covered = dx * dx + dy * dy < r * r;
        }
        if (covered || d.right - d.left < 6) continue;
        EXPECT_EQ(image.pixel(cx, cy) & 0xFFFFFF, qRgb(d.red, d.green, d.blue) & 0xFFFFFF) << "disc " << i;
        ++checked;
    }
    return checked;
}

// Paints as the desktop asks for them: the window loses and regains the activation (another
// window over it), then everything is painted again.
void repaintFromOutside(plat::Dialog& dlg) {
    kit::deactivate(dlg);
    kit::activate(dlg);
    dlg.invalidate();
    dlg.updateNow();
    kit::processEvents();
}

class MoleculeViewer : public kit::GuiTest {
protected:
    void SetUp() override {
        kit::GuiTest::SetUp();
        saved_ = {LanguageCode, RotateAsPoint, MolViewTextMode};
        savedView_ = MoleculeView;
        LanguageCode = LanguageNorwegian;
        RotateAsPoint = 0;
        MolViewTextMode = 0;
        MoleculeView = MoleculeViewState();
    }
    void TearDown() override {
        kit::GuiTest::TearDown();
        LanguageCode = saved_[0];
        RotateAsPoint = saved_[1];
        MolViewTextMode = saved_[2];
        MoleculeView = savedView_;
    }
    void copyShippedData() {
        copyFixture("dats/mwpara.dat", "dats");
        copyFixture("dats/pdbfiles", "dats/pdbfiles");
    }
    // Opens the viewer, active, runs the script in it and closes it.
    void run(const std::function<void(plat::Dialog&)>& script) {
        kit::onNextModal([script](plat::Dialog& dlg) {
            kit::activate(dlg);
            script(dlg);
            EXPECT_TRUE(kit::click(dlg, plat::IdCancel));
        });
        EXPECT_EQ(RunMoleculeViewerDialog(nullptr), 2);
    }
    std::vector<int> saved_;
    MoleculeViewState savedView_;
};

TEST_F(MoleculeViewer, OpensWithTheDefaultMoleculeDescribedInTheLanguage) {
    copyShippedData();
    const struct {
        int language, textMode;
        const char *caption, *close, *moleculeGroup;
        const char* statistics;
    } cases[] = {
        {LanguageNorwegian, 0, "3-D MOLEKYLFRAMVISER - vornat.pdb", "Lukk", "Molekyl", CaffeineStatistics[0]},
        {LanguageEnglish, 1, "VORNAT - MOLECULAR 3-D VIEWER - vornat.pdb", "Close", "Molecule", CaffeineStatistics[1]},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        LanguageCode = c.language;
        MolViewTextMode = c.textMode;
        run([&](plat::Dialog& dlg) {
            EXPECT_EQ(dlg.text(), c.caption);
            EXPECT_EQ(kit::field(dlg, plat::IdCancel), c.close);
            EXPECT_EQ(kit::field(dlg, Id::MoleculeGroup), c.moleculeGroup);
            EXPECT_EQ(kit::field(dlg, Id::AtomGroup), "Atom");
            const int shown = c.textMode == 1 ? Id::ShowFileInfo : Id::ShowStatistics;
            EXPECT_TRUE(kit::buttonState(dlg, shown) & plat::ButtonChecked);
            if (c.textMode == 1) {
                EXPECT_EQ(kit::field(dlg, Id::Description).rfind("COMPND    CAFFEINE\r\n", 0), 0u);
            }
            // The radios switch the text and the choice is kept for the next opening.
            EXPECT_TRUE(kit::click(dlg, Id::ShowStatistics));
            EXPECT_EQ(kit::field(dlg, Id::Description), c.statistics);
            EXPECT_EQ(MolViewTextMode, 0);
            EXPECT_TRUE(kit::click(dlg, Id::ShowFileInfo));
            EXPECT_EQ(MolViewTextMode, 1);
            // The shipped molecule credits the source of its geometry in words a user reads.
            const std::string info = kit::field(dlg, Id::Description);
            EXPECT_NE(info.find("Geometry: Allen et al., J. Chem. Soc. Perkin Trans. 2 (1987) S1\r\n"),
                      std::string::npos);
            EXPECT_NE(info.find("AUTHOR    VORNAT DEVELOPERS, FROM PUBLISHED BOND LENGTHS AND ANGLES"),
                      std::string::npos);
            EXPECT_EQ(info.find(".PY"), std::string::npos);
        });
    }
    EXPECT_TRUE(kit::messageBoxes().empty());
}

TEST_F(MoleculeViewer, OpensQuietlyWithoutItsData) {
    run([](plat::Dialog& dlg) {
        EXPECT_EQ(dlg.text(), "3-D MOLEKYLFRAMVISER - vornat.pdb");
        EXPECT_EQ(kit::field(dlg, Id::Description), "TOTAL = 0");
        EXPECT_EQ(inkedPixels(kit::capture(dlg)), 0);
    });
    EXPECT_TRUE(kit::messageBoxes().empty());
}

TEST_F(MoleculeViewer, DrawsEveryAtomAsADiscOfItsColourInFrontOfThoseBehind) {
    copyShippedData();
    run([](plat::Dialog& dlg) {
        QImage image = kit::capture(dlg);
        kit::keepCapture(image, "molview_caffeine.png");
        EXPECT_GE(expectVisibleDiscColours(image), 12);
        // The frame of the drawing area, the grey panel right of it.
        for (int x : {0, 215, 429}) EXPECT_TRUE(isBlack(image.pixel(x, MoleculeAreaBottom))) << x;
        for (int y : {1, 214, 427}) EXPECT_TRUE(isBlack(image.pixel(MoleculeAreaRight, y))) << y;
        EXPECT_EQ(image.pixel(MoleculeAreaRight + 4, 60) & 0xFFFFFF, 0xC0C0C0u);
        EXPECT_TRUE(isWhite(image.pixel(10, 10)));

        kit::chooseFileNext("dats/pdbfiles/c60.pdb");
        ASSERT_TRUE(kit::click(dlg, Id::Open));
        EXPECT_EQ(dlg.text(), "3-D MOLEKYLFRAMVISER - c60.pdb");
        EXPECT_EQ(kit::field(dlg, Id::Description), "C = 60  (Karbon)\r\nTOTAL = 60");
        image = kit::capture(dlg);
        kit::keepCapture(image, "molview_c60.png");
        EXPECT_GE(expectVisibleDiscColours(image), 25);
    });
    EXPECT_TRUE(kit::messageBoxes().empty());
}

// Two names 1252 cannot hold, of the same length: each pick reads the file picked, and the title
// and the messages of a file that cannot be read or drawn show its name as the system names it.
TEST_F(MoleculeViewer, TheFilePickedIsTheFileRead) {
    copyShippedData();
    const std::string text = std::string("dats/pdbfiles/") + kit::GreekText + ".pdb";
    const std::string document = std::string("dats/pdbfiles/") + kit::GreekDocument + ".pdb";
    std::filesystem::copy_file("dats/pdbfiles/water.pdb", text);
    std::filesystem::copy_file("dats/pdbfiles/c60.pdb", document);
    run([&](plat::Dialog& dlg) {
        for (int round = 0; round < 2; ++round) {
            kit::chooseFileNext(text);
            ASSERT_TRUE(kit::click(dlg, Id::Open));
            EXPECT_EQ(dlg.widget()->windowTitle(),
                      QString::fromUtf8(std::string("3-D MOLEKYLFRAMVISER - ") + kit::GreekText + ".pdb"));
            EXPECT_EQ(kit::field(dlg, Id::Description), "H = 2  (Hydrogen)\r\nO = 1  (Oksygen)\r\nTOTAL = 3");
            kit::chooseFileNext(document);
            ASSERT_TRUE(kit::click(dlg, Id::Open));
            EXPECT_EQ(kit::field(dlg, Id::Description), "C = 60  (Karbon)\r\nTOTAL = 60");
            EXPECT_EQ(dlg.widget()->windowTitle(),
                      QString::fromUtf8(std::string("3-D MOLEKYLFRAMVISER - ") + kit::GreekDocument + ".pdb"));
        }
        EXPECT_TRUE(kit::messageBoxes().empty());
        kit::chooseFileNext(std::string("dats/pdbfiles/") + kit::SamiHome + ".pdb");
        ASSERT_TRUE(kit::click(dlg, Id::Open));
        ASSERT_EQ(kit::messageBoxes().size(), 1u);
        // The box hears the name as the system's bytes between the 1252 text around it.
        EXPECT_EQ(kit::messageBoxes()[0].text,
                  std::string("FILFEIL\n\nFilen ") + kit::SamiHome + ".pdb kunne ikke leses.");
        EXPECT_EQ(dlg.widget()->windowTitle(),
                  QString::fromUtf8(std::string("3-D MOLEKYLFRAMVISER - ") + kit::SamiHome + ".pdb"));
        // A file refused for a record it cannot draw is named so too; the title keeps the
        // molecule shown.
        std::ofstream(std::string("dats/") + kit::GreekText + ".pdb", std::ios::binary)
            << "ATOM      1  C   MOL A   1       1.000   2.000\r\n";
        kit::chooseFileNext(std::string("dats/") + kit::GreekText + ".pdb");
        ASSERT_TRUE(kit::click(dlg, Id::Open));
        ASSERT_EQ(kit::messageBoxes().size(), 2u);
        EXPECT_EQ(kit::messageBoxes()[1].text, std::string("FEIL I PDB-FIL\n\nLinje 1 i ") + kit::GreekText +
                                                   ".pdb: atomposten er for kort for koordinatene (kolonne 31-54)."
                                                   "\n\nMolekylet som vises, beholdes.");
        EXPECT_EQ(dlg.widget()->windowTitle(),
                  QString::fromUtf8(std::string("3-D MOLEKYLFRAMVISER - ") + kit::SamiHome + ".pdb"));
    });
}

TEST_F(MoleculeViewer, EveryDiscShowsItsColourHoweverSmall) {
    // Three atoms far apart, shrunk step by step down to discs of no width: each keeps at least
    // one pixel of its colour.
    copyShippedData();
    std::ofstream("dats/pdbfiles/vornat.pdb", std::ios::binary)
        << moltest::AtomLine("HETATM", 1, " C  ", 0, 0, 0, " C") + "\n" +
               moltest::AtomLine("HETATM", 2, " H  ", 40, 0, 0, " H") + "\n" +
               moltest::AtomLine("HETATM", 3, " O  ", 80, 0, 0, " O") + "\n";
    run([](plat::Dialog& dlg) {
        for (int step = 0; step < 8; ++step) {
            const QImage image = kit::capture(dlg);
            for (const AtomDisc& d : ComputeAtomDiscs(ViewedMolecule, MoleculeElementTable, MoleculeView, 0)) {
                bool shown = false;
                for (int y = d.top; y < std::max(d.bottom, d.top + 1); ++y)
                    for (int x = d.left; x < std::max(d.right, d.left + 1); ++x)
                        shown = shown || (image.pixel(x, y) & 0xFFFFFF) == (qRgb(d.red, d.green, d.blue) & 0xFFFFFF);
                EXPECT_TRUE(shown) << "step " << step << ", disc " << d.right - d.left << " wide at " << d.left;
            }
            kit::click(dlg, Id::MoleculeSmaller);
        }
    });
}

TEST_F(MoleculeViewer, ADragTurnsTheMoleculeOnceAndRepaintsNeverTurnIt) {
    copyShippedData();
    run([](plat::Dialog& dlg) {
        const QImage loaded = kit::capture(dlg);
        const std::vector<float> atoms = coordinates();
        repaintFromOutside(dlg);
        EXPECT_EQ(kit::capture(dlg), loaded);
        EXPECT_EQ(coordinates(), atoms);

        kit::mouseDrag(dlg, 200, 200, 205, 200);  // 5 pixels right: -0.1 radian about y
        EXPECT_FLOAT_EQ(MoleculeView.angleY, -0.1f);
        EXPECT_FLOAT_EQ(MoleculeView.angleX, 0.0f);
        const QImage turned = kit::capture(dlg);
        const std::vector<float> turnedAtoms = coordinates();
        EXPECT_NE(turned, loaded);
        EXPECT_NE(turnedAtoms, atoms);
        for (int i = 0; i < 3; ++i) repaintFromOutside(dlg);
        EXPECT_EQ(kit::capture(dlg), turned);
        EXPECT_EQ(coordinates(), turnedAtoms);

        kit::mouseDrag(dlg, 200, 200, 200, 190);  // upwards: a positive angle about x
        EXPECT_FLOAT_EQ(MoleculeView.angleX, 0.2f);
        EXPECT_NE(kit::capture(dlg), turned);

        // An inactive window does not turn.
        kit::deactivate(dlg);
        const std::vector<float> before = coordinates();
        kit::mouseDrag(dlg, 200, 200, 240, 230);
        EXPECT_EQ(coordinates(), before);
    });
}

TEST_F(MoleculeViewer, SizeButtonsRedrawWithoutTurningAndStopAtTheirLimits) {
    copyShippedData();
    run([](plat::Dialog& dlg) {
        kit::mouseDrag(dlg, 200, 200, 204, 197);  // a turn that a repaint must not repeat
        const std::vector<float> atoms = coordinates();
        const float scale = MoleculeView.loadScale;
        QImage last = kit::capture(dlg);
        for (int id : {Id::MoleculeLarger, Id::AtomLarger, Id::AtomSmaller, Id::MoleculeSmaller}) {
            ASSERT_TRUE(kit::click(dlg, id));
            const QImage now = kit::capture(dlg);
            EXPECT_NE(now, last) << id;
            last = now;
        }
        for (int i = 0; i < 8; ++i) kit::click(dlg, Id::MoleculeLarger);
        EXPECT_FLOAT_EQ(MoleculeView.zoom, scale * 1.5f * 1.5f * 1.5f * 1.5f * 1.5f);
        for (int i = 0; i < 14; ++i) kit::click(dlg, Id::AtomLarger);
        EXPECT_NEAR(MoleculeView.atomSizeFactor, 2.853, 0.001);
        EXPECT_EQ(coordinates(), atoms);
        EXPECT_TRUE(kit::click(dlg, Id::AtomSmaller));
    });
}

TEST_F(MoleculeViewer, RotateAsPointDrawsPointsWhileTheButtonIsDown) {
    copyShippedData();
    RotateAsPoint = 1;
    run([](plat::Dialog& dlg) {
        EXPECT_TRUE(kit::buttonState(dlg, Id::RotateAsPoint) & plat::ButtonChecked);
        const int full = inkedPixels(kit::capture(dlg));
        kit::mousePress(dlg, 200, 200);
        kit::mouseMoveHeld(dlg, 203, 200);
        const int points = inkedPixels(kit::capture(dlg));
        EXPECT_GT(points, 0);
        EXPECT_LE(points, 24 * 9);  // 24 atoms of at most 3 x 3 pixels
        EXPECT_GT(full, 20 * points);
        kit::mouseRelease(dlg, 203, 200);
        EXPECT_GT(inkedPixels(kit::capture(dlg)), 20 * points);
    });
}

// A PDB file of n carbon atoms on a line.
void writeChain(const std::string& path, int n) {
    std::ofstream out(path, std::ios::binary);
    for (int i = 0; i < n; ++i) out << moltest::AtomLine("HETATM", i + 1, " C", 0.01 * i, 0, 0) << "\r\n";
}

TEST_F(MoleculeViewer, OpenedFilesAndWhatTheUserIsTold) {
    copyShippedData();
    std::ofstream("dats/bad.pdb") << "ATOM      1  C   MOL A   1       1.000   2.000\r\n";
    writeChain("dats/chain.pdb", 2600);
    const struct {
        int language;
        const char* chosen;  // empty: cancelled
        const char* caption;
        const char* statistics;  // null: the default molecule's
        const char* message;     // null: none
    } cases[] = {
        {LanguageNorwegian, "", "3-D MOLEKYLFRAMVISER - vornat.pdb", nullptr, nullptr},
        {LanguageNorwegian, "dats/pdbfiles/water.pdb", "3-D MOLEKYLFRAMVISER - water.pdb",
         "H = 2  (Hydrogen)\r\nO = 1  (Oksygen)\r\nTOTAL = 3", nullptr},
        {LanguageNorwegian, "dats/pdbfiles/gone.pdb", "3-D MOLEKYLFRAMVISER - gone.pdb", "TOTAL = 0",
         "FILFEIL\n\nFilen gone.pdb kunne ikke leses."},
        {LanguageEnglish, "dats/pdbfiles", "VORNAT - MOLECULAR 3-D VIEWER - pdbfiles", "TOTAL = 0",
         "FILE ERROR\n\nThe file pdbfiles could not be read."},
        {LanguageNorwegian, "dats/bad.pdb", "3-D MOLEKYLFRAMVISER - vornat.pdb", nullptr,
         "FEIL I PDB-FIL\n\nLinje 1 i bad.pdb: atomposten er for kort for koordinatene (kolonne 31-54)."
         "\n\nMolekylet som vises, beholdes."},
        {LanguageEnglish, "dats/chain.pdb", "VORNAT - MOLECULAR 3-D VIEWER - chain.pdb",
         "C = 2600  (Carbon)\r\nTOTAL = 2600", TooManyAtomsText(LanguageEnglish)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        LanguageCode = c.language;
        const size_t boxes = kit::messageBoxes().size();
        run([&](plat::Dialog& dlg) {
            kit::chooseFileNext(c.chosen);
            EXPECT_EQ(kit::click(dlg, Id::Open), true);
            EXPECT_EQ(dlg.text(), c.caption);
            EXPECT_EQ(kit::field(dlg, Id::Description),
                      c.statistics ? c.statistics : CaffeineStatistics[c.language == LanguageEnglish]);
            // Told once, in the handler that loaded: never again by a paint.
            repaintFromOutside(dlg);
            kit::capture(dlg);
        });
        ASSERT_EQ(kit::messageBoxes().size(), boxes + (c.message ? 1 : 0));
        if (c.message) {
            EXPECT_EQ(kit::messageBoxes().back().text, c.message);
            EXPECT_EQ(kit::messageBoxes().back().caption, "VORNAT");
        }
    }
}

}  // namespace
