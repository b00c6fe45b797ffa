#include "platform/access/access_p.h"
#include "platform/access/screen_pixels_p.h"
#include "platform/access/screen_reader_p.h"

#include "platform/text/qtext.h"
#include "settings/settings.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <cstdlib>

namespace plat {
namespace {

// On a control, what names it (QObject*, in the order they are read): the group box it stands in
// (its title), the label or labels, the unit on its right.
constexpr const char* kGroupProperty = "platGroup";
constexpr const char* kNamedByProperty = "platNamedBy";  // a QVariantList of them
constexpr const char* kUnitProperty = "platUnit";
// On a control: the program gave its name; its labels' texts no longer change it.
constexpr const char* kProgramNameProperty = "platProgramName";
// On a hidden label the layer made to carry a combo box's name.
constexpr const char* kNameLabelProperty = "platNameLabel";
// On a read-only edit its template makes a Tab stop: a result.
constexpr const char* kResultProperty = "platResult";
// On a template's frame without text: decoration.
constexpr const char* kDecorationProperty = "platDecoration";
// On a label whose gaps small labels fill (a raised degree mark, a lowered 2): what fills each
// gap, in order (a QStringList).
constexpr const char* kGapFillsProperty = "platGapFills";

// A frame without text (a fraction's bar): a screen reader passes it over (Qt's own interface
// would read it out as a "frame").
class DecorationAccessible : public ScreenPixelsAccessible {
public:
    explicit DecorationAccessible(QWidget* frame) : ScreenPixelsAccessible(frame, QAccessible::Separator) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        return s;
    }
};

// What a result says when the program wrote it: a field's or a label's text on one line, and of a
// box of several lines its lines that hold text, the first kResultLinesTold of them with the
// number of the others (the keys read those in the box).
constexpr int kResultLinesTold = 8;

QString resultName(const QWidget* field) { return field->accessibleName().trimmed(); }

// A line as it is said: runs of a sign that only fill a line out to its columns ("MASS*****FORMULA",
// "?kJ......Error") a blank, blanks and tabs run together.
QString saidLine(const QString& line) {
    static const QRegularExpression filler(QStringLiteral("([^\\w\\s])\\1{2,}"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    return QString(line).replace(filler, QStringLiteral(" ")).simplified();
}

QString resultText(const QWidget* field) {
    if (const auto* line = qobject_cast<const QLineEdit*>(field)) return saidLine(line->text());
    if (const auto* label = qobject_cast<const QLabel*>(field)) return saidLine(label->text());
    const auto* box = qobject_cast<const QPlainTextEdit*>(field);
    if (!box) return {};
    QStringList lines;
    int more = 0;
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        const QString line = saidLine(block.text());
        if (line.isEmpty()) continue;
        if (lines.size() < kResultLinesTold) lines << line;
        else ++more;
    }
    QString said = lines.join(QLatin1String(", "));
    if (more > 0)
        said += toQt(EnglishTexts() ? ", and " : ", og ") + QString::number(more) +
                toQt(EnglishTexts() ? (more == 1 ? " more line" : " more lines")
                                    : (more == 1 ? " linje til" : " linjer til"));
    return said;
}

// The results the program writes in one go, told together (in template order) once it is done
// writing them.
class PendingResults : public QObject {
public:
    explicit PendingResults(QWidget* surface) : QObject(surface), surface_(surface) {
        setObjectName(QLatin1String(kName));
    }
    void add(QWidget* field) {
        pending_.emplace_back(field);
        if (pending_.size() == 1) QTimer::singleShot(0, this, [this] { tell(); });
    }
    static constexpr const char* kName = "platPendingResults";

private:
    void tell() {
        QStringList said;
        for (QObject* o : surface_->children())
            for (const QPointer<QWidget>& field : pending_)
                if (field == o) {
                    const QString value = field->isVisible() ? resultText(field) : QString();
                    if (!value.isEmpty()) said << (resultName(field) + QLatin1Char(' ') + value).simplified();
                    break;
                }
        pending_.clear();
        if (!said.isEmpty()) announce(surface_, said.join(QLatin1String(", ")));
    }
    QWidget* surface_;
    std::vector<QPointer<QWidget>> pending_;
};

// A radio button as the old system reported it: the radio role, checkable and checked, named by
// its text. Qt's own interface reports a radio button that is not auto-exclusive as a check box,
// and the dialogs' radio buttons are not: their groups are button groups, which keeps their
// behaviour the old one.
class RadioButtonAccessible : public ScreenPixelsAccessible {
public:
    explicit RadioButtonAccessible(QAbstractButton* button)
        : ScreenPixelsAccessible(button, QAccessible::RadioButton) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = button()->isChecked();
        s.pressed = button()->isDown();
        return s;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const QString name = widget()->accessibleName();
            return name.isEmpty() ? nameFromLabelText(labelShownText(button()->text())) : name;
        }
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override {
        QStringList names;
        if (widget()->isEnabled()) names << toggleAction();
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == toggleAction() || action == pressAction()) {
            if (widget()->isEnabled()) button()->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

// A combo box as screen readers read one: its role, its children (the drop-down list, and the
// field of one the user types in) and its actions as Qt's own interface gives them, and its
// value. Qt 6.4 tells a drop-down list's value only as the name, which a reader passes over when
// the label names the box, and its bridge has no selection a reader could take the chosen item
// from: a list the user cannot type in reads its shown text as a text of its own (a reader reads
// a combo box's text as its value). A change of the value is told by the widget
// (ComboBoxWidget), as the box's own text-change events are not spoken.
class ComboBoxAccessible : public ScreenPixelsAccessible, public ReadableText {
public:
    explicit ComboBoxAccessible(QComboBox* combo) : ScreenPixelsAccessible(combo, QAccessible::ComboBox) {
        addControllingSignal(QLatin1String("activated(int)"));
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface && !combo()->isEditable())
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    int childCount() const override { return combo()->isEditable() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override {
        if (index == 0) return QAccessible::queryAccessibleInterface(combo()->view());
        if (index == 1 && combo()->isEditable()) return QAccessible::queryAccessibleInterface(combo()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        if (child->object() == combo()->view()) return 0;
        if (combo()->isEditable() && child->object() == combo()->lineEdit()) return 1;
        return -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = combo()->view()->isVisible();
        s.collapsed = !s.expanded;
        if (combo()->isEditable()) s.editable = true;
        return s;
    }
    // Its value is the shown text, and so is its name, as on Linux (its label comes through the
    // labelled-by relation); an empty box is named by its label.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value || t == QAccessible::Name) {
            const QString value = combo()->currentText();
            if (t == QAccessible::Value || !value.isEmpty()) return value;
        }
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction()) {
            if (combo()->view()->isVisible()) combo()->hidePopup();
            else combo()->showPopup();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

    // ---- the shown text, read only ----
    QString text(int startOffset, int endOffset) const override {
        const QString s = combo()->currentText();
        const int start = std::clamp(startOffset, 0, int(s.size()));
        const int end = endOffset < 0 ? int(s.size()) : std::clamp(endOffset, start, int(s.size()));
        return s.mid(start, end - start);
    }
    int characterCount() const override { return int(combo()->currentText().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    int selectionCount() const override { return 0; }
    void selection(int, int* start, int* end) const override { *start = *end = -1; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    void scrollToSubstring(int, int) override {}

private:
    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }
};

// Asked when a widget's interface is first needed (it is made once and kept), so it goes by the
// Qt class: any radio button is a radio button, any line edit (a combo box's too) reads its text
// through the layer's own text interface, any combo box tells its value, a template's frame without text is decoration,
// a dialog made a frame's pane is a pane.
QAccessibleInterface* accessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("QRadioButton"))
        return new RadioButtonAccessible(static_cast<QAbstractButton*>(object));
    if (className == QLatin1String("QLineEdit")) return makeLineEditAccessible(static_cast<QLineEdit*>(object));
    if (className == QLatin1String("QComboBox")) return new ComboBoxAccessible(static_cast<QComboBox*>(object));
    if (className == QLatin1String("QFrame") && object->property(kDecorationProperty).toBool())
        return new DecorationAccessible(static_cast<QWidget*>(object));
    // A frame's pane or a docked bar is a dialog inside a window: a pane.
    if (className == QLatin1String("QDialog") && !static_cast<QWidget*>(object)->isWindow())
        return new ScreenPixelsAccessible(static_cast<QWidget*>(object), QAccessible::Pane);
    return nullptr;
}

// Alt with a letter is a mnemonic on the old system, never typing: in a text field it types
// nothing (AltGr, which some desktops send as Ctrl+Alt, still types).
class AltTypingFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(e);
        if (!(key->modifiers() & Qt::AltModifier) || (key->modifiers() & Qt::ControlModifier)) return false;
        if (key->text().isEmpty() || !key->text().at(0).isPrint()) return false;
        return takesText(watched);
    }

private:
    static bool takesText(QObject* o) {
        if (qobject_cast<QLineEdit*>(o) || qobject_cast<QPlainTextEdit*>(o) || qobject_cast<QTextEdit*>(o) ||
            qobject_cast<QAbstractSpinBox*>(o))
            return true;
        auto* combo = qobject_cast<QComboBox*>(o);
        return combo && combo->isEditable();
    }
};

// The focus a window opens with shows its mark at once, whichever window it is (the layer's
// dialogs, the manual, Qt's own print dialog) and however it was opened: a key only moves the
// focus on from there.
class OpeningFocusMark : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::Show || !watched->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(watched);
        if (w->isWindow() && (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog))
            w->setAttribute(Qt::WA_KeyboardFocusChange);
        return false;
    }
};

