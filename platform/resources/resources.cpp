// The compiled-in resources (resources.h): templates, menus, strings and images, parsed and kept
// on first use. Uses nothing of the layer but its own headers.
#include "platform/resources/resources.h"
#include "platform/resources/resources_p.h"

#include "core/text/cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>
#include <map>
#include <memory>

namespace plat {
namespace {

// One piece of a resource line. `quoted` records that it came from double quotes, so a quoted "12"
// is never read as a number (toInt refuses it) and a quoted word is never taken as a keyword, kind
// or flag.
struct Token {
    std::string text;
    bool quoted = false;
};

// The key form for every lookup by name. Upper-casing by the 1252 rules lets "About", "about" and
// "ABOUT" find the same entry.
std::string upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = ToUpper1252(c);
    return out;
}

// Splits a line into words and quoted strings; '#' outside quotes starts a comment.
bool tokenize(std::string_view line, std::vector<Token>& tokens, std::string& error) {
    // Both quoted and bare tokens are converted from the file's UTF-8 to 1252 after their escapes
    // are read. On an error the tokens gathered so far stay in `tokens`, but every caller drops
    // the line.
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        // Skipping CR as a blank lets files with CR LF line ends parse like LF ones.
        if (c == ' ' || c == '\t' || c == '\r') { ++i; continue; }
        // '#' starts a comment only where a token would begin; inside a bare word, as in "a#b", it
        // stays part of the word.
        if (c == '#') break;
        Token t;
        if (c == '"') {
            t.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                if (d == '"') { closed = true; break; }
                // A backslash that is the line's last character fails this test, is kept as text,
                // and the loop then ends with the quote still open ("unclosed quote").
                if (d == '\\' && i < line.size()) {
                    char e = line[i++];
                    switch (e) {
                    case 'n': t.text += '\n'; break;
                    case 't': t.text += '\t'; break;
                    case 'r': t.text += '\r'; break;
                    case '\\': t.text += '\\'; break;
                    case '"': t.text += '"'; break;
                    default: error = std::string("unknown escape \\") + e; return false;
                    }
                    continue;
                }
                t.text += d;
            }
            if (!closed) { error = "unclosed quote"; return false; }
            t.text = Utf8ToCp1252(t.text);
        } else {
            // A bare word also ends at a quote, so `abc"x"` gives two tokens: abc, then the quoted
            // x.
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '"')
                t.text += line[i++];
            t.text = Utf8ToCp1252(t.text);
        }
        tokens.push_back(std::move(t));
    }
    return true;
}

// Reads a bare token as an int. Base 0 lets "0x10" mean 16 and a leading zero mean octal ("010" is
// 8). Trailing characters ("12a") and values beyond ±2147483647 are refused, and `value` is left
// untouched on failure.
bool toInt(const Token& t, int& value) {
    if (t.quoted || t.text.empty()) return false;
    char* end = nullptr;
    long v = std::strtol(t.text.c_str(), &end, 0);
    if (*end != '\0' || v < -2147483647L || v > 2147483647L) return false;
    value = int(v);
    return true;
}

