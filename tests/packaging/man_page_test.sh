#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A manual page must format without a single groff warning (the way lintian
# formats it) and render through man(1) to a page that names its program.
# usage: man_page_test.sh PAGE
set -u
page=${1:?page}
name=$(basename "$page" .1)
fail=0

warnings=$(groff -ww -z -man "$page" 2>&1)
if [ -n "$warnings" ]; then
  echo "FAIL: groff -ww -z -man $page says:"; echo "$warnings"; fail=1
fi

# man's own warnings, at the width and in the encoding lintian checks with.
err_file=$(mktemp)
trap 'rm -f "$err_file"' EXIT
rendered=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 "$page" 2>"$err_file")
status=$?
errors=$(cat "$err_file")
rendered=$(sed 's/.\x08//g' <<<"$rendered")  # bold and underline are overstruck
if [ $status -ne 0 ] || [ -n "$errors" ]; then
  echo "FAIL: man -l $page exits $status and says:"; echo "$errors"; fail=1
fi
for section in NAME SYNOPSIS DESCRIPTION; do
  grep -q "^$section" <<<"$rendered" || { echo "FAIL: $page renders no $section section"; fail=1; }
done
# The NAME line is what apropos and whatis index: "name - what it does".
grep -A1 '^NAME' <<<"$rendered" | grep -Eq "^ +$name +- +[a-z]" ||
  { echo "FAIL: the NAME section of $page does not read '$name - ...'"; fail=1; }

[ $fail -eq 0 ] && echo "PASS: $page formats and renders cleanly"
exit $fail
