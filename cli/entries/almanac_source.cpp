// SPDX-License-Identifier: MIT
#include "cli/entries/almanac_source.h"

#include "almanac/sun_almanac.h"
#include "almanac/sun_distance.h"

AlmanacSource BuiltInAlmanac() {
  return {
      .reads_date = [](std::string_view date) { return ParseIsoDate(date).has_value(); },
      .look_up =
          [](std::string_view date, double ut_hours) {
            AlmanacLookUp found = LookUpSun(*ParseIsoDate(date), ut_hours);
            if (!found.sun) return AlmanacAnswer{.texts = std::nullopt, .error = found.error};
            AlmanacEntryTexts t = EntryTexts(*found.sun);
            return AlmanacAnswer{.texts = AlmanacTexts{.dec_deg = t.dec_deg,
                                                       .dec_min = t.dec_min,
                                                       .dec_south = found.sun->dec_south,
                                                       .eqt_min = t.eqt_min,
                                                       .eqt_sec = t.eqt_sec,
                                                       .sun_ahead = found.sun->sun_ahead},
                                 .error = {}};
          },
      .sun_distance = [](std::string_view date, double ut_hours) { return SunDistanceAu(*ParseIsoDate(date), ut_hours); },
  };
}
