// SPDX-License-Identifier: MIT
// Any entries at all through RunReduction and, when it reports no fault,
// DisplayMarovel: no crash and no undefined behaviour (the sanitizers stop
// the run), and every run ends in exactly one of two ways: thirteen printed
// lines, or a fault with a reason in words and nothing printed.
//
// Then the same entries as a navigator would get them into the window: each
// text typed into its box through the window's own field rules, and skipped
// when a box would hold the focus, since the window never calculates those.
// What the window would print must be right, as the property tests check
// it: every piece in its column, every figure from the entries and the lines
// above it, the longitude within the tables' bound of a direct solution of
// the triangle and rightly named, and a refusal only where there is none.
//
// Input layout (see fuzz/make_corpus.py, which writes the seeds):
//   byte 0   flags: DecSouth, LatSouth, SunBehind, SunAhead, Morning,
//            Afternoon, DmsFormat, RoundToTable (bit 0 first); every
//            combination, the inconsistent pairs included, is allowed
//   byte 1   kind of index error: 0, 1, 2 the picker's three texts, any other
//            value takes the last text field as the kind
//   then     the text fields, each ended by 0x1E, in the order of kFields;
//            0x1D takes the next byte literally, so a text may hold any byte
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/reduction.h"
#include "output/print_surface.h"
#include "output/worked_sight.h"
#include "tests/properties/checks/entry_values.h"
#include "tests/properties/checks/typed_entries.h"
#include "tests/properties/checks/worked_run.h"
#include "tests/properties/checks/worked_sight_checks.h"

namespace {

constexpr std::size_t kLongestText = 400;
constexpr unsigned char kFieldEnd = 0x1E;
constexpr unsigned char kEscape = 0x1D;

std::string SightInputs::* const kFields[] = {
    &SightInputs::TimeText,   &SightInputs::DecDegText, &SightInputs::DecMinText, &SightInputs::LatDegText,
    &SightInputs::LatMinText, &SightInputs::HsDegText,  &SightInputs::HsMinText,  &SightInputs::HsSecText,
    &SightInputs::IeDegText,  &SightInputs::IeMinText,  &SightInputs::IeSecText,  &SightInputs::EqtMinText,
    &SightInputs::EqtSecText, &SightInputs::IeMode,
};

SightInputs Decode(const std::uint8_t* data, std::size_t size) {
  SightInputs in;
  std::uint8_t flags = size > 0 ? data[0] : 0;
  std::uint8_t kind = size > 1 ? data[1] : 0;
  in.DecSouth = flags & 1;
  in.LatSouth = flags & 2;
  in.SunBehind = flags & 4;
  in.SunAhead = flags & 8;
  in.Morning = flags & 16;
  in.Afternoon = flags & 32;
  in.DmsFormat = flags & 64;
  in.RoundToTable = flags & 128;

  if (kind >= 3) in.IeMode.clear();  // the kind is the last text, empty if absent
  std::size_t field = 0;
  for (std::size_t i = 2; i < size && field < std::size(kFields); ++i) {
    unsigned char c = data[i];
    if (c == kFieldEnd) {
      ++field;
      continue;
    }
    if (c == kEscape && i + 1 < size) c = data[++i];
    std::string& text = in.*kFields[field];
    if (text.size() < kLongestText) text.push_back(static_cast<char>(c));
  }
  static const char* const kKinds[] = {kIeOnTheArc, kIeOffTheArcValue, kIeOffTheArcReading};
  if (kind < 3) in.IeMode = kKinds[kind];
  return in;
}

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

[[noreturn]] void WrongAnswer(const SightInputs& in, const char* check, const std::string& why) {
  std::fprintf(stderr, "a wrong answer (%s) for the typed entries %s\n  %s\n", check, Describe(in).c_str(),
               why.c_str());
  std::abort();
}

// The worked sight of entries that the window would calculate.
void CheckTyped(const SightInputs& raw) {
  SightInputs in;
  if (!TypeEntries(raw, in)) return;
  const WorkedRun run = Calculate(in);
  if (std::string why = CheckRefusal(run.fault, in); !why.empty()) WrongAnswer(in, "refusal", why);
  if (run.fault != ReductionFault::None) return;
  if (std::string why = CheckColumns(run.lines, in, run.record); !why.empty()) WrongAnswer(in, "columns", why);
  if (std::string why = CheckFigures(run.lines, in); !why.empty()) WrongAnswer(in, "figures", why);
  const LongitudeCheck longitude = CheckLongitude(run.lines, in);
  if (!longitude.failure.empty()) WrongAnswer(in, "longitude", longitude.failure);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const SightInputs in = Decode(data, size);

  SightWork w{};
  w.Pi = ComputePi();
  const ReductionFault fault = RunReduction(in, w);
  const std::string_view reason = FaultReason(fault);

  if (fault != ReductionFault::None) {
    // A refused run prints nothing, so it must say why.
    if (reason.empty()) Fail("a fault without a reason");
    CheckTyped(in);
    return 0;
  }
  if (!reason.empty()) Fail("a reason without a fault");

  // The same entries give the same record, also on a record that an
  // earlier, different run has filled: nothing of that run may show through.
  SightWork again{};
  again.Pi = ComputePi();
  SightInputs other;
  other.TimeText = "235959";
  other.HsDegText = "20";
  other.EqtMinText = "16";
  other.RoundToTable = true;
  other.Morning = false;
  other.Afternoon = true;
  if (RunReduction(other, again) != ReductionFault::None) Fail("the filling run failed");
  if (RunReduction(in, again) != ReductionFault::None) Fail("a second run fails");
  // Without table values the table log is not written and not printed.
  if (!in.RoundToTable) again.TableLog = w.TableLog;
  if (!(again == w)) Fail("a second run differs");

  PrintSurface surface;
  DisplayMarovel(w, in, surface);
  const std::vector<std::string> lines = surface.Lines();
  if (lines.size() != 13) Fail("not thirteen lines");
  for (const std::string& line : lines) {
    // A figure that is not a finite number has no place on the form.
    if (line.find("nan") != std::string::npos || line.find("inf") != std::string::npos) Fail("a non-finite figure");
  }
  const std::string& last = lines.back();
  if (last.empty() || (last.back() != 'W' && last.back() != 'E')) Fail("the longitude has no name");

  CheckTyped(in);
  return 0;
}