// Calls f on each line with its number counted from 1, the line without its '\n'. `start <= size`
// yields a final empty line: "a\n" gives "a" (1) and "" (2), and empty text gives one empty line.
template <class F>
void forEachLine(std::string_view text, F f) {
    size_t start = 0;
    int number = 0;
    while (start <= text.size()) {
        size_t nl = text.find('\n', start);
        std::string_view line = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        ++number;
        f(line, number);
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
}

struct NamedFlag {
    const char* name;
    unsigned bit;
};

// Flag words of a control line, matched ignoring case; each names one ControlFlag bit.
const NamedFlag kControlFlags[] = {
    {"hidden", CtlHidden},         {"disabled", CtlDisabled},       {"tabstop", CtlTabStop},
    {"group", CtlGroup},           {"multiline", CtlMultiline},     {"readonly", CtlReadOnly},
    {"autohscroll", CtlAutoHScroll}, {"autovscroll", CtlAutoVScroll}, {"vscroll", CtlVScroll},
    {"hscroll", CtlHScroll},       {"notify", CtlNotify},           {"sort", CtlSort},
    {"border", CtlBorder},         {"center", CtlCenter},           {"right", CtlRight},
    {"ownerdraw", CtlOwnerDraw},   {"dropdown", CtlDropDown},       {"dropdownlist", CtlDropDownList},
    {"auto", CtlAuto},             {"wantreturn", CtlWantReturn},   {"password", CtlPassword},
    {"uppercase", CtlUpperCase},   {"usetabstops", CtlUseTabStops}, {"frame", CtlFrame},
    {"result", CtlResult},         {"multiplesel", CtlMultipleSel},
};

// Words of a dialog's "style" line, each one DialogStyle bit.
const NamedFlag kDialogStyles[] = {
    {"popup", DlgPopup},   {"child", DlgChild},     {"caption", DlgCaption},
    {"sysmenu", DlgSysMenu}, {"modalframe", DlgModalFrame}, {"border", DlgBorder},
    {"vscroll", DlgVScroll}, {"hscroll", DlgHScroll}, {"minimizebox", DlgMinimizeBox},
    {"visible", DlgVisible},
};

struct NamedKind {
    const char* name;
    ControlType type;
};

// Control kind words, the second token of a control line.
const NamedKind kKinds[] = {
    {"static", ControlType::Static},     {"edit", ControlType::Edit},
    {"listbox", ControlType::ListBox},   {"combobox", ControlType::ComboBox},
    {"button", ControlType::Button},     {"defbutton", ControlType::DefButton},
    {"checkbox", ControlType::CheckBox}, {"radiobutton", ControlType::RadioButton},
    {"groupbox", ControlType::GroupBox}, {"scrollbar", ControlType::ScrollBar},
};

// ORs the bit of the first entry whose name matches `word` (ignoring case) into `bits`. Returns
// false, with `bits` unchanged, for an unknown word.
template <size_t N>
bool lookupFlag(const NamedFlag (&table)[N], const std::string& word, unsigned& bits) {
    for (const NamedFlag& f : table)
        if (EqualsNoCase1252(word, f.name)) { bits |= f.bit; return true; }
    return false;
}

// The error prefix, e.g. "dialogs/main.dlg:12: ".
std::string where(const std::string& file, int line) { return file + ":" + std::to_string(line) + ": "; }

} // namespace

