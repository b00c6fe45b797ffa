// Message boxes, cursors, the address opener, the file chooser, printing and the clipboard
// (services.h), and the boxes' watch (services_p.h) and the window lookup (window_lookup_p.h).
// Uses qtext.h and drawing/, never windows/: an owner is reached through the lookup.
#include "platform/services/services.h"

#include "platform/drawing/gdi.h"
#include "platform/drawing/paint_p.h"
#include "platform/hooks.h"
#include "platform/qtext.h"
#include "platform/services/services_p.h"
#include "platform/services/window_lookup_p.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageLayout>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QShowEvent>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace plat {

namespace {
void forgetPrinterSetup();
}  // namespace

// ---- hooks ----

namespace hooks {
namespace {
MessageBoxHook gMessageBox;
ModalHook gModal;
OpenAddressHook gOpenAddress;
FileChooserHook gFileChooser;
PrintDialogHook gPrintDialog;
ClipboardHook gClipboard;
} // namespace
void setMessageBox(MessageBoxHook h) { gMessageBox = std::move(h); }
void setModal(ModalHook h) { gModal = std::move(h); }
void setOpenAddress(OpenAddressHook h) { gOpenAddress = std::move(h); }
void setFileChooser(FileChooserHook h) { gFileChooser = std::move(h); }
void setPrintDialog(PrintDialogHook h) {
    gPrintDialog = std::move(h);
    forgetPrinterSetup();
}
void setClipboard(ClipboardHook h) { gClipboard = std::move(h); }
const MessageBoxHook& messageBoxHook() { return gMessageBox; }
const ModalHook& modalHook() { return gModal; }
const OpenAddressHook& openAddressHook() { return gOpenAddress; }
const FileChooserHook& fileChooserHook() { return gFileChooser; }
const PrintDialogHook& printDialogHook() { return gPrintDialog; }
const ClipboardHook& clipboardHook() { return gClipboard; }
} // namespace hooks

// ---- message box ----

namespace {

// One of Qt's own dialogs, centred over the window of the owner it was made with as it shows,
// once it has laid itself out (a message box takes its size only then), or in the middle of the
// screen when that is not shown.
template <class Base>
class OverOwner : public Base {
public:
    using Base::Base;

protected:
    void showEvent(QShowEvent* e) override {
        Base::showEvent(e);
        if (!e->spontaneous()) placeOverOwner(this, this->parentWidget());
    }
};

struct ButtonSpec {
    QMessageBox::StandardButton button;
    int result;
};

std::vector<ButtonSpec> buttonsOf(unsigned style) {
    switch (style & 0x0F) {
    case MbOkCancel: return {{QMessageBox::Ok, ResultOk}, {QMessageBox::Cancel, ResultCancel}};
    case MbAbortRetryIgnore: return {{QMessageBox::Abort, ResultAbort}, {QMessageBox::Retry, ResultRetry}, {QMessageBox::Ignore, ResultIgnore}};
    case MbYesNoCancel: return {{QMessageBox::Yes, ResultYes}, {QMessageBox::No, ResultNo}, {QMessageBox::Cancel, ResultCancel}};
    case MbYesNo: return {{QMessageBox::Yes, ResultYes}, {QMessageBox::No, ResultNo}};
    case MbRetryCancel: return {{QMessageBox::Retry, ResultRetry}, {QMessageBox::Cancel, ResultCancel}};
    default: return {{QMessageBox::Ok, ResultOk}};
    }
}

// `text` is what the box shows; `told` the same as the hook hears it (1252, a path on disk as
// its bytes).
int showBox(Window* owner, const QString& text, const std::string& told, const std::string& caption, unsigned style) {
    if (const auto& hook = hooks::messageBoxHook()) return hook(owner, told, caption, style, text.toStdString());
    QWidget* parent = widgetOf(owner) ? widgetOf(owner)->window() : QApplication::activeWindow();
    std::vector<ButtonSpec> buttons = buttonsOf(style);
    const int closed = buttons.size() == 1 ? ResultOk : ResultCancel;  // closed without a click
    // On the heap and guarded: should the owner go while the box is open, it takes the box
    // with it, and the answer is that of a closed box.
    QPointer<QMessageBox> box = new OverOwner<QMessageBox>(parent);
    box->setWindowTitle(toQt(caption));
    box->setText(text);
    box->setTextFormat(Qt::PlainText);
    switch (style & 0xF0) {
    case MbIconStop: box->setIcon(QMessageBox::Critical); break;
    case MbIconQuestion: box->setIcon(QMessageBox::Question); break;
    case MbIconExclamation: box->setIcon(QMessageBox::Warning); break;
    case MbIconInformation: box->setIcon(QMessageBox::Information); break;
    default: box->setIcon(QMessageBox::NoIcon); break;
    }
    QMessageBox::StandardButtons set;
    for (const ButtonSpec& b : buttons) set |= b.button;
    box->setStandardButtons(set);
    size_t def = (style & MbDefButton3) ? 2 : (style & MbDefButton2) ? 1 : 0;
    if (def < buttons.size()) box->setDefaultButton(buttons[def].button);
    if (buttons.size() == 1 || (style & 0x0F) == MbOkCancel || (style & 0x0F) == MbYesNoCancel || (style & 0x0F) == MbRetryCancel)
        box->setEscapeButton(buttons.back().button);
    box->exec();
    if (!box) return closed;
    int result = closed;
    QAbstractButton* clicked = box->clickedButton();
    for (const ButtonSpec& b : buttons)
        if (clicked == box->button(b.button)) result = b.result;
    delete box.data();
    return result;
}

CursorShape gCursor = CursorShape::Arrow;
BoxWatch* gInnermostWatch = nullptr;

int showBoxWhenSafe(Window* owner, const QString& t, const std::string& told, const std::string& c, unsigned style) {
    BoxWatch::boxAsked();
    if (insidePaint() || windowClosing()) {
        // A box never opens inside a paint, a hide or a destroy (its own loop would paint and
        // handle a window half drawn or half gone): it follows right after.
        QPointer<QWidget> ownerWidget = widgetOf(owner);
        bool hadOwner = owner != nullptr;
        QTimer::singleShot(0, QCoreApplication::instance(), [ownerWidget, hadOwner, t, told, c, style] {
            Window* o = hadOwner && ownerWidget ? windowBoundTo(ownerWidget.data()) : nullptr;
            showBox(o, t, told, c, style);
        });
        return 0;
    }
    return showBox(owner, t, told, c, style);
}

WindowLookup gLookup;

}  // namespace