int lettersAndDigits(const std::string& text) {
    return int(std::count_if(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u >= 0xC0;
    }));
}

bool isText(const ControlTemplate& c) {
    return (c.type == ControlType::Static && !(c.flags & CtlFrame)) || c.type == ControlType::GroupBox;
}

// A label that can name a control: a label or group box that says something (a bracket, an
// equals sign, a lone raised exponent or a sign with one letter names nothing). A hidden one
// names only the control after it in the template (the template still says what that control is).
bool namesControls(const ControlTemplate& c, bool hiddenToo = false) {
    return isText(c) && (hiddenToo || !(c.flags & CtlHidden)) && lettersAndDigits(c.text) >= 2;
}

bool takesLabelName(const ControlTemplate& c) {
    return c.type == ControlType::Edit || c.type == ControlType::ComboBox || c.type == ControlType::ListBox;
}

bool sharesRows(const ControlTemplate& l, const ControlTemplate& c) { return l.y < c.y + c.h && l.y + l.h > c.y; }

// The label nearest to control c on its left (on its rows) or above it (a heading that begins
// where it begins), in dialog units; -1 when none stands close.
int nearestLabel(const DialogTemplate& t, const ControlTemplate& c) {
    constexpr int kLeftGap = 16, kAboveGap = 12, kAlign = 4;
    int best = -1, bestGap = 0;
    for (size_t i = 0; i < t.controls.size(); ++i) {
        const ControlTemplate& l = t.controls[i];
        if (l.type != ControlType::Static || !namesControls(l)) continue;
        int gap = 0;
        if (sharesRows(l, c) && l.x + l.w <= c.x + 2) {
            gap = std::max(0, c.x - (l.x + l.w));
            if (gap > kLeftGap) continue;
        } else if (std::abs(l.x - c.x) <= kAlign && l.y + l.h <= c.y + 2) {
            gap = std::max(0, c.y - (l.y + l.h));
            if (gap > kAboveGap) continue;
        } else {
            continue;
        }
        if (best < 0 || gap < bestGap) {
            best = int(i);
            bestGap = gap;
        }
    }
    return best;
}

