/*
 * Supports the GUI tests of the plat layer on Qt. It routes the platform's hooks (message boxes,
 * address opening, file chooser, print dialog, clipboard, modal dialogs, accessibility events)
 * into a per-test State: tests fill its queues with answers in advance and read its records
 * afterwards. GuiTest::SetUp makes the shared application and a temporary working folder, resets
 * State and installs the hooks; TearDown hides windows, removes the hooks and deletes the folder.
 * In between, the driver functions find a usable control by id, bring its window forward, send Qt
 * events, then call processEvents so every effect lands before the test checks it. Under Wayland,
 * app() first starts a private sway compositor and wtype, and activation there needs typed input;
 * query helpers read list, button, layout, PDF and capture results.
 */
#include "kit/kit.h"
#include "kit/child_process.h"
#include "kit/foreign_names.h"

#include "platform/drawing/gdi.h"
#include "platform/help/help.h"
#include "platform/hooks.h"
#include "platform/qtext.h"
#include "platform/resources/resources.h"
#include "platform/services/services.h"
#include "platform/windows/controls.h"
#include "platform/windows/internals_p.h"
#include "platform/windows/widgets_p.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QFile>
#include <QFocusEvent>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTimer>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <utility>

namespace kit {
namespace {

// Everything the hooks record or consume during one test. Deques are consumed front first, one
// entry per hooked call; vectors only grow. SetUp assigns a fresh State, so nothing carries over
// between tests.
struct State {
    std::vector<MessageBoxRecord> boxes;
    // Results for message boxes, taken in order; once it is empty, each box gets defaultAnswer of
    // its style.
    std::deque<int> answers;
    std::vector<std::string> addresses;
    // Paths for the file chooser, in order; an empty entry is consumed and reported as a cancelled
    // chooser.
    std::deque<std::string> files;
    // Output paths for the print dialog, one per dialog; an empty entry is consumed and counts as
    // a cancelled dialog.
    std::deque<std::string> printFiles;
    QImage clipboard;
    // One-shot: the next clipboard write is refused and the flag is cleared, so the write after it
    // succeeds.
    bool refuseClipboard = false;
    bool refuseOpen = false;
    // One script per modal dialog, in the order the dialogs open; a modal with no script left is
    // simply cancelled.
    std::deque<std::function<void(plat::Dialog&)>> scripts;
    std::vector<std::string> modals;
    std::vector<Told> told;
};
// A function-local static, so it is built on first use from any hook or query and lives until
// exit.
State& state() {
    static State s;
    return s;
}

// Owns the current test's working folder; TearDown resets it after leaving the folder, which
// deletes it.
std::unique_ptr<QTemporaryDir> gTempDir;

// Gives the result of the button the style marks as default; the low four bits choose the button
// set. For example, MbYesNoCancel with MbDefButton2 gives ResultNo, and with MbDefButton3 gives
// ResultCancel, because the third-button bit is tested first. Two-button sets look only at the
// second bit, and unknown sets give ResultOk.
int defaultAnswer(unsigned style) {
    bool second = style & plat::MbDefButton2;
    bool third = style & plat::MbDefButton3;
    switch (style & 0x0F) {
    case plat::MbOkCancel: return second ? plat::ResultCancel : plat::ResultOk;
    case plat::MbAbortRetryIgnore: return third ? plat::ResultIgnore : second ? plat::ResultRetry : plat::ResultAbort;
    case plat::MbYesNoCancel: return third ? plat::ResultCancel : second ? plat::ResultNo : plat::ResultYes;
    case plat::MbYesNo: return second ? plat::ResultNo : plat::ResultYes;
    case plat::MbRetryCancel: return second ? plat::ResultCancel : plat::ResultRetry;
    default: return plat::ResultOk;
    }
}

// The kit's stand-in for the desktop's opener: it records the address.
bool recordAddress(const std::string& address) {
    state().addresses.push_back(address);
    // std::exchange returns the old flag and clears it in one step, so a refusal applies to
    // exactly one call. Each address is recorded either way.
    return !std::exchange(state().refuseOpen, false);
}

void installHooks() {
    using namespace plat;
    // Every box is recorded before it is answered, so a test can read its text and style whether
    // it queued an answer or not.
    hooks::setMessageBox([](Window* owner, const std::string& text, const std::string& caption, unsigned style,
                            const std::string& shown) {
        state().boxes.push_back({text, caption, style, owner, shown});
        if (!state().answers.empty()) {
            int a = state().answers.front();
            state().answers.pop_front();
            return a;
        }
        return defaultAnswer(style);
    });
    hooks::setOpenAddress(recordAddress);
    // With no queued path the chooser reports a cancel; the chosen string is written only when a
    // path is taken.
    hooks::setFileChooser([](Window*, const FileChooser&, std::string& chosen) {
        if (state().files.empty()) return false;
        chosen = state().files.front();
        state().files.pop_front();
        return !chosen.empty();
    });
    hooks::setPrintDialog([](Window*, Printer& printer) {
        if (state().printFiles.empty()) return false;
        std::string path = state().printFiles.front();
        state().printFiles.pop_front();
        if (path.empty()) return false;
        // The print goes to the queued file instead of a device, so a test can read the output
        // afterwards.
        printer.setOutputFile(path);
        return true;
    });
    hooks::setClipboard([](const Bitmap& bitmap) {
        if (state().refuseClipboard) {
            state().refuseClipboard = false;
            return false;
        }
        // copy() gives an image of its own, so later changes to the bitmap do not reach the stored
        // clipboard.
        state().clipboard = bitmap.image().copy();
        return true;
    });
    hooks::setScreenReader([](QAccessibleEvent& event) {
        QAccessibleInterface* about = event.accessibleInterface();
        // Events without an accessible interface carry no role or text and are dropped.
        if (!about) return;
        state().told.push_back({event.type(), about->role(), fromQt(about->text(QAccessible::Name)),
                                fromQt(about->text(QAccessible::Description))});
    });
    // Stands in for running a dialog modally. It records the template name and makes the dialog
    // active, processing events so the dialog is ready for input. It then runs the next queued
    // script, if any. A dialog still open afterwards is ended with IdCancel, so the modal call
    // returns instead of waiting for a user.
    hooks::setModal([](Dialog& dialog) {
        state().modals.push_back(dialog.templateName());
        if (QWidget* w = dialog.widget()) {
            QApplication::setActiveWindow(w);
            processEvents();
        }
        if (!state().scripts.empty()) {
            auto script = std::move(state().scripts.front());
            state().scripts.pop_front();
            script(dialog);
        }
        if (dialog.exists() && !dialog.isEnding()) dialog.endDialog(IdCancel);
    });
}

// Clearing every hook after a test keeps later code from calling into State once the test is over.
void removeHooks() {
    using namespace plat;
    hooks::setMessageBox(nullptr);
    hooks::setOpenAddress(nullptr);
    hooks::setFileChooser(nullptr);
    hooks::setPrintDialog(nullptr);
    hooks::setClipboard(nullptr);
    hooks::setModal(nullptr);
    hooks::setScreenReader(nullptr);
}

// Returns null for a missing, hidden or disabled control, so the drivers refuse what a user could
// not reach.
QWidget* usable(plat::Window& dialog, int id) {
    plat::Window* w = dialog.item(id);
    QWidget* qw = w ? w->widget() : nullptr;
    if (!qw || qw->isHidden() || !qw->isEnabled()) return nullptr;
    return qw;
}

// Activates the top-level window first, since focus only takes effect in the active window.
// MouseFocusReason makes the move look like a click to handlers that check the reason.
void giveFocus(QWidget* w) {
    if (QWidget* top = w->window()) {
        plat::activateTopLevel(top);
        QApplication::setActiveWindow(top);
    }
    w->setFocus(Qt::MouseFocusReason);
    processEvents();
}

} // namespace

namespace {

// Under QT_QPA_PLATFORM=wayland the program gets a compositor of its own, as a desktop's: sway
// without a screen, with a keyboard (a virtual one, held by wtype), which activates windows on
// request. Each test program has its own, so programs run side by side do not take each other's
// activation. It ends with the program.
std::filesystem::path gCompositorFolder;

// Its folder goes at the end; the compositor itself is ended by the end of the program (killed
// before Qt is done with it, it would make Qt end the program with a failure of its own).
void removeOwnCompositorFolder() {
    // The error_code overload keeps this from throwing while the program exits.
    std::error_code ec;
    std::filesystem::remove_all(gCompositorFolder, ec);
}

// Runs a command in a forked child, optionally as another user, with stdout and stderr appended to
// log. Setup failures end the child with 126 and a failed exec with 127. The groups are dropped
// and the gid set before setuid, because once the uid changes the child may no longer change them.
pid_t startProgram(const std::vector<const char*>& command, const std::filesystem::path& log, const passwd* as) {
    // Taken before the fork, so the child knows which process to end with.
    const pid_t parent = ::getpid();
    return ForkChild([&] {
        if (as && (::setgroups(0, nullptr) != 0 || ::setgid(as->pw_gid) != 0 || ::setuid(as->pw_uid) != 0)) return 126;
        EndWithParent(parent);  // the change of user cleared it
        const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (out < 0 || ::dup2(out, 1) < 0 || ::dup2(out, 2) < 0) return 126;
        std::vector<char*> argv;
        for (const char* a : command) argv.push_back(const_cast<char*>(a));
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        return 127;
    });
}

// Makes a private runtime folder, writes a sway config into it and starts sway with
// XDG_RUNTIME_DIR pointing there, so the compositor's socket appears in that folder. It polls up
// to 10 seconds, every 20 ms, for a socket file named wayland-* that is not a .lock file. It then
// points WAYLAND_DISPLAY at the socket's full path, restores the old runtime folder and starts
// wtype for the virtual keyboard.
void startOwnCompositor() {
    char name[] = "/tmp/vornat-wayland-XXXXXX";
    // If the folder cannot be made, nothing is started and Qt is left with whatever
    // WAYLAND_DISPLAY already holds.
    if (!::mkdtemp(name)) return;
    gCompositorFolder = name;
    // Registered right after the folder exists, so it is removed even when a later step gives up.
    std::atexit(removeOwnCompositorFolder);
    const std::filesystem::path config = gCompositorFolder / "sway.conf";
    QFile file(QString::fromStdString(config.string()));
    if (!file.open(QIODevice::WriteOnly)) return;
    // Windows float, as on a desktop (sway tiles them by default).
    file.write(
        "output HEADLESS-1 resolution 1920x1080\nfocus_on_window_activation focus\n"
        "for_window [app_id=\".*\"] floating enable\n");
    file.close();
    // sway refuses to run as the superuser (the tests run as root in CI).
    const passwd* nobody = ::geteuid() == 0 ? ::getpwnam("nobody") : nullptr;
    // The folder is handed to nobody so that a sway run as that user can create its socket in it.
    if (nobody && ::chown(name, nobody->pw_uid, nobody->pw_gid) != 0) return;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // Copied before setenv, which may invalidate the pointer getenv returned.
    const std::string ownRuntime = runtime ? runtime : "";
    ::setenv("XDG_RUNTIME_DIR", name, 1);
    ::setenv("WLR_BACKENDS", "headless", 1);
    ::setenv("WLR_LIBINPUT_NO_DEVICES", "1", 1);
    ::setenv("WLR_RENDERER", "pixman", 1);
    (void)startProgram({"sway", "-c", config.c_str()}, gCompositorFolder / "sway.log", nobody);
    QElapsedTimer clock;
    clock.start();
    std::filesystem::path found;
    while (found.empty() && clock.elapsed() < 10000) {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(gCompositorFolder, ec))
            if (entry.path().filename().string().rfind("wayland-", 0) == 0 && entry.path().extension() != ".lock")
                found = entry.path();
        if (found.empty()) ::usleep(20000);
    }
    if (found.empty()) {
        std::fprintf(stderr, "no Wayland compositor started (sway; its log: %s)\n",
                     (gCompositorFolder / "sway.log").c_str());
        // Without the compositor the Wayland platform cannot start, so the program stops at once
        // and prints where sway's log is.
        std::abort();
    }
    ::setenv("WAYLAND_DISPLAY", found.c_str(), 1);
    // This program's own runtime folder again (Qt wants one of its owner; the socket is named by
    // its whole path).
    if (runtime) ::setenv("XDG_RUNTIME_DIR", ownRuntime.c_str(), 1);
    else ::unsetenv("XDG_RUNTIME_DIR");
    (void)startProgram({"wtype", "-s", "86400000"}, "/dev/null", nullptr);
}

}  // namespace

