#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The no-display run of scripts/run.sh, as another user of the machine
would meet it. Two runs side by side, and one whose port is taken, each give
a working endpoint that asks for this run's password, or a clear failure:

- the VNC server speaks RFB 3.8, offers VNC authentication and never
  "None" (security type 1); the printed password opens it and shows the
  run's screen, a wrong password and an unoffered "None" are refused;
- the X server takes the run's own cookie and refuses a client without it,
  and the cookie lives in a directory that only its owner can enter;
- the password is printed once and appears on no command line;
- every exit leaves nothing behind: the servers end, the port closes and
  the run's directory is gone.

A stand-in program (TIMESIGHT_PROGRAM) takes the window's place, so that
no window and no user session is opened. Exits 77 when a tool is missing.

usage: run_sh_vnc_test.py PATH/TO/run.sh
"""
import os
import queue
import re
import shutil
import signal
import socket
import stat
import struct
import subprocess
import sys
import tempfile
import threading
import time

SKIP = 77
RUN_SH = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else sys.exit(__doc__)
sys.path.insert(0, os.path.dirname(RUN_SH))
try:
    import vnc_auth
except ImportError as e:
    print(f"SKIP: {e} (scripts/setup.sh installs python3-pycryptodome)")
    sys.exit(SKIP)
for tool in ("Xvfb", "xauth", "x11vnc", "xdpyinfo", "ss"):
    if shutil.which(tool) is None:
        print(f"SKIP: {tool} is missing (scripts/setup.sh installs it)")
        sys.exit(SKIP)

PROBE = r"""#!/bin/sh
# The window's stand-in: the X server must take this run's cookie and
# refuse a client without it; then it waits to be told to end.
xdpyinfo >/dev/null 2>&1 || { echo "probe: the X server refuses the run's own cookie"; exit 3; }
if XAUTHORITY=/dev/null xdpyinfo >/dev/null 2>&1; then echo "probe: the X server takes a client without the cookie"; exit 4; fi
echo "probe: ready on $DISPLAY with $XAUTHORITY"
while [ ! -e "$TIMESIGHT_PROBE_STOP" ]; do sleep 0.1; done
"""
ENDPOINT = re.compile(r"connect a VNC viewer to 127\.0\.0\.1:(\d+) with the password (\S+) ")
READY = re.compile(r"^probe: ready on (:\d+) with (\S+)$")
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)
    return condition


def recv_exact(sock, n):
    data = b""
    while len(data) < n:
        chunk = sock.recv(n - len(data))
        if not chunk:
            raise ConnectionError("closed")
        data += chunk
    return data


def security_types(port):
    """Opens an RFB 3.8 session up to the server's list of security types."""
    sock = socket.create_connection(("127.0.0.1", port), timeout=10)
    version = recv_exact(sock, 12)
    if not version.startswith(b"RFB 003."):
        raise ConnectionError(f"not RFB: {version!r}")
    sock.sendall(b"RFB 003.008\n")
    count = recv_exact(sock, 1)[0]
    return sock, list(recv_exact(sock, count)) if count else []


def log_in(port, password):
    """VNC authentication; returns the screen size on success, else None."""
    sock, types = security_types(port)
    with sock:
        check(1 not in types, f"port {port} offers security type None: {types}")
        if not check(2 in types, f"port {port} does not offer VNC authentication: {types}"):
            return None
        sock.sendall(bytes([2]))
        sock.sendall(vnc_auth.answer(password, recv_exact(sock, 16)))
        if struct.unpack(">I", recv_exact(sock, 4))[0] != 0:
            return None
        sock.sendall(b"\x01")  # ClientInit, shared
        return struct.unpack(">HH", recv_exact(sock, 4))


def none_refused(port):
    """Chooses "None" although it is not offered: the server must refuse."""
    sock, _ = security_types(port)
    with sock:
        sock.sendall(bytes([1]))
        try:
            return struct.unpack(">I", recv_exact(sock, 4))[0] != 0
        except (ConnectionError, OSError):
            return True


def port_closed(port):
    try:
        socket.create_connection(("127.0.0.1", port), timeout=2).close()
        return False
    except OSError:
        return True