// A unit: a short word (no blank, a letter or a per cent sign in it), "g/mol", "kg", "°C".
bool isUnit(const ControlTemplate& l) {
    const QString text = labelShownText(toQt(l.text)).trimmed();
    const bool said = std::any_of(text.begin(), text.end(), [](QChar ch) { return ch.isLetter() || ch == u'%'; });
    return l.type == ControlType::Static && isText(l) && !(l.flags & CtlHidden) && said && text.size() <= 8 &&
           !text.contains(QLatin1Char(' '));
}

// The unit written right of control c: the nearest such label on its rows that begins at most a
// little right of it and not above it (a raised letter is an exponent); -1 when none. A label
// that names a control is no unit.
int unitLabel(const DialogTemplate& t, const ControlTemplate& c, const std::vector<bool>& naming) {
    constexpr int kUnitGap = 8;
    int best = -1;
    for (size_t i = 0; i < t.controls.size(); ++i) {
        const ControlTemplate& l = t.controls[i];
        const int gap = l.x - (c.x + c.w);
        if (naming[i] || !sharesRows(l, c) || l.y < c.y || gap < -2 || gap > kUnitGap || !isUnit(l)) continue;
        if (best < 0 || l.x < t.controls[size_t(best)].x) best = int(i);
    }
    return best;
}

