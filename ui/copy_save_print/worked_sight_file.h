// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

// The name offered for a saved worked sight: "sight-hhmmss.txt", from the
// Greenwich time the reduction read (decimal hours, 0 for an empty time box,
// so an empty box names the sight it computed, at 00:00:00).
QString WorkedSightFileName(double gmt_hours);

// What became of a write: `reason` says why it failed, in words for the user.
// `file_was_there` says whether a file stood at the path before, which a
// failed write leaves whole.
struct FileWrite {
  bool written = false;
  QString reason;
  bool file_was_there = false;
};

// Writes `bytes` as the whole of the file at `path`, through a temporary file
// in the same folder that is renamed over the old one only once every byte
// is on the disk: a failed write (no room, no permission, a file too large
// for the user's limit) leaves a file that was there before whole. A folder, or a device or pipe that the rename
// would replace, is refused.
FileWrite WriteWholeFile(const QString& path, const QByteArray& bytes);
