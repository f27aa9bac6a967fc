// SPDX-License-Identifier: MIT
#include "tests/monkey/x_input.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>

namespace x_input {
namespace {

constexpr int kTimeoutMs = 10000;

// The window keeps answering while the other program runs: a paste asks it
// for the clipboard, a drag talks to it all the way.
bool RunToEnd(QProcess& process) {
  QElapsedTimer clock;
  clock.start();
  while (!process.waitForFinished(5)) {
    QApplication::processEvents();
    if (process.state() == QProcess::NotRunning) break;
    if (clock.elapsed() > kTimeoutMs) {
      process.kill();
      process.waitForFinished();
      return false;
    }
  }
  return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool Run(const QString& program, const QStringList& args, const QByteArray& input = {}) {
  QProcess process;
  // xclip stays behind to serve the selection; it must not hold our pipes.
  process.setStandardOutputFile(QProcess::nullDevice());
  process.setStandardErrorFile(QProcess::nullDevice());
  process.start(program, args);
  if (!process.waitForStarted()) return false;
  if (!input.isNull()) process.write(input);
  process.closeWriteChannel();
  return RunToEnd(process);
}

// Everything the server made of the other program's input has reached the
// window and been handled.
void Settle() {
  QGuiApplication::sync();
  QApplication::processEvents();
}

bool Xdotool(const QStringList& args) {
  bool done = Run(QStringLiteral("xdotool"), args);
  Settle();
  return done;
}

}  // namespace

bool Key(const QString& keys) { return Xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), keys}); }

bool Type(const QString& text) {
  return Xdotool({QStringLiteral("type"), QStringLiteral("--clearmodifiers"), QStringLiteral("--delay"),
                  QStringLiteral("2"), QStringLiteral("--"), text});
}

bool Click(QPoint at, int button) {
  return Xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                  QStringLiteral("click"), QString::number(button)});
}

bool FocusWindow(unsigned long window) {
  return Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window)});
}

bool Offer(const char* selection, const QString& text) {
  bool done = Run(QStringLiteral("xclip"), {QStringLiteral("-selection"), QString::fromLatin1(selection),
                                            QStringLiteral("-i")},
                  text.toUtf8());
  // xclip takes the selection in a child of its own after it ends; the
  // window reads the text once the new owner serves it.
  QClipboard::Mode mode = qstrcmp(selection, "primary") == 0 ? QClipboard::Selection : QClipboard::Clipboard;
  return done && QTest::qWaitFor([&] { return QGuiApplication::clipboard()->text(mode) == text; }, kTimeoutMs);
}

bool DragText(const QString& text, QPoint to, bool& dropped) {
  dropped = false;
  QProcess source;
  source.setStandardErrorFile(QProcess::nullDevice());
  source.setReadChannel(QProcess::StandardOutput);
  source.start(QStringLiteral(TIMESIGHT_DRAG_SOURCE), {text});
  if (!source.waitForStarted()) return false;
  // The source shows its window at a fixed place, away from the main window.
  bool shown = Run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--sync"),
                                               QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                               QStringLiteral("^timesight drag source$")});
  if (!shown) {
    source.kill();
    source.waitForFinished();
    return false;
  }
  // Press on the source; once it drags, move in steps so that the target
  // hears of the drag, and let go over the target.
  auto said = [&source] {
    QElapsedTimer clock;
    clock.start();
    while (!source.canReadLine() && source.state() == QProcess::Running && clock.elapsed() < kTimeoutMs) {
      source.waitForReadyRead(5);
      QApplication::processEvents();
    }
    return QString::fromUtf8(source.readLine()).trimmed();
  };
  auto move = [](QPoint at) {
    return Run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(at.x()),
                                           QString::number(at.y()), QStringLiteral("sleep"), QStringLiteral("0.05")});
  };
  bool moved = Run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("860"),
                                               QStringLiteral("680"), QStringLiteral("mousedown"), QStringLiteral("1")}) &&
               said() == QStringLiteral("dragging");
  for (QPoint at : {to + QPoint(-8, 0), to + QPoint(-4, 0), to, to + QPoint(1, 0), to}) moved = moved && move(at);
  Settle();
  QTest::qWait(100);  // the target has answered the last position
  moved = moved && Run(QStringLiteral("xdotool"), {QStringLiteral("mouseup"), QStringLiteral("1")});
  // The source says how the drag ended; the drop reached the window before
  // that, and the window takes the text from the source while it handles it.
  QString action = said();
  Settle();
  QTest::qWait(50);
  source.terminate();
  if (!source.waitForFinished(kTimeoutMs)) source.kill();
  dropped = action == QStringLiteral("copy");
  return moved && !action.isEmpty();
}

}  // namespace x_input
