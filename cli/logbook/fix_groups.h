// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/entries/sight_entries.h"
#include "cli/sight/sight_result.h"
#include "position/plotting_sheet.h"

// One fix of a logbook, as --output fixes writes it: the name its rows
// share, the position to 0.1', the angle of cut to 0.1°, the number of
// workings, the warnings and, when the rows could not be crossed, why,
// naming the row.
struct FixRow {
  std::string fix, lat, lon, cut, workings, warning, fault;
  std::optional<SheetContent> sheet;  // what a plotting sheet of the fix shows; empty with a fault
};

// The rows of a logbook that its fix column names, gathered in row order and
// crossed two by two when the logbook ends: the later row's course and run
// are the run since the earlier one.
class FixGroups {
 public:
  // A worked or refused row, with its fix, course and run entries.
  void Add(const SightEntries& entries, const SightResult& result);
  // One row per fix, in the order their names first appear.
  std::vector<FixRow> Cross() const;

 private:
  struct Member {
    long long row = 0;
    std::optional<FixSight> sight;  // empty when the row was refused
    std::string fault;
    std::string course, run;  // as given; empty when not
  };
  struct Group {
    std::string name;
    std::vector<Member> members;
  };
  FixRow CrossGroup(const Group& group) const;

  std::vector<Group> groups_;
};
