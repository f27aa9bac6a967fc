// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QString>
#include <string>
#include <string_view>

// A UTF-8 text of the engine's or of a table as the toolkit's text.
inline QString Qt8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A text a user sees, marked where it stands with QT_TRANSLATE_NOOP(context,
// text), in the user's language where a translation is installed.
inline QString Translated(const char* context, std::string_view text) {
  return QCoreApplication::translate(context, std::string(text).c_str());
}

// The same lookup as the engine takes it (a Wording), for a text the engine
// puts together from marked pieces and figures: UTF-8 in and out.
inline std::string TranslatedUtf8(const char* context, std::string_view text) {
  return Translated(context, text).toStdString();
}
