// SPDX-License-Identifier: MIT
#include "cli/check_form.h"

#include <string>

namespace {

std::string_view Verdict(Agreement a) { return a == Agreement::Differs ? "differs" : "ok"; }

void WriteText(std::FILE* out, const CheckResult& result) {
  std::string text;
  if (result.elevated_pole) text += "working: from the elevated pole, as the textbooks work south latitudes\n";
  for (const CheckedLine& line : result.lines) {
    text += std::string(LineLabel(line.line)) + ": ";
    if (line.agreement == Agreement::Differs) {
      text += "differs: yours " + line.yours + " worked " + (line.worked.empty() ? "nothing" : line.worked);
    } else {
      text += "ok";
      if (line.agreement == Agreement::WithinInterpolation) text += " (" + std::string(InterpolationNote(line.line)) + ")";
    }
    text += "\n";
  }
  if (result.first_wrong) {
    text += "first wrong line: " + std::string(LineLabel(*result.first_wrong)) + "\n";
    for (const NamedSlip& slip : result.slips)
      text += "slip: " + std::string(SlipCodeText(slip.code)) + ": " + slip.sentence + "\n";
    if (result.slips.empty()) text += "no slip: " + std::string(kNoSlipFits) + "\n";
  }
  std::fputs(text.c_str(), out);
}

void WriteJson(std::FILE* out, const CheckResult& result) {
  std::string json = "{\"ok\":";
  json += result.Ok() ? "true" : "false";
  json += ",\"working\":";
  json += result.elevated_pole ? "\"elevated_pole\"" : "\"form\"";
  json += ",\"lines\":[";
  bool first = true;
  for (const CheckedLine& line : result.lines) {
    if (!first) json += ',';
    first = false;
    json += "{\"line\":";
    AppendJsonString(json, LineLabel(line.line));
    json += ",\"key\":";
    AppendJsonString(json, LineKey(line.line));
    json += ",\"verdict\":";
    AppendJsonString(json, Verdict(line.agreement));
    json += ",\"yours\":";
    AppendJsonString(json, line.yours);
    json += ",\"worked\":";
    AppendJsonString(json, line.worked);
    if (line.agreement == Agreement::WithinInterpolation) {
      json += ",\"note\":";
      AppendJsonString(json, InterpolationNote(line.line));
    }
    json += '}';
  }
  json += "],\"first_wrong\":";
  if (result.first_wrong) {
    AppendJsonString(json, LineLabel(*result.first_wrong));
  } else {
    json += "null";
  }
  json += ",\"slips\":[";
  first = true;
  for (const NamedSlip& slip : result.slips) {
    if (!first) json += ',';
    first = false;
    json += "{\"code\":";
    AppendJsonString(json, SlipCodeText(slip.code));
    json += ",\"sentence\":";
    AppendJsonString(json, slip.sentence);
    json += '}';
  }
  json += ']';
  if (result.first_wrong && result.slips.empty()) {
    json += ",\"no_slip\":";
    AppendJsonString(json, kNoSlipFits);
  }
  json += "}\n";
  std::fputs(json.c_str(), out);
}

}  // namespace

void WriteCheck(std::FILE* out, OutputForm form, const CheckResult& result) {
  if (form == OutputForm::Json) return WriteJson(out, result);
  WriteText(out, result);
}
