#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the seed corpora of the fuzz targets from the worked cases of the
reduction, the field rules and the number reading. Run it again after adding
a case; the files it writes are committed."""
import pathlib

HERE = pathlib.Path(__file__).resolve().parent

# Flags of the sight input, bit 0 first (see sight_fuzz.cpp).
DEC_S, LAT_S, BEHIND, AHEAD, MORNING, AFTERNOON, DMS, TABLE = (1 << b for b in range(8))
KINDS = {"on the arc": 0, "off the arc (val.)": 1, "off the arc (rdg.)": 2}
FIELDS = ["time", "dec_deg", "dec_min", "lat_deg", "lat_min", "hs_deg", "hs_min", "hs_sec",
          "ie_deg", "ie_min", "ie_sec", "eqt_min", "eqt_sec", "ie_mode"]

REFERENCE = dict(time="123000", dec_deg="10", dec_min="00.0", lat_deg="40", lat_min="00.0",
                 hs_deg="30", hs_min="00.0", eqt_min="5", eqt_sec="0")


def sight(flags=AHEAD | MORNING, kind="on the arc", **texts):
    out = bytearray([flags, KINDS.get(kind, 3)])
    if kind not in KINDS:
        texts["ie_mode"] = kind
    for name in FIELDS:
        for byte in texts.get(name, "").encode():
            if byte in (0x1D, 0x1E):
                out.append(0x1D)
            out.append(byte)
        out.append(0x1E)
    return bytes(out)


def ref(flags=AHEAD | MORNING, kind="on the arc", **changes):
    return sight(flags, kind, **{**REFERENCE, **changes})


SIGHTS = {
    "empty_entries": sight(),
    "empty_entries_table": sight(AHEAD | MORNING | TABLE),
    "reference_morning": ref(),
    "reference_table": ref(AHEAD | MORNING | TABLE),
    "reference_afternoon": ref(AHEAD | AFTERNOON, time="193000"),
    "reference_afternoon_behind_table": ref(BEHIND | AFTERNOON | TABLE, time="193000"),
    "reference_sun_behind": ref(BEHIND | MORNING),
    "south_latitude_and_declination": ref(DEC_S | LAT_S | AHEAD | MORNING, lat_deg="30", hs_deg="39",
                                          hs_min="48"),
    "declination_carry_table": ref(AHEAD | MORNING | TABLE, dec_min="00.3"),
    "latitude_90": ref(lat_deg="90", lat_min=""),
    "latitude_90_30": ref(lat_deg="90", lat_min="30"),
    "above_meridian_half_sum": ref(hs_deg="60", hs_min="48"),
    "above_meridian_remainder": ref(dec_deg="20", lat_deg="10", hs_deg="80", hs_min="48"),
    "hs_dms_carry": ref(DMS | AHEAD | MORNING, hs_deg="35", hs_min="47", hs_sec="58"),
    "ie_dms_on_the_arc": ref(DMS | AHEAD | MORNING, ie_deg="0", ie_min="1", ie_sec="30"),
    "ie_seconds_ignored_dm": ref(ie_deg="0", ie_min="1", ie_sec="30"),
    "ie_value_off_the_arc": ref(kind="off the arc (val.)", ie_min="2.0"),
    "ie_reading_off_the_arc": ref(kind="off the arc (rdg.)", ie_deg="1", ie_min="58"),
    "ie_reading_empty": ref(kind="off the arc (rdg.)"),
    "ie_unknown_kind": ref(kind="on the ark"),
    "ho_below_horizon": ref(hs_deg="0", hs_min="", ie_deg="9", ie_min="59.9"),
    "eqt_far_beyond_range": ref(BEHIND | MORNING, eqt_min=str(50 * 60)),
    "eqt_huge": ref(eqt_min="9" * 40),
    "time_four_characters": ref(time="1230"),
    "time_east_longitude": ref(time="073001"),
    "time_far_east": ref(time="210001"),
    "hs_145": ref(hs_deg="145"),
    "inconsistent_flags": ref(0xFF),
    "no_flags": ref(0),
    "pasted_text": ref(dec_deg=" 1\t0\n", dec_min="-5", lat_deg="+4 0", hs_min="1e5", time="12\u00b03000"),
    # Keys as the field rules meet them: a backspace takes back a digit, a
    # full box takes no more, a second point and a letter are refused.
    "typed_backspace": ref(time="12\b\b123000", lat_deg="4\b40", hs_min="00.0\b\b\b\b00.0"),
    "typed_beyond_length": ref(time="12300099", dec_deg="101", lat_min="00.00", ie_deg="00"),
    "typed_refused_keys": ref(dec_min="0.0.0", lat_deg="4x0", hs_deg="3-0", eqt_min="5.0"),
    "typed_held_time": ref(time="12300"),
    "typed_south_table": ref(DEC_S | LAT_S | AHEAD | AFTERNOON | TABLE, time="193000", lat_deg="30",
                             hs_deg="39", hs_min="48"),
}

TEXTS = {
    "empty": "", "leading_zero": "07", "decimal": "12.5", "point_first": ".5", "stops_at_letter": "1a2",
    "trailing_point": "5.", "limit_tenths": "59.9", "blanks": " 1 2\t3\n", "negative": "-2.5",
    "plus": "+3", "second_point": "1.2.3", "exponent": "1e5", "radix": "0x10", "comma": "5,5",
    "degree_sign": "45\u00b030", "long_digits": "1" * 40 + ".5", "long_fraction": "0." + "0" * 30 + "1",
    "overflow": "9" * 400, "sign_only": "-", "two_signs": "+-5", "time": "235959",
}


def main():
    for name, data in SIGHTS.items():
        path = HERE / "corpus" / "sight_fuzz" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)
    for name, text in TEXTS.items():
        path = HERE / "corpus" / "text_value_fuzz" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(text.encode())


if __name__ == "__main__":
    main()