// The innermost group box with a title that holds control c whole; -1 when none.
int groupAround(const DialogTemplate& t, const ControlTemplate& c) {
    int best = -1;
    for (size_t i = 0; i < t.controls.size(); ++i) {
        const ControlTemplate& g = t.controls[i];
        if (g.type != ControlType::GroupBox || !namesControls(g)) continue;
        if (c.x < g.x || c.y < g.y || c.x + c.w > g.x + g.w || c.y + c.h > g.y + g.h) continue;
        if (best < 0 || g.w * g.h < t.controls[size_t(best)].w * t.controls[size_t(best)].h) best = int(i);
    }
    return best;
}

// A label that labels a control (its buddy) shows its ampersands doubled: Qt would make the
// letter after one a mnemonic, which the old labels never had.
QString escapedAmpersands(const QString& shown) {
    return QString(shown).replace(QLatin1Char('&'), QLatin1String("&&"));
}

QString shownText(const QLabel* l) { return l->buddy() ? labelShownText(l->text()) : l->text(); }

// The gaps of a label's text: runs of two blanks or more (where a small label stands).
std::vector<std::pair<qsizetype, qsizetype>> textGaps(const QString& text) {
    std::vector<std::pair<qsizetype, qsizetype>> gaps;
    for (qsizetype i = 0; i < text.size();) {
        qsizetype end = i;
        while (end < text.size() && text.at(end) == QLatin1Char(' ')) ++end;
        if (end - i >= 2) gaps.emplace_back(i, end);
        i = std::max(end, i + 1);
    }
    return gaps;
}

// The text a label says: its shown text with each gap a small label fills filled by that
// label's sign ("Celsius (°C)", "in. H₂O"), when its gaps are still the ones the signs fill.
QString spokenText(const QLabel* l, const QString& shown) {
    const QStringList fills = l->property(kGapFillsProperty).toStringList();
    const auto gaps = textGaps(shown);
    if (fills.isEmpty() || qsizetype(gaps.size()) != fills.size()) return shown;
    QString said = shown;
    for (qsizetype k = fills.size() - 1; k >= 0; --k)
        said.replace(gaps[size_t(k)].first, gaps[size_t(k)].second - gaps[size_t(k)].first, fills[k]);
    return said;
}

// A label that labels a control says its name (a screen reader reading the control's label says
// the label's name, without the blanks that place its text); one the program named (a result)
// keeps that name.
void showText(QLabel* l, const QString& shown) {
    l->setText(l->buddy() ? escapedAmpersands(shown) : shown);
    const QString said = spokenText(l, shown);
    if (!l->property(kProgramNameProperty).toBool())
        l->setAccessibleName(l->buddy() || said != shown ? nameFromLabelText(said) : QString());
}

// A label labels one control: the first it names (a label before a table may stand left of a
// list too).
void relate(QObject* label, QWidget* control) {
    auto* l = qobject_cast<QLabel*>(label);
    if (!l || l->buddy()) return;
    const QString shown = shownText(l);
    l->setText(escapedAmpersands(shown));
    l->setBuddy(control);
    showText(l, shown);
}

