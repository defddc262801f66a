#!/usr/bin/env bash
# AddressSanitizer + UBSan build with clang in its own build dir (build-sanitize): every
# unit test and every play under the sanitizers, then each libFuzzer target (stored
# settings, level files, levels built into a scene, play scripts) for FUZZ_SECONDS on
# seeds from the repo's own files, and the inputs that once crashed or hung one
# (fuzz/cases/<target>) once more: any of them failing again fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS=${JOBS:-$(nproc)}
FUZZ_SECONDS=${FUZZ_SECONDS:-25}
B=build-sanitize
# -fno-sanitize=function: clang 14 can't emit that check's prologue for a coroutine that is a
# free function when coverage instrumentation (NL_FUZZ) is on ("Cannot represent a
# difference across sections"); the other undefined-behaviour checks stay.
SAN="-fsanitize=address,undefined -fno-sanitize=function -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B "$B" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DNL_FUZZ=ON \
  -DNL_BUILD_BENCH=OFF -DCMAKE_CXX_FLAGS="$SAN" -DCMAKE_EXE_LINKER_FLAGS="$SAN" >/dev/null
cmake --build "$B" -j "$JOBS"

export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
(cd "$B" && ctest --output-on-failure -j "$JOBS" -E '^window[.]smoke$')
# The window tests load Mesa's driver, which is unloaded before exit: its leaks can't be
# told apart by library there, so that one run checks everything but leaks.
(cd "$B" && ASAN_OPTIONS=$ASAN_OPTIONS:detect_leaks=0 ctest --output-on-failure -R '^window[.]smoke$')

seeds_settings() { cp fuzz/seeds/settings/* "$1"; }
seeds_level() { find game/chapters -name 'level*.txt' | while read -r f; do cp "$f" "$1/$(echo "${f#game/chapters/}" | tr / -)"; done; }
seeds_build() { seeds_level "$1"; }
seeds_play() { cp plays/*.play "$1"; }
for t in settings level build play; do
  corpus=$(mktemp -d)
  "seeds_$t" "$corpus"
  echo "fuzzing $t for ${FUZZ_SECONDS} s"
  "$B/fuzz/fuzz_$t" -max_total_time="$FUZZ_SECONDS" -rss_limit_mb=2048 -max_len=65536 -timeout=10 \
    -artifact_prefix="$B/fuzz/$t-" -print_final_stats=1 "$corpus" 2>&1 | tail -n 12
  rm -rf "$corpus"
  if compgen -G "fuzz/cases/$t/*" >/dev/null; then
    echo "rerunning $(ls fuzz/cases/$t | wc -l) saved case(s) of $t"
    "$B/fuzz/fuzz_$t" -rss_limit_mb=2048 -timeout=10 fuzz/cases/$t/* 2>&1 | tail -n 2
  fi
done
