#!/bin/sh
# include_floors_test.sh ROOT: every include of our own headers runs down the floors, never up:
# engine/core includes only itself, the engine nothing of the game, each game folder only the
# engine and the folders it builds on, and app/ and tools/ nothing of each other.
set -eu
cd "$1"

# A folder, then the folders its files may include besides its own. A subfolder with a row of
# its own is checked by that row alone.
floors='engine/core
engine/text engine/core
engine
services engine
input engine
activities engine
navigation engine services
profile engine services navigation activities
validation engine navigation
session engine services input activities navigation profile
app engine services input activities navigation profile validation session
tools engine services input activities navigation profile validation session'

# The row a file belongs to: the longest folder that holds it.
rowOf() {
  echo "$floors" | while read -r folder rest; do
    case "$1" in "$folder"/*) echo "${#folder} $folder $rest" ;; esac
  done | sort -rn | head -n 1 | cut -d' ' -f2-
}

found=$(grep -rHo --include='*.cpp' --include='*.h' '^#include "[a-z_]*/[a-z_/.]*"' \
  engine services input activities navigation profile validation session app tools |
  sed 's/:#include "/ /; s/"$//' |
  while read -r file included; do
    set -- $(rowOf "$file")
    ok=no
    for allowed in "$@"; do
      case "$included" in "$allowed"/*) ok=yes ;; esac
    done
    [ $ok = yes ] || echo "$file includes $included, from a folder it does not build on"
  done)
if [ -n "$found" ]; then
  echo "$found" >&2
  exit 1
fi
echo "include floors: ok"
