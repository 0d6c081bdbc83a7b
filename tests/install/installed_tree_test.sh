#!/bin/sh
# installed_tree_test.sh BUILD_DIR DESKTOP_FILE_VALIDATE: installs the build into a scratch prefix
# and checks what a desktop and a player see of it.
set -eu
build=$1
validate_desktop=$2
prefix=$(mktemp -d "${TMPDIR:-/tmp}/playtree-install-XXXXXX")
elsewhere=$(mktemp -d "${TMPDIR:-/tmp}/playtree-elsewhere-XXXXXX")
trap 'rm -rf "$prefix" "$elsewhere"' EXIT

fail() { echo "installed tree: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" > /dev/null

[ -x "$prefix/bin/playtree" ] || fail "no bin/playtree"
[ -x "$prefix/lib/playtree/playtree-media" ] || fail "no lib/playtree/playtree-media"
[ -f "$prefix/lib/playtree/playtree-sound.so" ] || fail "no lib/playtree/playtree-sound.so"
# The mixer's libraries load with the sound module, after the first frame, not with the program.
readelf -d "$prefix/lib/playtree/playtree-media" | grep -q 'libSDL2_mixer' && fail "playtree-media links SDL_mixer"
[ -f "$prefix/share/playtree/scenes/MainMenu.json" ] || fail "no pack under share/playtree"
"$validate_desktop" "$prefix/share/applications/playtree.desktop" || fail "the desktop entry does not validate"
grep -q '^Exec=playtree$' "$prefix/share/applications/playtree.desktop" || fail "the desktop entry does not start playtree"
for size in 32 48 64 128 256; do
  [ -s "$prefix/share/icons/hicolor/${size}x${size}/apps/playtree.png" ] || fail "no ${size}x${size} icon"
done
[ -s "$prefix/share/icons/hicolor/scalable/apps/playtree.svg" ] || fail "no scalable icon"
for licence in copyright LICENSES.md; do
  [ -s "$prefix/share/doc/playtree/$licence" ] || fail "no $licence"
done

# From a folder that holds nothing of the game, the installed program finds its own pack.
cd "$elsewhere"
report=$("$prefix/bin/playtree" validate) || fail "validate of the installed pack failed: $report"
pack=$(cd "$prefix/share/playtree" && pwd -P)
[ "$report" = "$pack: no problems" ] || fail "the installed playtree did not open its own pack: $report"
"$prefix/bin/playtree" --headless --frames 3 --trace trace.jsonl || fail "the installed playtree does not run"
grep -q '"event":"load".*"path":"MainMenu"' trace.jsonl || fail "the installed playtree did not open MainMenu"
"$prefix/bin/playtree" --headless --frames 1 --screenshot "$prefix/shot.png" || fail "the installed playtree draws no screenshot"
[ -s "$prefix/shot.png" ] || fail "the installed playtree wrote no screenshot"
[ "$(ls -A "$elsewhere")" = "trace.jsonl" ] || fail "the run left files in the working folder"
echo "installed tree: ok"
