// Plain values shared by the whole platform layer: rectangles, colours, command ids, the
// notification codes controls send to their dialog, and the button state bits.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

struct Point {
    int x = 0;
    int y = 0;
};

struct Size {
    int cx = 0;
    int cy = 0;
};

// A rectangle whose right and bottom edges lie just outside it (width = right - left).
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool isEmpty() const { return right <= left || bottom <= top; }
    bool intersects(const Rect& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};

// A colour as 0x00BBGGRR.
using Color = std::uint32_t;
constexpr Color rgb(int r, int g, int b) {
    return Color(r & 0xFF) | (Color(g & 0xFF) << 8) | (Color(b & 0xFF) << 16);
}
constexpr int redOf(Color c) { return int(c & 0xFF); }
constexpr int greenOf(Color c) { return int((c >> 8) & 0xFF); }
constexpr int blueOf(Color c) { return int((c >> 16) & 0xFF); }

// A text the program shows (a window's title, a message) with a path on disk in it: the
// program's 1252 text before and after it, and the path as the system names the file (its bytes,
// UTF-8 on a Linux desktop), shown in its own characters in any alphabet, never through 1252.
struct TextWithPath {
    std::string before;
    std::string diskPath;
    std::string after;
};
// A text with several paths in it (a message in both languages names its folder twice): its
// pieces one after the other.
using TextWithPaths = std::vector<TextWithPath>;

// Command ids every dialog knows.
constexpr int IdOk = 1;
constexpr int IdCancel = 2;

// Message box results.
constexpr int ResultOk = 1;
constexpr int ResultCancel = 2;
constexpr int ResultYes = 6;
constexpr int ResultNo = 7;

// Notifications a control sends to its dialog.
enum class Notify {
    Clicked,       // button clicked (mouse, keyboard, Enter, Escape) or menu command (no control)
    DoubleClicked, // list box or simple combo box item double-clicked
    SelChange,     // list or combo selection changed by the user
    EditChange,    // edit or combo text changed
    SetFocus,      // control gained the keyboard focus
    KillFocus,     // control lost the keyboard focus
    DropDown,      // a combo box's list is about to drop down (the handler may refill it)
};

// Control kinds as a colour request names them.
enum class CtlKind { MessageBox = 0, Edit = 1, ListBox = 2, Button = 3, Dialog = 4, ScrollBar = 5, Static = 6 };

// Button state bits.
constexpr unsigned ButtonChecked = 0x0001;
constexpr unsigned ButtonIndeterminate = 0x0002;
constexpr unsigned ButtonPushed = 0x0004;
constexpr unsigned ButtonFocus = 0x0008;

// Background modes of a drawing context.
constexpr int Transparent = 1;
constexpr int Opaque = 2;

} // namespace plat
