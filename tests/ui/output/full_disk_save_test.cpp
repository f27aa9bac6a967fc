// SPDX-License-Identifier: MIT
// Saving on a disk with no room left: run by on_a_small_tmpfs.sh on a tmpfs
// of its own, named by TIMESIGHT_SMALL_DISK, that the test fills up.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cstdlib>

#include "ui/copy_save_print/worked_sight_file.h"

namespace {

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

TEST(SaveOnAFullDisk, SaysSoAndLeavesTheOldFileWhole) {
  const char* disk = std::getenv("TIMESIGHT_SMALL_DISK");
  ASSERT_NE(disk, nullptr) << "run through on_a_small_tmpfs.sh";
  QDir folder(QString::fromLocal8Bit(disk));
  QString sight = folder.filePath(QStringLiteral("sight-123000.txt"));
  const QByteArray old_file("the sight saved this morning\n");
  {
    QFile file(sight);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(old_file), old_file.size());
  }
  // Fill every block that is left.
  {
    QFile filler(folder.filePath(QStringLiteral("filler")));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    QByteArray block(4096, 'f');
    while (filler.write(block) == block.size()) {
    }
  }
  QByteArray worked_sight = QByteArray("Longitude = 067\xC2\xB0" "29.7'W\n").repeated(13);
  FileWrite write = WriteWholeFile(sight, worked_sight);
  EXPECT_FALSE(write.written);
  EXPECT_EQ(write.reason.toStdString(), "No space left on device");
  EXPECT_EQ(Contents(sight), old_file);
  EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden),
            (QStringList{QStringLiteral("filler"), QStringLiteral("sight-123000.txt")}))
      << "no temporary file is left behind";
  // Once there is room again the same save goes through.
  ASSERT_TRUE(folder.remove(QStringLiteral("filler")));
  EXPECT_TRUE(WriteWholeFile(sight, worked_sight).written);
  EXPECT_EQ(Contents(sight), worked_sight);
}

}  // namespace
