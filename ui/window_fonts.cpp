#include "ui/window_fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QString>

namespace {

constexpr double kWindowPointSize = 8.25;

bool Installed(const QString& family) { return QFontDatabase::hasFamily(family); }

// Debian ships a Tahoma with Wine's fonts, in a folder that fontconfig does
// not look into; the program takes it from there when no other is installed.
void TakeWineTahoma() {
  static constexpr const char* kPlaces[] = {"/usr/share/wine/fonts/tahoma.ttf", "/usr/lib/wine/fonts/tahoma.ttf"};
  for (const char* place : kPlaces) {
    if (QFile::exists(QString::fromUtf8(place)) && QFontDatabase::addApplicationFont(QString::fromUtf8(place)) >= 0) {
      return;
    }
  }
}

QString FirstInstalled(std::initializer_list<const char*> families) {
  for (const char* family : families) {
    if (Installed(QString::fromUtf8(family))) return QString::fromUtf8(family);
  }
  return {};
}

}  // namespace

QFont WindowFont() {
  if (!Installed(QStringLiteral("Tahoma"))) TakeWineTahoma();
  QFont font;
  QString family = FirstInstalled({"Tahoma", "Liberation Sans", "DejaVu Sans"});
  if (!family.isEmpty()) font.setFamily(family);
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(kWindowPointSize);
  font.setWeight(QFont::Normal);
  return font;
}

QFont PrintFont(std::string_view family) {
  QFont font;
  QString wanted = QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size()));
  if (Installed(wanted)) {
    font.setFamily(wanted);
  } else {
    // Liberation Mono has the widths of Courier New, glyph for glyph.
    QString stand_in = FirstInstalled({"Liberation Mono", "DejaVu Sans Mono"});
    font = stand_in.isEmpty() ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : QFont(stand_in);
  }
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setPointSizeF(kWindowPointSize);
  return font;
}