// Creates the single application on first call and returns it on every later call. The application
// is allocated and never deleted. argc and argv are static because QApplication keeps references
// to them for its whole life.
plat::Application& app() {
    // Kept to the end of the process: Qt's own statics may go first at exit.
    static plat::Application* a = nullptr;
    if (!a) {
        // Offscreen on a screen of a common desktop's size (Qt's own is 800 x 800), unless the
        // test program names an offscreen screen of its own; on a compositor of its own under
        // QT_QPA_PLATFORM=wayland.
        const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
        if (platform == "wayland") startOwnCompositor();
        else if (!platform.startsWith("offscreen:"))
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" VORNAT_SOURCE_DIR "/tests/kit/screen.json");
        // Static so that the references QApplication keeps stay valid.
        static int argc = 1;
        static char name[] = "vornat-test";
        static char* argv[] = {name, nullptr};
        a = new plat::Application(argc, argv);
        // A caret that blinks is shown or not by how long the steps before a capture took (a
        // loaded machine, a sanitizer build): here it stays shown, as it is right after typing.
        QApplication::setCursorFlashTime(0);
    }
    return *a;
}

// Order matters: the application must exist first, State is reset before the hooks are installed,
// and the hooks read the fresh State.
void GuiTest::SetUp() {
    app();
    // Saved so that TearDown can leave the temporary folder before deleting it.
    oldDir_ = QDir::currentPath().toStdString();
    // The working folder's own name holds letters code page 1252 lacks, as a data folder under
    // the home of a user named so does: every test sees that the program's paths in it hold.
    const QString name = QStringLiteral("/vornat-") + QString::fromUtf8(SamiHome) + QStringLiteral("-XXXXXX");
    gTempDir = std::make_unique<QTemporaryDir>(QDir::tempPath() + name);
    // A folder that could not be made ends the test here, before the current directory changes.
    ASSERT_TRUE(gTempDir->isValid());
    workDir_ = gTempDir->path().toStdString();
    QDir::setCurrent(gTempDir->path());
    state() = State();
    installHooks();
}

