// SPDX-License-Identifier: MIT
#include "ui/corrections/corrections_store.h"

#include <QSettings>
#include <QString>

namespace {

QSettings Store() { return QSettings(QSettings::IniFormat, QSettings::UserScope, "timesight", "timesight"); }

// A number kept as text, in the C locale whatever the desktop's.
double Read(QSettings& s, const char* key, double fallback) {
  bool ok = false;
  double value = s.value(QString::fromLatin1(key)).toString().toDouble(&ok);
  return ok ? value : fallback;
}

}  // namespace

CorrectionSettings LoadCorrectionSettings() {
  QSettings s = Store();
  CorrectionSettings settings;
  CorrectionSettings defaults;
  std::optional<CorrectionMode> mode = ParseCorrectionMode(s.value("corrections/mode").toString().toStdString());
  settings.mode = mode.value_or(CorrectionMode::Book);
  settings.eye.unit = s.value("corrections/eye_unit").toString() == "ft" ? LengthUnit::Feet : LengthUnit::Metres;
  settings.eye.value = Read(s, "corrections/eye", 0);
  if (!EyeHeightFault(settings.eye).empty()) settings.eye = defaults.eye;
  settings.temperature_c = Read(s, "corrections/temperature", defaults.temperature_c);
  if (!TemperatureFault(settings.temperature_c).empty()) settings.temperature_c = defaults.temperature_c;
  settings.pressure_hpa = Read(s, "corrections/pressure", defaults.pressure_hpa);
  if (!PressureFault(settings.pressure_hpa).empty()) settings.pressure_hpa = defaults.pressure_hpa;
  return settings;
}

void SaveCorrectionSettings(const CorrectionSettings& settings) {
  QSettings s = Store();
  s.setValue("corrections/mode", QString::fromStdString(std::string(CorrectionModeName(settings.mode))));
  s.setValue("corrections/eye", QString::number(settings.eye.value, 'g', 15));
  s.setValue("corrections/eye_unit", QString::fromStdString(std::string(LengthUnitName(settings.eye.unit))));
  s.setValue("corrections/temperature", QString::number(settings.temperature_c, 'g', 15));
  s.setValue("corrections/pressure", QString::number(settings.pressure_hpa, 'g', 15));
  s.sync();
}
