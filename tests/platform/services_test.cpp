#include "kit/foreign_names.h"
#include "kit/kit.h"

#include "platform/drawing/gdi.h"
#include "platform/hooks.h"
#include "platform/services/services.h"
#include "platform/windows/app.h"
#include "platform/windows/dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <QImage>
#include <QWidget>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <unistd.h>

namespace {

using namespace plat;

class Services : public kit::GuiTest {};

TEST_F(Services, MessageBoxesAreRecordedAndAnswered) {
    EXPECT_EQ(messageBox(nullptr, "Cannot create dialog box  BALANSERE", "VORNAT", MbIconStop), ResultOk);
    kit::answerNextMessageBox(ResultNo);
    EXPECT_EQ(messageBox(nullptr, "Slette?", "VORNAT", MbYesNo | MbIconQuestion), ResultNo);
    EXPECT_EQ(messageBox(nullptr, "Igjen?", "VORNAT", MbYesNo | MbDefButton2), ResultNo);
    ASSERT_EQ(kit::messageBoxes().size(), 3u);
    EXPECT_EQ(kit::messageBoxes()[0].text, "Cannot create dialog box  BALANSERE");
    EXPECT_EQ(kit::messageBoxes()[0].caption, "VORNAT");
    EXPECT_EQ(kit::messageBoxes()[0].style, unsigned(MbIconStop));
    EXPECT_EQ(kit::messageBoxes()[1].style, unsigned(MbYesNo | MbIconQuestion));
}

TEST_F(Services, AnOwnerThatGoesWhileItsBoxIsOpenTakesTheBoxAlong) {
    // Real boxes here, not the kit's records: the owner is destroyed from inside the box's loop.
    hooks::setMessageBox(nullptr);
    hooks::setFileChooser(nullptr);
    const struct {
        std::function<int(Window*)> open;
        int answer;  // as if closed without a choice
    } cases[] = {
        {[](Window* owner) { return messageBox(owner, "Lagre?", "VORNAT", MbYesNoCancel); }, ResultCancel},
        {[](Window* owner) { return messageBox(owner, "Ferdig", "VORNAT", MbOk); }, ResultOk},
        {[](Window* owner) {
             FileChooser chooser;
             chooser.title = "Open";
             return chooseFile(owner, chooser) ? 1 : 0;
         },
         0},
    };
    for (const auto& c : cases) {
        Dialog owner;
        ASSERT_TRUE(owner.create("PPANE", nullptr));
        owner.show(true);
        QPointer<QWidget> ownerWidget = owner.widget();
        QTimer::singleShot(0, [&owner] { owner.destroy(); });
        // Should the box stay open after its owner went, this closes it and the test fails.
        // The timer belongs to this case: gone with it, it cannot fire in a later one.
        bool stillOpen = false;
        QObject caseScope;
        QTimer::singleShot(3000, &caseScope, [&stillOpen] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                stillOpen = true;
                w->close();
            }
        });
        const int result = c.open(&owner);
        kit::processEvents();
        EXPECT_FALSE(stillOpen);
        EXPECT_FALSE(ownerWidget);
        EXPECT_EQ(result, c.answer);
    }
}

// The texts of the buttons of the modal dialog `open` shows, read while it is open; it is closed
// without a choice.
QStringList modalButtonTexts(const std::function<void()>& open) {
    QStringList texts;
    kit::lookAtQtDialog(open, [&texts](QWidget& modal) {
        for (QPushButton* b : modal.findChildren<QPushButton*>())
            if (b->isVisible()) texts << b->text();
    });
    return texts;
}

