// The generated dialog scheme: every window made from a dialog template is a pair of classes,
// Cwm_<name>BaseDlg (the control wrappers, their look and the bindings of free functions) over
// one framework window class, and Cwm_<name>Dlg (the tool's state and logic). This header
// holds the part every pair shares: the initialisation in its fixed order, the appearance
// presets, the run function of a modal dialog and the show function of a modeless one. A tool
// declares only its wrappers with their control table, its handlers and its logic.
#pragma once
#include "framework/controls.h"
#include "framework/service.h"
#include "framework/windows.h"

#include "platform/drawing/gdi.h"
#include "platform/services/services.h"
#include "platform/windows/app.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

constexpr int kStringCannotCreateDialog = 4001;

// How the initialisation sets up one control: colours, font and brush for a control wrapper;
// the image call for a picture button. What a look leaves empty is not set.
struct Look {
    // The colours the control answers to its colour request.
    struct Colors {
        std::optional<plat::Color> text;  // the text colour, when the control sets one
        std::optional<plat::Color> back;  // the back colour, when the control sets one
        int backMode = plat::Transparent;
    };
    // The picture of a picture button: drawn by the button, one per state, or by the parent.
    struct Picture {
        enum class Kind { ButtonImage, StateImages, ParentGraphic };
        Kind kind = Kind::ButtonImage;
        std::string name;
        bool bitmap = true;
        int drawMode = DrawStretched;
    };
    std::optional<Colors> colors;
    std::optional<plat::FontSpec> font;
    std::optional<plat::Color> brush;  // an owned solid brush of that colour
    std::optional<Picture> picture;
    // A field that computes (plat::setFieldComputes), with its own signs.
    std::optional<std::u16string> computes;

    // The same look with a font of its own.
    Look withFont(const plat::FontSpec& f) const {
        Look l = *this;
        l.font = f;
        return l;
    }
    // The same look on a field that computes (ComputedInputField), with its own signs.
    Look withComputes(std::u16string_view signs = {}) const {
        Look l = *this;
        l.computes = std::u16string(signs);
        return l;
    }
};

// The presets the tools use.
// Labels, group boxes and read-only edits: grey background, transparent, grey brush.
Look GreyField();
// Input fields: white background, transparent, white brush.
Look WhiteInputField();
// Input fields that compute (a formula, a number, an equation): white as the others; a character
// the field cannot use is refused in the field's words, and `signs` are its own signs for
// characters the user may type (u"→>").
Look ComputedInputField(std::u16string_view signs = {});
// The signs fields that compute take: an equation's arrows are its ">"; a formula's dots (a
// hydrate's "CuSO4·5H2O") its "*"; an expression's times and dots its "*", its divide its "/".
inline constexpr std::u16string_view EquationSigns = u"→>⟶>";
inline constexpr std::u16string_view FormulaSigns = u"·*⋅*∙*";
inline constexpr std::u16string_view ExpressionSigns = u"×*÷/·*⋅*∙*";
// Blue text on grey with the given font and the grey brush.
Look BlueTextOnGrey(const plat::FontSpec& font);
// The label font: "Helv", character height 11, normal weight.
plat::FontSpec LabelFont();
// "Helv" at a character height (negative: without internal leading) and a weight (700 bold).
plat::FontSpec HelvFont(int height, int weight);
// The table font: "Fixedsys", character height 12, normal weight.
plat::FontSpec FixedPitchTable();
// A grey field in the label font.
Look Label();
// A raised unit exponent or degree mark: a grey field in "Helv" of character height 8, so that
// it fits the blanks a caption leaves for it.
Look Superscript();
// A picture button: the bitmap as its only (normal) state image, stretched.
Look PictureButton(const std::string& bitmapName);
// One image drawn by the button.
Look ButtonImage(const std::string& name, bool bitmap, int drawMode);
// One image painted by the parent at the button's place.
Look ParentPicture(const std::string& name, bool bitmap, int drawMode);

