#!/usr/bin/env bash
# scripts/skinshot from the outside, as a skin author runs it: each of our skins (a package, a folder
# packed on the fly, the demonstration form) gives a picture; files it must refuse give exit 1 and one
# line naming the reason; a skin with odd values still gives a picture. Needs the gallery and the
# demonstration built in BUILD.
#   SkinshotTest.sh BUILD
set -uo pipefail
BUILD=$(cd "${1:?usage: SkinshotTest.sh BUILD}" && pwd)
root=$(cd "$(dirname "$0")/../.." && pwd)
export VENEER_SKINSHOT_BUILD=$BUILD
work=$(mktemp -d "${TMPDIR:-/tmp}/skinshot-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

# A picture as a person would want it: a PNG of a whole window, not a blank one.
check_picture() { # what file
  local size colours
  size=$(identify -format '%m %w %h' "$2" 2>/dev/null) || { fail "$1: no readable picture"; return; }
  read -r format width height <<<"$size"
  [ "$format" = PNG ] || fail "$1: $format, not PNG"
  [ "$width" -ge 600 ] && [ "$height" -ge 400 ] || fail "$1: only ${width}x${height}"
  colours=$(identify -format '%k' "$2")
  [ "$colours" -ge 16 ] || fail "$1: only $colours colours (a blank window?)"
}

# --- pictures: skin, then extra arguments -----------------------------------------------------------
# The odd skin: daylight with margins larger than their pictures, frame counts of 0 and of millions,
# pictures of one pixel and caption buttons placed far outside the window.
odd=$work/odd
cp -r "$root/skins/daylight" "$odd"
sed -i -e 's/^LeftTopHeight=.*/LeftTopHeight=5000/' -e 's/^TopTopHeight=.*/TopTopHeight=4000/' \
  -e 's/^TXTBackleft=.*/TXTBackleft=9999/' -e 's/^LeftWidth=.*/LeftWidth=700/' \
  -e 's/^LeftFrame=.*/LeftFrame=0/' -e 's/^TopFrame=.*/TopFrame=1000000/' \
  -e 's/^CheckButtonFrame=.*/CheckButtonFrame=0/' -e 's/^RadioButtonFrame=.*/RadioButtonFrame=5000000/' \
  -e 's/^frame=4$/frame=0/' -e 's/^Xcoord=.*/Xcoord=-50000/' -e 's/^Ycoord=.*/Ycoord=90000/' "$odd/skin.ini"
for picture in button.bmp top.bmp close.bmp check.bmp; do
  convert -size 1x1 xc:'#3366cc' "BMP3:$odd/$picture"
done

pictures=(
  "daylight package|$BUILD/skins/daylight.skn"
  "graphite package|$BUILD/skins/graphite.skn"
  "graphite folder, packed on the fly|$root/skins/graphite"
  "daylight on the demonstration form|$BUILD/skins/daylight.skn|--form demo"
  "a skin of odd values|$odd"
)
for row in "${pictures[@]}"; do
  IFS='|' read -r what skin extra <<<"$row"
  out="$work/shot.png"
  rm -f "$out"
  # shellcheck disable=SC2086 # extra holds separate arguments
  if "$root/scripts/skinshot" "$skin" "$out" $extra >"$work/out" 2>"$work/err"; then
    check_picture "$what" "$out"
    [ -e "$work/${what%% *}.png" ] || cp "$out" "$work/${what%% *}.png" # the first daylight and graphite
  else
    fail "$what: exit $? ($(cat "$work/err"))"
  fi
done

# The skin was switched on: the two skins give different pictures (the same one would mean both were
# the system's drawing). Compared on the part both windows cover, allowing for anti-aliasing.
for picture in daylight graphite; do convert "$work/$picture.png" -crop 600x400+0+0 +repage "$work/$picture-part.png"; done
differing=$(compare -metric AE -fuzz 10% "$work/daylight-part.png" "$work/graphite-part.png" null: 2>&1 || true)
[ "${differing%%.*}" -gt 12000 ] 2>/dev/null || fail "daylight and graphite look alike ($differing pixels differ)"

# --- refusals: file, then what the reason must name -------------------------------------------------
echo 'just some text' >"$work/text.skn"
# A package whose length header asks for far more than its few bytes can hold.
printf '\xff\xff\xff\x0f\x12\x34\x56' >"$work/damaged.skn"
# A package of another format: an archive whose magic is not ours, packed as a bare LZHUF stream.
printf '\x10\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00' >"$work/older-archive"
"$BUILD/host-tools/bin/skinpack" --raw "$work/older-archive" -o "$work/older.skn" >/dev/null ||
  fail "could not make the older package"
mkdir -p "$work/nobitmaps" && printf '[Buttons]\nBitmap=missing.bmp\n' >"$work/nobitmaps/skin.ini"

refusals=(
  "a missing file|$work/nowhere.skn|no such skin file"
  "a text file|$work/text.skn|not a skin package"
  "a damaged package|$work/damaged.skn|not a skin package"
  "an older format|$work/older.skn|Older Skin File"
  "a folder whose bitmaps are missing|$work/nobitmaps|cannot be packed"
)
for row in "${refusals[@]}"; do
  IFS='|' read -r what skin reason <<<"$row"
  rm -f "$work/shot.png"
  "$root/scripts/skinshot" "$skin" "$work/shot.png" >"$work/out" 2>"$work/err"
  status=$?
  [ "$status" = 1 ] || fail "$what: exit $status, not 1 ($(cat "$work/err"))"
  [ "$(wc -l <"$work/err")" = 1 ] || fail "$what: not one line on stderr: $(cat "$work/err")"
  grep -q -- "$reason" "$work/err" || fail "$what: the reason does not say '$reason': $(cat "$work/err")"
  [ ! -e "$work/shot.png" ] || fail "$what: a picture was written"
done

# Nothing of ours is left running.
if pgrep -f "$BUILD/bin/veneer_(gallery|demo)\\.exe" >/dev/null; then fail "a program is still running"; fi

[ "$failures" = 0 ] && echo "skinshot: all cases passed"
exit $((failures > 0))
