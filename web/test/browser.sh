#!/bin/sh
# The page in headless Chromium and Firefox, opened from file:// and served from 127.0.0.1,
# against the native program. Runs on its own from any folder:
#   web/test/browser.sh
# Uses build-web/page (made by scripts/build-web, or here from build-web/cnut2nut-engine.js)
# and the native program build/cnut2nut (built here when missing; CNUT2NUT_NATIVE to choose
# another). CNUT2NUT_CHROMIUM / CNUT2NUT_FIREFOX name the browsers; CNUT2NUT_FIREFOX=none
# leaves Firefox out.
set -eu
web=$(cd "$(dirname "$0")/.." && pwd)
repo=$(dirname "$web")
cd "$web"

if [ ! -d node_modules/puppeteer-core ] || [ ! -d node_modules/fflate ]; then
  npm ci --no-audit --no-fund
fi

native=${CNUT2NUT_NATIVE:-$repo/build/cnut2nut}
if [ ! -x "$native" ]; then
  cmake -S "$repo" -B "$repo/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$repo/build" -j"${CNUT2NUT_JOBS:-2}" --target cnut2nut >/dev/null
fi

# The page is assembled afresh from the engine scripts/build-web made: it takes a second.
if [ -f "$repo/build-web/cnut2nut-engine.js" ]; then
  node page/build.mjs >/dev/null
elif [ ! -f "$repo/build-web/page/index.html" ]; then
  echo "browser.sh: no engine in build-web/; run scripts/build-web first" >&2
  exit 1
fi

node test/browser.mjs --browser chromium --native "$native"
if [ "${CNUT2NUT_FIREFOX:-}" != none ]; then
  node test/browser.mjs --browser firefox --native "$native"
fi