// A line-by-line state machine. Outside a dialog only "dialog NAME" is accepted. Inside one, lines
// are controls, caption, rect, font or style until "end". A bad line adds one error and is
// skipped, and parsing goes on with the next line.
std::vector<DialogTemplate> parseDialogs(std::string_view text, const std::string& file,
                                         std::vector<std::string>& errors) {
    std::vector<DialogTemplate> out;
    // Points into `out`. `out` only grows while `cur` is null: a "dialog" line met inside a dialog
    // is an unknown line. So the pointer is never left dangling by a reallocation.
    DialogTemplate* cur = nullptr;
    forEachLine(text, [&](std::string_view line, int n) {
        std::vector<Token> tk;
        std::string err;
        if (!tokenize(line, tk, err)) { errors.push_back(where(file, n) + err); return; }
        if (tk.empty()) return;
        const std::string& word = tk[0].text;
        auto fail = [&](const std::string& m) { errors.push_back(where(file, n) + m); };
        if (!cur) {
            // The name token may be quoted; only the keyword must be bare.
            if (tk[0].quoted || !EqualsNoCase1252(word, "dialog") || tk.size() != 2) { fail("expected: dialog NAME"); return; }
            out.emplace_back();
            cur = &out.back();
            cur->name = tk[1].text;
            return;
        }
        int id = 0;
        // A line starting with a bare number is a control: id, kind, quoted text, x, y, w, h, then
        // flags. For example, `1 button "OK" 10 20 50 14 tabstop`.
        if (toInt(tk[0], id)) {
            // id kind "text" x y w h flags...
            if (tk.size() < 7 || !tk[2].quoted) { fail("expected: id kind \"text\" x y w h flags"); return; }
            ControlTemplate c;
            c.id = id;
            bool kindFound = false;
            for (const NamedKind& k : kKinds)
                if (EqualsNoCase1252(tk[1].text, k.name)) { c.type = k.type; kindFound = true; }
            if (!kindFound) { fail("unknown control kind " + tk[1].text); return; }
            c.text = tk[2].text;
            if (!toInt(tk[3], c.x) || !toInt(tk[4], c.y) || !toInt(tk[5], c.w) || !toInt(tk[6], c.h)) {
                fail("bad control rectangle");
                return;
            }
            // One unknown flag drops the whole control line, so no partly flagged control is kept.
            for (size_t i = 7; i < tk.size(); ++i)
                if (tk[i].quoted || !lookupFlag(kControlFlags, tk[i].text, c.flags)) { fail("unknown flag " + tk[i].text); return; }
            cur->controls.push_back(std::move(c));
        } else if (EqualsNoCase1252(word, "caption")) {
            if (tk.size() != 2 || !tk[1].quoted) { fail("expected: caption \"text\""); return; }
            cur->caption = tk[1].text;
        } else if (EqualsNoCase1252(word, "rect")) {
            if (tk.size() != 5 || !toInt(tk[1], cur->x) || !toInt(tk[2], cur->y) || !toInt(tk[3], cur->w) ||
                !toInt(tk[4], cur->h)) { fail("expected: rect x y w h"); return; }
        } else if (EqualsNoCase1252(word, "font")) {
            if (tk.size() != 3 || !toInt(tk[1], cur->fontSize) || !tk[2].quoted) { fail("expected: font SIZE \"face\""); return; }
            cur->fontFace = tk[2].text;
        } else if (EqualsNoCase1252(word, "style")) {
            // Style lines OR their bits into the dialog, so several style lines add up.
            for (size_t i = 1; i < tk.size(); ++i)
                if (tk[i].quoted || !lookupFlag(kDialogStyles, tk[i].text, cur->style)) { fail("unknown style " + tk[i].text); return; }
        } else if (EqualsNoCase1252(word, "end") && tk.size() == 1) {
            cur = nullptr;
        } else {
            fail("unknown line " + word);
        }
    });
    // A dialog left open at the end of the text stays in `out`; only this error tells of it.
    if (cur) errors.push_back(file + ": dialog " + cur->name + " has no end");
    return out;
}

// The same line scheme for menus. "menu NAME" opens a menu, "popup" opens a nested level, and
// "item", "separator" and "end" act on the innermost open level.
std::vector<MenuTemplate> parseMenus(std::string_view text, const std::string& file,
                                     std::vector<std::string>& errors) {
    std::vector<MenuTemplate> out;
    // Each pointer is the item list of the open popup one level up, or the menu's own list. Items
    // are only added to the innermost level, so no outer vector reallocates while a pointer into
    // it is held. New menus start only when the stack is empty.
    std::vector<std::vector<MenuItem>*> stack; // open levels: the menu, then its open popups
    forEachLine(text, [&](std::string_view line, int n) {
        std::vector<Token> tk;
        std::string err;
        if (!tokenize(line, tk, err)) { errors.push_back(where(file, n) + err); return; }
        if (tk.empty()) return;
        auto fail = [&](const std::string& m) { errors.push_back(where(file, n) + m); };
        const std::string& word = tk[0].text;
        if (stack.empty()) {
            if (!EqualsNoCase1252(word, "menu") || tk.size() != 2) { fail("expected: menu NAME"); return; }
            out.emplace_back();
            out.back().name = tk[1].text;
            stack.push_back(&out.back().items);
            return;
        }
        if (EqualsNoCase1252(word, "popup")) {
            if (tk.size() != 2 || !tk[1].quoted) { fail("expected: popup \"text\""); return; }
            MenuItem m;
            m.popup = true;
            m.text = tk[1].text;
            stack.back()->push_back(std::move(m));
            stack.push_back(&stack.back()->back().items);
        } else if (EqualsNoCase1252(word, "item")) {
            MenuItem m;
            if (tk.size() != 3 || !toInt(tk[1], m.id) || !tk[2].quoted) { fail("expected: item ID \"text\""); return; }
            m.text = tk[2].text;
            stack.back()->push_back(std::move(m));
        } else if (EqualsNoCase1252(word, "separator") && tk.size() == 1) {
            MenuItem m;
            m.separator = true;
            stack.back()->push_back(std::move(m));
        } else if (EqualsNoCase1252(word, "end") && tk.size() == 1) {
            // The "end" that closes the menu's own level empties the stack, so the next line must
            // start a new menu.
            stack.pop_back();
        } else {
            fail("unknown line " + word);
        }
    });
    // A non-empty stack means a menu was started, so `out.back()` exists.
    if (!stack.empty()) errors.push_back(file + ": menu " + out.back().name + " has no end");
    return out;
}