BoxWatch::BoxWatch() : outer_(gInnermostWatch) { gInnermostWatch = this; }
BoxWatch::~BoxWatch() { gInnermostWatch = outer_; }
void BoxWatch::boxAsked() {
    for (BoxWatch* w = gInnermostWatch; w; w = w->outer_) w->asked_ = true;
}

void setWindowLookup(const WindowLookup& lookup) { gLookup = lookup; }
QWidget* widgetOf(const Window* window) { return window && gLookup.widget ? gLookup.widget(*window) : nullptr; }
QWidget* widgetOf(const Dialog& dialog) { return gLookup.dialogWidget ? gLookup.dialogWidget(dialog) : nullptr; }
QWidget* controlOf(const Dialog& dialog, int id) { return gLookup.control ? gLookup.control(dialog, id) : nullptr; }
Window* windowBoundTo(const QWidget* widget) { return widget && gLookup.boundTo ? gLookup.boundTo(widget) : nullptr; }
bool windowClosing() { return gLookup.closing && gLookup.closing(); }
void placeOverOwner(QWidget* window, QWidget* owner) {
    if (gLookup.centreOverOwner) gLookup.centreOverOwner(window, owner);
}

int messageBox(Window* owner, std::string_view text, std::string_view caption, unsigned style) {
    return showBoxWhenSafe(owner, toQt(text), std::string(text), std::string(caption), style);
}

int messageBox(Window* owner, const TextWithPath& text, std::string_view caption, unsigned style) {
    return messageBox(owner, TextWithPaths{text}, caption, style);
}

int messageBox(Window* owner, const TextWithPaths& text, std::string_view caption, unsigned style) {
    QString shown;
    std::string told;
    for (const TextWithPath& piece : text) {
        shown += toQt(piece);
        told += piece.before + piece.diskPath + piece.after;
    }
    return showBoxWhenSafe(owner, shown, told, std::string(caption), style);
}

void setCursor(CursorShape shape) {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    if (shape == CursorShape::Wait) QApplication::setOverrideCursor(Qt::WaitCursor);
    else if (shape == CursorShape::Cross) QApplication::setOverrideCursor(Qt::CrossCursor);
    gCursor = shape;
}

CursorShape currentCursor() { return gCursor; }

void setWindowCursor(Window* window, CursorShape shape) {
    QWidget* w = widgetOf(window);
    if (!w) return;
    if (shape == CursorShape::Cross) w->setCursor(Qt::CrossCursor);
    else if (shape == CursorShape::Wait) w->setCursor(Qt::WaitCursor);
    else w->unsetCursor();
}