// Closes help and hides every visible top-level window so the next test starts with none shown,
// processing events after each step so hide handlers run. It then removes the hooks, returns to
// the old directory, and only then deletes the temporary folder.
void GuiTest::TearDown() {
    plat::closeHelp();
    processEvents();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) w->hide();
    processEvents();
    removeHooks();
    QDir::setCurrent(QString::fromStdString(oldDir_));
    gTempDir.reset();
}

// Copies a file or folder from the source tree into workDir_/target, which is always created as a
// folder first. Files already present are overwritten.
void GuiTest::copyFixture(const std::string& sourceRelative, const std::string& target) {
    namespace fs = std::filesystem;
    fs::path from = fs::path(VORNAT_SOURCE_DIR) / sourceRelative;
    fs::path to = fs::path(workDir_) / target;
    fs::create_directories(to);
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

const std::vector<MessageBoxRecord>& messageBoxes() { return state().boxes; }
void answerNextMessageBox(int result) { state().answers.push_back(result); }
const std::vector<std::string>& openedAddresses() { return state().addresses; }
void refuseOpenNext() { state().refuseOpen = true; }
const std::vector<Told>& told() { return state().told; }
// Searches newest first and returns null when no event of that type was told. The pointer stays
// valid only until told grows again.
const Told* lastTold(QAccessible::Event type) {
    for (auto it = state().told.rbegin(); it != state().told.rend(); ++it)
        if (it->type == type) return &*it;
    return nullptr;
}
void chooseFileNext(const std::string& path) { state().files.push_back(path); }
void printToFileNext(const std::string& pdfPath) { state().printFiles.push_back(pdfPath); }

namespace {
// The number an attribute of a line of pdftotext's boxes holds (`name="12.5"`); NaN when none.
double pdfAttribute(const std::string& line, const std::string& name) {
    // The +3 skips the leading space, the '=' and the opening quote: in ` width="612"` it lands on
    // 612. strtod then stops at the closing quote.
    const std::size_t at = line.find(" " + name + "=\"");
    return at == std::string::npos ? std::nan("") : std::strtod(line.c_str() + at + name.size() + 3, nullptr);
}
}  // namespace

// Runs pdftotext -bbox into path + ".html" and parses it line by line. A <page> line starts a
// PdfPage with its width and height; each <word> line adds its box and text to the last page.
// Words before any page are ignored. A failed command fails the test but parsing still runs on
// whatever file exists.
std::vector<PdfPage> pdfWords(const std::string& path) {
    const std::string boxes = path + ".html";
    EXPECT_EQ(std::system(("pdftotext -bbox '" + path + "' '" + boxes + "'").c_str()), 0);
    std::ifstream in(boxes);
    std::vector<PdfPage> pages;
    for (std::string line; std::getline(in, line);) {
        const std::size_t tag = line.find_first_not_of(' ');
        if (tag == std::string::npos) continue;
        if (line.compare(tag, 6, "<page ") == 0) {
            pages.push_back({pdfAttribute(line, "width"), pdfAttribute(line, "height"), {}});
        } else if (line.compare(tag, 6, "<word ") == 0 && !pages.empty()) {
            // When '>' is missing, find gives npos and npos + 1 wraps to 0, which the start == 0
            // test catches.
            const std::size_t start = line.find('>', tag) + 1, end = line.rfind("</word>");
            if (start == 0 || end == std::string::npos || end < start) continue;
            pages.back().words.push_back({pdfAttribute(line, "xMin"), pdfAttribute(line, "yMin"),
                                          pdfAttribute(line, "xMax"), pdfAttribute(line, "yMax"),
                                          line.substr(start, end - start)});
        }
    }
    return pages;
}
QImage clipboardImage() { return state().clipboard; }
// Only shown notifications count, in the order they were told.
std::vector<std::string> toldNotices() {
    std::vector<std::string> notices;
    for (const Told& t : state().told)
        if (t.type == QAccessible::ObjectShow && t.role == QAccessible::Notification) notices.push_back(t.name);
    return notices;
}
void refuseClipboardNext() { state().refuseClipboard = true; }
void onNextModal(std::function<void(plat::Dialog&)> script) { state().scripts.push_back(std::move(script)); }
const std::vector<std::string>& modalsOpened() { return state().modals; }

// Replaces a field's whole text as a user's entry would. It returns false for an unusable,
// read-only or non-text control. Line edits and editable combos get select-all plus a commit;
// plain-text edits get their line breaks normalized first.
bool setField(plat::Window& dialog, int id, const std::string& text) {
    QWidget* w = usable(dialog, id);
    if (!w) return false;
    giveFocus(w);
    QString s = plat::toQt(text);
    // A text is entered as an input method commits it, one of the user's ways in, so the field's
    // rule for entries takes it (an empty one is the selection deleted).
    const auto commit = [&s](QWidget* field) {
        QInputMethodEvent e;
        e.setCommitString(s);
        QApplication::sendEvent(field, &e);
    };
    const auto enter = [&s, &commit](QLineEdit* e) {
        e->selectAll();
        if (s.isEmpty()) e->del();
        else commit(e);
    };
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        if (e->isReadOnly()) return false;
        enter(e);
    } else if (auto* t = qobject_cast<QPlainTextEdit*>(w)) {
        if (t->isReadOnly()) return false;
        t->selectAll();
        // CRLF becomes LF, so "a\r\nb" is entered as "a\nb", the break a plain-text edit uses for
        // a new paragraph.
        s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (s.isEmpty()) t->textCursor().removeSelectedText();
        else commit(t);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        // A non-editable combo has no line edit and takes no text.
        if (!c->lineEdit()) return false;
        enter(c->lineEdit());
    } else {
        return false;
    }
    processEvents();
    return true;
}

