// SPDX-License-Identifier: MIT
#include "ui/entry/arriving_text.h"

#include <QLineEdit>
#include <algorithm>
#include <string>

ArrivingText Admit(const FieldRule& rule, const QLineEdit& box, const QString& incoming, bool dms) {
  // The selection is replaced, so a point inside it does not count against
  // one in the arriving text.
  QString stays = box.text();
  if (box.hasSelectedText()) stays.remove(box.selectionStart(), box.selectionLength());
  const QString normal = incoming.normalized(QString::NormalizationForm_KC);
  FilteredPiece piece = FilterPiece(rule, normal.toStdU16String(), stays.toStdString(), dms);

  ArrivingText out{QString::fromStdString(piece.kept), piece.refused};
  const qsizetype room = std::max<qsizetype>(0, box.maxLength() - stays.size());
  if (out.fits.size() > room) {
    // Keep what fits, as typing would, but say that the piece did not go in
    // whole: seven digits in the time box are not a time.
    out.fits.truncate(room);
    out.beep = true;
  }
  return out;
}
