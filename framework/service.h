// Free functions of the framework: the message box with a string-table text, bitmap and icon
// drawing for windows and owner-drawn buttons, the plain and picture 3-D button faces, and the
// grey-option brush. Drawing leaves the context's selected objects as it found them.
#pragma once
#include "core/files/files.h"
#include "platform/drawing/gdi.h"
#include "platform/services/services.h"
#include "platform/windows/window.h"
#include "settings/settings.h"

#include <functional>
#include <string>
#include <string_view>

// The application's option word: bit 0 turns on the grey option for colour requests, the bits
// 0x02 buttons, 0x04 combo boxes, 0x08 list boxes, 0x10 edits, 0x20 scroll bars and 0x40 statics
// choose the control kinds that get it. 0x80: the option is off everywhere.
constexpr unsigned AppStyleFlags = 0x80;

// Bitmap draw modes in a target rectangle.
enum BitmapDrawMode { DrawUnscaled = 0, DrawStretched = 1, DrawCentred = 2 };

// The program's message box: titled "VORNAT" over owner, with the text and the buttons of
// style (plat::MbOk, plat::MbYesNo...); answers the button chosen.
int ShowMessage(plat::Window* owner, std::string_view text, unsigned style = plat::MbOk);
// The same with a path on disk in the text, shown in the path's own characters.
int ShowMessage(plat::Window* owner, const plat::TextWithPath& text, unsigned style = plat::MbOk);
int ShowMessage(plat::Window* owner, const plat::TextWithPaths& text, unsigned style = plat::MbOk);

// Message box titled "VORNAT" with string `stringId` (0: empty) and, when it fits in 200
// characters, a blank and `append`; answers the box's result, 0 when the string is missing
// (then "Cannot load string." is shown instead).
int ShowStringMessage(plat::Window* owner, int stringId, const char* append, unsigned style);

// Tells, in a message box titled "VORNAT" once the window that asks is up, that a data file
// exists but was not read (status FileReadError, FileTooLarge or FileNoRecords; FileReadErrorText
// of core/records/record_texts.h, naming programPath). Nothing for FileOk and FileMissing.
void TellFileNotRead(const std::string& programPath, FileStatus status,
                     std::uint64_t sizeLimit = DataFileSizeLimit);

// Tells, in a message box titled "VORNAT" over owner, that the chosen printer could not be used
// (a print that failed is never passed over in silence).
void TellPrintFailed(plat::Window* owner);

// A picture drawn into a device context: a page or a bitmap.
using DrawPicture = std::function<void(plat::DrawContext&)>;

// The texts of a copy to the clipboard: the OK/Cancel question and the box shown when the
// clipboard will not open, each a text and a caption.
struct ClipboardCopyTexts {
    std::string_view question, questionCaption;
    std::string_view failure, failureCaption;
};

// Copies a picture to the clipboard: asks first (anything but OK copies nothing), then draws it
// into a width x height bitmap and copies that under the wait cursor; tells when the clipboard
// will not open. Answers true when copied.
bool CopyPictureToClipboard(plat::Window* owner, int width, int height, const DrawPicture& draw,
                            const ClipboardCopyTexts& texts);

// A printed page: the size of its printable area in pixels and its resolution in dots per inch.
struct PrintedPage {
    int widthPixels, heightPixels, dpiX, dpiY;
};
// Prints a picture on one page: the printer is chosen in the print dialog (cancelled: answers
// 0), the page is drawn under the wait cursor (once for each copy asked for where the printer
// does not make the copies itself, as into a PDF file), and a print that fails is told
// (TellPrintFailed, answers 0). Answers 1 when printed.
int PrintPicture(plat::Window* owner, const std::function<void(plat::DrawContext&, const PrintedPage&)>& drawPage);

// What a tool's picture needs to be copied and printed: the clipboard image's size, the copy's
// texts in Norwegian and in English, and the tool's own device (its sizes and pens) for the
// clipboard image and for a printed page.
template <class Device>
struct PictureOutputs {
    int clipboardWidth, clipboardHeight;
    ClipboardCopyTexts norwegian, english;
    Device (*clipboardDevice)();
    Device (*pageDevice)(int pageWidthPixels, int pageHeightPixels, int dpiX, int dpiY);
};

