#!/bin/sh
# Runs the window tests of nl_tests under a virtual X display. The arguments are the
# command that starts nl_tests: its path, or an emulator and its arguments before it.
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "window.smoke skipped: xvfb-run is not installed (Debian package xvfb)"
  exit 77
fi
# -noreset: an X server resets itself each time its last client leaves, and a window
# opened while that reset is under way finds no display (SDL then falls back to its
# offscreen driver). Each window test closes its window before the next one opens, so
# without it, on a busy machine, a test now and then fails for no fault of its own.
#
# The search for a free display starts at a number of its own (from the process id): two
# xvfb-run -a started at once both begin at 99 and can take the same display, and one of
# them then fails. xvfb-run acts on its options in order, so -n must come before -a for the
# search to start there.
exec xvfb-run -n $((200 + $$ % 700)) -a -s "-screen 0 1024x768x24 -noreset" "$@" --gtest_filter='WindowSmoke.*'