CursorShape windowCursor(const Window* window) {
    QWidget* w = widgetOf(window);
    if (!w || !w->testAttribute(Qt::WA_SetCursor)) return CursorShape::Arrow;
    switch (w->cursor().shape()) {
    case Qt::CrossCursor: return CursorShape::Cross;
    case Qt::WaitCursor: return CursorShape::Wait;
    default: return CursorShape::Arrow;
    }
}

void setCursorPos(int x, int y) { QCursor::setPos(x, y); }

namespace {

// An opener started on an address: whom to tell when it fails, and the window that asked (the
// owner it is told of while that still exists). Only the UI thread reads it.
struct PendingOpen {
    OpenFailure onFailure;
    QPointer<QWidget> ownerWidget;
    bool hadOwner = false;
};

// Waits, on a thread of its own, for the opener to end: xdg-open ends once it has handed the
// address on, or once the program it started closes, which may be much later. A failure (no
// program for the address, no web browser) is told on the UI thread.
void watchOpener(pid_t pid, std::shared_ptr<PendingOpen> pending) {
    std::thread([pid, pending = std::move(pending)]() mutable {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [pending] {
                Window* owner =
                    pending->hadOwner && pending->ownerWidget ? windowBoundTo(pending->ownerWidget.data()) : nullptr;
                if (pending->onFailure) pending->onFailure(owner);
            },
            Qt::QueuedConnection);
    }).detach();
}

// The desktop opens the address (a test's hook takes its text instead). Where the desktop has
// xdg-open, it is run and its end watched, since Qt would answer success as soon as it started;
// else Qt finds what it can (a browser named by BROWSER, ...) and answers whether it started one.
bool openUrl(const QUrl& url, Window* owner, OpenFailure onFailure) {
    if (!url.isValid()) return false;
    if (const auto& hook = hooks::openAddressHook()) return hook(url.toString().toStdString());
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) return QDesktopServices::openUrl(url);
    QByteArray program = QFile::encodeName(opener), address = url.toEncoded();
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    if (::posix_spawn(&pid, program.constData(), nullptr, nullptr, argv, environ) != 0) return false;
    QWidget* widget = widgetOf(owner);
    watchOpener(pid, std::make_shared<PendingOpen>(PendingOpen{std::move(onFailure), widget, owner != nullptr}));
    return true;
}

}  // namespace

bool openAddress(std::string_view address, Window* owner, OpenFailure onFailure) {
    return openUrl(QUrl::fromUserInput(toQt(address)), owner, std::move(onFailure));
}

bool openFile(const std::string& diskPath, Window* owner, OpenFailure onFailure) {
    return !diskPath.empty() && openUrl(QUrl::fromLocalFile(diskPathToQt(diskPath)), owner, std::move(onFailure));
}

