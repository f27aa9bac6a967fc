#include "cli/almanac_source.h"

#include <cctype>

namespace {

bool LooksLikeIsoDate(std::string_view date) {
  if (date.size() != 10 || date[4] != '-' || date[7] != '-') return false;
  for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
    if (!std::isdigit(static_cast<unsigned char>(date[i]))) return false;
  }
  return true;
}

}  // namespace

// Until the almanac library is part of the build, a date can be read but not
// looked up: the sight must give its declination and equation of time.
AlmanacSource BuiltInAlmanac() {
  return {
      .reads_date = LooksLikeIsoDate,
      .look_up = [](std::string_view, double) {
        return AlmanacAnswer{.texts = std::nullopt,
                             .error = "this timesight-cli has no almanac: give the declination and the equation "
                                      "of time"};
      },
  };
}