// One row of a dialog's control table: a wrapper member with its control id and look (Bind), or
// controls that only take a look (Style).
struct ControlRow {
    plat::Window* wrapper = nullptr;
    ControlLook* look = nullptr;           // control wrappers
    CSimGraphicButton* graphic = nullptr;  // picture buttons
    int id = 0;
    Look appearance;
    std::vector<int> styled;  // Style: the controls, without a member
};

// A control the code uses: its wrapper member, attached to control `id`, with a look.
template <class Wrapper>
ControlRow Bind(Wrapper& wrapper, int id, const Look& look = Look()) {
    ControlRow row;
    row.wrapper = &wrapper;
    row.id = id;
    row.appearance = look;
    if constexpr (std::is_base_of_v<CSimGraphicButton, Wrapper>) row.graphic = &wrapper;
    else row.look = &wrapper;
    return row;
}

// Controls that only take a look (labels, group boxes, pictures no handler touches): no member;
// the dialog makes and keeps a wrapper of each control's kind (CUserGraphicButton for a picture
// look, else CUserButton, CUserEdit, CUserListBox, CUserComboBox, CUserScrollBar or
// CUserStatic), in the order given.
ControlRow Style(std::vector<int> ids, const Look& look);
template <std::size_t N>
ControlRow Style(const int (&ids)[N], const Look& look) {
    return Style(std::vector<int>(ids, ids + N), look);
}

// The ids first to last, for a run of controls.
std::vector<int> IdRange(int first, int last);

// The table with each Style row made into one row per control, its wrapper kept in `owned`; a
// control the template lacks gets none.
std::vector<ControlRow> ExpandControlTable(plat::Dialog& dialog, const std::vector<ControlRow>& table,
                                           std::vector<std::unique_ptr<plat::Window>>& owned);

// Attaches the wrapper to its control and gives it its look (the colours, then the font, then
// the brush; or the image). False when the template has no such control.
bool ApplyControlRow(plat::Dialog& dialog, const ControlRow& row);

// One row of a dialog's text table: a control id and its text.
struct ControlText {
    int id;
    const char* text;
};

// Puts the caption (null: the template's stays) and each row's text on the dialog; a control
// the template lacks is passed over. A tool's English texts:
//     if (EnglishTexts()) SetDialogTexts(*this, "VORNAT - BALANCE", EnglishControlTexts);
void SetDialogTexts(plat::Dialog& dialog, const char* caption, const ControlText* texts, std::size_t count);
template <std::size_t N>
void SetDialogTexts(plat::Dialog& dialog, const char* caption, const ControlText (&texts)[N]) {
    SetDialogTexts(dialog, caption, texts, N);
}

// One row of a dialog's name table: a control and the name a screen reader gives it in each
// language. A field takes the name of the label before it in the template by itself; a table
// names what no such label says: a field whose meaning the dialog paints or writes right of it,
// a picture button, a caption the template splits over several labels.
struct ControlName {
    int id;
    const char* norwegian;
    const char* english = nullptr;  // none: the Norwegian name in both languages
};

// Names each control of the table in the language in use; a control the template lacks is passed
// over. After the texts:
//     SetControlNames(*this, ControlNames);
void SetControlNames(plat::Dialog& dialog, const ControlName* names, std::size_t count);
template <std::size_t N>
void SetControlNames(plat::Dialog& dialog, const ControlName (&names)[N]) {
    SetControlNames(dialog, names, N);
}

// Names the example buttons firstId, firstId + 1, ..., whose texts are their numbers: "Eksempel 1"
// / "Example 1" ... (a screen reader would say only the number).
void SetExampleButtonNames(plat::Dialog& dialog, int firstId, int count);

