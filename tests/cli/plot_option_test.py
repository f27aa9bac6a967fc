# SPDX-License-Identifier: MIT
"""timesight-cli --plot: the SVG sheet of one sight, read back with an XML
parser and checked by its geometry against the sight's own figures."""

import math
import os
import re
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

PROGRAM = sys.argv.pop(1)
SVG = "{http://www.w3.org/2000/svg}"

# One named sight per row: a morning Sun to the east and an afternoon Sun to
# the west, so that a sheet drawn upside down or mirrored turns the line.
SIGHTS = [
    ("morning, N lat", ["--gmt", "12:30:00", "--dec", "10 00.0 N", "--lat", "40 00.0 N",
                        "--hs", "30 00.0", "--eqt", "5 0 ahead", "--morning"], "GMT 12:30:00"),
    ("afternoon, S lat", ["--gmt", "20:10:00", "--dec", "15 00.0 S", "--lat", "30 00.0 S",
                          "--hs", "35 00.0", "--eqt", "3 0 behind", "--afternoon"], "GMT 20:10:00"),
]

PARALLEL_LABEL = re.compile(r"^\d{1,2}°\d{2}'[NS]$")
MERIDIAN_LABEL = re.compile(r"^\d{3}°\d{2}'[EW]$")


def run(args):
    return subprocess.run([PROGRAM] + args, capture_output=True, text=True)


def csv_field(args, name):
    r = run(args + ["--output", "csv"])
    assert r.returncode == 0, r.stderr
    head, row = r.stdout.splitlines()[:2]
    return row.split(",")[head.split(",").index(name)]


def by_class(root, tag, cls):
    return [e for e in root.iter(SVG + tag) if e.get("class") == cls]


def ends(e):
    return [float(e.get(k)) for k in ("x1", "y1", "x2", "y2")]


def minutes_of(label):
    """41°10'N as signed minutes, north and east positive."""
    deg, rest = label.split("°")
    value = int(deg) * 60 + int(rest[:2])
    return -value if rest[-1] in "SW" else value


