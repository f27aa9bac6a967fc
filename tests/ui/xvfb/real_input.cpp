// SPDX-License-Identifier: MIT
#include "tests/ui/xvfb/real_input.h"

#include <QCursor>
#include <QProcess>

bool Xdotool(const QStringList& arguments) {
  QProcess xdotool;
  xdotool.start(QStringLiteral("xdotool"), arguments);
  return xdotool.waitForFinished(10000) && xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
}

bool MovePointerTo(QPoint global) {
  // xdotool's --sync waits for the pointer to move, for ever if it is
  // already there.
  if (QCursor::pos() == global) return true;
  return Xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(global.x()),
                  QString::number(global.y())});
}
