// SPDX-License-Identifier: MIT
#include "check/check_work.h"

#include <algorithm>
#include <tuple>

namespace {

struct Candidate {
  Working right;
  bool elevated_pole = false;
  int first_wrong = kFormLines;  // the first line given that differs; kFormLines when none
  std::vector<NamedSlip> slips;
};

int FirstWrong(const StudentForm& form, const FormFigures& worked) {
  int first = kFormLines;
  for (const StudentLine& l : form.lines) {
    if (CompareLine(l.line, l.figures, Of(worked, l.line)) == Agreement::Differs) first = std::min(first, Index(l.line));
  }
  return first;
}

bool Reproduces(const StudentForm& form, const FormFigures& slipped) {
  return std::all_of(form.lines.begin(), form.lines.end(), [&](const StudentLine& l) {
    return CompareLine(l.line, l.figures, Of(slipped, l.line)) != Agreement::Differs;
  });
}

void Name(std::vector<NamedSlip>& slips, SlipCode code, std::string sentence) {
  for (const NamedSlip& named : slips)
    if (named.code == code) return;  // one sentence for each slip
  slips.push_back({code, std::move(sentence)});
}

void NameSlips(const SightInputs& in, const StudentForm& form, const Candidate& c, std::vector<NamedSlip>& result,
               Wording words) {
  for (const Planting& planting : Plantings(c.right)) {
    Working slipped = PlantSlip(c.right, planting);
    if (Reproduces(form, slipped.figures))
      Name(result, planting.code, SlipSentence(in, c.elevated_pole, c.right, slipped, planting, words));
  }
  // A miscopy shows first on the line it is copied into, so a copy is tried
  // only into the first wrong line; the miscopy is found from it.
  for (CopyPlace place : kCopyPlaces) {
    const FormLine into_line = CopiedInto(place);
    if (!OnTheSamePrintedLine(into_line, kAllFormLines[static_cast<std::size_t>(c.first_wrong)])) continue;
    const StudentLine* into = form.Find(into_line);
    if (into == nullptr) continue;
    for (const Planting& planting : Miscopies(c.right, place)) {
      Working slipped = PlantSlip(c.right, planting, &into->figures);
      if (Reproduces(form, slipped.figures)) {
        Name(result, planting.code, SlipSentence(in, c.elevated_pole, c.right, slipped, planting, words));
        break;
      }
    }
  }
}

}  // namespace

CheckResult CheckWork(const SightInputs& in, const StudentForm& form, Wording words) {
  CheckResult result;
  std::vector<Candidate> candidates;
  candidates.push_back({.right = WorkSight(in), .elevated_pole = false, .first_wrong = kFormLines, .slips = {}});
  if (candidates[0].right.fault != ReductionFault::None) {
    result.no_worked_sight = words("ReductionFault", FaultReason(candidates[0].right.fault));
    return result;
  }
  if (in.LatSouth) {
    Working turned = WorkSight(FromTheElevatedPole(in));
    if (turned.fault == ReductionFault::None) {
      // The entries stay the sight's own; only the working differs.
      turned.shown = in;
      candidates.push_back({.right = std::move(turned), .elevated_pole = true, .first_wrong = kFormLines, .slips = {}});
    }
  }
  for (Candidate& c : candidates) c.first_wrong = FirstWrong(form, c.right.figures);
  // Figures that follow one working all through have no slip.
  bool agrees = std::any_of(candidates.begin(), candidates.end(),
                            [](const Candidate& c) { return c.first_wrong == kFormLines; });
  if (!agrees)
    for (Candidate& c : candidates) NameSlips(in, form, c, c.slips, words);
  // The working the figures follow: one they agree with all through, else
  // the one whose slip explains them (a
  // slip of rule before a miscopy, which some digit nearly always gives),
  // else the one they follow furthest; the form's own when both do alike.
  // A slip in one working may look like the other's figures (p from the
  // wrong pole is the other pole's p), so slips are sought in both.
  auto rank = [](const Candidate& c) {
    bool rule = std::any_of(c.slips.begin(), c.slips.end(), [](const NamedSlip& s) { return s.code != SlipCode::Copy; });
    return std::tuple<bool, bool, bool, int>(c.first_wrong == kFormLines, rule, !c.slips.empty(), c.first_wrong);
  };
  const Candidate* followed = &candidates[0];
  for (const Candidate& c : candidates)
    if (rank(c) > rank(*followed)) followed = &c;
  result.elevated_pole = followed->elevated_pole;

  for (FormLine line : kAllFormLines) {
    const StudentLine* l = form.Find(line);
    if (l == nullptr) continue;
    const LineFigures& worked = Of(followed->right.figures, line);
    result.lines.push_back({.line = line,
                            .agreement = CompareLine(line, l->figures, worked),
                            .yours = l->written,
                            .worked = FiguresText(line, worked, in.RoundToTable),
                            .text_line = l->text_line});
  }
  if (followed->first_wrong == kFormLines) return result;
  result.first_wrong = kAllFormLines[static_cast<std::size_t>(followed->first_wrong)];
  result.slips = followed->slips;
  std::stable_sort(result.slips.begin(), result.slips.end(),
                   [](const NamedSlip& a, const NamedSlip& b) { return a.code < b.code; });
  return result;
}
