// SPDX-License-Identifier: MIT
// The first paint of the main window and of its anchor, the plain window of
// the same controls, counted in instructions rather than time: run under
// callgrind with --collect-atstart=no (bench/first_paint_callgrind.sh), only
// the making and showing of each window is collected, as the wall-time
// benchmark times it. Usage: first_paint_instructions form8|plain [windows]
#include <valgrind/callgrind.h>

#include <QApplication>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "bench/first_paint.h"
#include "ui/window/form8.h"
#include "ui/look/window_fonts.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc < 2 || (std::strcmp(argv[1], "form8") != 0 && std::strcmp(argv[1], "plain") != 0)) {
    std::fputs("usage: first_paint_instructions form8|plain [windows]\n", stderr);
    return 2;
  }
  const bool form8 = std::strcmp(argv[1], "form8") == 0;
  const int windows = argc > 2 ? std::atoi(argv[2]) : 10;
  Silent silent;
  const QSize size = Form8(&silent).size();
  const QFont font = WindowFont();
  // The first window of each kind, like the benchmark's first iterations,
  // also loads what a process loads once; it is not counted.
  for (int i = 0; i <= windows; ++i) {
    const bool counted = i > 0;
    if (counted) CALLGRIND_TOGGLE_COLLECT;
    std::unique_ptr<QWidget> window = form8 ? std::make_unique<Form8>(&silent) : PlainControlsWindow(size, font);
    ShowUntilPainted(*window);
    if (counted) CALLGRIND_TOGGLE_COLLECT;
    window.reset();
    QCoreApplication::processEvents();
    ColdStart();
  }
  return 0;
}
