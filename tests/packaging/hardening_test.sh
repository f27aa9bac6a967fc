#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build into a scratch folder, as `cmake --install` would onto a
# machine, and asks hardening-check whether the installed program is
# position-independent, has stack canaries, read-only relocations and
# immediate binding. The libc buffer checks leave no mark on a binary whose
# calls all have sizes known only at run time, so for those the compile
# commands must show that every source of the program was built with them.
# usage: hardening_test.sh BUILD_DIR PROGRAM_NAME EXPECT_FORTIFY(0|1)
set -u
build_dir=${1:?build dir}
program=${2:?program name}
expect_fortify=${3:?0 or 1}
command -v hardening-check >/dev/null || { echo "FAIL: hardening-check is missing (scripts/setup.sh installs devscripts)"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build_dir" --prefix "$work/usr" >/dev/null || { echo "FAIL: cmake --install failed"; exit 1; }
binary=$work/usr/bin/$program
[ -x "$binary" ] || { echo "FAIL: no $program installed in bin"; exit 1; }

report=$(hardening-check --nofortify --nocfprotection "$binary")
status=$?
fail=0
for check in "Position Independent Executable" "Stack protected" "Read-only relocations" "Immediate binding"; do
  grep -q "^ $check: yes" <<<"$report" || { echo "FAIL: $check is not yes"; fail=1; }
done
[ $status -eq 0 ] || { echo "FAIL: hardening-check exits $status"; fail=1; }
echo "$report"

if [ "$expect_fortify" = 1 ]; then
  python3 - "$build_dir/compile_commands.json" <<'PY' || fail=1
import json, re, sys
commands = json.load(open(sys.argv[1]))
plain = [c["file"] for c in commands
         if re.search(r"/(app|core|output|ui)/[^/]*\.cpp$", c["file"])
         and not re.search(r"-D_FORTIFY_SOURCE=[23]\b", c.get("command", " ".join(c.get("arguments", []))))]
if not commands or plain:
    print("FAIL: built without -D_FORTIFY_SOURCE:", *(plain or ["(no compile commands)"]))
    sys.exit(1)
print(" Fortify Source: every source of the program is built with -D_FORTIFY_SOURCE")
PY
fi
[ $fail -eq 0 ] && echo "PASS: the installed $program is hardened"
exit $fail