// Accepts buttons only. It activates the window, then clicks at the button's centre through QTest,
// so the press, release and clicked signals come as they do from a user.
bool click(plat::Window& dialog, int id) {
    QWidget* w = usable(dialog, id);
    auto* b = qobject_cast<QAbstractButton*>(w);
    if (!b) return false;
    if (QWidget* top = b->window()) {
        plat::activateTopLevel(top);
        QApplication::setActiveWindow(top);
    }
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
    processEvents();
    return true;
}

// Appends the text to what is already there: the caret is moved to the end first. Each UTF-16 unit
// is sent as a press and a release with key code 0 and the unit as the event's text, so a
// character outside the BMP is sent as two events.
bool typeKeys(plat::Window& dialog, int id, const std::u16string& text) {
    QWidget* w = usable(dialog, id);
    if (!w) return false;
    giveFocus(w);
    // An editable combo takes keys through its line edit; a non-editable one has none, so the
    // check below returns false.
    if (auto* c = qobject_cast<QComboBox*>(w)) w = c->lineEdit();
    if (!w) return false;
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->end(false);
    else if (auto* t = qobject_cast<QPlainTextEdit*>(w)) t->moveCursor(QTextCursor::End);
    for (char16_t c : text) {
        const QString key(QChar{c});
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, key);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, key);
        QApplication::sendEvent(w, &press);
        QApplication::sendEvent(w, &release);
    }
    processEvents();
    return true;
}

// Controls with NoFocus are refused, as a user could not focus them either.
bool focus(plat::Window& dialog, int id) {
    QWidget* w = usable(dialog, id);
    if (!w || w->focusPolicy() == Qt::NoFocus) return false;
    giveFocus(w);
    return true;
}

