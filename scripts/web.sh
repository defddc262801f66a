#!/usr/bin/env bash
# The game in a browser: WebAssembly with WebGL 2, for a phone's browser.
#
#   bash scripts/web.sh                 installs what it needs, builds the libraries (once,
#                                       cached) and the game into build-web/
#   bash scripts/web.sh serve [ADDR]    serves build-web/ on ADDR (default 127.0.0.1) port
#                                       ${NL_WEB_PORT:-8080}; 0.0.0.0 lets a phone on the
#                                       same network open it
#   bash scripts/web.sh test            builds, then runs the browser tests in headless
#                                       Chromium (tests/web/)
#   bash scripts/web.sh bench           frames a second of Home and the roof in the browser
#
# Emscripten comes from Debian (its own "ports" would download from the internet); SDL2,
# FreeType and Recast/Detour are built from their Debian source packages with emcmake into
# ${NL_WEB_DEPS:-build-web-deps}/, and kept there for the next build. NL_WEB_NO_INSTALL=1
# skips apt and npm.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
JOBS=${JOBS:-$(nproc)}
DEPS=${NL_WEB_DEPS:-$ROOT/build-web-deps}
case "$DEPS" in /*) ;; *) DEPS=$ROOT/$DEPS ;; esac
PREFIX=$DEPS/prefix
cmd=${1:-build}

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
# Emscripten's tools need Debian's JavaScript modules (acorn), which a Node from elsewhere
# does not look for.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

install_packages() {
  [ "${NL_WEB_NO_INSTALL:-0}" = 1 ] && return 0
  local start=$SECONDS
  # Source packages need a deb-src entry for the archive the machine already uses: the
  # same addresses and suites as its deb entries.
  if ! grep -rqs '^\(Types:.*deb-src\|deb-src \)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    local list=/etc/apt/sources.list.d/debian.sources
    if [ -f "$list" ]; then
      sed 's/^Types: deb$/Types: deb-src/' "$list" | $SUDO tee /etc/apt/sources.list.d/nightlatch-src.sources >/dev/null
    elif [ -f /etc/apt/sources.list ]; then
      sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list | $SUDO tee /etc/apt/sources.list.d/nightlatch-src.list >/dev/null
    else
      echo "web.sh: no apt sources to add a deb-src entry beside" >&2
      exit 1
    fi
  fi
  $SUDO apt-get update -qq
  # Node and npm only where they are missing: a Node from elsewhere brings its own npm,
  # which Debian's npm package conflicts with.
  local node=""
  command -v node >/dev/null || node="nodejs"
  command -v npm >/dev/null || node="$node npm"
  $SUDO apt-get install -y -qq --no-install-recommends $node \
    emscripten cmake make python3 dpkg-dev xz-utils \
    libglm-dev nlohmann-json3-dev libstb-dev fonts-dejavu-core fonts-droid-fallback >/dev/null
  echo "web.sh: packages installed in $((SECONDS - start)) s"
}

install_browser() {
  [ "${NL_WEB_NO_INSTALL:-0}" = 1 ] && return 0
  $SUDO apt-get install -y -qq --no-install-recommends chromium >/dev/null
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
}

# Unpacks a Debian source package into $DEPS/src/NAME (once).
fetch_source() {
  local pkg=$1 dir=$DEPS/src/$1
  [ -d "$dir" ] && return 0
  mkdir -p "$DEPS/src/.get-$pkg"
  (cd "$DEPS/src/.get-$pkg" && apt-get source -qq "$pkg" >/dev/null 2>&1) || {
    echo "web.sh: apt-get source $pkg failed (is there a deb-src entry in apt's sources?)" >&2
    exit 1
  }
  local unpacked
  unpacked=$(find "$DEPS/src/.get-$pkg" -mindepth 1 -maxdepth 1 -type d | head -n1)
  mv "$unpacked" "$dir"
  rm -rf "$DEPS/src/.get-$pkg"
}

# emcmake-builds one library into $PREFIX; a stamp file marks it done.
build_library() {
  local name=$1 src=$2
  shift 2
  local stamp=$PREFIX/.built-$name
  [ -f "$stamp" ] && return 0
  local start=$SECONDS
  emcmake cmake -S "$src" -B "$DEPS/build/$name" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" -DBUILD_SHARED_LIBS=OFF "$@" >"$DEPS/build/$name.log" 2>&1 ||
    { tail -n 30 "$DEPS/build/$name.log" >&2; exit 1; }
  cmake --build "$DEPS/build/$name" -j "$JOBS" >>"$DEPS/build/$name.log" 2>&1 &&
    cmake --install "$DEPS/build/$name" >>"$DEPS/build/$name.log" 2>&1 ||
    { tail -n 30 "$DEPS/build/$name.log" >&2; exit 1; }
  touch "$stamp"
  echo "web.sh: $name built in $((SECONDS - start)) s"
}

build_libraries() {
  mkdir -p "$DEPS/src" "$DEPS/build" "$PREFIX/include"
  fetch_source libsdl2
  fetch_source freetype
  fetch_source recastnavigation
  build_library sdl2 "$DEPS/src/libsdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF \
    -DSDL_THREADS=OFF
  build_library freetype "$DEPS/src/freetype" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  build_library recast "$DEPS/src/recastnavigation" -DRECASTNAVIGATION_DEMO=OFF -DRECASTNAVIGATION_TESTS=OFF \
    -DRECASTNAVIGATION_EXAMPLES=OFF
  # Header-only libraries from their Debian packages, seen through links so that the
  # compiler never searches the host's /usr/include.
  for h in glm nlohmann stb; do ln -sfn "/usr/include/$h" "$PREFIX/include/$h"; done
}

build_game() {
  local start=$SECONDS
  emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DNL_BUILD_TESTS=OFF -DNL_BUILD_BENCH=OFF \
    -DNL_WEB_PREFIX="$PREFIX" >/dev/null
  cmake --build build-web -j "$JOBS"
  echo "web.sh: game built in $((SECONDS - start)) s: build-web/nightlatch.html"
}

case "$cmd" in
  build)
    install_packages
    build_libraries
    build_game
    ;;
  deps)
    install_packages
    build_libraries
    ;;
  serve)
    [ -f build-web/nightlatch.html ] || { echo "web.sh: build first: bash scripts/web.sh" >&2; exit 1; }
    addr=${2:-127.0.0.1}
    port=${NL_WEB_PORT:-8080}
    if [ "$addr" = 0.0.0.0 ]; then
      # Every address of this machine: a phone on the same network opens one of them.
      for a in $(hostname -I 2>/dev/null); do
        case "$a" in *:*) ;; *) echo "web.sh: on the phone, open http://$a:$port/" ;; esac
      done
    else
      echo "web.sh: open http://$addr:$port/ (Ctrl+C stops)"
    fi
    exec python3 "$ROOT/scripts/web_serve.py" "$ROOT/build-web" "$addr" "$port"
    ;;
  test)
    install_packages
    install_browser
    build_libraries
    build_game
    node tests/web/run.mjs "$ROOT/build-web"
    ;;
  bench)
    install_packages
    install_browser
    build_libraries
    build_game
    node bench/web/bench.mjs "$ROOT/build-web"
    ;;
  *)
    echo "usage: bash scripts/web.sh [build | serve [ADDRESS] | test | bench]" >&2
    exit 2
    ;;
esac
