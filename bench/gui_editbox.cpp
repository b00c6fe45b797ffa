// A key and a paste in each kind of text field at the largest length the field takes (32,767
// characters unless the program sets a smaller limit): a field of one line (the Weak acid/base
// tool's conjugate field), an editable combo box (its formula) and a field of several lines (the
// curve fit's data box), offscreen through the test kit. Each step is timed with the repaint and
// the tool's own handling of the change that follow it.
//   Key: twenty keys typed one after the other, each timed, into a field twenty characters short
//   of full: the last one fills it.
//   Paste: 1 MB of text (a file's content pasted by mistake) by Ctrl+V into the empty field:
//   32,767 characters go in, and the field says the rest was left out. PasteMarks: the same with
//   letters written as a letter and a combining mark (as some documents give them), composed
//   into 1252's letters on the way in.
// Before the limit, the megabyte went in whole (0.7 s into the field of one line, 0.5 s into the
// data box) and every key after it laid it all out again; a key at 32,767 characters took 21 to
// 30 ms while the whole line was shaped again at every key and paint.
// Goals: a key under 16 ms, a paste under 0.1 s.
#include <benchmark/benchmark.h>

#include "bench/kit_session.h"
#include "kit/list_files.h"
#include "platform/controls.h"
#include "settings/settings.h"
#include "tools/equilibria/syrebase.h"
#include "tools/equilibria/syrebase_ids.h"
#include "tools/plot/funcplot.h"
#include "tools/plot/funcplot_ids.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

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

enum class Step { Key, Paste, PasteMarks };

// Text of about `length` characters with its accented letters as a letter and a combining mark.
QString markedFiller(qsizetype length) {
    const QString piece = QString::fromUtf16(u"Cafe\u0301 na\u0308ive Ha\u030Akon ");
    QString s;
    while (s.size() < length) s += piece;
    return s;
}

void FieldStep(benchmark::State& state, const std::function<int(plat::Window*)>& run, int id, bool lines, Step step) {
    bench::KitSession session;
    LanguageCode = LanguageEnglish;
    QApplication::clipboard()->setText(step == Step::PasteMarks ? markedFiller(1 << 20)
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
            if (step != Step::Key || first) {
                first = false;
                const std::string start = step == Step::Key ? filler(LargestLength - keys, lines) : std::string();
                field.setText(start);
                if (auto* edit = dynamic_cast<plat::Edit*>(&field)) edit->setSel(int(start.size()), int(start.size()));
                kit::processEvents();
            }
            state.ResumeTiming();
            if (step == Step::Key) QTest::keyClick(w, Qt::Key_X, Qt::NoModifier);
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

void BM_EditableComboBox(benchmark::State& state, Step step) {
    FieldStep(state, RunWeakAcidBaseDialog, SyrebaseId::Formula, false, step);
}
BENCHMARK_CAPTURE(BM_EditableComboBox, Key, Step::Key)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(BM_EditableComboBox, Paste, Step::Paste)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_MultiLineField(benchmark::State& state, Step step) {
    FieldStep(state, RunCurveFitPlotDialog, FuncplotId::XYData, true, step);
}
BENCHMARK_CAPTURE(BM_MultiLineField, Key, Step::Key)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(BM_MultiLineField, Paste, Step::Paste)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
