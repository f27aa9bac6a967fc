// SPDX-License-Identifier: MIT
#include "ui/copy_save_print/worked_sight_file.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cmath>
#include <unistd.h>

QString WorkedSightFileName(double gmt_hours) {
  if (!std::isfinite(gmt_hours) || gmt_hours < 0) return QStringLiteral("sight.txt");
  // The time box holds whole seconds; the nearest second undoes the sum's
  // rounding (12 + 30/60 + 0/3600 need not be exact).
  auto seconds = static_cast<long long>(std::floor(gmt_hours * 3600 + 0.5));
  return QStringLiteral("sight-%1%2%3.txt")
      .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
      .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
      .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

FileWrite WriteWholeFile(const QString& path, const QByteArray& bytes) {
  QFileInfo target(path);
  if (target.isDir()) return {false, QCoreApplication::translate("WorkedSightFile", "It is a folder, not a file")};
  if (target.exists() && !target.isFile())
    return {false, QCoreApplication::translate("WorkedSightFile", "It is not an ordinary file"), true};
  const bool was_there = target.exists();
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return {false, file.errorString(), was_there};
  // commit() alone renames a temporary file over the old one even when the
  // bytes never reached it (a full disk leaves an empty file in its place):
  // the bytes are pushed to the disk and checked first.
  errno = 0;
  bool written = file.write(bytes) == bytes.size() && file.flush() && ::fsync(file.handle()) == 0;
  if (!written) {
    int error = errno;
    QString reason = error != 0 ? qt_error_string(error) : file.errorString();
    file.cancelWriting();
    return {false, reason, was_there};
  }
  if (!file.commit()) return {false, file.errorString(), was_there};
  return {true, {}, was_there};
}
