# SPDX-License-Identifier: MIT
"""What the AT-SPI checks share: finding the program on the bus and its
objects, and waiting for what a busy machine shows late."""

import sys
import time

try:
    import pyatspi
except ImportError:
    print("SKIP: python3-pyatspi is missing (scripts/setup.sh installs it)")
    sys.exit(77)


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def wait_for(what, test, seconds=15):
    """test()'s first true answer; fails with `what` after `seconds`."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            found = test()
        except Exception:  # an object that went away while being read
            found = None
        if found:
            return found
        time.sleep(0.05)
    fail(what)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "timesight":
            return app
    return None


def descendant(root, test):
    return pyatspi.findDescendant(root, lambda o: o is not None and test(o))