namespace {

// The path Qt's file dialog answers, or empty when it was cancelled.
QString askForFile(Window* owner, const FileChooser& chooser) {
    QWidget* parent = widgetOf(owner) ? widgetOf(owner)->window() : QApplication::activeWindow();
    QStringList filters;
    for (const auto& [description, patterns] : chooser.filters) {
        QString p = toQt(patterns);
        p.replace(';', ' ');
        filters << toQt(description) + QStringLiteral(" (") + p + QStringLiteral(")");
    }
    // On the heap and guarded, as the message box is: an owner that goes takes it along.
    QPointer<QFileDialog> dialog = new OverOwner<QFileDialog>(parent, toQt(chooser.title));
    dialog->setAcceptMode(chooser.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(chooser.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog->setNameFilters(filters);
    dialog->setOption(QFileDialog::DontUseNativeDialog, false);
    if (!chooser.defaultExtension.empty()) dialog->setDefaultSuffix(toQt(chooser.defaultExtension));
    dialog->setDirectory(chooser.folder.empty() ? QDir::currentPath() : diskPathToQt(chooser.folder));
    if (!chooser.fileName.empty()) dialog->selectFile(diskPathToQt(chooser.fileName));
    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (!dialog) return QString();
    const QStringList files = dialog->selectedFiles();
    delete dialog.data();
    return accepted && !files.isEmpty() ? files.first() : QString();
}

}  // namespace

bool chooseFile(Window* owner, FileChooser& chooser) {
    QString path;
    if (const auto& hook = hooks::fileChooserHook()) {
        std::string chosen;
        if (hook(owner, chooser, chosen)) path = diskPathToQt(chosen);
    } else {
        path = askForFile(owner, chooser);
    }
    if (path.isEmpty()) return false;
    // Inside the working directory the program works with relative paths; the path stays the
    // system's, as every path on disk does.
    const QString relative = QDir::current().relativeFilePath(path);
    chooser.fileName = diskPathFromQt(relative.startsWith(QStringLiteral("..")) ? path : relative);
    return true;
}

// ---- printing ----

namespace {

// The printer's setup the user chose last, kept for the program's run: every print starts from
// it (printer or file, paper and orientation, copies), as it was left.
struct PrinterSetup {
    bool chosen = false;
    QString printerName, outputFile;
    QPageLayout layout;
    int copies = 1;
    bool collate = false;
    QPrinter::ColorMode colour = QPrinter::Color;
    QPrinter::DuplexMode duplex = QPrinter::DuplexNone;
};

PrinterSetup& keptPrinterSetup() {
    static PrinterSetup setup;
    return setup;
}

void forgetPrinterSetup() { keptPrinterSetup() = PrinterSetup{}; }

void keepPrinterSetup(QPrinter& printer) {
    PrinterSetup& kept = keptPrinterSetup();
    kept.chosen = true;
    kept.printerName = printer.outputFormat() == QPrinter::NativeFormat ? printer.printerName() : QString();
    kept.outputFile = printer.outputFileName();
    kept.layout = printer.pageLayout();
    kept.copies = printer.copyCount();
    kept.collate = printer.collateCopies();
    kept.colour = printer.colorMode();
    kept.duplex = printer.duplex();
}

void applyPrinterSetup(QPrinter& printer) {
    const PrinterSetup& kept = keptPrinterSetup();
    if (!kept.chosen) return;
    if (!kept.printerName.isEmpty()) printer.setPrinterName(kept.printerName);
    else printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(kept.outputFile);
    printer.setPageLayout(kept.layout);
    printer.setCopyCount(kept.copies);
    printer.setCollateCopies(kept.collate);
    printer.setColorMode(kept.colour);
    printer.setDuplex(kept.duplex);
}

}  // namespace

struct Printer::Data {
    QPrinter printer{QPrinter::HighResolution};
    std::unique_ptr<QPainter> painter;
    std::unique_ptr<DrawContext> dc;
};

Printer::Printer() : d_(std::make_unique<Data>()) { applyPrinterSetup(d_->printer); }
Printer::~Printer() {
    if (d_->painter) end();
}

bool Printer::begin(std::string_view documentName) {
    if (d_->painter) return false;
    d_->printer.setDocName(toQt(documentName));
    d_->painter = std::make_unique<QPainter>();
    if (!d_->painter->begin(&d_->printer)) {
        d_->painter.reset();
        return false;
    }
    d_->dc = std::make_unique<DrawContext>(d_->painter.get());
    return true;
}

bool Printer::newPage() { return d_->painter && d_->printer.newPage(); }

bool Printer::end() {
    if (!d_->painter) return false;
    d_->dc.reset();
    bool ok = d_->painter->end();
    d_->painter.reset();
    return ok;
}

DrawContext* Printer::dc() { return d_->dc.get(); }

void Printer::setOutputFile(const std::string& diskPath) {
    d_->printer.setOutputFormat(QPrinter::PdfFormat);
    d_->printer.setOutputFileName(diskPathToQt(diskPath));
}

QPrinter* Printer::qprinter() { return &d_->printer; }

int Printer::copiesToDraw() const {
    return d_->printer.supportsMultipleCopies() ? 1 : std::max(1, d_->printer.copyCount());
}

std::string documentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return diskPathFromQt(!documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath());
}

bool printDialog(Window* owner, Printer& printer) {
    if (const auto& hook = hooks::printDialogHook()) {
        const bool chosen = hook(owner, printer);
        if (chosen) keepPrinterSetup(*printer.qprinter());
        return chosen;
    }
    QWidget* parent = widgetOf(owner) ? widgetOf(owner)->window() : QApplication::activeWindow();
    QPointer<QPrintDialog> dialog = new OverOwner<QPrintDialog>(printer.qprinter(), parent);
    // Qt proposes printing to a file in the working folder, which is the program's hidden data
    // folder: a file to take away goes into the user's documents, under the name Qt proposes.
    if (printer.qprinter()->outputFileName().isEmpty()) {
        if (auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"))) {
            QString name = QFileInfo(file->text()).fileName();
            if (name.isEmpty()) name = QStringLiteral("print.pdf");
            file->setText(QDir(diskPathToQt(documentsFolder())).filePath(name));
        }
    }
    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (!dialog) return false;  // its owner went and took it
    delete dialog.data();
    if (accepted) keepPrinterSetup(*printer.qprinter());
    return accepted;
}

bool copyImageToClipboard(const Bitmap& bitmap) {
    if (const auto& hook = hooks::clipboardHook()) return hook(bitmap);
    QClipboard* clipboard = QApplication::clipboard();
    if (!clipboard || bitmap.image().isNull()) return false;
    clipboard->setImage(bitmap.image().convertToFormat(QImage::Format_RGB32));
    return true;
}

} // namespace plat