// Each non-blank line must be exactly a bare id and a quoted text. Duplicate ids are kept here;
// the store reports them across files.
std::vector<std::pair<int, std::string>> parseStrings(std::string_view text, const std::string& file,
                                                      std::vector<std::string>& errors) {
    std::vector<std::pair<int, std::string>> out;
    forEachLine(text, [&](std::string_view line, int n) {
        std::vector<Token> tk;
        std::string err;
        if (!tokenize(line, tk, err)) { errors.push_back(where(file, n) + err); return; }
        if (tk.empty()) return;
        int id = 0;
        if (tk.size() != 2 || !toInt(tk[0], id) || !tk[1].quoted) {
            errors.push_back(where(file, n) + "expected: ID \"text\"");
            return;
        }
        out.emplace_back(id, tk[1].text);
    });
    return out;
}

namespace {

// Everything read from the resource folders, built once. Name keys are upper-cased. Bitmaps and
// icons hold only resource paths; the PNGs are decoded on demand. `errors` gathers the messages of
// every file.
struct Store {
    std::map<std::string, DialogTemplate> dialogs; // by upper-cased name
    std::map<std::string, MenuTemplate> menus;
    std::map<int, std::string> strings;
    std::map<std::string, QString> bitmaps;        // upper-cased name -> resource path
    std::map<std::string, QString> icons;
    std::vector<std::string> errors;
};

// A file that cannot be opened yields no bytes, which parse as one empty line and so give no
// entries and no error.
QByteArray readAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// Files come from the Qt resource tree under ":/vornat/" in name order. That order fixes which
// duplicate wins and the order of the errors.
template <class F>
void forEachFile(const QString& folder, const QString& pattern, F f) {
    QDir dir(QStringLiteral(":/vornat/") + folder);
    QStringList files = dir.entryList({pattern}, QDir::Files, QDir::Name);
    for (const QString& name : files) f(dir.filePath(name), name);
}

// Built by the first lookup of any kind and never changed after, so the pointers and references
// the lookups hand out stay valid for the program's run.
const Store& store() {
    static std::unique_ptr<Store> s;
    if (s) return *s;
    s = std::make_unique<Store>();
    forEachFile("dialogs", "*.dlg", [&](const QString& path, const QString& name) {
        QByteArray bytes = readAll(path);
        std::string file = "dialogs/" + name.toStdString();
        for (DialogTemplate& d : parseDialogs(std::string_view(bytes.constData(), size_t(bytes.size())), file, s->errors)) {
            std::string key = upper(d.name);
            // A duplicate is reported, and the later file's definition replaces the earlier one.
            if (s->dialogs.count(key)) s->errors.push_back(file + ": dialog " + d.name + " defined twice");
            s->dialogs[key] = std::move(d);
        }
    });
    forEachFile("menus", "*.menu", [&](const QString& path, const QString& name) {
        QByteArray bytes = readAll(path);
        std::string file = "menus/" + name.toStdString();
        for (MenuTemplate& m : parseMenus(std::string_view(bytes.constData(), size_t(bytes.size())), file, s->errors)) {
            std::string key = upper(m.name);
            if (s->menus.count(key)) s->errors.push_back(file + ": menu " + m.name + " defined twice");
            s->menus[key] = std::move(m);
        }
    });
    forEachFile("strings", "*.str", [&](const QString& path, const QString& name) {
        QByteArray bytes = readAll(path);
        std::string file = "strings/" + name.toStdString();
        for (auto& [id, text] : parseStrings(std::string_view(bytes.constData(), size_t(bytes.size())), file, s->errors)) {
            if (s->strings.count(id)) s->errors.push_back(file + ": string " + std::to_string(id) + " defined twice");
            s->strings[id] = std::move(text);
        }
    });
    forEachFile("bitmaps", "*.png", [&](const QString& path, const QString& name) {
        // The key is the name without its last extension, upper-cased: "Logo.png" is found as
        // "LOGO", "a.b.png" as "A.B".
        s->bitmaps[upper(QFileInfo(name).completeBaseName().toStdString())] = path;
    });
    forEachFile("icons", "*.png", [&](const QString& path, const QString& name) {
        s->icons[upper(QFileInfo(name).completeBaseName().toStdString())] = path;
    });
    return *s;
}

} // namespace

