// SPDX-License-Identifier: MIT
// Opening the main window until it has first painted, against a bare window
// of the same size and a plain window of the same fifty-odd controls without
// any of the main window's own work; one Calculate click until the worked
// sight is painted, and the paint of the worked sight alone. Runs on the
// offscreen platform unless another is chosen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <unistd.h>

#include <cstdio>
#include <memory>

#include "bench/first_paint.h"
#include "ui/help/form1.h"
#include "ui/output/worked_sight_view.h"
#include "ui/window/control_table.h"
#include "ui/window/form8.h"
#include "ui/look/window_fonts.h"

namespace {

// Each iteration makes a window with `make` and shows it until it has
// painted; destroying it and the cold start of the next are not timed.
template <typename MakeWindow>
void TimeFirstPaints(benchmark::State& state, MakeWindow make) {
  for (auto _ : state) {
    auto window = make();
    ShowUntilPainted(*window);
    state.PauseTiming();
    window.reset();
    QCoreApplication::processEvents();
    ColdStart();
    state.ResumeTiming();
  }
}

void BM_Form8FirstPaint(benchmark::State& state) {
  Silent silent;
  TimeFirstPaints(state, [&] { return std::make_unique<Form8>(&silent); });
}
BENCHMARK(BM_Form8FirstPaint)->Unit(benchmark::kMicrosecond);

void BM_BareWindowFirstPaint(benchmark::State& state) {
  Silent silent;
  QSize size = Form8(&silent).size();
  TimeFirstPaints(state, [&] {
    auto bare = std::make_unique<QWidget>();
    bare->resize(size);
    return bare;
  });
}
BENCHMARK(BM_BareWindowFirstPaint)->Unit(benchmark::kMicrosecond);

// The anchor (PlainControlsWindow) is the same controls as plain widgets.
void BM_PlainControlsWindowFirstPaint(benchmark::State& state) {
  Silent silent;
  QSize size = Form8(&silent).size();
  const QFont font = WindowFont();
  TimeFirstPaints(state, [&] { return PlainControlsWindow(size, font); });
  state.counters["controls"] = static_cast<double>(Form8Controls().size());
}
BENCHMARK(BM_PlainControlsWindowFirstPaint)->Unit(benchmark::kMicrosecond);

using Entries = std::initializer_list<std::pair<const char*, const char*>>;
constexpr Entries kReferenceSight = {{"txtTime", "123000"}, {"txtDecDeg", "10"}, {"txtDecMin", "00.0"},
                                     {"txtLDeg", "40"},     {"txtLMin", "00.0"}, {"txtHsDeg", "30"},
                                     {"txtHsMin", "00.0"},  {"txtEqTMin", "5"},  {"txtEqTSec", "0"}};
// Another sight, so that every figure line of the printout changes.
constexpr Entries kOtherSight = {{"txtTime", "071512"}, {"txtDecDeg", "18"}, {"txtDecMin", "22.4"},
                                 {"txtLDeg", "35"},     {"txtLMin", "47.9"}, {"txtHsDeg", "21"},
                                 {"txtHsMin", "33.7"},  {"txtEqTMin", "12"}, {"txtEqTSec", "41"}};

void Enter(Form8& form, Entries entries) {
  for (auto [box, text] : entries) form.controlAs<QLineEdit>(box)->setText(QString::fromUtf8(text));
}

// One click, until the worked sight has been painted: a function of its
// own, so that a profiler can count what the click costs and nothing else
// (valgrind --toggle-collect='*ClickOnce*').
[[gnu::noinline]] void ClickOnce(Form8& form, QPoint at, const PaintCounter& counter) {
  int before = counter.paints;
  QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
  while (counter.paints == before) QCoreApplication::processEvents();
}

// A shown window with the reference sight entered; clicks on Calculate until
// each click has been repainted. With `alternate` every click works the other
// of two sights, so the worked sight is laid out afresh each time; otherwise
// the same sight is printed again, as when "Round to table values" is ticked
// twice or Calculate pressed again.
void ClickCalculate(benchmark::State& state, bool alternate) {
  Silent silent;
  Form8 form(&silent);
  ShowUntilPainted(form);
  form.activateWindow();
  Enter(form, kReferenceSight);
  QWidget* calculate = form.control("cmdMarovel");
  QPoint at = calculate->mapTo(&form, calculate->rect().center());
  // The click is over when the worked sight has been painted (the button's
  // own repaints, on press and release, come before it).
  auto* view = form.findChild<WorkedSightView*>(QStringLiteral("outputArea"));
  PaintCounter counter;
  view->installEventFilter(&counter);
  bool other = false;
  for (auto _ : state) {
    if (alternate) {
      state.PauseTiming();
      other = !other;
      Enter(form, other ? kOtherSight : kReferenceSight);
      // The boxes just typed into are repainted here, not in the click.
      form.repaint();
      QCoreApplication::processEvents();
      state.ResumeTiming();
    }
    ClickOnce(form, at, counter);
  }
  view->removeEventFilter(&counter);
}

void BM_CalculateClickToRepaint(benchmark::State& state) { ClickCalculate(state, false); }
BENCHMARK(BM_CalculateClickToRepaint)->Unit(benchmark::kMicrosecond);

void BM_CalculateClickToRepaintNewSight(benchmark::State& state) { ClickCalculate(state, true); }
BENCHMARK(BM_CalculateClickToRepaintNewSight)->Unit(benchmark::kMicrosecond);

// The worked sight's own paint, as when the window is uncovered: the view
// repainted in place, with the window's background under it.
void BM_WorkedSightPaint(benchmark::State& state) {
  Silent silent;
  Form8 form(&silent);
  ShowUntilPainted(form);
  Enter(form, kReferenceSight);
  form.calculate();
  QCoreApplication::processEvents();
  auto* view = form.findChild<WorkedSightView*>(QStringLiteral("outputArea"));
  for (auto _ : state) view->repaint();
}
BENCHMARK(BM_WorkedSightPaint)->Unit(benchmark::kMicrosecond);

// Resident memory after 10,000 calculations and 10,000 help windows opened
// from "?" and closed, against what it was after a warm-up of both: it
// should stay flat (the counters give the growth in KiB).
long ResidentKib() {
  long pages_total = 0, pages_resident = 0;
  if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages_total, &pages_resident) != 2) pages_resident = 0;
    std::fclose(statm);
  }
  return pages_resident * (sysconf(_SC_PAGESIZE) / 1024);
}

void BM_ResidentGrowth(benchmark::State& state) {
  Silent silent;
  Form8 form(&silent);
  ShowUntilPainted(form);
  Enter(form, kReferenceSight);
  auto* help_button = qobject_cast<QPushButton*>(form.control("cmdHelp"));
  auto open_and_close_help = [&] {
    help_button->click();
    QCoreApplication::processEvents();
    form.helpWindow()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  };
  bool other = false;
  auto calculate = [&] {
    other = !other;
    Enter(form, other ? kOtherSight : kReferenceSight);
    form.calculate();
    QCoreApplication::processEvents();
  };
  for (int i = 0; i < 1000; ++i) calculate();
  for (int i = 0; i < 200; ++i) open_and_close_help();
  long before = ResidentKib();
  for (auto _ : state) {
    for (int i = 0; i < 10000; ++i) calculate();
    long after_calculations = ResidentKib();
    for (int i = 0; i < 10000; ++i) open_and_close_help();
    long after_help = ResidentKib();
    state.counters["calc_growth_kib"] = static_cast<double>(after_calculations - before);
    state.counters["help_growth_kib"] = static_cast<double>(after_help - after_calculations);
  }
}
BENCHMARK(BM_ResidentGrowth)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
