#!/usr/bin/env bash
# Builds the .deb: the same set-up as ./play, a Release build in build-package/, the screenshots
# for the metainfo, then cpack. Prints the package's path.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build=build-package
"$root/scripts/setup.sh" "$build" -DPG_TESTS=OFF -DPG_BENCH=OFF -DCMAKE_INSTALL_PREFIX=/usr
cmake --build "$root/$build" --target screenshots >/dev/null
(cd "$root/$build" && cpack >/dev/null)
ls "$root/$build"/partygames_*_amd64.deb