namespace {
// Scrolls first so the rectangle lies in the viewport; otherwise a click could land outside the
// list.
QRect itemRect(QListWidget* l, int index) {
    l->scrollToItem(l->item(index));
    return l->visualItemRect(l->item(index));
}
} // namespace

// An index outside 0..count-1 is refused. The click is a real one on the viewport, so selection
// modes and signals behave as for a user.
bool selectItem(plat::Window& dialog, int id, int index) {
    auto* l = qobject_cast<QListWidget*>(usable(dialog, id));
    if (!l || index < 0 || index >= l->count()) return false;
    if (QWidget* top = l->window()) QApplication::setActiveWindow(top);
    QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, itemRect(l, index).center());
    processEvents();
    return true;
}

bool doubleClickItem(plat::Window& dialog, int id, int index) {
    auto* l = qobject_cast<QListWidget*>(usable(dialog, id));
    if (!l || index < 0 || index >= l->count()) return false;
    if (QWidget* top = l->window()) QApplication::setActiveWindow(top);
    QPoint p = itemRect(l, index).center();
    // A single click comes before the double click, giving the sequence a user's two clicks give.
    QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, p);
    processEvents();
    return true;
}

// As doubleClickItem, but for a button at its centre; the window is not activated here.
bool doubleClick(plat::Window& dialog, int id) {
    auto* b = qobject_cast<QAbstractButton*>(usable(dialog, id));
    if (!b) return false;
    QPoint p = b->rect().center();
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseDClick(b, Qt::LeftButton, Qt::NoModifier, p);
    processEvents();
    return true;
}

