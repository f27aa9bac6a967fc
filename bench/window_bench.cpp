// Opening the main window until it has first painted, against a bare window
// of the same size, and one Calculate click until the worked sight is
// painted. Runs on the offscreen platform unless another is chosen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <memory>

#include "ui/window/form8.h"
#include "ui/window/window_feedback.h"

namespace {

class Silent : public WindowFeedback {
 public:
  void Beep() override {}
  void OutOfRange(const QString&) override {}
};

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return QObject::eventFilter(watched, event);
  }
};

void ShowUntilPainted(QWidget& window) {
  PaintCounter counter;
  window.installEventFilter(&counter);
  window.show();
  while (counter.paints == 0) QCoreApplication::processEvents();
  window.removeEventFilter(&counter);
}

void BM_Form8FirstPaint(benchmark::State& state) {
  Silent silent;
  for (auto _ : state) {
    auto form = std::make_unique<Form8>(&silent);
    ShowUntilPainted(*form);
    state.PauseTiming();
    form.reset();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Form8FirstPaint)->Unit(benchmark::kMicrosecond);

void BM_BareWindowFirstPaint(benchmark::State& state) {
  Silent silent;
  QSize size = Form8(&silent).size();
  for (auto _ : state) {
    auto bare = std::make_unique<QWidget>();
    bare->resize(size);
    ShowUntilPainted(*bare);
    state.PauseTiming();
    bare.reset();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BareWindowFirstPaint)->Unit(benchmark::kMicrosecond);

void BM_CalculateClickToRepaint(benchmark::State& state) {
  Silent silent;
  Form8 form(&silent);
  ShowUntilPainted(form);
  form.activateWindow();
  for (auto [box, text] : {std::pair{"txtTime", "123000"}, {"txtDecDeg", "10"}, {"txtDecMin", "00.0"},
                           {"txtLDeg", "40"}, {"txtLMin", "00.0"}, {"txtHsDeg", "30"}, {"txtHsMin", "00.0"},
                           {"txtEqTMin", "5"}, {"txtEqTSec", "0"}}) {
    form.ControlAs<QLineEdit>(box)->setText(QString::fromUtf8(text));
  }
  QWidget* calculate = form.Control("cmdMarovel");
  QPoint at = calculate->mapTo(&form, calculate->rect().center());
  PaintCounter counter;
  form.installEventFilter(&counter);
  for (auto _ : state) {
    int before = counter.paints;
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    while (counter.paints == before) QCoreApplication::processEvents();
  }
  form.removeEventFilter(&counter);
}
BENCHMARK(BM_CalculateClickToRepaint)->Unit(benchmark::kMicrosecond);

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
