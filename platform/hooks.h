// Test hooks: with a hook set, the platform hands the request to it instead of showing a
// window to the user or to the desktop. The test kit sets them; the program never does.
#pragma once
#include <functional>
#include <string>

class QAccessibleEvent;

namespace plat {

class Dialog;
class Window;
struct FileChooser;
class Printer;
class Bitmap;

namespace hooks {

// `shown` is the text the box would show, as UTF-8.
using MessageBoxHook = std::function<int(Window* owner, const std::string& text, const std::string& caption,
                                         unsigned style, const std::string& shown)>;
using ModalHook = std::function<void(Dialog& dialog)>;
using OpenAddressHook = std::function<bool(const std::string& address)>;
// Answers the path the file chooser would (the system's bytes, as Qt's dialog gives it); false:
// cancelled.
using FileChooserHook = std::function<bool(Window* owner, const FileChooser& chooser, std::string& chosen)>;
using PrintDialogHook = std::function<bool(Window* owner, Printer& printer)>;
using ClipboardHook = std::function<bool(const Bitmap& bitmap)>;
using ScreenReaderHook = std::function<void(QAccessibleEvent& event)>;

// Answers message boxes instead of showing them. A path on disk in a box's text (TextWithPath)
// comes as the system's bytes between the 1252 text around it.
void setMessageBox(MessageBoxHook hook);
// Runs once each modal dialog's loop has started.
void setModal(ModalHook hook);
// Receives the addresses the desktop would open, as the URL's text (UTF-8: a file's path as the
// system names it, '?' and '#' in it escaped).
void setOpenAddress(OpenAddressHook hook);
// Chooses files instead of the user: stands in for Qt's dialog, whose answer the chooser then
// hands back as it would the dialog's.
void setFileChooser(FileChooserHook hook);
// Stands in for the print dialog; setting it forgets the printer setup kept so far, as a new
// run of the program would.
void setPrintDialog(PrintDialogHook hook);
// Takes the images put on the clipboard (answers whether the copy succeeded).
void setClipboard(ClipboardHook hook);

// Hears what the layer tells screen readers of its own (the link or chart cell the keys reach,
// a result told), also where none listens (offscreen, where Qt sends nothing); and, as the
// TextUpdated Qt sends, each field's text set by the program that is not held from screen readers.
void setScreenReader(ScreenReaderHook hook);

const MessageBoxHook& messageBoxHook();
const ModalHook& modalHook();
const OpenAddressHook& openAddressHook();
const FileChooserHook& fileChooserHook();
const PrintDialogHook& printDialogHook();
const ClipboardHook& clipboardHook();
const ScreenReaderHook& screenReaderHook();

} // namespace hooks
} // namespace plat
