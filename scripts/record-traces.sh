#!/usr/bin/env bash
# Records the commit traces the plays are checked against (tests/fixtures/traces/NAME.trace:
# every change the game makes to its stored settings during plays/NAME.play, with the game
# time and the scene). Run it when the game's behaviour changes on purpose, then read the
# diff (git diff tests/fixtures/traces) before committing: every changed line should be
# the change you meant.
#   scripts/record-traces.sh [BUILD_DIR] [PLAY_NAME...]   (default: build, every play)
# A play that fails keeps its old trace, and the script exits non-zero.
set -euo pipefail
cd "$(dirname "$0")/.."
B=${1:-build}
shift || true
JOBS=${JOBS:-8}
exe="$B/app/nightlatch"
[ -x "$exe" ] || exe=$(find "$B" -maxdepth 3 -type f -name nightlatch -perm -u+x | head -n 1)
if [ -z "$exe" ] || [ ! -x "$exe" ]; then
  echo "record-traces.sh: no nightlatch executable in $B (build first)" >&2
  exit 2
fi
if [ $# -gt 0 ]; then
  plays=()
  for n in "$@"; do plays+=("plays/${n%.play}.play"); done
else
  plays=(plays/*.play)
fi
out=tests/fixtures/traces
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

record() {  # play file, executable, work folder, output folder
  local p=$1 exe=$2 work=$3 out=$4 n first
  n=$(basename "$p" .play)
  first=$(head -n 1 "$p")
  local extra=()
  if [[ $first =~ ^#\ *flags:\ *(.*)$ ]]; then read -r -a extra <<< "${BASH_REMATCH[1]}"; fi
  if env -u DISPLAY "$exe" --headless --play "$p" --data-dir "$work/data-$n" --fresh \
       --trace "$work/$n.trace" "${extra[@]}" > "$work/$n.log" 2>&1; then
    mv "$work/$n.trace" "$out/$n.trace"
    echo "recorded $out/$n.trace ($(grep -vc '^#' "$out/$n.trace") changes)"
  else
    echo "record-traces.sh: $p failed; its trace is not recorded:" >&2
    grep 'play failed' "$work/$n.log" >&2 || tail -n 5 "$work/$n.log" >&2
    return 1
  fi
}
export -f record
printf '%s\n' "${plays[@]}" | xargs -P "$JOBS" -I{} bash -c 'record "$@"' _ {} "$exe" "$work" "$out"
