#!/usr/bin/env bash
# The whole story play (plays/story.play) in a window, with a picture after every walk and at
# every chapter's arrival, in one language:
#
#     bash scripts/story_screens.sh [LANGUAGE] [OUTDIR] [NIGHTLATCH] [SIZE]
#
# LANGUAGE is en (default), zh, ru, tr, es, de or fr; OUTDIR gets the PNGs (default
# build/story-screens-LANGUAGE), named by their step and what the step did, and the play
# that was run. NIGHTLATCH is the binary (build/app/nightlatch), SIZE the window (1280x720).
# Needs a display or xvfb-run. Not part of CI: it takes as long as the story renders.
#
# The copy differs from the story play only where a window or another language needs it:
# `restart` (headless only) is left out, so the next `start 0menu` goes on with the same
# stored settings; outside English the checks of English texts are left out.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
lang="${1:-en}"
out="${2:-$here/build/story-screens-$lang}"
bin="${3:-$here/build/app/nightlatch}"
size="${4:-1280x720}"
case "$lang" in
    en) key=English ;; zh) key=cin ;; ru) key=ruski ;; tr) key=Turkce ;;
    es) key=isp ;; de) key=alm ;; fr) key=fra ;;
    *) echo "story_screens: unknown language '$lang' (en zh ru tr es de fr)" >&2; exit 2 ;;
esac
[ -x "$bin" ] || { echo "story_screens: no game binary at $bin (build first)" >&2; exit 2; }
mkdir -p "$out"
play="$out/story_screens.play"
awk -v key="$key" -v out="$out" '
    function shot(what) { n++; gsub(/[^A-Za-z0-9_.-]/, "_", what); printf "screenshot \"%s/%03d-%s.png\"\n", out, n, what }
    BEGIN { presets = 0 }
    /^start / && !presets { if (key != "English") printf "key English 0\nkey %s 1\n", key; presets = 1 }
    /^restart/ { print "# restart (headless only)"; next }
    /^expect text / && key != "English" { print "# " $0; next }
    { print }
    /^walk / { shot("walk-" $2) }
    /^walkto / { shot("walkto") }
    /^expect scene / { shot("scene-" $3) }
' "$here/plays/story.play" > "$play"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
run=("$bin" --play "$play" --window --fresh --data-dir "$data" --size "$size")
if [ -n "${DISPLAY:-}" ]; then "${run[@]}"; else xvfb-run -a -s "-screen 0 ${size}x24" "${run[@]}"; fi
echo "story_screens: $(ls "$out"/*.png | wc -l) pictures in $out"
