/*
 * Shared services of the dialogs. Message boxes titled "VORNAT", including boxes built from a
 * string resource with appended text. Bitmaps and icons drawn from resources into owner-drawn
 * items or at controls during a paint, with a hand-drawn 3D button bevel. The light grey brush
 * chosen by control class and style flags. Posted file-read errors, and copying or printing a
 * picture drawn through a callback. A missing image is reported once per id and name; the drawing
 * functions answer 0 on failure and 1 when they drew or found nothing to draw.
 */
#include "framework/service.h"

#include "framework/private_message.h"

#include "platform/resources/resources.h"
#include "platform/services/services.h"
#include "platform/windows/app.h"

#include "core/records/record_texts.h"
#include "core/text/cp1252.h"
#include "settings/settings.h"

#include <set>
#include <string>

namespace {

using plat::Brush;
using plat::DrawContext;
using plat::DrawItem;

constexpr std::size_t kMessageBufferSize = 200; // the visible length rule of the boxes

constexpr int kStringCannotLoadIcon = 4003;
constexpr int kStringCannotLoadBitmap = 4004;

// A missing image is reported once per name and run: a picture missing from a window that
// paints again after the box closes would otherwise bring the box back after every paint.
// The platform shows a box asked for during a paint after that paint.
void ReportMissingImage(int stringId, std::string_view name) {
    // Keys are the string id, a colon and the name in upper case, so "logo" and "LOGO" count as
    // one report: "4004:LOGO".
    static std::set<std::string> reported;
    std::string key = std::to_string(stringId) + ":";
    for (char c : name) key += ToUpper1252(c);
    // The second member of insert's result is false when the key was already present, and then no
    // box is shown.
    if (!reported.insert(key).second) return;
    std::string text(name);
    ShowStringMessage(plat::activeWindow(), stringId, text.c_str(), plat::MbIconInformation);
}

bool IsButtonItem(const DrawItem& item) {
    return item.control && std::string_view(item.control->className()) == "BUTTON";
}

bool CanBitBlt(const DrawContext& dc) {
    // Bitmap drawing needs the device's BitBlt raster capability; without it the callers answer 0
    // before loading anything.
    return (dc.deviceCaps(plat::DeviceCap::RasterCaps) & plat::RasterBitBlt) != 0;
}

} // namespace

int ShowMessage(plat::Window* owner, std::string_view text, unsigned style) {
    return plat::messageBox(owner, text, "VORNAT", style);
}

int ShowMessage(plat::Window* owner, const plat::TextWithPath& text, unsigned style) {
    return plat::messageBox(owner, text, "VORNAT", style);
}

int ShowMessage(plat::Window* owner, const plat::TextWithPaths& text, unsigned style) {
    return plat::messageBox(owner, text, "VORNAT", style);
}

int ShowStringMessage(plat::Window* owner, int stringId, const char* append, unsigned style) {
    std::string text;
    // A stringId of 0 means there is no resource text, so the box holds only the appended text.
    if (stringId != 0) {
        // If the resource cannot be loaded, a fixed system-modal stop box is shown instead, and
        // the result is 0.
        if (!plat::loadString(stringId, text)) {
            ShowMessage(owner, "Cannot load string.", plat::MbSystemModal | plat::MbIconStop);
            return 0;
        }
        // The loaded text is cut to 199 characters, leaving room within the 200 limit.
        if (text.size() > kMessageBufferSize - 1) text.resize(kMessageBufferSize - 1);
    }
    if (append) {
        std::string_view extra(append);
        // The appended text is added whole or not at all. Example: with a 190-character text, a
        // 10-character append needs 201 > 200 and is dropped.
        if (text.size() + extra.size() + 1 <= kMessageBufferSize) {
            text += ' ';
            text += extra;
        }
    }
    return ShowMessage(owner, text, style);
}