TEST_F(Services, QtsOwnDialogsSpeakTheProgramsLanguage) {
    // Real dialogs, not the kit's records.
    hooks::setMessageBox(nullptr);
    hooks::setFileChooser(nullptr);
    hooks::setPrintDialog(nullptr);
    Dialog owner;
    ASSERT_TRUE(owner.create("PPANE", nullptr));
    owner.show(true);
    auto chooser = [&owner](bool save) {
        return [&owner, save] {
            FileChooser c;
            c.title = "VORNAT";
            c.save = save;
            chooseFile(&owner, c);
        };
    };
    auto print = [&owner] {
        Printer printer;
        printDialog(&owner, printer);
    };
    auto question = [&owner] { messageBox(&owner, "Lagre?", "VORNAT", MbYesNoCancel); };

    // Norwegian: Qt has no bokmål, the program brings its own.
    EXPECT_EQ(useQtTexts(true), "nb");
    const QStringList openButtons = modalButtonTexts(chooser(false));
    EXPECT_TRUE(openButtons.contains(QStringLiteral("Åpne"))) << openButtons.join('|').toStdString();
    EXPECT_TRUE(modalButtonTexts(chooser(false)).contains(QStringLiteral("Avbryt")));
    EXPECT_TRUE(modalButtonTexts(chooser(true)).contains(QStringLiteral("&Lagre")));
    const QStringList printButtons = modalButtonTexts(print);
    EXPECT_TRUE(printButtons.contains(QStringLiteral("&Skriv ut"))) << printButtons.join('|').toStdString();
    EXPECT_TRUE(printButtons.contains(QStringLiteral("Avbryt"))) << printButtons.join('|').toStdString();
    const QStringList boxButtons = modalButtonTexts(question);
    for (const QString& text : {QStringLiteral("&Ja"), QStringLiteral("&Nei"), QStringLiteral("Avbryt")})
        EXPECT_TRUE(boxButtons.contains(text)) << boxButtons.join('|').toStdString();

    // English again, when the desktop's locale is one Qt does not translate to.
    const QLocale::Language desktop = QLocale::system().language();
    if (desktop != QLocale::C && desktop != QLocale::English) return;
    EXPECT_EQ(useQtTexts(false), "");
    EXPECT_TRUE(modalButtonTexts(chooser(false)).contains(QStringLiteral("Open")));
    EXPECT_TRUE(modalButtonTexts(print).contains(QStringLiteral("&Print")));
}

TEST_F(Services, QtsOwnDialogsOpenCentredOverTheWindowThatAsked) {
    // Real dialogs, not the kit's records.
    hooks::setMessageBox(nullptr);
    hooks::setFileChooser(nullptr);
    hooks::setPrintDialog(nullptr);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // One owner away from the screen's middle (near enough for the file chooser to fit centred
    // over it); a second, owned by it, asks from one of its controls; a third is not shown.
    Dialog owner, inner, hidden;
    ASSERT_TRUE(owner.create("PPANE", nullptr));
    owner.widget()->move(screen.center() - QPoint(60, 40));
    owner.show(true);
    ASSERT_TRUE(inner.create("PPANE", &owner));
    inner.widget()->move(screen.center() - QPoint(130, 110));
    inner.show(true);
    ASSERT_TRUE(hidden.create("PPANE", nullptr));
    const struct {
        const char* what;
        std::function<void(Window*)> open;
    } kinds[] = {
        {"message box", [](Window* o) { messageBox(o, "Lagre?", "VORNAT", MbYesNoCancel | MbIconQuestion); }},
        {"file chooser",
         [](Window* o) {
             FileChooser c;
             c.title = "VORNAT";
             chooseFile(o, c);
         }},
        {"print dialog",
         [](Window* o) {
             Printer printer;
             printDialog(o, printer);
         }},
    };
    const struct {
        Window* asking;
        QRect over;  // what the dialog is centred over
    } owners[] = {
        {&owner, owner.widget()->frameGeometry()},
        {inner.item(301), inner.widget()->frameGeometry()},
        {&hidden, screen},  // the middle of the screen, not its corner
        {nullptr, screen},  // no window active: the same
    };
    for (const auto& kind : kinds) {
        for (const auto& o : owners) {
            SCOPED_TRACE(std::string(kind.what) + ", owner " + std::to_string(&o - owners));
            if (o.asking == nullptr) QApplication::setActiveWindow(nullptr);
            QRect shown;
            kit::lookAtQtDialog([&] { kind.open(o.asking); }, [&shown](QWidget& d) { shown = d.frameGeometry(); });
            ASSERT_FALSE(shown.isEmpty());
            // Every one fits on the screen where it is centred.
            EXPECT_TRUE(screen.contains(shown)) << shown.width() << "x" << shown.height();
            const QPoint off = shown.center() - o.over.center();
            EXPECT_LE(off.manhattanLength(), 1) << off.x() << "," << off.y();
        }
    }
}