void unrelate(QObject* label, const QWidget* control) {
    auto* l = qobject_cast<QLabel*>(label);
    if (!l || l->buddy() != control) return;
    const QString shown = shownText(l);
    l->setBuddy(nullptr);
    showText(l, shown);
}

QString labelText(const QWidget* label) {
    if (auto* l = qobject_cast<const QLabel*>(label)) return spokenText(l, shownText(l));
    if (auto* g = qobject_cast<const QGroupBox*>(label)) return labelShownText(g->title());
    return QString();
}

QObject* objectProperty(const QObject* o, const char* name) { return o->property(name).value<QObject*>(); }

std::vector<QObject*> namingLabels(const QObject* control) {
    std::vector<QObject*> labels;
    for (const QVariant& v : control->property(kNamedByProperty).toList()) labels.push_back(v.value<QObject*>());
    return labels;
}

// Everything that names a control: its labels, its unit, its group box.
std::vector<QObject*> nameParts(const QObject* control) {
    std::vector<QObject*> parts = namingLabels(control);
    for (const char* name : {kUnitProperty, kGroupProperty})
        if (QObject* o = objectProperty(control, name)) parts.push_back(o);
    return parts;
}

QString partName(const QObject* part) { return labelName(qobject_cast<const QWidget*>(part)); }

// The name its labels give a control: "Group: label label unit" (the group only when the labels
// do not begin with it).
QString composedName(const QObject* control) {
    QStringList words;
    for (const QObject* label : namingLabels(control)) words << partName(label);
    if (const QObject* unit = objectProperty(control, kUnitProperty)) words << partName(unit);
    QString name = words.join(QLatin1Char(' ')).simplified();
    const QObject* group = objectProperty(control, kGroupProperty);
    const QString title = group ? partName(group) : QString();
    if (!name.isEmpty() && !title.isEmpty() && !name.startsWith(title))
        name = title + (title.endsWith(QLatin1Char(':')) ? QLatin1String(" ") : QLatin1String(": ")) + name;
    return name;
}

// Gives a control its name. On Linux a combo box's name is its value (Qt gives it so, and screen
// readers expect it), and its label comes through the labelled-by relation: a combo box that no
// label of the template is the buddy of gets its name on a hidden label of its own, its buddy.
void setControlName(QWidget* control, const QString& name) {
    control->setAccessibleName(name);
    // Qt reports each label as a relation of its own, and a screen reader reads the first alone
    // and then the control's name when it says more ("Mirror: Mirror: README"): the first label
    // is named by the whole name. Labels are read in the order they were made.
    if (QWidget* dialog = control->parentWidget())
        for (QObject* o : dialog->children())
            if (auto* l = qobject_cast<QLabel*>(o); l && l->buddy() == control) {
                if (!name.isEmpty()) l->setAccessibleName(name);
                break;
            }
    auto* combo = qobject_cast<QComboBox*>(control);
    QWidget* dialog = combo ? combo->parentWidget() : nullptr;
    if (!dialog) return;
    QLabel* nameLabel = nullptr;
    for (QObject* o : dialog->children()) {
        auto* l = qobject_cast<QLabel*>(o);
        if (!l || l->buddy() != combo) continue;
        if (!l->property(kNameLabelProperty).toBool()) return;  // a label of the template names it
        nameLabel = l;
    }
    if (!nameLabel) {
        nameLabel = new QLabel(dialog);
        nameLabel->setProperty(kNameLabelProperty, true);
        nameLabel->hide();
        relate(nameLabel, combo);
    }
    showText(nameLabel, name);
}

// Names a control by labels (the buddies of the control: the labelled-by relation holds too), a
// unit right of it and the group box it stands in.
void nameByLabels(QWidget* control, const std::vector<QWidget*>& labels, QWidget* unit, QWidget* group) {
    QVariantList list;
    for (QWidget* label : labels) list << QVariant::fromValue(static_cast<QObject*>(label));
    control->setProperty(kNamedByProperty, list);
    control->setProperty(kUnitProperty, QVariant::fromValue(static_cast<QObject*>(unit)));
    control->setProperty(kGroupProperty, QVariant::fromValue(static_cast<QObject*>(group)));
    for (QWidget* label : labels) relate(label, control);
    if (unit) relate(unit, control);
    if (!control->property(kProgramNameProperty).toBool()) setControlName(control, composedName(control));
}

