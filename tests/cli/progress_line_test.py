# SPDX-License-Identifier: MIT
"""timesight-cli's progress line on terminals: a logbook long enough to show
it, fed through standard input for more than the quiet second, with standard
output and standard error each a pipe or a pseudo-terminal. The line is for
the eyes on standard error alone: it never reaches standard output, and it is
not drawn on a terminal that the rows themselves are written to."""

import os
import pty
import re
import selectors
import subprocess
import sys
import time
import tty
import unittest

PROGRAM = sys.argv.pop(1)

HEADER = b"gmt,dec,lat,hs,eqt,sight\n"
ROW = b"123000,10 00.0 N,40 00.0 N,30 00.0,5 0 ahead,morning\n"
REFUSED = b"123000,24 00.0 N,40 00.0 N,30 00.0,5 0 ahead,morning\n"
# Rows are fed in pieces over about two seconds, so that the run lasts past
# the second the line waits for however fast the machine works them.
PIECES = 20
ROWS_A_PIECE = 1500
PAUSE = 0.1
PROGRESS = b"timesight-cli: "


def raw_pty():
    """A pseudo-terminal that passes bytes as written: no \\n made \\r\\n."""
    master, slave = pty.openpty()
    tty.setraw(slave)
    return master, slave


def pieces(refused_at=None):
    """The logbook's rows in the pieces they are fed in; a refused row leads
    the piece `refused_at`."""
    out = [ROW * ROWS_A_PIECE for _ in range(PIECES)]
    if refused_at is not None:
        out[refused_at] = REFUSED + ROW * (ROWS_A_PIECE - 1)
    return out


def run(out_kind, err_kind, refused_at=None):
    """Runs a logbook with standard output and standard error each "pipe",
    "pty", or "same" (the pty that standard output is, as in a plain
    terminal). Gives the bytes each stream received and the status."""
    fds = {}
    child = {}
    for name, kind in (("out", out_kind), ("err", err_kind)):
        if kind == "same":
            child[name] = child["out"]
            continue
        if kind == "pty":
            master, slave = raw_pty()
        else:
            master, slave = os.pipe()
        fds[name] = master
        child[name] = slave
    proc = subprocess.Popen([PROGRAM, "--csv", "-", "--output", "csv"], stdin=subprocess.PIPE,
                            stdout=child["out"], stderr=child["err"], close_fds=True)
    for slave in set(child.values()):
        os.close(slave)
    got = {name: bytearray() for name in fds}
    sel = selectors.DefaultSelector()
    for name, fd in fds.items():
        os.set_blocking(fd, False)
        sel.register(fd, selectors.EVENT_READ, name)
    os.set_blocking(proc.stdin.fileno(), False)
    pending = bytearray(HEADER)
    to_feed = pieces(refused_at)
    fed = 0
    next_piece = time.monotonic()
    while sel.get_map():
        now = time.monotonic()
        if fed < PIECES and now >= next_piece and not pending:
            pending += to_feed[fed]
            fed += 1
            next_piece = now + PAUSE
        if proc.stdin is not None and pending:
            try:
                written = os.write(proc.stdin.fileno(), pending)
                del pending[:written]
            except BlockingIOError:
                pass
        if proc.stdin is not None and fed == PIECES and not pending:
            proc.stdin.close()
            proc.stdin = None
        for key, _ in sel.select(timeout=0.01):
            try:
                data = os.read(key.fd, 65536)
            except OSError:  # a pty's master reads EIO once the program is gone
                data = b""
            if data:
                got[key.data] += data
            else:
                sel.unregister(key.fd)
                os.close(key.fd)
    status = proc.wait()
    return got, status


def expected(refused_at=None):
    """The same logbook read with no terminal about: its rows and its
    messages."""
    r = subprocess.run([PROGRAM, "--csv", "-", "--output", "csv"], input=HEADER + b"".join(pieces(refused_at)),
                       capture_output=True)
    return r.stdout, r.stderr


class ProgressLineTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        try:
            for fd in pty.openpty():
                os.close(fd)
        except OSError as e:
            raise unittest.SkipTest(f"no pseudo-terminals here: {e}")
        cls.rows, _ = expected()
        assert cls.rows.count(b"\n") == PIECES * ROWS_A_PIECE + 1

    def test_a_terminal_on_standard_error_alone_shows_it_there_only(self):
        got, status = run("pipe", "pty")
        self.assertEqual(status, 0)
        self.assertIn(PROGRESS, bytes(got["err"]), "the progress line was never drawn")
        # Each line is taken away again: the terminal is left blank.
        self.assertTrue(got["err"].endswith(b"\r"), bytes(got["err"][-80:]))
        self.assertEqual(bytes(got["out"]), self.rows)

    def test_a_message_starts_on_a_line_the_progress_has_left(self):
        # A row refused once the line is shown: the line is taken away
        # before the message, which then reads whole from its first column.
        got, status = run("pipe", "pty", refused_at=PIECES - 3)
        rows, said = expected(refused_at=PIECES - 3)
        self.assertEqual(status, 1)
        self.assertEqual(bytes(got["out"]), rows)
        err = bytes(got["err"])
        at = err.index(said)
        before = err[:at]
        self.assertRegex(before, re.compile(rb"^(\rtimesight-cli: \d+ rows)+\r +\r$"),
                         "the message follows a line not yet taken away")
        self.assertEqual(len(said.splitlines()), 1)

    def test_a_terminal_on_standard_output_alone_gets_the_rows_only(self):
        got, status = run("pty", "pipe")
        self.assertEqual(status, 0)
        self.assertEqual(bytes(got["out"]), self.rows)
        self.assertEqual(bytes(got["err"]), b"")

    def test_two_terminals_keep_the_line_on_standard_errors(self):
        got, status = run("pty", "pty")
        self.assertEqual(status, 0)
        self.assertIn(PROGRESS, bytes(got["err"]), "the progress line was never drawn")
        self.assertEqual(bytes(got["out"]), self.rows)

    def test_one_terminal_for_both_shows_the_rows_unbroken(self):
        # The rows scrolling by are the progress; a line drawn between them
        # would land in the middle of a row on the screen.
        got, status = run("pty", "same")
        self.assertEqual(status, 0)
        self.assertEqual(bytes(got["out"]), self.rows)


if __name__ == "__main__":
    unittest.main()