int BlitBitmapResource(DrawContext& dc, std::string_view name, int x, int y, int width, int height,
                       std::uint32_t rop, int drawMode) {
    const plat::Owned<plat::Bitmap> bitmap(plat::loadBitmap(name));
    if (!bitmap) {
        ReportMissingImage(kStringCannotLoadBitmap, name);
        return 0;
    }
    const int bw = bitmap->width();
    const int bh = bitmap->height();
    // Centring at natural size happens only when the area holds the whole bitmap. Example: area
    // 100×60, bitmap 80×40 gives bx = x + 10 and by = y + 10. The four fills paint the bands
    // above, below, left and right in light grey. A smaller area falls through to stretching.
    if (drawMode == DrawCentred && width >= bw && height >= bh) {
        const int bx = x + (width - bw) / 2;
        const int by = y + (height - bh) / 2;
        Brush* grey = plat::stockBrush(plat::StockLtGrayBrush);
        dc.fillRect(plat::Rect{x, y, x + width, by}, grey);
        dc.fillRect(plat::Rect{x, by + bh, x + width, y + height}, grey);
        dc.fillRect(plat::Rect{x, by, bx, by + bh}, grey);
        dc.fillRect(plat::Rect{bx + bw, by, x + width, by + bh}, grey);
        dc.bitBlt(bx, by, bw, bh, *bitmap, 0, 0, rop);
    } else if (drawMode == DrawCentred || drawMode == DrawStretched) {
        dc.stretchBlt(x, y, width, height, *bitmap, 0, 0, bw, bh, rop);
    } else {
        dc.bitBlt(x, y, width, height, *bitmap, 0, 0, rop);
    }
    return 1;
}

int DrawBitmapInItem(const DrawItem& item, std::string_view name, int drawMode) {
    // The item needs a drawing context that can blit; otherwise nothing is loaded and the answer
    // is 0.
    if (!item.dc || !CanBitBlt(*item.dc)) return 0;
    const plat::Rect& r = item.rect;
    return BlitBitmapResource(*item.dc, name, r.left, r.top, r.width(), r.height(), plat::SrcCopy, drawMode);
}

int DrawIconResource(const DrawItem& item, std::string_view name) {
    if (!item.dc) return 0;
    const plat::Owned<plat::Icon> icon(plat::loadIcon(name));
    if (!icon) {
        ReportMissingImage(kStringCannotLoadIcon, name);
        return 0;
    }
    // The icon goes to (0, 0) of the item's context, not to item.rect.
    return item.dc->drawIcon(0, 0, *icon) ? 1 : 0;
}

int DrawBitmapAtControl(plat::Window& window, DrawContext& paint, std::string_view name, int controlId,
                        int drawMode, bool atControl, int offsetX, int offsetY) {
    if (!CanBitBlt(paint)) return 0;
    plat::Rect target;
    if (atControl) {
        plat::Window* control = window.item(controlId);
        if (!control) return 0;
        target = control->rect();
    } else {
        target = window.clientRect();
        // Only in unscaled mode is the origin shifted by the offsets. The right and bottom edges
        // stay put, so an offsetX of 30 starts the bitmap 30 pixels left of the client and widens
        // the target by 30.
        if (drawMode == DrawUnscaled) {
            target.left -= offsetX;
            target.top -= offsetY;
        }
    }
    // A target outside the paint's rectangle counts as done (1) and the bitmap is not loaded.
    if (!target.intersects(paint.paintRect())) return 1;
    return BlitBitmapResource(paint, name, target.left, target.top, target.width(), target.height(),
                              plat::SrcCopy, drawMode);
}

int DrawIconAtControl(plat::Window& window, DrawContext& paint, std::string_view name, int controlId) {
    plat::Window* control = window.item(controlId);
    if (!control) return 0;
    plat::Rect r = control->rect();
    // Unlike the bitmap path, the icon is loaded, and a missing one reported, before the
    // intersection test.
    const plat::Owned<plat::Icon> icon(plat::loadIcon(name));
    if (!icon) {
        ReportMissingImage(kStringCannotLoadIcon, name);
        return 0;
    }
    if (!r.intersects(paint.paintRect())) return 1;
    return paint.drawIcon(r.left, r.top, *icon) ? 1 : 0;
}

