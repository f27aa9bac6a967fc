// SPDX-License-Identifier: MIT
#include "ui/look/window_fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QString>

#include "ui/look/texts.h"

namespace {

constexpr double kWindowPointSize = 8.25;

// The installed families as the font database lists them. hasFamily() would
// also follow fontconfig's aliases, at the price of a fontconfig query each
// time, which made opening the window several times slower; the stand-ins
// are named here on purpose instead. The list is taken once for each font
// chosen: building it costs as much as the rest of the choice.
FaceInstalled InstalledAmong(const QStringList& families) {
  return [&families](std::string_view family) { return families.contains(Qt8(family), Qt::CaseInsensitive); };
}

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

}  // namespace

std::vector<std::string> WindowFaces() { return {"Tahoma", "Liberation Sans", "DejaVu Sans"}; }

std::vector<std::string> SurfaceFaces(std::string_view family) {
  std::vector<std::string> faces{std::string(family)};
  for (const char* stand_in : {"Liberation Mono", "DejaVu Sans Mono"}) {
    if (family != stand_in) faces.emplace_back(stand_in);
  }
  return faces;
}

std::string FirstInstalledFace(const std::vector<std::string>& faces, const FaceInstalled& installed) {
  for (const std::string& face : faces) {
    if (installed(face)) return face;
  }
  return {};
}

QFont WindowFont() {
  QStringList families = QFontDatabase::families();
  if (!InstalledAmong(families)("Tahoma")) {
    TakeWineTahoma();
    families = QFontDatabase::families();
  }
  QFont font;
  std::string family = FirstInstalledFace(WindowFaces(), InstalledAmong(families));
  if (!family.empty()) font.setFamily(Qt8(family));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(kWindowPointSize);
  font.setWeight(QFont::Normal);
  return font;
}

QFont SurfaceFont(std::string_view family) {
  const QStringList families = QFontDatabase::families();
  std::string face = FirstInstalledFace(SurfaceFaces(family), InstalledAmong(families));
  QFont font = face.empty() ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : QFont(Qt8(face));
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setPointSizeF(kWindowPointSize);
  return font;
}
