// Results (results_p.h): the mark on the controls the program writes its answers in, and the
// results written in one go told to screen readers together once the program is done writing
// them. Uses the screen reader notice (screen_reader_p.h), the texts' language (settings) and
// Qt's widgets.
#include "platform/access/results_p.h"
#include "platform/access/screen_reader_p.h"

#include "platform/qtext.h"
#include "settings/settings.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

#include <vector>

namespace plat {
namespace {

// On a read-only edit its template makes a Tab stop: a result.
constexpr const char* kResultProperty = "platResult";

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

}  // namespace

void markResultField(QWidget* edit) { edit->setProperty(kResultProperty, true); }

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

}  // namespace plat