// Coordinates are in the client widget's own pixels. Events are processed even when the window has
// no client widget.
void mouseClick(plat::Window& window, int x, int y, bool right) {
    if (QWidget* w = window.clientWidget())
        QTest::mouseClick(w, right ? Qt::RightButton : Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    processEvents();
}

void mouseDrag(plat::Window& window, int x0, int y0, int x1, int y1) {
    QWidget* w = window.clientWidget();
    if (!w) return;
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(x0, y0));
    // The move is built by hand so that it carries the left button as held, which a drag handler
    // checks for.
    QMouseEvent move(QEvent::MouseMove, QPointF(x1, y1), w->mapToGlobal(QPointF(x1, y1)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, QPoint(x1, y1));
    processEvents();
}

void mousePress(plat::Window& window, int x, int y) {
    if (QWidget* w = window.clientWidget()) QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    processEvents();
}

// Sends one move with the left button held, for tests that press, move and release in separate
// steps.
void mouseMoveHeld(plat::Window& window, int x, int y) {
    QWidget* w = window.clientWidget();
    if (!w) return;
    QMouseEvent move(QEvent::MouseMove, QPointF(x, y), w->mapToGlobal(QPointF(x, y)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    processEvents();
}

void mouseRelease(plat::Window& window, int x, int y) {
    if (QWidget* w = window.clientWidget()) QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    processEvents();
}

// Opens and closes the popup, so code that reacts to the list opening runs.
bool dropDown(plat::Window& dialog, int id) {
    auto* c = qobject_cast<QComboBox*>(usable(dialog, id));
    if (!c) return false;
    giveFocus(c);
    c->showPopup();  // as the arrow, F4 or Alt+Down open it
    processEvents();
    c->hidePopup();
    processEvents();
    return true;
}

// setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so it is
// emitted by hand.
bool chooseComboItem(plat::Window& dialog, int id, int index) {
    auto* c = qobject_cast<QComboBox*>(usable(dialog, id));
    if (!c || index < 0 || index >= c->count()) return false;
    giveFocus(c);
    c->setCurrentIndex(index);
    emit c->activated(index);
    processEvents();
    return true;
}

// key is a Qt::Key value. It goes to the focused widget when that widget is in the dialog's
// window, and otherwise to the window itself.
void pressKey(plat::Window& dialog, int key, bool shift) {
    QWidget* top = dialog.widget() ? dialog.widget()->window() : nullptr;
    if (!top) return;
    QApplication::setActiveWindow(top);
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != top) target = top;
    QTest::keyClick(target, Qt::Key(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
    processEvents();
}

std::string field(plat::Window& dialog, int id) {
    plat::Window* w = dialog.item(id);
    return w ? w->text() : std::string();
}

// Builds a state from flags. A partially checked check box gets ButtonIndeterminate by assignment,
// replacing ButtonChecked; pushed and focus are added afterwards. A focused, partially checked box
// gives ButtonIndeterminate | ButtonFocus.
unsigned buttonState(plat::Window& dialog, int id) {
    auto* b = qobject_cast<QAbstractButton*>(dialog.item(id) ? dialog.item(id)->widget() : nullptr);
    if (!b) return 0;
    unsigned s = 0;
    if (b->isCheckable() && b->isChecked()) s |= plat::ButtonChecked;
    if (auto* c = qobject_cast<QCheckBox*>(b); c && c->checkState() == Qt::PartiallyChecked) s = plat::ButtonIndeterminate;
    if (b->isDown()) s |= plat::ButtonPushed;
    if (b->hasFocus()) s |= plat::ButtonFocus;
    return s;
}

// Gives the row of the first entry selectedItems() returns, or -1 for no selection or no list.
int listSelection(plat::Window& dialog, int id) {
    auto* l = qobject_cast<QListWidget*>(dialog.item(id) ? dialog.item(id)->widget() : nullptr);
    if (!l) return -1;
    auto sel = l->selectedItems();
    return sel.isEmpty() ? -1 : l->row(sel.first());
}

// Rows are returned in ascending order.
std::vector<int> listSelections(plat::Window& dialog, int id) {
    std::vector<int> out;
    auto* l = qobject_cast<QListWidget*>(dialog.item(id) ? dialog.item(id)->widget() : nullptr);
    if (!l) return out;
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->isSelected()) out.push_back(i);
    return out;
}

// Lays the items out first so the viewport width is current. An item counts as cut when its
// advance plus 2 exceeds that width: in a viewport 100 pixels wide, a text 99 pixels wide needs
// 101 and is listed.
std::vector<std::string> listItemsCut(plat::Window& dialog, int id) {
    std::vector<std::string> out;
    auto* l = qobject_cast<QListWidget*>(dialog.item(id) ? dialog.item(id)->widget() : nullptr);
    if (!l) return out;
    l->doItemsLayout();
    processEvents();
    // An item's text is drawn with a margin of a pixel on either side.
    for (int i = 0; i < l->count(); ++i)
        if (l->fontMetrics().horizontalAdvance(l->item(i)->text()) + 2 > l->viewport()->width())
            out.push_back(plat::fromQt(l->item(i)->text()));
    return out;
}

// Returns text.size() + 1 positions, one before each character and one after the last, measured
// from the delegate's field lefts, from the start of the current field. For "ab\tc" with fields at
// 0 and 50, positions 0 to 2 are measured in field 0, position 3 is 50, and position 4 is 50 plus
// the advance of "c".
std::vector<int> listCharacterLefts(plat::Window& dialog, int id, int index) {
    std::vector<int> lefts;
    plat::Window* control = dialog.item(id);
    auto* l = dynamic_cast<plat::ListWidget*>(control ? control->widget() : nullptr);
    if (!l || !l->delegate || index < 0 || index >= l->count()) return lefts;
    l->doItemsLayout();
    processEvents();
    // As the delegate draws it: the item's rectangle, 2 pixels in, each field at its place.
    const QString text = l->item(index)->text();
    const QFontMetricsF metrics(l->font());
    // One left per field; the tab loop below steps to the next field after each tab.
    const std::vector<qreal> fields = l->delegate->fieldLefts(text, metrics);
    const QPoint origin = l->viewport()->mapTo(l, l->visualItemRect(l->item(index)).topLeft()) +
                          QPoint(control->rect().left + 2, control->rect().top);
    size_t field = 0;
    qsizetype fieldStart = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        lefts.push_back(origin.x() +
                        int(fields[field] + metrics.horizontalAdvance(text.mid(fieldStart, i - fieldStart))));
        if (i < text.size() && text[i] == '\t') {
            ++field;
            fieldStart = i + 1;
        }
    }
    return lefts;
}

// Reads items from a combo box or a list widget; any other control gives an empty list.
std::vector<std::string> listItems(plat::Window& dialog, int id) {
    std::vector<std::string> out;
    QWidget* w = dialog.item(id) ? dialog.item(id)->widget() : nullptr;
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        for (int i = 0; i < c->count(); ++i) out.push_back(plat::fromQt(c->itemText(i)));
        return out;
    }
    auto* l = qobject_cast<QListWidget*>(w);
    if (!l) return out;
    for (int i = 0; i < l->count(); ++i) out.push_back(plat::fromQt(l->item(i)->text()));
    return out;
}

// Falls back to the window's own focus widget when the application has no focus widget, as when
// the window is not active. Returns the id of the child that is, or contains, that widget, or 0.
int focusedId(plat::Window& dialog) {
    QWidget* f = QApplication::focusWidget();
    if (!f && dialog.widget()) f = dialog.widget()->window()->focusWidget();
    for (plat::Window* c : dialog.children())
        if (c->widget() && f && (c->widget() == f || c->widget()->isAncestorOf(f))) return c->id();
    return 0;
}

// Focuses the first control, then presses Tab count times, giving count + 1 ids. Empty if the
// first control cannot take focus.
std::vector<int> tabStops(plat::Window& dialog, int first, int count) {
    std::vector<int> stops;
    if (!focus(dialog, first)) return stops;
    stops.push_back(focusedId(dialog));
    for (int i = 0; i < count; ++i) {
        pressKey(dialog, Qt::Key_Tab);
        stops.push_back(focusedId(dialog));
    }
    return stops;
}

bool onWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

// Off Wayland, one round of events decides the result. On Wayland it waits up to seconds for both
// Qt and the compositor's focus window to agree.
bool waitUntilActive(QWidget* window, int seconds) {
    window = window->window();
    // A compositor tells of the activation a while after the request or the show. Until it
    // has, Qt may take a modal dialog just shown for the active window already, though the
    // keys do not reach it yet: the compositor's own word is the focus window.
    if (!onWayland()) {
        processEvents();
        return window->isActiveWindow();
    }
    return processEventsUntil(
        [&] { return window->isActiveWindow() && QGuiApplication::focusWindow() == window->windowHandle(); }, seconds);
}

bool waitUntilActive(plat::Window& window, int seconds) {
    // A window without a widget counts as not active.
    return window.widget() && waitUntilActive(window.widget(), seconds);
}

// Requests activation, then sends a WindowActivate event directly, so the window's own activation
// handling runs at once.
void activate(plat::Window& window) {
    QWidget* w = window.widget() ? window.widget()->window() : nullptr;
    if (!w) return;
    plat::activateTopLevel(w);
    QApplication::setActiveWindow(w);
    QEvent e(QEvent::WindowActivate);
    QApplication::sendEvent(w, &e);
    processEvents();
}

namespace {

// Notes a key release of the program's, from whichever window.
class KeyReleaseSeen : public QObject {
public:
    bool seen = false;
    // Returns false, so every event still reaches its target.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyRelease) seen = true;
        return false;
    }
};

}  // namespace