const DialogTemplate* findDialogTemplate(std::string_view name) {
    const Store& s = store();
    auto it = s.dialogs.find(upper(name));
    return it == s.dialogs.end() ? nullptr : &it->second;
}

const MenuTemplate* findMenu(std::string_view name) {
    const Store& s = store();
    auto it = s.menus.find(upper(name));
    return it == s.menus.end() ? nullptr : &it->second;
}

bool loadString(int id, std::string& text) {
    const Store& s = store();
    auto it = s.strings.find(id);
    if (it == s.strings.end()) return false;
    text = it->second;
    return true;
}

// Names come in the order of their upper-cased keys but spelled as their templates define them,
// e.g. "about" before "Main".
std::vector<std::string> dialogTemplateNames() {
    std::vector<std::string> names;
    for (const auto& [key, d] : store().dialogs) names.push_back(d.name);
    return names;
}

const std::vector<std::string>& resourceErrors() { return store().errors; }

bool hasBitmap(std::string_view name) { return store().bitmaps.count(upper(name)) != 0; }
bool hasIcon(std::string_view name) { return store().icons.count(upper(name)) != 0; }

namespace {
// Counts real PNG decodes, that is, misses of the decoded cache in loadResourceImage.
int gDecodes = 0;
}  // namespace

// An unknown name gives a null QImage. `icon` chooses the icon table over the bitmap table.
QImage loadResourceImage(std::string_view name, bool icon) {
    const Store& s = store();
    const auto& table = icon ? s.icons : s.bitmaps;
    auto it = table.find(upper(name));
    if (it == table.end()) return {};
    // Each picture is decoded from its PNG once; later loads share the decoded pixels (a
    // drawing into a loaded bitmap copies them first).
    static std::map<QString, QImage> decoded;
    // The cache is keyed by resource path, so bitmaps and icons never share an entry.
    auto found = decoded.find(it->second);
    if (found == decoded.end()) {
        ++gDecodes;
        QImage image(it->second);
        // Converted once to premultiplied ARGB32, so every caller gets that one pixel format. An
        // image that fails to load is cached and counted once as a null image.
        found = decoded.emplace(it->second, image.convertToFormat(QImage::Format_ARGB32_Premultiplied)).first;
    }
    return found->second;
}

// Lets a caller check that repeated loads reuse the cache: the count rises only on a first load of
// each picture.
int resourceImageDecodes() { return gDecodes; }

} // namespace plat
