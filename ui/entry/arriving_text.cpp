// SPDX-License-Identifier: MIT
#include "ui/entry/arriving_text.h"

#include <QLineEdit>
#include <algorithm>
#include <string>
#include <utility>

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

TypableTextGate::TypableTextGate(const FieldRule& rule, std::function<bool()> dms, std::function<void()> beep,
                                 QObject* parent)
    : QValidator(parent), rule_(rule), dms_(std::move(dms)), beep_(std::move(beep)) {}

QValidator::State TypableTextGate::validate(QString& text, int& cursor) const {
  const QString normal = text.normalized(QString::NormalizationForm_KC);
  FilteredPiece piece = FilterPiece(rule_, normal.toStdU16String(), {}, dms_());
  QString kept = QString::fromStdString(piece.kept);
  bool refused = piece.refused;
  // NFKC can make one character several ("²" stays one, "⑫" is "12"): the
  // box's length still holds.
  if (rule_.max_length > 0 && kept.size() > rule_.max_length) {
    kept.truncate(rule_.max_length);
    refused = true;
  }
  if (kept != text) {
    cursor = static_cast<int>(std::min<qsizetype>(cursor, kept.size()));
    text = kept;
  }
  if (refused) beep_();
  return Acceptable;
}
