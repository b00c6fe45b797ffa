// The names of a dialog's controls from their labels (labels_p.h): which label names which control
// comes from the rules of naming_p.h; here they are kept on the widgets (as properties and
// buddies) and followed when a label's text changes, and a combo box gets the hidden label that
// carries its name. Uses the naming rules, the label text rules (qtext.h) and Qt's widgets.
#include "platform/access/labels_p.h"
#include "platform/access/naming_p.h"

#include "platform/qtext.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QVariant>

#include <algorithm>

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
// On a label whose gaps small labels fill (a raised degree mark, a lowered 2): what fills each
// gap, in order (a QStringList).
constexpr const char* kGapFillsProperty = "platGapFills";

// A label that labels a control (its buddy) shows its ampersands doubled: Qt would make the
// letter after one a mnemonic, which the old labels never had.
QString escapedAmpersands(const QString& shown) {
    return QString(shown).replace(QLatin1Char('&'), QLatin1String("&&"));
}

QString shownText(const QLabel* l) { return l->buddy() ? labelShownText(l->text()) : l->text(); }

// The text a label says: its shown text with each gap a small label fills filled by that
// label's sign ("Celsius (°C)", "in. H₂O"), when its gaps are still the ones the signs fill.
QString spokenText(const QLabel* l, const QString& shown) {
    return filledGaps(shown, l->property(kGapFillsProperty).toStringList());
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

// The name its labels, its unit and its group box give a control.
QString nameByParts(const QObject* control) {
    QStringList words;
    for (const QObject* label : namingLabels(control)) words << partName(label);
    if (const QObject* unit = objectProperty(control, kUnitProperty)) words << partName(unit);
    const QObject* group = objectProperty(control, kGroupProperty);
    return composedName(words, group ? partName(group) : QString());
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
    if (!control->property(kProgramNameProperty).toBool()) setControlName(control, nameByParts(control));
}

}  // namespace

QString labelName(const QWidget* label) { return nameFromLabelText(labelText(label)); }

void nameControlsFromLabels(const DialogTemplate& t, const std::vector<QWidget*>& widgets) {
    const size_t n = std::min(t.controls.size(), widgets.size());
    // The small labels in a label's gaps fill them in what it says.
    for (size_t i = 0; i < n; ++i)
        if (auto* l = qobject_cast<QLabel*>(widgets[i])) {
            const QStringList fills = gapFills(t, t.controls[i]);
            if (fills.isEmpty()) continue;
            l->setProperty(kGapFillsProperty, fills);
            showText(l, shownText(l));
        }
    std::vector<bool> made(n);
    for (size_t i = 0; i < n; ++i) made[i] = widgets[i] != nullptr;
    const std::vector<ControlNaming> naming = templateNaming(t, made);
    const auto widgetAt = [&](int i) { return i >= 0 && size_t(i) < n ? widgets[size_t(i)] : nullptr; };
    for (size_t i = 0; i < n; ++i)
        if (naming[i].label >= 0)
            nameByLabels(widgets[i], {widgets[size_t(naming[i].label)]}, widgetAt(naming[i].unit),
                         widgetAt(naming[i].group));
}

void nameFromLabels(QWidget* control, const std::vector<QWidget*>& labels) {
    if (control) nameByLabels(control, labels, nullptr, nullptr);
}

void labelTextChanged(QWidget* label) {
    QWidget* dialog = label ? label->parentWidget() : nullptr;
    if (!dialog) return;
    for (QObject* o : dialog->children()) {
        auto* control = qobject_cast<QWidget*>(o);
        if (!control || control->property(kProgramNameProperty).toBool()) continue;
        const std::vector<QObject*> parts = nameParts(control);
        if (std::find(parts.begin(), parts.end(), label) != parts.end()) setControlName(control, nameByParts(control));
    }
}

void setLabelText(QLabel* label, const QString& shown) {
    showText(label, shown);
    labelTextChanged(label);
}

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
        if (caption && captionBeginsName(labelText(qobject_cast<const QWidget*>(part)), name)) relate(part, control);
        else unrelate(part, control);
    }
    setControlName(control, name);
}

}  // namespace plat
