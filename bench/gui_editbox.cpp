// A key and a paste in each kind of text field at the largest length the field takes (32,767
// characters unless the program sets a smaller limit): a field of one line (the Weak acid/base
// tool's conjugate field), an editable combo box (its formula) and a field of several lines (the
// curve fit's data box), offscreen through the test kit. Each step is timed with the repaint and
// the tool's own handling of the change that follow it.
//   Key: twenty keys typed one after the other, each timed, into a field twenty characters short
//   of full: the last one fills it. KeyAtStart, KeyInMiddle, KeyBeforeEnd: the same with the
//   caret at the start of the text, in its middle or one before its end (the combo box matched
//   the whole text against its items at each such key: 0.3 s).
//   Paste: 1 MB of text (a file's content pasted by mistake) by Ctrl+V into the empty field:
//   32,767 characters go in, and the field says the rest was left out. PasteMarks: the same with
//   letters written as a letter and a combining mark (as some documents give them), composed
//   into 1252's letters on the way in; PasteMixedMarks: letters with blocks of marks of two
//   classes, of which a 1252 letter takes one (18 to 23 s while Qt composed the whole paste).
// Before the limit, the megabyte went in whole (0.7 s into the field of one line, 0.5 s into the
// data box) and every key after it laid it all out again; a key at 32,767 characters took 21 to
// 30 ms while the whole line was shaped again at every key and paint.
// Goals: a key under 16 ms, a paste under 0.1 s.
#include <benchmark/benchmark.h>

#include "bench/kit_session.h"
#include "kit/list_files.h"
#include "platform/windows/controls.h"
#include "settings/settings.h"
#include "tools/equilibria/syrebase.h"
#include "tools/equilibria/syrebase_ids.h"
#include "tools/plot/funcplot.h"
#include "tools/plot/funcplot_ids.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <algorithm>
#include <string>

namespace {

constexpr int LargestLength = 32767;

// Text as the user might have it: formulas on one line, or the data box's pairs of numbers.
std::string filler(std::size_t length, bool lines) {
    const std::string piece = lines ? "12.5 0.0731\n" : "C6H12O6+6O2=6CO2+6H2O ";
    std::string s;
    while (s.size() < length) s += piece;
    s.resize(length);
    return s;
}

// The length of the field's text as the user counts it (a line break is one character).
int shownLength(plat::Window& field) {
    std::string s = field.text();
    int n = 0;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (!(s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n')) ++n;
    return n;
}

// A key is typed at the end of the text, or with the caret at its start, in its middle or one
// before its end.
enum class Step { Key, KeyAtStart, KeyInMiddle, KeyBeforeEnd, Paste, PasteMarks, PasteMixedMarks };

bool typesKey(Step step) { return step <= Step::KeyBeforeEnd; }

// Text of about `length` characters with its accented letters as a letter and a combining mark;
// `mixed`: marks of two classes after each letter, in blocks (as decomposed Vietnamese or
// pointed Hebrew text has them), which a letter of 1252 takes only one of.
QString markedFiller(qsizetype length, bool mixed) {
    const QString piece = mixed ? QString::fromUtf16(u"a\u0301\u0316\u0301\u0316e\u0316\u0316\u0301\u0301 ")
                                : QString::fromUtf16(u"Cafe\u0301 na\u0308ive Ha\u030Akon ");
    QString s;
    while (s.size() < length) s += piece;
    return s;
}

// Puts the caret where the step types its keys.
void placeCaret(QWidget* w, Step step, int length) {
    auto* edit = qobject_cast<QLineEdit*>(w);
    if (auto* combo = qobject_cast<QComboBox*>(w)) edit = combo->lineEdit();
    const int at = step == Step::KeyAtStart     ? 0
                   : step == Step::KeyInMiddle  ? length / 2
                   : step == Step::KeyBeforeEnd ? length - 1
                                                : length;
    if (edit) {
        edit->setCursorPosition(at);
    } else if (auto* box = qobject_cast<QPlainTextEdit*>(w)) {
        QTextCursor c = box->textCursor();
        c.setPosition(std::min(at, box->document()->characterCount() - 1));
        box->setTextCursor(c);
    }
}

void FieldStep(benchmark::State& state, const std::function<int(plat::Window*)>& run, int id, bool lines, Step step) {
    bench::KitSession session;
    LanguageCode = LanguageEnglish;
    const bool marks = step == Step::PasteMarks || step == Step::PasteMixedMarks;
    QApplication::clipboard()->setText(marks ? markedFiller(1 << 20, step == Step::PasteMixedMarks)
                                             : QString::fromLatin1(filler(1 << 20, lines).c_str()));
    kit::runAndClose(run, [&](plat::Dialog& dlg) {
        kit::activate(dlg);
        plat::Window& field = *dlg.item(id);
        QWidget* w = field.widget();
        kit::focus(dlg, id);
        // The keys are typed one after the other, the last one filling the field: what a field
        // keeps from key to key (its completer's) counts too.
        const auto keys = static_cast<int>(state.max_iterations);
        bool first = true;
        for (auto _ : state) {
            state.PauseTiming();
            if (!typesKey(step) || first) {
                first = false;
                const std::string start = typesKey(step) ? filler(LargestLength - keys, lines) : std::string();
                field.setText(start);
                placeCaret(w, step, int(start.size()));
                kit::processEvents();
            }
            state.ResumeTiming();
            if (typesKey(step)) QTest::keyClick(w, Qt::Key_X, Qt::NoModifier);
            else QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
            kit::processEvents();
        }
        state.SetLabel(std::to_string(shownLength(field)) + " characters in the field");
    });
}

void BM_SingleLineField(benchmark::State& state, Step step) {
    FieldStep(state, RunWeakAcidBaseDialog, SyrebaseId::Conjugate, false, step);
}
BENCHMARK_CAPTURE(BM_SingleLineField, Key, Step::Key)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(BM_SingleLineField, Paste, Step::Paste)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_SingleLineField, PasteMarks, Step::PasteMarks)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_SingleLineField, PasteMixedMarks, Step::PasteMixedMarks)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void BM_EditableComboBox(benchmark::State& state, Step step) {
    FieldStep(state, RunWeakAcidBaseDialog, SyrebaseId::Formula, false, step);
}
BENCHMARK_CAPTURE(BM_EditableComboBox, Key, Step::Key)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(BM_EditableComboBox, KeyAtStart, Step::KeyAtStart)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(BM_EditableComboBox, KeyInMiddle, Step::KeyInMiddle)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(BM_EditableComboBox, KeyBeforeEnd, Step::KeyBeforeEnd)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(BM_EditableComboBox, Paste, Step::Paste)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_EditableComboBox, PasteMixedMarks, Step::PasteMixedMarks)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void BM_MultiLineField(benchmark::State& state, Step step) {
    FieldStep(state, RunCurveFitPlotDialog, FuncplotId::XYData, true, step);
}
BENCHMARK_CAPTURE(BM_MultiLineField, Key, Step::Key)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(BM_MultiLineField, Paste, Step::Paste)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_MultiLineField, PasteMixedMarks, Step::PasteMixedMarks)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