// CopyPictureToClipboard and PrintPicture for a picture that draw(dc, device) draws for the
// output's device; the copy speaks the language of LanguageCode.
template <class Device, class Draw>
bool CopyPictureToClipboard(plat::Window* owner, const PictureOutputs<Device>& outputs, const Draw& draw) {
    return CopyPictureToClipboard(
        owner, outputs.clipboardWidth, outputs.clipboardHeight,
        [&](plat::DrawContext& dc) { draw(dc, outputs.clipboardDevice()); },
        NorwegianTexts() ? outputs.norwegian : outputs.english);
}
template <class Device, class Draw>
int PrintPicture(plat::Window* owner, const PictureOutputs<Device>& outputs, const Draw& draw) {
    return PrintPicture(owner, [&](plat::DrawContext& dc, const PrintedPage& page) {
        draw(dc, outputs.pageDevice(page.widthPixels, page.heightPixels, page.dpiX, page.dpiY));
    });
}

// Draws the named bitmap into (x, y, width, height) in a draw mode; 1 when drawn, 0 when the
// bitmap is missing (reported once per name and run with string 4004).
int BlitBitmapResource(plat::DrawContext& dc, std::string_view name, int x, int y, int width,
                       int height, std::uint32_t rop, int drawMode);
// The bitmap over the whole item rectangle; 0 on a device without block transfers or when missing.
int DrawBitmapInItem(const plat::DrawItem& item, std::string_view name, int drawMode);
// The icon at the item context's origin; 0 when missing (reported once with string 4003).
int DrawIconResource(const plat::DrawItem& item, std::string_view name);
// Into a window's paint: at the rectangle of child `controlId` (atControl) or over the client
// area (in mode 0 its top-left moved by -offset); 1 when outside the paint rectangle, 0 when the
// control or bitmap is missing or the device cannot transfer blocks.
int DrawBitmapAtControl(plat::Window& window, plat::DrawContext& paint, std::string_view name,
                        int controlId, int drawMode, bool atControl, int offsetX, int offsetY);
// The icon at the top-left of child `controlId` in a window's paint; 0 when either is missing.
int DrawIconAtControl(plat::Window& window, plat::DrawContext& paint, std::string_view name, int controlId);

// A button face: grey, bitmap or icon inset by 3 (4 pressed), hatched when disabled, with its
// bevel; 0 for non-buttons, focus-only actions or a missing face image.
int Draw3DButtonFace(const plat::DrawItem& item, std::string_view image, bool bitmap, int drawMode);
// The bevel of a (width + 6) x (height + 6) button at (x, y), raised or pressed; answers 1.
int Draw3DBevel(plat::DrawContext& dc, int x, int y, int width, int height, bool pressed);
// The image of the button's state (disabled, selected, focused, normal); with only a normal
// image, the 3-D face with it. Answers the drawing's result (1 when there is nothing to draw).
int DrawStateBitmap(const plat::DrawItem& item, std::string_view normal, std::string_view focused,
                    std::string_view selected, std::string_view disabled, int drawMode);
int DrawStateIcon(const plat::DrawItem& item, std::string_view normal, std::string_view focused,
                  std::string_view selected, std::string_view disabled);
// A button whose text is "WMP3DBUTTON" (any case) drawn as a plain grey 3-D button; 1 when drawn.
int DrawPlain3DButton(const plat::DrawItem& item);
// True when the item's control is a button with the text "WMP3DBUTTON", ignoring case.
bool IsPlain3DButton(const plat::DrawItem& item);

// The stock light grey brush when the grey option covers this window's class (setting the
// context's back colour); null otherwise, and always with AppStyleFlags 0x80.
plat::Brush* GetOptionGreyBrush(plat::Window* window, plat::DrawContext* dc);
// Asks a framework window to grow to fit its children plus the margins; answers its reply.
std::intptr_t RequestGrowToFit(plat::Window& window, int marginX, int marginY);
// Window-arrangement commands of a multiple-document frame; the platform has none: answers 0.
int HandleMdiCommand(int command, int flag);
// The platform's bitmap load (null when missing) and move-to.
plat::Bitmap* LoadBitmapResource(std::string_view name);
void MoveToPoint(plat::DrawContext& dc, int x, int y);