class PlotOption(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)

    def plot(self, args):
        path = os.path.join(self.dir.name, "sheet.svg")
        r = run(args + ["--plot", path])
        self.assertEqual(r.returncode, 0, r.stderr)
        # The worked sight is written as without the sheet.
        self.assertEqual(r.stdout, run(args).stdout)
        return ET.parse(path).getroot(), r

    def test_the_line_runs_at_right_angles_to_the_sun(self):
        for name, args, gmt in SIGHTS:
            with self.subTest(name):
                root, _ = self.plot(args)
                azimuth = float(csv_field(args, "azimuth"))
                (line,) = by_class(root, "line", "line")
                x1, y1, x2, y2 = ends(line)
                # The bearing on the sheet, clockwise from up, as a line runs both ways.
                drawn = math.degrees(math.atan2(x2 - x1, y1 - y2)) % 180
                off = abs((drawn - (azimuth + 90)) % 180)
                off = min(off, 180 - off)
                # The azimuth is given to 0.1 degree, the ends to 0.01 pixel.
                length = math.hypot(x2 - x1, y2 - y1)
                self.assertLessEqual(off, 0.05 + math.degrees(0.02 / length), (drawn, azimuth))
                # The DR is the line's worked position, on the line between its
                # ends (a rhumb is straight on a Mercator sheet, though its
                # northern half is the longer in pixels).
                cross = by_class(root, "line", "dr")
                cx = sum(ends(c)[0] + ends(c)[2] for c in cross) / 4
                cy = sum(ends(c)[1] + ends(c)[3] for c in cross) / 4
                across = ((x2 - x1) * (cy - y1) - (y2 - y1) * (cx - x1)) / length
                self.assertLess(abs(across), 0.02)
                self.assertLess(min(x1, x2), cx)
                self.assertGreater(max(x1, x2), cx)
                labels = [t.text for t in by_class(root, "text", "line-label")]
                self.assertEqual(labels, [gmt])
                self.assertEqual(len(by_class(root, "polygon", "sun-arrow")), 1)

    def test_the_graticule_is_labelled_in_degrees_and_minutes(self):
        for name, args, _ in SIGHTS:
            with self.subTest(name):
                root, _ = self.plot(args)
                for cls, lines, shape, coordinate in (("parallel-label", "parallel", PARALLEL_LABEL, 1),
                                                      ("meridian-label", "meridian", MERIDIAN_LABEL, 0)):
                    labels = by_class(root, "text", cls)
                    self.assertEqual(len(labels), len(by_class(root, "line", lines)))
                    self.assertGreaterEqual(len(labels), 2)
                    for t in labels:
                        self.assertRegex(t.text, shape)
                    # Evenly spaced round minutes, north upwards and east to the right.
                    placed = sorted((float(t.get("xy"[coordinate])), minutes_of(t.text)) for t in labels)
                    steps = {b[1] - a[1] for a, b in zip(placed, placed[1:])}
                    self.assertEqual(len(steps), 1, placed)
                    step = steps.pop()
                    self.assertEqual(step < 0, coordinate == 1, placed)
                    self.assertTrue(all(m % abs(step) == 0 for _, m in placed), placed)
                # The DR's latitude lies among the parallels, as the worked form has it.
                lat = args[args.index("--lat") + 1].split()
                dr = (int(lat[0]) * 60 + float(lat[1])) * (1 if lat[2] == "N" else -1)
                parallels = [minutes_of(t.text) for t in by_class(root, "text", "parallel-label")]
                self.assertLess(min(parallels), dr)
                self.assertGreater(max(parallels), dr)

    def test_a_sheet_that_cannot_be_written_is_a_usage_error(self):
        args = SIGHTS[0][1]
        for name, path in (("a folder", self.dir.name),
                           ("a missing folder", os.path.join(self.dir.name, "missing", "sheet.svg")),
                           ("standard output", "-"), ("no name", ""),
                           ("a full disk", "/dev/full")):
            with self.subTest(name):
                r = run(args + ["--plot", path])
                self.assertEqual(r.returncode, 2, r.stderr)
                self.assertIn("--plot", r.stderr)
                self.assertEqual(r.stdout, "")
        self.assertEqual(os.listdir(self.dir.name), [])

    def test_a_logbook_or_a_check_takes_no_sheet(self):
        path = os.path.join(self.dir.name, "sheet.svg")
        for name, extra in (("logbook", ["--csv", "-"]), ("check", ["--check", "-"])):
            with self.subTest(name):
                r = subprocess.run([PROGRAM] + SIGHTS[0][1] + extra + ["--plot", path], input="",
                                   capture_output=True, text=True)
                self.assertEqual(r.returncode, 2)
                self.assertIn("--plot", r.stderr)
                self.assertFalse(os.path.exists(path))

    def test_a_logbooks_fix_is_drawn_where_its_lines_cross(self):
        days_work = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "examples", "days_work.csv")
        path = os.path.join(self.dir.name, "fix.svg")
        fixes = run(["--csv", days_work, "--output", "fixes"])
        self.assertEqual(fixes.returncode, 0, fixes.stderr)
        head, row = fixes.stdout.splitlines()[:2]
        figures = dict(zip(head.split(","), row.split(",")))
        r = run(["--csv", days_work, "--output", "fixes", "--plot", path, "--fix", figures["fix"]])
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertEqual(r.stdout, fixes.stdout)
        root = ET.parse(path).getroot()
        (advanced,) = by_class(root, "line", "advanced-line")
        self.assertIsNotNone(advanced.get("stroke-dasharray"))
        morning, noon = by_class(root, "line", "line")
        (x1, y1, x2, y2), (x3, y3, x4, y4) = ends(advanced), ends(noon)
        # Where the morning line, advanced by the run, crosses the noon's parallel.
        d = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4)
        t = ((x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4)) / d
        cross = (x1 + t * (x2 - x1), y1 + t * (y2 - y1))
        (circle,) = by_class(root, "circle", "fix")
        self.assertLess(math.hypot(float(circle.get("cx")) - cross[0], float(circle.get("cy")) - cross[1]), 1.0)
        (label,) = by_class(root, "text", "fix-label")
        self.assertEqual(label.text, "Fix " + figures["lat"] + " " + figures["lon"])

    def test_a_fix_the_logbook_lacks_is_said_and_not_drawn(self):
        days_work = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "examples", "days_work.csv")
        path = os.path.join(self.dir.name, "fix.svg")
        r = run(["--csv", days_work, "--plot", path, "--fix", "no such fix"])
        self.assertEqual(r.returncode, 1)
        self.assertIn('--plot: fix "no such fix": no row of the logbook names it', r.stderr)
        self.assertFalse(os.path.exists(path))
        r = run(SIGHTS[0][1] + ["--fix", "noon"])
        self.assertEqual(r.returncode, 2)
        self.assertIn("--fix ID names the logbook's fix that --plot draws", r.stderr)


if __name__ == "__main__":
    unittest.main()
