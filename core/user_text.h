// SPDX-License-Identifier: MIT
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// A text the engine hands to a user, marked for the translators' template:
// USER_TEXT("FieldRule", "Latitude, degrees") is the text itself, gathered by
// the build's lupdate run under its context. The window looks it up in the
// user's language when it shows it; the command line writes it as it stands.
#define USER_TEXT(context, text) text

// How a marked text reaches its reader: the window passes its lookup in the
// user's language, the command line the text as written.
using Wording = std::string (*)(const char* context, std::string_view text);
std::string AsWritten(const char* context, std::string_view text);

// A marked pattern with its figures put in. "%1" to "%9" stand for the
// figures in order, so that a translation may move them; the figures
// themselves are written before, free of any locale.
std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> figures);