int Draw3DButtonFace(const DrawItem& item, std::string_view image, bool bitmap, int drawMode) {
    // Only button controls are drawn, and only for a whole-draw or selection action; a focus
    // change alone answers 0.
    if (!IsButtonItem(item) || !item.dc) return 0;
    if (!(item.action & (DrawItem::DrawEntire | DrawItem::Select))) return 0;
    DrawContext& dc = *item.dc;
    const plat::Rect& r = item.rect;
    const bool pressed = item.state & DrawItem::Selected;
    // Pressing moves the face one pixel right and down. A 50×30 button has a 44×24 face at inset
    // 3, or at inset 4 when pressed.
    const int inset = pressed ? 4 : 3;
    const plat::Rect face{r.left + inset, r.top + inset, r.left + inset + r.width() - 6,
                          r.top + inset + r.height() - 6};
    if (image.empty()) {
        dc.fillRect(face, plat::stockBrush(plat::StockLtGrayBrush));
    } else if (bitmap) {
        if (!BlitBitmapResource(dc, image, face.left, face.top, face.width(), face.height(), plat::SrcCopy, drawMode))
            return 0;
    } else {
        const plat::Owned<plat::Icon> icon(plat::loadIcon(image));
        if (!icon) return 0;
        dc.drawIcon(face.left, face.top, *icon);
    }
    if (item.state & DrawItem::Disabled) {
        // Every other pixel grey, shifted by one from row to row: a checkerboard over the face.
        const plat::Color grey = plat::rgb(192, 192, 192);
        for (int y = face.top; y < face.bottom; ++y)
            for (int x = face.left + ((y & 1) ? 0 : 1); x < face.right; x += 2) dc.setPixel(x, y, grey);
    }
    // The bevel receives the face size, width and height less 6, and adds the 6 back for the outer
    // frame.
    return Draw3DBevel(dc, r.left, r.top, r.width() - 6, r.height() - 6, pressed);
}

int Draw3DBevel(DrawContext& dc, int x, int y, int width, int height, bool pressed) {
    const int W = width + 6;
    const int H = height + 6;
    // On devices with fewer than 3 colours, the shadow and face pens are white.
    const bool mono = dc.deviceCaps(plat::DeviceCap::NumColors) < 3;
    const plat::Owned<plat::Pen> black(plat::createPen(plat::PenSolid, 1, plat::rgb(0, 0, 0)));
    const plat::Owned<plat::Pen> shadow(
        plat::createPen(plat::PenSolid, 1, mono ? plat::rgb(255, 255, 255) : plat::rgb(127, 127, 127)));
    const plat::Owned<plat::Pen> white(plat::createPen(plat::PenSolid, 1, plat::rgb(255, 255, 255)));
    const plat::Owned<plat::Pen> face(
        plat::createPen(plat::PenSolid, 1, mono ? plat::rgb(255, 255, 255) : plat::rgb(192, 192, 192)));
    plat::DrawStateGuard state(dc);
    dc.select(black.get());
    // Lines with both end points drawn, relative to (x, y).
    auto row = [&](int r, int c0, int c1) {
        // Reversed ranges are skipped, so a very small button draws no inverted lines.
        if (c1 < c0) return;
        dc.moveTo(x + c0, y + r);
        dc.lineTo(x + c1 + 1, y + r);
    };
    auto column = [&](int c, int r0, int r1) {
        if (r1 < r0) return;
        dc.moveTo(x + c, y + r0);
        dc.lineTo(x + c, y + r1 + 1);
    };
    // The frame without its corner pixels.
    row(0, 1, W - 2);
    row(H - 1, 1, W - 2);
    column(0, 1, H - 2);
    column(W - 1, 1, H - 2);
    // Raised: two white lines along the top and left inside the black frame, and two shadow lines
    // along the bottom and right. Pressed (else branch): a second black ring, then shadow and face
    // lines top-left, so the face looks sunk.
    if (!pressed) {
        dc.select(white.get());
        row(1, 1, W - 3);
        column(1, 2, H - 3);
        row(2, 2, W - 4);
        column(2, 3, H - 4);
        dc.select(shadow.get());
        row(H - 2, 1, W - 2);
        column(W - 2, 1, H - 3);
        row(H - 3, 2, W - 3);
        column(W - 3, 2, H - 4);
    } else {
        row(1, 1, W - 2);
        column(1, 2, H - 2);
        row(H - 2, 1, W - 2);
        column(W - 2, 1, H - 3);
        dc.select(shadow.get());
        row(2, 2, W - 3);
        column(2, 3, H - 3);
        dc.select(face.get());
        row(3, 3, W - 3);
        column(3, 4, H - 3);
    }
    return 1;
}