// A label placed against the text of another control (a unit's exponent or degree mark, or the
// unit text that follows one): from the measured width of that text in its control's font, so
// that it stands beside it in either language's texts.
struct TextAnchor {
    int id;            // the label that is moved
    int baseId;        // the control whose text it stands against
    const char* mark;  // the last occurrence of this in the base's text; null: the whole text
    bool before;       // true: the label's text ends a pixel before the mark begins (a degree
                       // mark before "C"); false: it begins where the mark ends
    int gap = 0;       // pixels left free after the mark
};
// Moves each label in turn (a later row may stand against a label moved before it), as wide as
// its text and a pixel; its y and height stay. A row whose controls or mark are missing is passed
// over.
void PlaceAgainstText(plat::Dialog& dialog, const TextAnchor* anchors, std::size_t count);
template <std::size_t N>
void PlaceAgainstText(plat::Dialog& dialog, const TextAnchor (&anchors)[N]) {
    PlaceAgainstText(dialog, anchors, N);
}

// The generated base over a framework window class (CSimModalDlg, CSimModelessDlg or
// CSimClientDlg).
template <class Framework>
class GeneratedDlg : public Framework {
public:
    using Framework::Framework;

    // The generated initialisation: the window block (help id 1, the stock light grey brush,
    // not owned, scrolling off); every wrapper attached in table order; their looks in table
    // order; the framework class's own initialisation; then the answer of InitDialogData.
    int OnInitDialog() override {
        this->m_nHelpId = 1;
        if (this->m_bOwnBackBrush) plat::deleteObject(this->m_hBackBrush);
        this->m_hBackBrush = plat::stockBrush(plat::StockLtGrayBrush);
        this->m_bOwnBackBrush = 0;
        this->m_bScroll = 0;
        styled_.clear();
        const std::vector<ControlRow> rows = ExpandControlTable(*this, ControlTable(), styled_);
        for (const ControlRow& row : rows) row.wrapper->attach(*this, row.id);
        for (const ControlRow& row : rows) ApplyControlRow(*this, row);
        Framework::OnInitDialog();
        return InitDialogData();
    }
    // The tool's own initialisation (its files, its English texts); answers 1 by default.
    virtual int InitDialogData() { return 1; }

protected:
    // The controls with their looks, in member order: Bind rows for the wrapper members, Style
    // rows for the controls that only take a look.
    virtual std::vector<ControlRow> ControlTable() { return {}; }

private:
    std::vector<std::unique_ptr<plat::Window>> styled_;  // the wrappers of the Style rows
};

// The run function of a modal dialog: the dialog on this stack from the template name and the
// parent, run modally; when it cannot be created, "Cannot create dialog box" and the name in a
// stop box over the active window. Answers the modal result (-1: not created).
template <class Dlg>
int RunModalDialog(const char* templateName, plat::Window* parent) {
    Dlg dialog(templateName, parent);
    int result = dialog.doModal();
    if (result == -1) ShowStringMessage(plat::activeWindow(), kStringCannotCreateDialog, templateName, plat::MbIconStop);
    return result;
}

// The show function of a modeless window kept in `window`: an existing window is shown and
// focused; otherwise a new one is created and shown. When creation fails the object is deleted,
// the pointer cleared and "Cannot create dialog box" shown. Answers the window or null (also
// when the window closed itself while it was made). The pointer is cleared when the window's
// object deletes itself.
template <class Dlg>
Dlg* ShowModelessDialog(Dlg*& window, const char* templateName, plat::Window* parent) {
    if (window && window->exists()) {
        window->show(true);
        window->setFocus();
        return window;
    }
    Dlg* created = new Dlg;
    // A window may close itself in its own initialisation and its object go with it.
    bool deleted = false;
    created->ClearOnDelete([&deleted] { deleted = true; });
    const bool made = created->Create(templateName, parent);
    if (deleted) {
        window = nullptr;
        return nullptr;
    }
    if (!made) {
        delete created;
        window = nullptr;
        ShowStringMessage(plat::activeWindow(), kStringCannotCreateDialog, templateName, plat::MbIconStop);
        return nullptr;
    }
    window = created;
    Dlg** slot = &window;
    created->ClearOnDelete([slot, created] {
        if (*slot == created) *slot = nullptr;
    });
    created->show(true);
    return created;
}
