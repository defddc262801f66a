#!/bin/sh
# Runs the window tests of nl_tests under a virtual X display. The arguments are the
# command that starts nl_tests: its path, or an emulator and its arguments before it.
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "window.smoke skipped: xvfb-run is not installed (Debian package xvfb)"
  exit 77
fi
# The search for a free display starts at a number of its own (from the process id): two
# xvfb-run -a started at once both begin at 99 and can take the same display, and one of
# them then fails.
exec xvfb-run -a -n $((200 + $$ % 700)) -s "-screen 0 1024x768x24" "$@" --gtest_filter='WindowSmoke.*'
