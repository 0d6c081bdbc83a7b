#!/bin/sh
# headless_program_test.sh PLAYTREE FIXTURES: the playtree program loads none of the SDL family,
# nor the codecs, X11, Wayland and sound libraries they bring, and still draws a headless
# --screenshot by handing the run to the media program; the sound module beside that program
# exports its entry point alone.
set -eu
playtree=$1
fixtures=$2
scratch=$(mktemp -d "${TMPDIR:-/tmp}/playtree-headless-XXXXXX")
trap 'rm -rf "$scratch"' EXIT

fail() { echo "headless program: $*" >&2; exit 1; }

loaded=$(ldd "$playtree")
if echo "$loaded" | grep -E 'lib(SDL2|X11|xcb|wayland|pulse|asound|png|jpeg|tiff|webp|vorbis|FLAC|fluidsynth|freetype)'; then
  fail "playtree loads the libraries above"
fi
"$playtree" --headless --content "$fixtures/window_pixels" --scene Sprites --frames 2 --trace "$scratch/trace.jsonl" \
  || fail "a headless run failed"
grep -q '"event":"load"' "$scratch/trace.jsonl" || fail "a headless run opened no scene"
"$playtree" --headless --content "$fixtures/window_pixels" --scene Sprites --frames 1 --screenshot "$scratch/shot.png" \
  || fail "a headless run with a screenshot failed"
[ "$(head -c 4 "$scratch/shot.png" | od -An -c | tr -d ' ')" = "211PNG" ] || fail "the screenshot is no PNG"
module="$(dirname "$playtree")/../lib/playtree/playtree-sound.so"
exported=$(nm -D --defined-only "$module" | awk '{print $NF}')
[ "$exported" = "playtree_open_sound" ] || fail "the sound module exports more than its entry point: $exported"
echo "headless program: ok"
