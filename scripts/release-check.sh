#!/usr/bin/env bash
# Release check: builds the .deb, installs it into a scratch root, plays a headless match from
# there, and validates the desktop entry, the metainfo and the package. Exits non-zero on a failure;
# lintian's warnings and notes are listed.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

tools=(lintian desktop-file-utils appstream)
missing=()
for p in "${tools[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi

deb="$("$root/scripts/package.sh" | tail -n 1)"
echo "package: $deb"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
dpkg-deb -x "$deb" "$scratch"

fail=0
check() { if "$@"; then echo "ok: $*"; else echo "FAILED: $*"; fail=1; fi; }

# The installed program finds its data from its own prefix, here the scratch root.
summary="$(SDL_AUDIODRIVER=dummy "$scratch/usr/games/partygames" --headless --scene Sumo --players 1 --autopilot \
  --until-gameover --settings :memory: 2>/dev/null || true)"
echo "headless match: $summary"
check grep -q '"game_over":true' <<<"$summary"
check "$scratch/usr/games/partygames" --version
check desktop-file-validate "$scratch/usr/share/applications/io.partygames.PartyGames.desktop"
check appstreamcli validate --no-net "$scratch/usr/share/metainfo/io.partygames.PartyGames.metainfo.xml"
for size in 16 32 48 64 128 256 512; do
  check test -s "$scratch/usr/share/icons/hicolor/${size}x${size}/apps/partygames.png"
done
check test -s "$scratch/usr/share/icons/hicolor/scalable/apps/partygames.svg"
# Every screenshot the metainfo names was taken and installed.
for shot in $(grep -o 'screenshots/[A-Za-z0-9_-]*\.png' "$root/packaging/io.partygames.PartyGames.metainfo.xml"); do
  check test -s "$scratch/usr/share/games/partygames/$shot"
done

# lintian: errors fail the check; warnings and notes are shown for the release note.
report="$(lintian --tag-display-limit 0 -I "$deb" 2>/dev/null || true)"
[ -n "$report" ] && echo "$report"
if grep -q '^E:' <<<"$report"; then
  echo "FAILED: lintian reports errors"
  fail=1
else
  echo "ok: lintian, no errors"
fi
exit "$fail"