// Off Wayland this is activate() and reports the result. On Wayland, a filter on the whole
// application watches for a key release while wtype types Shift. Only once wtype exits with 0 and
// the release has arrived within 5 seconds is activation requested and awaited. The filter is
// removed on every path.
bool activateByInput(plat::Window& window) {
    QWidget* w = window.widget() ? window.widget()->window() : nullptr;
    if (!w) return false;
    if (!onWayland()) {
        activate(window);
        return w->isActiveWindow();
    }
    // A Wayland compositor activates another window only for a request that names a recent
    // input event, as a user's key or click gives one. A Shift (which no control acts on) typed
    // through the compositor into the window that has the keys gives it.
    KeyReleaseSeen seen;
    QApplication::instance()->installEventFilter(&seen);
    const pid_t typist = startProgram({"wtype", "-k", "Shift_L"}, "/dev/null", nullptr);
    int status = 0;
    const bool typed = typist > 0 && ::waitpid(typist, &status, 0) == typist && WIFEXITED(status) &&
                       WEXITSTATUS(status) == 0 && processEventsUntil([&] { return seen.seen; }, 5);
    QApplication::instance()->removeEventFilter(&seen);
    if (!typed) return false;
    plat::activateTopLevel(w);
    return waitUntilActive(w);
}

// Only sends the event; no other window is activated.
void deactivate(plat::Window& window) {
    QWidget* w = window.widget() ? window.widget()->window() : nullptr;
    if (!w) return;
    QEvent e(QEvent::WindowDeactivate);
    QApplication::sendEvent(w, &e);
    processEvents();
}

// id 0 hovers the window itself. The enter point is (1, 1) in the widget's own coordinates.
void hover(plat::Window& window, int id) {
    plat::Window* target = id ? window.item(id) : &window;
    QWidget* w = target ? target->widget() : nullptr;
    if (!w) return;
    QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(w->mapToGlobal(QPoint(1, 1))));
    QApplication::sendEvent(w, &e);
    processEvents();
}

// Three rounds let events posted by handlers in one round be delivered in the next. Each round
// also delivers DeferredDelete, which processEvents alone leaves pending, so deleteLater objects
// really go.
void processEvents() {
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// done is tested before any waiting, so a condition that already holds returns true at once.
// Otherwise it polls every 10 ms until seconds have passed.
bool processEventsUntil(const std::function<bool()>& done, int seconds) {
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (done()) return true;
        if (clock.elapsed() >= seconds * 1000LL) return false;
        processEvents();
        QTest::qWait(10);
    }
}

// Writes a shell script named xdg-open into fake-opener under the current folder. The script
// stores its first argument in xdg-open.address and exits with exitStatus. PATH is set to that
// folder alone, and the opening hook is cleared so the platform's own opener path runs and finds
// the script. Any old address file is removed first, so address() reflects only this opener.
FakeOpener::FakeOpener(int exitStatus) : folder_(std::filesystem::current_path() / "fake-opener") {
    std::filesystem::create_directories(folder_);
    std::filesystem::remove(folder_ / "xdg-open.address");
    const std::filesystem::path opener = folder_ / "xdg-open";
    QFile script(QString::fromStdString(opener.string()));
    EXPECT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(("#!/bin/sh\nprintf '%s' \"$1\" > \"$0.address\"\nexit " + std::to_string(exitStatus) + "\n").c_str());
    script.close();
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const char* path = std::getenv("PATH");
    oldPath_ = path ? std::optional<std::string>(path) : std::nullopt;
    setenv("PATH", folder_.c_str(), 1);
    plat::hooks::setOpenAddress(nullptr);
}

// Restores PATH exactly, unsetting it when it was unset before, and reinstalls the recording hook.
FakeOpener::~FakeOpener() {
    if (oldPath_) setenv("PATH", oldPath_->c_str(), 1);
    else unsetenv("PATH");
    plat::hooks::setOpenAddress(recordAddress);
}