// A sign a small label raises or lowers beside a label's text, as text: a raised "o" is a degree
// mark, a raised digit an exponent, a lowered digit an index ("2" in "H2O"); none else.
QString raisedOrLowered(const ControlTemplate& label, const ControlTemplate& sign) {
    const QString text = toQt(sign.text).trimmed();
    if (text.size() != 1) return {};
    const QChar c = text.at(0);
    const bool raised = sign.y<label.y, lowered = sign.y + sign.h> label.y + label.h;
    if (raised && c == QLatin1Char('o')) return QString(QChar(0x00B0));
    if (!c.isDigit() || (raised == lowered)) return {};
    const int d = c.digitValue();
    if (lowered) return QString(QChar(0x2080 + d));
    static const char16_t superscripts[] = u"\u2070\u00B9\u00B2\u00B3\u2074\u2075\u2076\u2077\u2078\u2079";
    return QString(QChar(superscripts[d]));
}

// The small labels that stand in the gaps of a label's text (a degree mark raised over "Celsius
// (   C)", a 2 lowered under "in. H   O") fill those gaps in what the label says: one sign a gap,
// the signs in order from the left.
void fillGaps(const DialogTemplate& t, const ControlTemplate& c, QLabel* label) {
    if (c.type != ControlType::Static || (c.flags & CtlFrame)) return;
    const auto gaps = textGaps(labelShownText(toQt(c.text)));
    if (gaps.empty()) return;
    std::vector<std::pair<int, QString>> signs;  // x and sign
    for (const ControlTemplate& s : t.controls) {
        if (&s == &c || s.type != ControlType::Static || s.w > 6 || s.h > 8 || s.x < c.x || s.x + s.w > c.x + c.w ||
            !sharesRows(s, c))
            continue;
        const QString sign = raisedOrLowered(c, s);
        if (!sign.isEmpty()) signs.emplace_back(s.x, sign);
    }
    if (signs.size() != gaps.size()) return;
    std::sort(signs.begin(), signs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList fills;
    for (const auto& sign : signs) fills << sign.second;
    label->setProperty(kGapFillsProperty, fills);
    showText(label, shownText(label));
}

}  // namespace

QString labelName(const QWidget* label) { return nameFromLabelText(labelText(label)); }

QString nameFromLabelText(const QString& shown) {
    QString text = shown;
    // A word a hyphen breaks over two lines is whole again; a hyphen before a capital letter
    // belongs to the word ("Syre-\nBase" is "Syre-Base").
    for (qsizetype i = text.indexOf(QLatin1String("-\n")); i > 0; i = text.indexOf(QLatin1String("-\n"), i)) {
        const bool afterLetter = text.at(i - 1).isLetter();
        const QChar next = i + 2 < text.size() ? text.at(i + 2) : QChar();
        if (afterLetter && next.isLower()) text.remove(i, 2);
        else if (afterLetter && next.isUpper()) text.remove(i + 1, 1);
        else i += 2;
    }
    return text.simplified();
}

void installAccessibility() {
    static bool installed = false;
    if (installed || !QApplication::instance()) return;
    installed = true;
    QAccessible::installFactory(controlPlacesAccessible);
    QAccessible::installFactory(accessibleFactory);
    QApplication::instance()->installEventFilter(new AltTypingFilter(QApplication::instance()));
    QApplication::instance()->installEventFilter(new OpeningFocusMark(QApplication::instance()));
}

