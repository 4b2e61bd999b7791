#!/usr/bin/env bash
# Builds the Debian package with CPack and checks it: its files and dependencies, the desktop
# entry, lintian, and the program unpacked into a scratch root, started as the menu starts it.
# Usage: scripts/build-package.sh   (leaves build/vcwinlog_<version>_<arch>.deb)
set -euo pipefail
cd "$(dirname "$0")/.."
EXTRA_PACKAGES="dpkg-dev lintian desktop-file-utils" ./scripts/prepare.sh

rm -f build/vcwinlog_*.deb
(cd build && cpack -G DEB)
deb=$(ls build/vcwinlog_*.deb)
echo "== $deb"

fail() { echo "FAILED: $*" >&2; exit 1; }

echo "== contents"
contents=$(dpkg-deb --contents "$deb" | awk '{print $6}')
for path in ./usr/bin/vcwinlog ./usr/share/vcwinlog/VCChapters.txt ./usr/share/applications/vcwinlog.desktop \
            ./usr/share/icons/hicolor/scalable/apps/vcwinlog.svg ./usr/share/man/man1/vcwinlog.1.gz \
            ./usr/share/doc/vcwinlog/copyright ./usr/share/doc/vcwinlog/changelog.gz; do
  grep -qx "$path" <<<"$contents" || fail "$path is not in the package"
  echo "   $path"
done

echo "== control"
dpkg-deb --field "$deb" Package Version Architecture Depends
depends=$(dpkg-deb --field "$deb" Depends)
for library in libqt6widgets6 libqt6serialport6 libqt6charts6; do
  grep -q "$library" <<<"$depends" || fail "Depends lacks $library"
done
version=$(dpkg-deb --field "$deb" Version)
if dpkg-deb --field "$deb" Description | grep -q '^ *;'; then fail "a line of the Description starts with ;"; fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg-deb -x "$deb" "$scratch/root"
# Radio control links Hamlib; dpkg-shlibdeps must then have named its runtime package.
if readelf -d "$scratch/root/usr/bin/vcwinlog" | grep -q 'NEEDED.*libhamlib'; then
  grep -q libhamlib <<<"$depends" || fail "Depends lacks Hamlib's runtime package"
fi
head -1 <(zcat "$scratch/root/usr/share/doc/vcwinlog/changelog.gz") | grep -q "($version)" \
  || fail "the changelog's latest entry is not $version"

echo "== desktop entry"
desktop-file-validate "$scratch/root/usr/share/applications/vcwinlog.desktop"
read -r -a exec_line < <(sed -n 's/^Exec=//p' "$scratch/root/usr/share/applications/vcwinlog.desktop")
echo "   Exec=${exec_line[*]}"

echo "== lintian"
lintian --fail-on error --display-info --tag-display-limit 0 "$deb" || fail "lintian reports errors"

echo "== the unpacked program"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
program="$scratch/root/usr/bin/vcwinlog"
"$program" --version
"$program" --help >/dev/null
set +e
error=$("$program" --dir "$scratch/absent" 2>&1 >/dev/null); code=$?
set -e
[ "$code" -eq 2 ] && [ "$(wc -l <<<"$error")" -eq 1 ] || fail "--dir on a missing folder gave $code: $error"
echo "   refused: $error"

# The menu start, from a launcher's folder, with a fresh home: the table beside the program is
# found and copied into the operator's own folder; the launcher's folder stays empty.
mkdir -p "$scratch/home" "$scratch/launcher"
(cd "$scratch/launcher" && HOME="$scratch/home" XDG_DATA_DIRS="$scratch/none" \
  exec "$scratch/root/usr/bin/${exec_line[0]}" "${exec_line[@]:1}") &
started=$!
for _ in $(seq 100); do
  [ -f "$scratch/home/VCWinLog/VCChapters.txt" ] && break
  sleep 0.1
done
sleep 1
kill -0 "$started" 2>/dev/null || fail "the program ended at once"
kill "$started"; wait "$started" 2>/dev/null || true
cmp "$scratch/home/VCWinLog/VCChapters.txt" "$scratch/root/usr/share/vcwinlog/VCChapters.txt" \
  || fail "the supplied chapter table was not copied into ~/VCWinLog"
[ -z "$(ls -A "$scratch/launcher")" ] || fail "the program wrote into the launcher's folder"
echo "   menu start: ~/VCWinLog made with the supplied chapter table"

echo "== package ready: $deb"