// Empty when the script never ran.
std::string FakeOpener::address() const {
    QFile file(QString::fromStdString((folder_ / "xdg-open.address").string()));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// As mouseDrag, with the right button held throughout.
void mouseRightDrag(plat::Window& window, int x0, int y0, int x1, int y1) {
    QWidget* w = window.clientWidget();
    if (!w) return;
    QTest::mousePress(w, Qt::RightButton, Qt::NoModifier, QPoint(x0, y0));
    QMouseEvent move(QEvent::MouseMove, QPointF(x1, y1), w->mapToGlobal(QPointF(x1, y1)), Qt::NoButton, Qt::RightButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    QTest::mouseRelease(w, Qt::RightButton, Qt::NoModifier, QPoint(x1, y1));
    processEvents();
}

namespace {

// The controls whose texts the checks read: labels, one-line edits, check boxes, radio buttons.
bool ShowsOneText(const plat::Window& control) {
    // Controls that are hidden, or have no widget, are skipped.
    QWidget* w = control.widget();
    if (!w || !control.isVisible()) return false;
    if (qobject_cast<QLabel*>(w) || qobject_cast<QLineEdit*>(w)) return true;
    return qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w);
}

// Moves r by the top-left of by: (2, 3, 10, 8) shifted by a rect at left 100, top 50 gives (102,
// 53, 110, 58).
plat::Rect Shifted(plat::Rect r, const plat::Rect& by) {
    r.left += by.left;
    r.right += by.left;
    r.top += by.top;
    r.bottom += by.top;
    return r;
}

// For example `12 "Name"`, used in the reports of hiddenTexts.
std::string Named(const plat::Window& control) {
    return std::to_string(control.id()) + " \"" + control.text() + "\"";
}

}  // namespace

// Gives one box per space-separated word in dialog coordinates, measured as the text extent up to
// the word's start and up to its end, one line tall at the text area's top. For "ab cd": [0,
// w("ab")] and [w("ab "), w("ab cd")].
std::vector<plat::Rect> wordBoxes(plat::Window& dialog, int id) {
    std::vector<plat::Rect> boxes;
    plat::Window* control = dialog.item(id);
    if (!control || !control->widget()) return boxes;
    const std::string text = control->text();
    const plat::Rect area = Shifted(control->textArea(), control->rect());
    const int line = control->textExtent("X").cy;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        // For the last word find gives npos, and min clamps it to the text's end.
        const std::size_t end = std::min(text.find(' ', i), text.size());
        const int left = area.left + control->textExtent(text.substr(0, i)).cx;
        const int right = area.left + control->textExtent(text.substr(0, end)).cx;
        boxes.push_back({left, area.top, right, area.top + line});
        i = end;
    }
    return boxes;
}

// For each visible one-text control with non-blank text, it reports "cut" when the text does not
// fit and "under" for each later visible control, other than a group box, whose rectangle meets
// one of its word boxes. Only controls after it in children() order are checked for overlap.
std::vector<std::string> hiddenTexts(plat::Window& dialog) {
    std::vector<std::string> found;
    const std::vector<plat::Window*> controls = dialog.children();
    for (std::size_t k = 0; k < controls.size(); ++k) {
        plat::Window& c = *controls[k];
        if (!ShowsOneText(c) || c.text().find_first_not_of(' ') == std::string::npos) continue;
        const plat::Rect area = c.textArea();
        const plat::Size size = c.textExtent(c.text());
        // Width is checked against the text area and height against the client area; labels are
        // measured again below with word wrap.
        bool cut = size.cx > area.width() || size.cy > c.clientRect().height();
        if (auto* label = qobject_cast<QLabel*>(c.widget())) {
            // The 10000-pixel height leaves wrapping unbounded, so the measured height is the full
            // wrapped text's.
            const QRect wrapped = label->fontMetrics().boundingRect(
                QRect(0, 0, area.width(), 10000), Qt::TextWordWrap, plat::toQt(c.text()));
            cut = wrapped.width() > area.width() || wrapped.height() > area.height();
        }
        if (cut) found.push_back(Named(c) + " cut");
        const std::vector<plat::Rect> words = wordBoxes(dialog, c.id());
        for (std::size_t later = k + 1; later < controls.size(); ++later) {
            plat::Window& over = *controls[later];
            if (!over.isVisible() || qobject_cast<QGroupBox*>(over.widget())) continue;
            const plat::Rect r = over.rect();
            if (std::any_of(words.begin(), words.end(), [&](const plat::Rect& w) { return w.intersects(r); }))
                found.push_back(Named(c) + " under " + Named(over));
        }
    }
    return found;
}

// The timer starts before open() because open runs the dialog's own loop and returns only once the
// dialog closes. The timer fires inside that loop, calls look on the first visible modal widget,
// then closes it.
void lookAtQtDialog(const std::function<void()>& open, const std::function<void(QWidget& dialog)>& look) {
    QTimer poll;  // until the dialog is up (a file chooser handles events before it shows)
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        poll.stop();
        look(*modal);
        modal->close();
    });
    poll.start(10);
    open();
    processEvents();
}

// Saves only when VORNAT_CAPTURE_DIR is set; otherwise it does nothing.
void keepCapture(const QImage& image, const char* name) {
    if (const char* dir = std::getenv("VORNAT_CAPTURE_DIR")) image.save(QString(dir) + "/" + name);
}

// Dialogs get their colours applied before the grab. The image is converted to RGB32 so captures
// compare in one format; without a client widget a null image is returned.
QImage capture(plat::Window& window) {
    if (auto* d = dynamic_cast<plat::Dialog*>(&window)) plat::Internals::applyColors(*d);
    processEvents();
    QWidget* w = window.clientWidget();
    return w ? w->grab().toImage().convertToFormat(QImage::Format_RGB32) : QImage();
}

// For every registered template: ids other than -1 are unique, widths and heights are not
// negative, and controls end within the dialog's width plus one unit. Combo boxes are exempt only
// from the bottom check.
void expectTemplatesSound() {
    for (const std::string& name : plat::dialogTemplateNames()) {
        const plat::DialogTemplate* t = plat::findDialogTemplate(name);
        ASSERT_NE(t, nullptr) << name;
        std::set<int> ids;
        for (const plat::ControlTemplate& c : t->controls) {
            if (c.id != -1) {
                EXPECT_TRUE(ids.insert(c.id).second) << name << ": id " << c.id << " twice";
            }
            EXPECT_GE(c.w, 0) << name << " " << c.id;
            EXPECT_GE(c.h, 0) << name << " " << c.id;
            EXPECT_LE(c.x + c.w, t->w + 1) << name << ": control " << c.id << " leaves the dialog";
            if (c.type != plat::ControlType::ComboBox) {
                EXPECT_LE(c.y + c.h, t->h + 1) << name << ": control " << c.id << " leaves the dialog";
            }
        }
    }
}

} // namespace kit
