// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

class QLineEdit;
class QMenu;

// A box's context menu: the standard editing items, with their access keys,
// shortcuts and enabled states, except that Paste runs `paste`, the path that
// meets the key filter. (The toolkit's own menu pastes past every filter.)
QMenu* EntryMenu(QLineEdit* box, const std::function<void()>& paste);