// The documents folder as the desktop names it (xdg-user-dirs names it in the desktop's language),
// under a home named outside code page 1252 too: the print dialog proposes the real folder, and a
// print goes into it.
TEST_F(Services, PrintingToAFileProposesTheUsersDocumentsFolder) {
    namespace fs = std::filesystem;
    hooks::setPrintDialog(nullptr);  // the real dialog
    const fs::path root = fs::temp_directory_path() / ("vornat_home_" + std::to_string(::getpid()));
    const fs::path home = root / fs::u8path(kit::SamiHome);
    std::map<std::string, std::optional<std::string>> saved;
    for (const char* name : {"HOME", "XDG_CONFIG_HOME"}) {
        const char* value = std::getenv(name);
        saved[name] = value ? std::optional<std::string>(value) : std::nullopt;
    }
    setenv("HOME", home.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    struct Case {
        const char* documents;  // the folder's name; null: none (the home is proposed)
        bool named;             // named in the desktop's user-dirs.dirs
    } cases[] = {
        {nullptr, false},
        {"Documents", false},
        {kit::RussianDocuments, true},
        {kit::GreekDocuments, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.documents ? c.documents : "no documents folder");
        fs::remove_all(root);
        fs::create_directories(home / ".config");
        const fs::path folder = c.documents ? home / fs::u8path(c.documents) : home;
        fs::create_directories(folder);
        if (c.named)
            std::ofstream(home / ".config" / "user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"$HOME/" << c.documents << "\"\n";
        EXPECT_EQ(documentsFolder(), folder.string());
        QString proposed;
        kit::lookAtQtDialog(
            [] {
                Printer printer;
                printDialog(nullptr, printer);
            },
            [&proposed](QWidget& d) {
                if (auto* file = d.findChild<QLineEdit*>(QStringLiteral("filename"))) proposed = file->text();
            });
        EXPECT_EQ(proposed.toStdString(), (folder / "print.pdf").string());
        Printer printer;
        printer.setOutputFile(documentsFolder() + "/print.pdf");
        ASSERT_TRUE(printer.begin("print"));
        EXPECT_TRUE(printer.end());
        EXPECT_TRUE(fs::is_regular_file(folder / "print.pdf"));
    }
    for (const auto& [name, value] : saved) {
        if (value) setenv(name.c_str(), value->c_str(), 1);
        else unsetenv(name.c_str());
    }
    fs::remove_all(root);
}

TEST_F(Services, MessageBoxAskedWhileAWindowPaintsHidesOrGoesFollowsIt) {
    enum class When { Paint, Hide, Destroy };
    class Asking : public Dialog {
    public:
        explicit Asking(When when) : when_(when) {}
        int result = -1;
        size_t boxesThen = 99;
        void onPaint(DrawContext&) override {
            if (when_ == When::Paint) ask();
        }
        void onActivate(bool active) override {
            if (when_ == When::Hide && !active) ask();
        }
        void onDestroy() override {
            if (when_ == When::Destroy) ask();
        }

    private:
        void ask() {
            if (result != -1) return;
            result = messageBox(this, "Cannot load bitmap  DELTA", "VORNAT", MbIconInformation);
            boxesThen = kit::messageBoxes().size();
        }
        When when_;
    };
    for (When when : {When::Paint, When::Hide, When::Destroy}) {
        SCOPED_TRACE(int(when));
        const size_t before = kit::messageBoxes().size();
        Asking d(when);
        ASSERT_TRUE(d.create("PPANE", nullptr));
        d.show(true);
        kit::activate(d);
        switch (when) {
        case When::Paint: d.widget()->grab(); break;  // paints now
        case When::Hide: d.show(false); break;        // the hide takes the activation
        case When::Destroy: d.destroy(); break;
        }
        EXPECT_EQ(d.result, 0);
        EXPECT_EQ(d.boxesThen, before);
        kit::processEvents();
        ASSERT_EQ(kit::messageBoxes().size(), before + 1);
        EXPECT_EQ(kit::messageBoxes().back().text, "Cannot load bitmap  DELTA");
        // A window that went leaves its box to the active window.
        EXPECT_EQ(kit::messageBoxes().back().owner, when == When::Destroy ? nullptr : &d);
        d.destroy();
    }
}

TEST_F(Services, AWindowKeepsItsOwnCursorBesideTheProgramsCursor) {
    Dialog d;
    ASSERT_TRUE(d.create("PPANE", nullptr));
    EXPECT_EQ(windowCursor(&d), CursorShape::Arrow);
    setWindowCursor(&d, CursorShape::Cross);
    EXPECT_EQ(windowCursor(&d), CursorShape::Cross);
    EXPECT_EQ(d.widget()->cursor().shape(), Qt::CrossCursor);
    // The program's cursor is not touched, and the window's children keep theirs.
    EXPECT_EQ(currentCursor(), CursorShape::Arrow);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    setWindowCursor(&d, CursorShape::Arrow);
    EXPECT_EQ(windowCursor(&d), CursorShape::Arrow);
    setWindowCursor(nullptr, CursorShape::Cross);  // no window: nothing happens
    d.destroy();
}

TEST_F(Services, NumbersStayInTheCLocale) {
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    char buf[32];
    std::snprintf(buf, sizeof buf, "%G %f", 1.5, 0.25);
    EXPECT_STREQ(buf, "1.5 0.250000");
}

// With the desktop's xdg-open, whose start Qt would take for success: its failure (exit status
// 3: no program for the address, as with no web browser) is told once it has ended, with the
// window that asked while that still exists; a success tells nothing. Without xdg-open (nor a
// browser on PATH) the call answers false at once.
TEST_F(Services, TheOpenersFailureIsToldWhenItEnds) {
    const struct {
        const char* what;
        int exitStatus;
        bool ownerGoes;
        bool told;
    } cases[] = {
        {"fails", 3, false, true},
        {"fails after its owner went", 3, true, true},
        {"opens", 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto owner = std::make_unique<Dialog>();
        ASSERT_TRUE(owner->create("PPANE", nullptr));
        kit::FakeOpener opener(c.exitStatus);
        int told = 0;
        Window* toldOwner = nullptr;
        const std::string page = workDir() + "/a?b.htm";
        ASSERT_TRUE(openFile(page, owner.get(), [&](Window* w) { ++told, toldOwner = w; }));
        if (c.ownerGoes) owner.reset();
        ASSERT_TRUE(kit::processEventsUntil([&] { return !opener.address().empty(); }));
        // the address as a URL, which xdg-open turns back into the path
        EXPECT_EQ(opener.address().rfind("file:///", 0), 0u) << opener.address();
        EXPECT_EQ(QUrl::fromEncoded(QByteArray::fromStdString(opener.address())).toLocalFile().toStdString(), page);
        // The opener has written the address and is ending: its end has reached the UI thread
        // once a failure is told.
        EXPECT_EQ(kit::processEventsUntil([&] { return told > 0; }, c.told ? 60 : 1), c.told);
        EXPECT_EQ(told, c.told ? 1 : 0);
        EXPECT_EQ(toldOwner, c.told && !c.ownerGoes ? owner.get() : nullptr);
    }
    {
        kit::FakeOpener opener(0);
        std::filesystem::remove(std::filesystem::current_path() / "fake-opener" / "xdg-open");
        EXPECT_FALSE(openAddress("http://www.example.org", nullptr, [](Window*) { ADD_FAILURE(); }));
    }
    kit::processEvents();
}

TEST_F(Services, AddressesFilesCursorsAndClipboard) {
    EXPECT_TRUE(openAddress("http://www.example.org"));
    EXPECT_TRUE(openAddress("mailto:post@example.org"));
    // A file by its path on disk (the working folder's name holds a letter 1252 lacks): the
    // desktop gets the real path, its '?' and '#' escaped so that they start no query or fragment.
    EXPECT_TRUE(openFile(workDir() + "/a?b#c.htm"));
    kit::refuseOpenNext();  // nothing on the desktop to open it with
    EXPECT_FALSE(openFile(workDir() + "/x.htm"));
    EXPECT_FALSE(openFile(""));
    EXPECT_EQ(kit::openedAddresses(),
              (std::vector<std::string>{"http://www.example.org", "mailto:post@example.org",
                                        "file://" + workDir() + "/a%3Fb%23c.htm", "file://" + workDir() + "/x.htm"}));
    EXPECT_NE(workDir().find(kit::SamiHome), std::string::npos);

    FileChooser fc;
    fc.filters = {{"Data", "*.dat"}};
    EXPECT_FALSE(chooseFile(nullptr, fc)); // nothing queued: cancelled
    kit::chooseFileNext("dats/pdbfiles/vornat.pdb");
    EXPECT_TRUE(chooseFile(nullptr, fc));
    EXPECT_EQ(fc.fileName, "dats/pdbfiles/vornat.pdb");

    setCursor(CursorShape::Wait);
    EXPECT_EQ(currentCursor(), CursorShape::Wait);
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    setCursor(CursorShape::Arrow);
    EXPECT_EQ(currentCursor(), CursorShape::Arrow);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    Bitmap* b = createBitmap(5, 4);
    {
        DrawContext dc(*b);
        dc.setPixel(1, 1, rgb(10, 20, 30));
        EXPECT_EQ(dc.pixel(1, 1), rgb(10, 20, 30));
        EXPECT_EQ(dc.pixel(9, 9), 0xFFFFFFFFu);
    }
    EXPECT_TRUE(copyImageToClipboard(*b));
    const QImage got = kit::clipboardImage();
    EXPECT_EQ(got.size(), QSize(5, 4));
    EXPECT_EQ(QColor(got.pixel(1, 1)), QColor(10, 20, 30));
    kit::refuseClipboardNext();
    EXPECT_FALSE(copyImageToClipboard(*b));
    EXPECT_TRUE(copyImageToClipboard(*b));
    deleteObject(b);
}

} // namespace
