// SPDX-License-Identifier: MIT
#include "ui/almanac/gmt_reading.h"

#include <QCoreApplication>

#include "core/field_rule.h"
#include "core/text_value.h"
#include "ui/look/texts.h"

GmtReading ReadGmt(std::string_view text) {
  GmtReading reading;
  const FieldRule& rule = *FindFieldRule("txtTime");
  const QString quoted = QLatin1Char('"') + Qt8(text) + QLatin1Char('"');
  if (text.empty()) {
    reading.error =
        QCoreApplication::translate("GmtReading", "The time box is empty: type the GMT of the sight (hhmmss) first.");
  } else if (ColumnCount(text) != 6) {
    reading.error =
        QCoreApplication::translate("GmtReading", "The time box holds %1: the GMT needs six digits, hhmmss.")
            .arg(quoted);
  } else if (rule.out_of_range(FieldReading{text}) || HoldsFocus(rule, FieldReading{text})) {
    reading.error =
        QCoreApplication::translate(
            "GmtReading", "The time box holds %1, which is not a time: hours run to 23, minutes and seconds to 59.")
            .arg(quoted);
  } else {
    reading.hours = TimeTextHours(text);
  }
  return reading;
}

std::string GmtWords(std::string_view text) {
  TimePieces t = CutTime(text);
  return QCoreApplication::translate("GmtReading", "%1h %2m %3s")
      .arg(Qt8(t.hours), Qt8(t.minutes), Qt8(t.seconds))
      .toStdString();
}
