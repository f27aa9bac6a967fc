// SPDX-License-Identifier: MIT
#pragma once

#include <Qt>
#include <cstdint>
#include <string>
#include <vector>

// One thing a user does to the main window.
struct MonkeyEvent {
  // Word types `text` key by key; Clear selects the whole text and deletes
  // it; Entry clicks `control`, clears it and types `text`; Paste brings
  // `text` into the control that has the focus, the `way` a user would;
  // Drop drops `text` on the box `control`, as a drag from another program.
  enum Kind { Key, Word, Clear, Entry, Paste, Drop, Click, ActivateMain, CloseHelp } kind = Key;
  enum Way { CtrlV, ShiftInsert, ContextMenu, InputMethod, MiddleButton } way = CtrlV;  // for Paste
  int key = 0;                                      // Qt::Key, for Key
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;  // for Key
  std::string text;     // the character a Key types, or the pasted text (UTF-8)
  std::string control;  // object name, for Click, Entry and Drop
};

// The event as a line of a regression test.
std::string Describe(const MonkeyEvent& event);

// A random stream of key presses (printable, control and navigation keys and
// the editing shortcuts), pastes and clicks on every control, from a seed.
std::vector<MonkeyEvent> MonkeyEvents(std::uint64_t seed, int count);

// How the events reach the window: synthetic events, on whatever platform
// runs, or real input through the X server (xdotool, xclip and a drag from
// another program), for a run on the xcb platform. An input method has no
// real counterpart there and stays synthetic.
enum class MonkeyInput { Synthetic, RealX };

// Plays the events on a fresh, shown main window whose beep and message box
// are recorded, checking after every event that
//   no box holds anything but ASCII digits and at most one point (none where
//   its rule refuses a point), nor more characters than its maximum length;
//   no box but the one that holds the focus changes while it holds it;
//   a box is red exactly when its range test says so (the latitude minutes
//   are grey instead while the latitude rule shuts them);
//   the focus never leaves a box whose leave check fails;
//   txtLMin is disabled exactly when the latitude degrees read 90;
//   no modal box is open.
// Returns the index of the first event after which a check failed, or -1,
// and the reason in `why`.
// `seen`, when given, counts what the run went through, so that a test can
// make sure the checks had something to check.
struct MonkeySeen {
  int events = 0;
  int red = 0;           // events after which some box was red
  int held = 0;          // events tried while a leave check held the focus
  int minutes_shut = 0;  // events after which txtLMin was disabled
  int worked = 0;        // events after which the output area changed
  int help_open = 0;     // events after which the help window was open
  int lookalikes = 0;    // pastes and drops of text that is not plain ASCII
  int held_drops = 0;    // drops on another box while a leave check held the focus
};
int PlayMonkey(const std::vector<MonkeyEvent>& events, std::string& why, MonkeySeen* seen = nullptr,
               MonkeyInput input = MonkeyInput::Synthetic);

// A shorter sequence that still fails (the failing prefix, with every chunk
// removed whose removal keeps it failing), for a regression test.
std::vector<MonkeyEvent> ReduceFailure(std::vector<MonkeyEvent> events, MonkeyInput input = MonkeyInput::Synthetic);