namespace {

int DrawStateImage(const DrawItem& item, bool bitmap, std::string_view normal, std::string_view focused,
                   std::string_view selected, std::string_view disabled, int drawMode) {
    // With no alternative images, the item is drawn as a 3D button face holding the normal image.
    // Icons get draw mode 0.
    if (focused.empty() && selected.empty() && disabled.empty())
        return Draw3DButtonFace(item, normal, bitmap, bitmap ? drawMode : 0);
    std::string_view chosen = normal;
    // Priority is disabled, then selected, then focused; an alternative is used only when its name
    // is non-empty.
    if ((item.state & DrawItem::Disabled) && !disabled.empty()) chosen = disabled;
    else if ((item.state & DrawItem::Selected) && !selected.empty()) chosen = selected;
    else if ((item.state & DrawItem::Focused) && !focused.empty()) chosen = focused;
    // No image for the state (normal empty) draws nothing and answers 1.
    if (chosen.empty()) return 1;
    return bitmap ? DrawBitmapInItem(item, chosen, drawMode) : DrawIconResource(item, chosen);
}

} // namespace

int DrawStateBitmap(const DrawItem& item, std::string_view normal, std::string_view focused,
                    std::string_view selected, std::string_view disabled, int drawMode) {
    return DrawStateImage(item, true, normal, focused, selected, disabled, drawMode);
}

int DrawStateIcon(const DrawItem& item, std::string_view normal, std::string_view focused,
                  std::string_view selected, std::string_view disabled) {
    return DrawStateImage(item, false, normal, focused, selected, disabled, 0);
}

bool IsPlain3DButton(const DrawItem& item) {
    // A button is a plain 3D button when its text, compared case-insensitively, is "WMP3DBUTTON".
    return IsButtonItem(item) && EqualsNoCase1252(item.control->text(19), "WMP3DBUTTON");
}

int DrawPlain3DButton(const DrawItem& item) {
    if (!IsPlain3DButton(item)) return 0;
    // All names are empty, so this draws a grey face with its bevel; the face's result is ignored
    // and the answer is 1.
    DrawStateBitmap(item, "", "", "", "", 0);
    return 1;
}

Brush* GetOptionGreyBrush(plat::Window* window, DrawContext* dc) {
    if (!window) return nullptr;
    struct ClassBit {
        const char* name;
        unsigned bit;
    };
    static const ClassBit kClasses[] = {{"EDIT", 0x10},    {"COMBOBOX", 0x04},  {"LISTBOX", 0x08},
                                        {"BUTTON", 0x02},  {"SCROLLBAR", 0x20}, {"STATIC", 0x40}};
    std::string name(window->className());
    // The class name is cut to 19 characters before the case-insensitive comparison.
    if (name.size() > 19) name.resize(19);
    for (const ClassBit& c : kClasses) {
        if (!EqualsNoCase1252(name, c.name)) continue;
        // Bit 1 of AppStyleFlags must be set together with the class's own bit: an EDIT control
        // needs both 0x01 and 0x10.
        if (!(AppStyleFlags & 1) || !(AppStyleFlags & c.bit)) return nullptr;
        // The text background is set to the same light grey as the returned brush.
        if (dc) dc->setBackColor(plat::rgb(192, 192, 192));
        return plat::stockBrush(plat::StockLtGrayBrush);
    }
    return nullptr;
}

