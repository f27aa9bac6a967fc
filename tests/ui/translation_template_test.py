#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The build gathers the texts a user sees into a template for translators:
a text from each window, dialog and notice must be in it, under the context
the program looks it up in, and waiting for its translation.

Given lupdate and the source folders as well, it also reads the sources
again and fails on a tr() that its class cannot look up under its own name
(a QObject class without Q_OBJECT asks under "QObject").

usage: translation_template_test.py TEMPLATE.ts [LUPDATE SOURCE_DIR FOLDER...]
"""
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

EXPECTED = [
    ('Form8', 'Time Sight of Sun Lower Limb Using Log-Trig Table (19th Century)'),  # the window's title
    ('Form8', 'GMT (hhmmss)'),                            # a label
    ('Form8', '&Calculate'),                              # a command
    ('Form8', 'Range 000000 to 235959'),                  # a tooltip
    ('Form8', 'Greenwich mean time, hours minutes seconds'),  # what a screen reader says
    ('Form8', 'off the arc (rdg.)'),                      # a list's item
    ('Form1', '19th Century Time Sight Help'),
    ('AlmanacWindow', 'Almanac: the Sun'),
    ('AlmanacLink', '&Almanac\u2026'),
    ('GmtReading', 'The time box holds %1: the GMT needs six digits, hhmmss.'),
    ('OutOfRangeBox', 'Out of Range'),
    ('BackColour', 'Invalid entry.'),
    ('WorkedSightActions', '&Copy worked sight'),
    ('WorkedSightActions', '&Print worked sight\u2026'),
    ('DesktopDialogs', 'The worked sight was not saved to %1.'),
    ('WorkedSightFile', 'It is a folder, not a file'),
    ('PrinterPage', 'Printed %1'),
    ('FaultNotice', 'No worked sight can be made from these entries.'),
    ('WorkedSightView', 'Worked sight'),
    ('main', 'Show this help and end.'),  # the program's --help
    # the engine's texts that a window shows
    ('FieldRule', 'Latitude, degrees'),                   # a box's quantity
    ('FieldRule', '0 to 59.9'),                           # its range
    ('ReductionFault', 'The observed altitude is higher than the Sun reaches at this latitude and declination.'),
    ('SpokenResult', 'Longitude %1 degrees %2 minutes West'),  # what a screen reader hears
    ('CorrectionSettings', '%1 m'),                       # a unit beside its figure
    ('Fix', 'the run from the first sight would cross the pole'),  # why no fix
    ('PlottingSheet', 'Fix %1 %2'),                       # a label drawn on the sheet
    ('SunAlmanac', 'There is no day %1 in %2 %3: it has %4 days.'),  # why no look-up
    ('SunAlmanac', 'February'),                           # a month's name within it
    ('LogbookTime', 'Neither half of the day fits the 12-hour chronometer reading.'),
    ('FormLine', 'Polar distance'),                       # a line of the pencil-work check
    ('SlipSentence', 'Polar distance: %1, so p = 90\u00b0 %2 d = %3, not %4.'),  # a slip named
    ('CheckReport', 'Every line you gave agrees.'),       # its verdict
    ('StudentForm', '%1 is given twice (first on line %2)'),  # a form that cannot be read
]


def lookup_faults(lupdate, source_dir, folders):
    sources = [os.path.join(here, name)
               for folder in folders for here, _, names in os.walk(os.path.join(source_dir, folder))
               for name in sorted(names) if name.endswith(('.h', '.cpp'))]
    with tempfile.TemporaryDirectory() as scratch:
        run = subprocess.run([lupdate, '-I', source_dir] + sources + ['-ts', os.path.join(scratch, 'x.ts')],
                             capture_output=True, text=True)
    return [line for line in (run.stdout + run.stderr).splitlines() if 'lacks Q_OBJECT' in line]


def main(path, lupdate=None, source_dir=None, *folders):
    found = {}
    for context in ET.parse(path).getroot().iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            found[(name, message.findtext('source'))] = message.find('translation')
    faults = []
    for key in EXPECTED:
        if key not in found:
            faults.append('missing: %s "%s"' % key)
        elif found[key].get('type') != 'unfinished':
            faults.append('not waiting for a translation: %s "%s"' % key)
    if not any(source.startswith('This program calculates longitude') for (name, source) in found if name == 'Form1'):
        faults.append('missing: the help text')
    if lupdate:
        faults += lookup_faults(lupdate, source_dir, folders)
    for fault in faults:
        print(fault)
    print('%d texts in %s' % (len(found), path))
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main(*sys.argv[1:]))