class Run:
    """One scripts/run.sh without a display, in its own process group."""

    def __init__(self, work, name, **env):
        self.name = name
        self.stop = os.path.join(work, name + ".stop")
        environment = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR")}
        environment.update(TIMESIGHT_PROGRAM=os.path.join(work, "probe.sh"), TIMESIGHT_PROBE_STOP=self.stop,
                           TIMESIGHT_RUN_SECONDS="90", TMPDIR=os.path.join(work, name), **env)
        os.mkdir(environment["TMPDIR"])
        self.tmpdir = environment["TMPDIR"]
        self.process = subprocess.Popen(["bash", RUN_SH], stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                                        env=environment, start_new_session=True)
        self.out, self.err = [], []
        self.lines = queue.Queue()
        for stream, kept in ((self.process.stdout, self.out), (self.process.stderr, self.err)):
            threading.Thread(target=self._read, args=(stream, kept), daemon=True).start()
        self.port = self.password = self.display = self.xauthority = None

    def _read(self, stream, kept):
        for line in stream:
            kept.append(line)
            self.lines.put(line)

    def wait_ready(self, seconds=30):
        """Until the endpoint is printed and the stand-in is on the X server."""
        end = time.monotonic() + seconds
        while time.monotonic() < end and (self.port is None or self.display is None):
            try:
                line = self.lines.get(timeout=0.2)
            except queue.Empty:
                if self.process.poll() is not None and self.lines.empty():
                    break
                continue
            if m := ENDPOINT.search(line):
                self.port, self.password = int(m.group(1)), m.group(2)
            if m := READY.match(line.strip()):
                self.display, self.xauthority = m.group(1), m.group(2)
        return self.port is not None and self.display is not None

    def finish(self, seconds=30):
        open(self.stop, "w").close()
        try:
            return self.process.wait(timeout=seconds)
        except subprocess.TimeoutExpired:
            self.kill()
            return None

    def kill(self):
        try:
            os.killpg(self.process.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        self.process.wait(timeout=10)

    def output(self):
        return "".join(self.out) + "".join(self.err)


def command_lines_of(run):
    """The command lines of every process of the run's group."""
    lines = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            if os.getpgid(int(pid)) == run.process.pid:
                with open(f"/proc/{pid}/cmdline", "rb") as f:
                    lines.append(f.read().replace(b"\0", b" ").decode(errors="replace"))
        except (OSError, ProcessLookupError):
            pass
    return lines


def check_endpoint(run):
    name = run.name
    check(run.output().count(run.password) == 1, f"{name}: the password is not printed exactly once")
    check(not any(run.password in line for line in command_lines_of(run)), f"{name}: the password is on a command line")
    size = log_in(run.port, run.password)
    check(size == (1280, 800), f"{name}: the printed password does not open the screen ({size})")
    wrong = "x" + run.password[1:] if run.password[0] != "x" else "y" + run.password[1:]
    check(log_in(run.port, wrong) is None, f"{name}: a wrong password is let in")
    check(none_refused(run.port), f"{name}: security type None is let in")
    private = os.path.dirname(run.xauthority)
    mode = stat.S_IMODE(os.stat(private).st_mode)
    check(mode == 0o700, f"{name}: the run's directory {private} has mode {mode:o}")
    check(private.startswith(run.tmpdir + "/"), f"{name}: the run's directory is not under TMPDIR")


def check_finished(run, code):
    check(code == 0, f"{run.name}: the run ended with {code}:\n{run.output()}")
    check(port_closed(run.port), f"{run.name}: port {run.port} is still open after the run")
    check(os.listdir(run.tmpdir) == [], f"{run.name}: the run left {os.listdir(run.tmpdir)} behind")


def side_by_side(work):
    free = socket.socket()
    free.bind(("127.0.0.1", 0))
    chosen = free.getsockname()[1]
    free.close()
    first = Run(work, "first")
    runs = [first]
    try:
        if not check(first.wait_ready(), f"first run did not come up:\n{first.output()}"):
            return
        second = Run(work, "second", TIMESIGHT_VNC_PORT=str(chosen))
        runs.append(second)
        if not check(second.wait_ready(), f"second run did not come up:\n{second.output()}"):
            return
        check(second.port == chosen, f"the second run took port {second.port}, not the {chosen} asked for")
        check(first.port != second.port, "both runs report one port")
        check(first.display != second.display, "both runs share one X display")
        check(first.password != second.password, "both runs have one password")
        for run in runs:
            check_endpoint(run)
        check_finished(first, first.finish())
        check(log_in(second.port, second.password) == (1280, 800), "the second run stopped working with the first")
        check_finished(second, second.finish())
    finally:
        for run in runs:
            if run.process.poll() is None:
                run.kill()


def port_taken(work):
    holder = socket.socket()
    holder.bind(("127.0.0.1", 0))
    holder.listen()
    taken = holder.getsockname()[1]
    run = Run(work, "taken", TIMESIGHT_VNC_PORT=str(taken))
    try:
        try:
            code = run.process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            code = None
        run.wait_ready(seconds=1)
        check(code not in (None, 0), f"a run on the taken port {taken} did not fail (exit {code})")
        check(run.port is None, f"a run on the taken port printed an endpoint:\n{run.output()}")
        check(f"127.0.0.1:{taken}" in "".join(run.err), f"the failure does not name the taken port:\n{run.output()}")
        check(os.listdir(run.tmpdir) == [], f"the failed run left {os.listdir(run.tmpdir)} behind")
    finally:
        if run.process.poll() is None:
            run.kill()
        holder.close()


def main():
    work = tempfile.mkdtemp(prefix="timesight-run-test.")
    try:
        probe = os.path.join(work, "probe.sh")
        with open(probe, "w") as f:
            f.write(PROBE)
        os.chmod(probe, 0o755)
        side_by_side(work)
        port_taken(work)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    if failures:
        sys.exit(1)
    print("PASS: two runs side by side and one on a taken port; each endpoint takes only its password")


if __name__ == "__main__":
    main()
