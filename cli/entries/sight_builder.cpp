// SPDX-License-Identifier: MIT
#include "cli/entries/sight_builder.h"

#include <array>
#include <cstdio>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "cli/entries/box_check.h"
#include "cli/entries/logbook_time_entries.h"
#include "core/correction_settings.h"
#include "core/entry_words.h"
#include "core/quoted_text.h"
#include "core/text_value.h"
#include "position/local_noon.h"

namespace {

// The rules of the boxes the entries fill, found once.
struct Boxes {
  const FieldRule& time = *FindFieldRule("txtTime");
  const FieldRule& dec_deg = *FindFieldRule("txtDecDeg");
  const FieldRule& dec_min = *FindFieldRule("txtDecMin");
  const FieldRule& lat_deg = *FindFieldRule("txtLDeg");
  const FieldRule& lat_min = *FindFieldRule("txtLMin");
  const FieldRule& eqt_min = *FindFieldRule("txtEqTMin");
  const FieldRule& eqt_sec = *FindFieldRule("txtEqTSec");
  const FieldRule& hs_deg = *FindFieldRule("txtHsDeg");
  const FieldRule& hs_min = *FindFieldRule("txtHsMin");
  const FieldRule& hs_sec = *FindFieldRule("txtHsSec");
  const FieldRule& ie_deg = *FindFieldRule("txtIEdeg");
  const FieldRule& ie_min = *FindFieldRule("txtIEmin");
  const FieldRule& ie_sec = *FindFieldRule("txtIESec");
};

const Boxes& TheBoxes() {
  static const Boxes boxes;
  return boxes;
}

// Whether a name is south, as the logbook has it: a letter or the word, in
// any case ("N", "s", "North"). Empty when it names neither.
std::optional<bool> SouthByName(std::string_view word) {
  if (SameWord(word, "s") || SameWord(word, "south")) return true;
  if (SameWord(word, "n") || SameWord(word, "north")) return false;
  return std::nullopt;
}

// The time box's text of a time of day in whole seconds: "123000".
std::string HhmmssText(int seconds) {
  char hhmmss[16];
  std::snprintf(hhmmss, sizeof hhmmss, "%02d%02d%02d", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
  return hhmmss;
}

// The time box's "123000" as the results name it, "12:30:00", and the
// declination the boxes hold, "10 00.0 N". Appended where the result keeps
// them: a logbook makes them for every row.
void AppendClockText(std::string& out, const std::string& hhmmss) {
  const char clock[] = {hhmmss[0], hhmmss[1], ':', hhmmss[2], hhmmss[3], ':', hhmmss[4], hhmmss[5]};
  out.append(clock, sizeof clock);
}
void AppendDecText(std::string& out, const SightInputs& in) {
  out.append(in.DecDegText).append(" ").append(in.DecMinText).append(in.DecSouth ? " S" : " N");
}

// Reads one entry of a sight; the first refusal stops it.
class Builder {
 public:
  Builder(const SightEntries& entries, BuiltSight& sight) : entries_(entries), sight_(sight), boxes_(TheBoxes()) {}

  bool Refused() const { return !sight_.refusal.empty(); }

  void Refuse(Entry entry, std::string why) {
    if (Refused()) return;
    const GivenEntry& given = entries_[entry];
    std::string_view source = !given.source.empty()   ? given.source
                              : entries_.from_logbook ? SpecOf(entry).name
                                                      : SpecOf(entry).option;
    sight_.refusal = std::string(source) + ": " + why;
  }

  void Box(Entry entry, const FieldRule& box, std::string_view what, std::string_view text, std::string& into,
           double driven = 0, std::string_view shown = {}, std::string_view range = {}) {
    if (Refused()) return;
    if (JudgeBox(box, text, sight_.inputs.DmsFormat, driven).kind != BoxVerdict::Taken) {
      return Refuse(entry, BoxRefusal(box, what, text, sight_.inputs.DmsFormat, driven, shown, range));
    }
    into.clear();
    into.append(text);  // cheaper than assign, which allows for overlap
  }

  // The words of an entry written as an angle (AngleWords), when there are
  // exactly `count` of them. Empty (count 0) when there are not exactly
  // `count`. One return, so that the words are made where the caller keeps
  // them.
  EntryWords Split(Entry entry, std::size_t count, std::string_view spelling, int minutes_at = -1) {
    EntryWords words = AngleWords(entries_[entry].text, count, minutes_at);
    if (words.count != count) {
      Refuse(entry, Quoted(Trimmed(entries_[entry].text)) + " is not written " + std::string(spelling));
      words.count = 0;
    }
    return words;
  }

  // A choice between two words; the second is `second`.
  bool Choice(Entry entry, std::string_view first, std::string_view second, bool& is_second) {
    std::string_view text = Trimmed(entries_[entry].text);
    bool is_first = SameWord(text, first);
    if (is_first || SameWord(text, second)) {
      is_second = !is_first;
      return true;
    }
    Refuse(entry, Quoted(text) + " is neither " + std::string(first) + " nor " + std::string(second));
    return false;
  }

  void Flag(Entry entry, bool& flag) {
    if (entries_.Given(entry)) Choice(entry, "no", "yes", flag);
  }

  void Name(Entry entry, std::string_view word, bool& south) {
    if (Refused()) return;
    if (std::optional<bool> is_south = SouthByName(word)) {
      south = *is_south;
      return;
    }
    Refuse(entry, "the name " + Quoted(word) + " is neither N nor S");
  }

  // A time HH:MM:SS or hhmmss through the window's time box, into `into`
  // as the box holds it (hhmmss).
  void Time(Entry entry, std::string& into) {
    std::string_view text = Trimmed(entries_[entry].text);
    std::string_view hhmmss = text;
    char joined[6];
    const bool colons = text.find(':') != std::string_view::npos;
    if (colons) {
      // HH:MM:SS; a one-figure piece is the navigator's shorthand for 0 and it.
      std::size_t size = 0;
      std::size_t start = 0;
      int pieces = 0;
      while (start <= text.size()) {
        std::size_t end = text.find(':', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view piece = text.substr(start, end - start);
        if (piece.empty() || piece.size() > 2 || ++pieces > 3) break;
        if (piece.size() == 1) joined[size++] = '0';
        size += piece.copy(joined + size, piece.size());
        start = end + 1;
      }
      if (pieces < 2 || start <= text.size()) return Refuse(entry, Quoted(text) + " is not written HH:MM:SS");
      // HH:MM is the minute, as a watch is read: no seconds.
      if (pieces == 2) size += std::string_view("00").copy(joined + size, 2);
      hhmmss = std::string_view(joined, size);
    }
    // Six characters stand for hhmmss (pieces parted by colons always make
    // six), and the box's rule tells which of them it refuses; a text of
    // another length is no spelling of a time, and could not leave the box.
    if (hhmmss.size() != 6) return Refuse(entry, Quoted(text) + " is not written HH:MM:SS or hhmmss");
    // The range is told as the time was written.
    Box(entry, boxes_.time, "", hhmmss, into, 0, text, colons ? "00:00:00 to 23:59:59" : "");
  }

  // One of the entries of an old log, read if given.
  template <typename T>
  std::optional<T> Logged(Entry entry, Read<T> (*read)(std::string_view)) {
    if (Refused() || !entries_.Given(entry)) return std::nullopt;
    Read<T> got = read(entries_[entry].text);
    if (!got.value) Refuse(entry, got.error);
    return got.value;
  }

  // The GMT and the civil date at Greenwich from the time as the log kept
  // it: the day's reckoning, the chronometer's reading, error and rate.
  void LogbookTime() {
    std::optional<DayReckoning> day = Logged(Entry::Day, ReadDay);
    std::optional<double> fast = Logged(Entry::ChronometerError, ReadChronometerError);
    std::optional<double> rate = Logged(Entry::Rate, ReadRate);
    std::optional<ErrorDate> rated = Logged(Entry::ErrorDate, ReadErrorDate);
    sight_.dr_lon_east = Logged(Entry::DrLon, ReadLongitude);
    sight_.logged_lon_east = Logged(Entry::LoggedLon, ReadLongitude);
    if (Refused()) return;
    bool chronometer = entries_.Given(Entry::Chronometer);
    for (Entry e : {Entry::ChronometerError, Entry::Rate, Entry::ErrorDate}) {
      if (!chronometer && entries_.Given(e)) return Refuse(e, "there is no chronometer reading for it to correct");
    }
    if (chronometer && entries_.Given(Entry::Gmt)) return Refuse(Entry::Chronometer, "give gmt or chronometer, not both");
    if (rate && *rate != 0 && !rated) return Refuse(Entry::Rate, "missing: the error date, from which the rate runs");
    bool reckoned = day.value_or(DayReckoning::Civil) != DayReckoning::Civil;
    std::string_view date_text = Trimmed(entries_[Entry::Date].text);
    if ((reckoned || rated) && date_text.empty()) {
      return Refuse(Entry::Date, reckoned ? "missing: the log's date, for its day's reckoning"
                                          : "missing: the sight's date, for the chronometer's rate");
    }
    if (!reckoned && !chronometer) {
      if (!Refused()) Time(Entry::Gmt, sight_.inputs.TimeText);
      sight_.civil_date = date_text;
      return;
    }
    if (!chronometer && !entries_.Given(Entry::Gmt)) return Refuse(Entry::Gmt, "missing: the Greenwich time of the sight");

    ::LogbookTime logged;
    logged.reckoning = day.value_or(DayReckoning::Civil);
    std::string face;
    Time(chronometer ? Entry::Chronometer : Entry::Gmt, face);
    if (Refused()) return;
    logged.hours = TimeTextHours(face);
    // With a constant error and no date, any day will do: only the clock is wanted.
    std::optional<CivilDate> date = date_text.empty() ? CivilDate{2000, 1, 1} : ParseIsoDate(date_text);
    if (!date) return Refuse(Entry::Date, NotADate(date_text));
    logged.date = *date;
    if (chronometer) {
      ErrorDate at = rated.value_or(ErrorDate{logged.date, 12});
      logged.chronometer = ChronometerRating{fast.value_or(0), rate.value_or(0), at.date, at.gmt_hours};
    }
    logged.dr_lon_east = sight_.dr_lon_east;
    logged.afternoon = sight_.inputs.Afternoon;
    ReckonedTime reckoned_time = ReckonGreenwichTime(logged);
    if (!reckoned_time.instant) {
      Entry at = chronometer ? Entry::Chronometer : Entry::Day;
      switch (reckoned_time.fault) {
        case TimeFault::Date: at = Entry::Date; break;
        case TimeFault::ErrorDate: at = Entry::ErrorDate; break;
        case TimeFault::NeedsDrLongitude:
        case TimeFault::OtherHalf: at = Entry::DrLon; break;
        default: break;
      }
      return Refuse(at, reckoned_time.error);
    }
    Box(chronometer ? Entry::Chronometer : Entry::Gmt, boxes_.time, "the GMT worked",
        HhmmssText(reckoned_time.instant->gmt_seconds), sight_.inputs.TimeText);
    if (!date_text.empty()) sight_.civil_date = IsoDateText(reckoned_time.instant->date);
  }

  void Declination() {
    EntryWords w = Split(Entry::Dec, 3, "\"DD MM.m N|S\", as \"10 00.0 N\"", 1);
    if (w.count == 0) return;
    Box(Entry::Dec, boxes_.dec_deg, "degrees", w[0], sight_.inputs.DecDegText);
    Box(Entry::Dec, boxes_.dec_min, "minutes", w[1], sight_.inputs.DecMinText);
    Name(Entry::Dec, w[2], sight_.inputs.DecSouth);
  }

  void Latitude() {
    EntryWords w = Split(Entry::Lat, 3, "\"DD MM.m N|S\", as \"40 00.0 N\"", 1);
    if (w.count == 0) return;
    Box(Entry::Lat, boxes_.lat_deg, "degrees", w[0], sight_.inputs.LatDegText, TextValue(w[1]));
    Box(Entry::Lat, boxes_.lat_min, "minutes", w[1], sight_.inputs.LatMinText);
    Name(Entry::Lat, w[2], sight_.inputs.LatSouth);
  }

  void Altitude() {
    bool dms = sight_.inputs.DmsFormat;
    EntryWords w = dms ? Split(Entry::Hs, 3, "\"DDD MM SS\" with --dms, as \"30 00 00\"")
                                          : Split(Entry::Hs, 2, "\"DDD MM.m\", as \"30 00.0\"", 1);
    if (w.count == 0) return;
    Box(Entry::Hs, boxes_.hs_deg, "degrees", w[0], sight_.inputs.HsDegText);
    Box(Entry::Hs, boxes_.hs_min, "minutes", w[1], sight_.inputs.HsMinText);
    if (dms) Box(Entry::Hs, boxes_.hs_sec, "seconds", w[2], sight_.inputs.HsSecText);
  }

  void IndexError() {
    if (!entries_.Given(Entry::Ie)) return;  // the boxes left empty: no error, on the arc
    bool dms = sight_.inputs.DmsFormat;
    EntryWords w = dms ? Split(Entry::Ie, 4, "\"D MM SS KIND\" with --dms, as \"0 01 30 on\"")
                                          : Split(Entry::Ie, 3, "\"D MM.m KIND\", as \"0 1.5 on\"");
    if (w.count == 0) return;
    Box(Entry::Ie, boxes_.ie_deg, "degrees", w[0], sight_.inputs.IeDegText);
    Box(Entry::Ie, boxes_.ie_min, "minutes", w[1], sight_.inputs.IeMinText);
    if (dms) Box(Entry::Ie, boxes_.ie_sec, "seconds", w[2], sight_.inputs.IeSecText);
    struct Kind {
      std::string_view word;
      const char* mode;
    };
    static constexpr Kind kKinds[] = {{"on", kIeOnTheArc}, {"off-val", kIeOffTheArcValue}, {"off-rdg", kIeOffTheArcReading}};
    std::string_view word = w.back();
    for (const Kind& kind : kKinds) {
      if (SameWord(word, kind.word)) {
        sight_.inputs.IeMode = kind.mode;
        return;
      }
    }
    Refuse(Entry::Ie, "the kind " + Quoted(word) + " is not on, off-val or off-rdg");
  }

  void EquationOfTime() {
    // Signed as the form's EqT line signs it, the amount added to apparent
    // time to give mean time: -5:00 is "5 0 ahead", +5:00 "5 0 behind".
    std::string_view signed_text = Trimmed(entries_[Entry::Eqt].text);
    std::size_t colon = signed_text.find(':');
    if ((signed_text.starts_with('-') || signed_text.starts_with('+')) && colon != std::string_view::npos) {
      Box(Entry::Eqt, boxes_.eqt_min, "minutes", signed_text.substr(1, colon - 1), sight_.inputs.EqtMinText);
      Box(Entry::Eqt, boxes_.eqt_sec, "seconds", signed_text.substr(colon + 1), sight_.inputs.EqtSecText);
      if (!Refused()) SetSunAhead(signed_text.starts_with('-'));
      return;
    }
    EntryWords w = Split(Entry::Eqt, 3, "\"M S ahead|behind\" or -M:SS, as \"5 0 ahead\" or -5:00");
    if (w.count == 0) return;
    Box(Entry::Eqt, boxes_.eqt_min, "minutes", w[0], sight_.inputs.EqtMinText);
    Box(Entry::Eqt, boxes_.eqt_sec, "seconds", w[1], sight_.inputs.EqtSecText);
    if (Refused()) return;
    if (SameWord(w[2], "ahead") || SameWord(w[2], "behind")) {
      SetSunAhead(SameWord(w[2], "ahead"));
    } else {
      Refuse(Entry::Eqt, "the Sun is " + Quoted(w[2]) + ", neither ahead nor behind");
    }
  }

  void SetSunAhead(bool ahead) {
    sight_.inputs.SunAhead = ahead;
    sight_.inputs.SunBehind = !ahead;
  }

  // The almanac's figures pass the same boxes as typed ones.
  void FromAlmanac(const AlmanacSource& almanac, bool dec, bool eqt) {
    if (Refused()) return;
    AlmanacAnswer answer = almanac.look_up(sight_.civil_date, TimeTextHours(sight_.inputs.TimeText));
    if (!answer.texts) return Refuse(Entry::Date, answer.error);
    const AlmanacTexts& t = *answer.texts;
    if (dec) {
      Box(Entry::Date, boxes_.dec_deg, "the almanac's declination degrees", t.dec_deg, sight_.inputs.DecDegText);
      Box(Entry::Date, boxes_.dec_min, "the almanac's declination minutes", t.dec_min, sight_.inputs.DecMinText);
      sight_.inputs.DecSouth = t.dec_south;
    }
    if (eqt) {
      Box(Entry::Date, boxes_.eqt_min, "the almanac's equation of time minutes", t.eqt_min, sight_.inputs.EqtMinText);
      Box(Entry::Date, boxes_.eqt_sec, "the almanac's equation of time seconds", t.eqt_sec, sight_.inputs.EqtSecText);
      SetSunAhead(t.sun_ahead);
    }
  }

  // The declination at the Greenwich time of local noon on the date, at
  // the DR longitude.
  void NoonFromAlmanac(const AlmanacSource& almanac) {
    std::string_view date_text = Trimmed(entries_[Entry::Date].text);
    std::optional<CivilDate> date = ParseIsoDate(date_text);
    if (!date || !almanac.reads_date(date_text))
      return Refuse(Entry::Date, NotADate(date_text));
    if (!entries_.Given(Entry::DrLon)) return Refuse(Entry::DrLon, "missing: the DR longitude, for the Greenwich time of local noon");
    sight_.dr_lon_east = Logged(Entry::DrLon, ReadLongitude);
    if (Refused()) return;
    std::optional<NoonAtGreenwich> noon = LocalNoonAtGreenwich(*date, *sight_.dr_lon_east);
    if (!noon) return Refuse(Entry::Date, "the almanac does not reach " + std::string(date_text));
    sight_.civil_date = IsoDateText(noon->date);
    sight_.inputs.TimeText = HhmmssText(static_cast<int>(std::lround(noon->ut_hours * 3600)));
    AppendClockText(sight_.gmt_used, sight_.inputs.TimeText);
    AlmanacAnswer answer = almanac.look_up(sight_.civil_date, noon->ut_hours);
    if (!answer.texts) return Refuse(Entry::Date, answer.error);
    Box(Entry::Date, boxes_.dec_deg, "the almanac's declination degrees", answer.texts->dec_deg, sight_.inputs.DecDegText);
    Box(Entry::Date, boxes_.dec_min, "the almanac's declination minutes", answer.texts->dec_min, sight_.inputs.DecMinText);
    sight_.inputs.DecSouth = answer.texts->dec_south;
  }

  // A number written plainly, "10", "-2.5", "+5": nothing else on the text.
  std::optional<double> Number(Entry entry, std::string_view unit) {
    std::string_view text = Trimmed(entries_[entry].text);
    std::string_view digits = text.starts_with('+') ? text.substr(1) : text;
    double value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
    if (ec != std::errc() || end != digits.data() + digits.size() || digits.empty()) {
      Refuse(entry, Quoted(text) + " is not a number of " + std::string(unit));
      return std::nullopt;
    }
    return value;
  }

  // How hs becomes Ho. The settings of the full corrections are refused in
  // book mode, whose +12' holds a dip and refraction of its own: a height of
  // eye given there would be silently ignored.
  void Corrections(const AlmanacSource& almanac) {
    if (Refused()) return;
    CorrectionSettings& s = sight_.inputs.Corrections;
    if (entries_.Given(Entry::Corrections)) {
      std::string_view text = Trimmed(entries_[Entry::Corrections].text);
      std::optional<CorrectionMode> mode = ParseCorrectionMode(text);
      if (!mode) return Refuse(Entry::Corrections, Quoted(text) + " is neither book nor full");
      s.mode = *mode;
    }
    if (s.mode == CorrectionMode::Book) {
      for (Entry e : {Entry::Eye, Entry::Temperature, Entry::Pressure}) {
        if (entries_.Given(e)) {
          return Refuse(e, "given with book corrections, whose fixed +12' takes no height of eye, temperature or "
                           "pressure: choose full corrections");
        }
      }
      return;
    }
    if (!entries_.Given(Entry::Eye)) return Refuse(Entry::Eye, "missing: the height of eye, as \"4.5 m\" or \"15 ft\"");
    std::string_view eye_text = Trimmed(entries_[Entry::Eye].text);
    EyeHeightReading eye = ParseEyeHeight(eye_text);
    if (!eye.eye) {
      // The engine's message shows the text as it is; one with bytes a
      // terminal would act on is shown escaped instead.
      std::string quoted = Quoted(eye_text);
      if (quoted != "\"" + std::string(eye_text) + "\"") {
        return Refuse(Entry::Eye, quoted + " is not a height of eye written as \"4.5 m\" or \"15 ft\"");
      }
      return Refuse(Entry::Eye, eye.error);
    }
    if (std::string fault = EyeHeightFault(*eye.eye); !fault.empty()) return Refuse(Entry::Eye, fault);
    s.eye = *eye.eye;
    if (entries_.Given(Entry::Temperature)) {
      std::optional<double> t = Number(Entry::Temperature, "degrees Celsius");
      if (!t) return;
      if (std::string fault = TemperatureFault(*t); !fault.empty()) return Refuse(Entry::Temperature, fault);
      s.temperature_c = *t;
    }
    if (entries_.Given(Entry::Pressure)) {
      std::optional<double> p = Number(Entry::Pressure, "hectopascals");
      if (!p) return;
      if (std::string fault = PressureFault(*p); !fault.empty()) return Refuse(Entry::Pressure, fault);
      s.pressure_hpa = *p;
    }
    // The date gives the Sun's distance, and so its semidiameter.
    if (entries_.Given(Entry::Date) && almanac.sun_distance) {
      s.sun_distance_au = almanac.sun_distance(Trimmed(entries_[Entry::Date].text), TimeTextHours(sight_.inputs.TimeText));
      if (!s.sun_distance_au) Refuse(Entry::Date, "the almanac gives no distance of the Sun for this date");
    }
  }

  void Require(Entry entry, std::string_view why) {
    if (!entries_.Given(entry)) Refuse(entry, std::string(why));
  }

 private:
  const SightEntries& entries_;
  BuiltSight& sight_;
  const Boxes& boxes_;
};

}  // namespace

namespace {

// The meridian altitude: hs, the index error, the corrections, the
// bearing and the declination; no time, latitude or equation of time.
// Fills a fresh `sight`.
void BuildNoonSight(const SightEntries& entries, const AlmanacSource& almanac, BuiltSight& sight) {
  sight.noon = true;
  SightInputs& in = sight.inputs;
  Builder b(entries, sight);
  b.Flag(Entry::Dms, in.DmsFormat);
  b.Require(Entry::Hs, "missing: the sextant altitude");
  if (!b.Refused()) b.Altitude();
  b.IndexError();
  b.Require(Entry::Bearing, "missing: the Sun's bearing at noon, N or S");
  if (!b.Refused()) {
    std::string_view bearing = Trimmed(entries[Entry::Bearing].text);
    if (std::optional<bool> south = SouthByName(bearing)) {
      sight.bearing = *south ? "S" : "N";
    } else {
      b.Refuse(Entry::Bearing, "the Sun's bearing " + Quoted(bearing) + " is neither N nor S");
    }
  }
  if (entries.Given(Entry::Dec)) {
    if (!b.Refused()) b.Declination();
  } else if (!entries.Given(Entry::Date)) {
    b.Refuse(Entry::Dec, "missing: the Sun's declination (or a date and the DR longitude, for the almanac)");
  } else if (!b.Refused()) {
    b.NoonFromAlmanac(almanac);
  }
  b.Corrections(almanac);
  if (b.Refused()) return;
  AppendDecText(sight.dec_used, in);
}

}  // namespace

BuiltSight BuildSight(const SightEntries& entries, const AlmanacSource& almanac) {
  BuiltSight sight;
  SightInputs& in = sight.inputs;
  Builder b(entries, sight);
  // The format and the rounding first: the minutes boxes of hs and the index
  // error take other figures in each format.
  b.Flag(Entry::Dms, in.DmsFormat);
  b.Flag(Entry::Table, in.RoundToTable);
  b.Require(Entry::Sight, "missing: which half of the day the sight was taken in, or noon");
  std::string_view half_of_day = Trimmed(entries[Entry::Sight].text);
  if (!b.Refused() && SameWord(half_of_day, "noon")) {
    // The noon sight is read afresh, from its own entries. One record is
    // returned by every path, so that it is built where the caller keeps it,
    // never moved there.
    sight = BuiltSight{};
    BuildNoonSight(entries, almanac, sight);
    return sight;
  }
  if (!b.Refused()) {
    bool morning = SameWord(half_of_day, "morning");
    if (morning || SameWord(half_of_day, "afternoon")) {
      in.Morning = morning;
      in.Afternoon = !morning;
    } else {
      b.Refuse(Entry::Sight, Quoted(half_of_day) + " is neither morning, afternoon nor noon");
    }
  }
  if (!entries.Given(Entry::Chronometer)) b.Require(Entry::Gmt, "missing: the Greenwich time of the sight");
  b.LogbookTime();
  b.Require(Entry::Lat, "missing: the dead-reckoning latitude");
  if (!b.Refused()) b.Latitude();
  b.Require(Entry::Hs, "missing: the sextant altitude");
  if (!b.Refused()) b.Altitude();
  b.IndexError();

  bool has_date = entries.Given(Entry::Date);
  if (has_date && !b.Refused() && !almanac.reads_date(Trimmed(entries[Entry::Date].text))) {
    b.Refuse(Entry::Date, NotADate(Trimmed(entries[Entry::Date].text)));
  }
  bool dec_given = entries.Given(Entry::Dec);
  bool eqt_given = entries.Given(Entry::Eqt);
  if (!has_date) {
    b.Require(Entry::Dec, "missing: the Sun's declination (or a date, for the almanac)");
    b.Require(Entry::Eqt, "missing: the equation of time (or a date, for the almanac)");
  }
  if (!b.Refused() && dec_given) b.Declination();
  if (!b.Refused() && eqt_given) b.EquationOfTime();
  if (has_date && (!dec_given || !eqt_given)) b.FromAlmanac(almanac, !dec_given, !eqt_given);
  b.Corrections(almanac);
  if (b.Refused()) return sight;

  if (in.TimeText.size() == 6) AppendClockText(sight.gmt_used, in.TimeText);
  AppendDecText(sight.dec_used, in);
  sight.eqt_used.append(in.EqtMinText).append(" ").append(in.EqtSecText).append(in.SunAhead ? " ahead" : " behind");
  return sight;
}
