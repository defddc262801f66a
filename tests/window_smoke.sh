#!/bin/sh
# Runs the window tests of nl_tests under a virtual X display. The arguments are the
# command that starts nl_tests: its path, or an emulator and its arguments before it.
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "window.smoke skipped: xvfb-run is not installed (Debian package xvfb)"
  exit 77
fi
exec xvfb-run -a -s "-screen 0 1024x768x24" "$@" --gtest_filter='WindowSmoke.*'