void nameControlsFromLabels(const DialogTemplate& t, const std::vector<QWidget*>& widgets) {
    const size_t n = std::min(t.controls.size(), widgets.size());
    for (size_t i = 0; i < n; ++i)
        if (auto* l = qobject_cast<QLabel*>(widgets[i])) fillGaps(t, t.controls[i], l);
    // The label of each field: the one before it in the template, else the nearest.
    std::vector<int> labelOf(n, -1);
    std::vector<bool> naming(t.controls.size(), false);
    for (size_t i = 0; i < n; ++i) {
        if (!widgets[i] || !takesLabelName(t.controls[i])) continue;
        const int label =
            (i > 0 && namesControls(t.controls[i - 1], true)) ? int(i) - 1 : nearestLabel(t, t.controls[i]);
        if (label < 0 || !widgets[size_t(label)]) continue;
        labelOf[i] = label;
        naming[size_t(label)] = true;
    }
    const auto widgetAt = [&](int i) { return i >= 0 && size_t(i) < n ? widgets[size_t(i)] : nullptr; };
    for (size_t i = 0; i < n; ++i) {
        if (labelOf[i] < 0) continue;
        const int group = groupAround(t, t.controls[i]);
        nameByLabels(widgets[i], {widgets[size_t(labelOf[i])]}, widgetAt(unitLabel(t, t.controls[i], naming)),
                     group == labelOf[i] ? nullptr : widgetAt(group));
    }
}

void nameFromLabels(QWidget* control, const std::vector<QWidget*>& labels) {
    if (control) nameByLabels(control, labels, nullptr, nullptr);
}

void markResultField(QWidget* edit) { edit->setProperty(kResultProperty, true); }

void markDecoration(QWidget* frame) { frame->setProperty(kDecorationProperty, true); }

bool isResultField(const QWidget* control) { return control->property(kResultProperty).toBool(); }

bool readsOnly(const QWidget* control) {
    if (!isResultField(control)) return false;
    if (const auto* line = qobject_cast<const QLineEdit*>(control)) return line->isReadOnly();
    if (const auto* box = qobject_cast<const QPlainTextEdit*>(control)) return box->isReadOnly();
    return true;
}

void resultWritten(QWidget* field) {
    // A label says what it is by its text; a field needs its name.
    if (!isResultField(field) || (!qobject_cast<QLabel*>(field) && resultName(field).isEmpty())) return;
    QWidget* window = field->window();
    QWidget* surface = field->parentWidget();
    if (!surface || !window->isVisible() || !window->isActiveWindow()) return;
    auto* pending = dynamic_cast<PendingResults*>(
        surface->findChild<QObject*>(QLatin1String(PendingResults::kName), Qt::FindDirectChildrenOnly));
    if (!pending) pending = new PendingResults(surface);
    pending->add(field);
}

void labelTextChanged(QWidget* label) {
    QWidget* dialog = label ? label->parentWidget() : nullptr;
    if (!dialog) return;
    for (QObject* o : dialog->children()) {
        auto* control = qobject_cast<QWidget*>(o);
        if (!control || control->property(kProgramNameProperty).toBool()) continue;
        const std::vector<QObject*> parts = nameParts(control);
        if (std::find(parts.begin(), parts.end(), label) != parts.end()) setControlName(control, composedName(control));
    }
}

void setLabelText(QLabel* label, const QString& shown) {
    showText(label, shown);
    labelTextChanged(label);
}

namespace {

// Whether a label's words (without a closing colon) begin a name.
bool beginsName(const QObject* label, const QString& name) {
    QString words = labelText(qobject_cast<const QWidget*>(label)).simplified();
    if (words.endsWith(QLatin1Char(':'))) words.chop(1);
    return !words.isEmpty() && name.simplified().startsWith(words);
}

}  // namespace

void setProgramName(QWidget* control, const QString& name) {
    if (!control) return;
    control->setProperty(kProgramNameProperty, true);
    // A caption the program's name begins with (the name adds its unit) still labels the control
    // and says the whole name: a screen reader reads it with the control's value, not as loose
    // text. The other parts that named it say less than the name (or something else): they no
    // longer label the control.
    const std::vector<QObject*> captions = namingLabels(control);
    for (QObject* part : nameParts(control)) {
        if (!control->parentWidget() || !control->parentWidget()->children().contains(part)) continue;
        const bool caption = std::find(captions.begin(), captions.end(), part) != captions.end();
        if (caption && beginsName(part, name)) relate(part, control);
        else unrelate(part, control);
    }
    setControlName(control, name);
}

}  // namespace plat