std::intptr_t RequestGrowToFit(plat::Window& window, int marginX, int marginY) {
    // Margins are packed with x in the low 16 bits and y in the high 16. Example: 8 and 4 give
    // 0x00040008; negative margins keep only their low 16 bits.
    std::intptr_t margins = std::intptr_t((unsigned(marginX) & 0xFFFFu) | ((unsigned(marginY) & 0xFFFFu) << 16));
    return window.send(BLDPrivateMessage(), BldGrowToFit, margins);
}

int HandleMdiCommand(int, int) { return 0; }

plat::Bitmap* LoadBitmapResource(std::string_view name) { return plat::loadBitmap(name); }

void MoveToPoint(DrawContext& dc, int x, int y) { dc.moveTo(x, y); }

void TellFileNotRead(const std::string& programPath, FileStatus status, std::uint64_t sizeLimit) {
    // A missing file is not reported; only the other error statuses are.
    if (status == FileOk || status == FileMissing) return;
    const std::string text = FileReadErrorText(LanguageCode, programPath, status, sizeLimit);
    // The message is posted as a task, with its text captured by value, instead of being shown
    // during the caller's load.
    plat::postTask([text] { ShowMessage(plat::activeWindow(), text); });
}

bool CopyPictureToClipboard(plat::Window* owner, int width, int height, const DrawPicture& draw,
                            const ClipboardCopyTexts& texts) {
    // Only OK continues; Cancel answers false without drawing anything.
    if (plat::messageBox(owner, texts.question, texts.questionCaption, plat::MbOkCancel) != plat::ResultOk)
        return false;
    bool copied;
    {
        const plat::WaitCursor wait;
        const plat::Owned<plat::Bitmap> image(plat::createBitmap(width, height));
        {
            // The drawing context lives in its own scope, so it ends before the bitmap is copied
            // to the clipboard.
            plat::DrawContext dc(*image);
            draw(dc);
        }
        copied = plat::copyImageToClipboard(*image);
    }
    if (!copied) plat::messageBox(owner, texts.failure, texts.failureCaption, plat::MbOk);
    return copied;
}

int PrintPicture(plat::Window* owner, const std::function<void(plat::DrawContext&, const PrintedPage&)>& drawPage) {
    plat::Printer printer;
    // A cancelled print dialog answers 0 without any message.
    if (!plat::printDialog(owner, printer)) return 0;
    bool printed;
    {
        const plat::WaitCursor wait;
        printed = printer.begin("Test-Doc");
        const int copies = printer.copiesToDraw();
        // Each copy is drawn on its own page, with a new page started before every copy after the
        // first. Any failed step stops the loop, skips ending the document and reports the
        // failure.
        for (int copy = 0; printed && copy < copies; ++copy) {
            if (copy > 0) printed = printer.newPage();
            if (!printed) break;
            plat::DrawContext& dc = *printer.dc();
            // The page's resolution in pixels and its pixels per inch are passed so the callback
            // can scale the picture to the printer.
            drawPage(dc, PrintedPage{dc.deviceCaps(plat::DeviceCap::HorzRes), dc.deviceCaps(plat::DeviceCap::VertRes),
                                     dc.deviceCaps(plat::DeviceCap::LogPixelsX),
                                     dc.deviceCaps(plat::DeviceCap::LogPixelsY)});
        }
        if (printed) printed = printer.end();
    }
    if (!printed) {
        TellPrintFailed(owner);
        return 0;
    }
    return 1;
}

void TellPrintFailed(plat::Window* owner) {
    // The language of the error text follows NorwegianTexts().
    ShowMessage(owner, NorwegianTexts() ? "UTSKRIFTSFEIL\n\nSkriveren lot seg ikke bruke."
                                        : "PRINT ERROR\n\nThe printer could not be used.");
}
