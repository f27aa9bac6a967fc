// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

#include <span>
#include <string_view>

// The kinds of control on the main window.
enum class ControlKind {
  Label,
  TextBox,
  DropDown,        // list only: the user picks an item and cannot type
  Frame,           // borderless, captionless: only groups its option buttons
  CaptionedFrame,  // frame with a border and a caption
  Option,
  CheckBox,
  Button,
  Line,  // a horizontal rule two pixels thick, from left to left + width
};

// One control of the main window. Places are in twips from the top-left
// corner of the container (the window's client area, or the frame named).
struct ControlSpec {
  std::string_view name;
  ControlKind kind;
  std::string_view container = {};  // empty: the window itself
  std::string_view caption = {};
  std::span<const std::string_view> items = {};  // a drop-down list's items
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::string_view tooltip = {};
  bool hidden = false;    // initial visibility
  bool selected = false;  // options: selected; check box: ticked
  int tab = -1;           // place in the tab order; -1: takes no focus
  // What a screen reader says the control holds; the captions alone ("'",
  // "N", "DM.m") do not tell a listener which quantity or unit is meant.
  std::string_view accessible_name = {};
  // Labels: the entry box on whose line of text the caption stands. Such a
  // label spans the box's height, and its text is set on the box's baseline.
  std::string_view beside = {};
};

// Every control of the main window, containers before what they contain.
std::span<const ControlSpec> Form8Controls();

// The window itself, in twips.
inline constexpr int kForm8ClientWidth = 10080;
inline constexpr int kForm8ClientHeight = 5445;
inline constexpr int kForm8Left = 915;
inline constexpr int kForm8Top = 2805;
inline constexpr const char* kForm8Caption =
    QT_TRANSLATE_NOOP("Form8", "Time Sight of Sun Lower Limb Using Log-Trig Table (19th Century)");
