#!/usr/bin/env bash
# The waits of scripts/window-shots, on the session's display: a picture that keeps changing is an error
# naming it, and so is a program that never says it is painted; a still picture is taken. Needs the
# gallery built in BUILD.
#   WindowShotsTest.sh BUILD
set -uo pipefail
BUILD=$(cd "${1:?usage: WindowShotsTest.sh BUILD}" && pwd)
root=$(cd "$(dirname "$0")/../.." && pwd)
SHOTS_SCRIPTS=$root/scripts
work=$(mktemp -d "${TMPDIR:-/tmp}/window-shots-test.XXXXXX")
. "$SHOTS_SCRIPTS/window-shots"
animation=
finish() {
  [ -n "$animation" ] && kill "$animation" 2>/dev/null && wait "$animation" 2>/dev/null
  shots_finish
  rm -rf "$work"
}
trap finish EXIT
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }
shots_open_session || { echo "FAILED: no session"; exit 1; }

# ImageMagick's display shows a picture in a window of its own: left half red, right half blue. Its
# place comes from xwininfo: the window manager frames it, and xdotool reports where the frame is not.
convert -size 60x80 xc:'#c03020' xc:'#2040c0' +append +repage "$work/halves.png"
display -title "two halves" "$work/halves.png" &
animation=$! shots_program_pid=$! # the program whose window is waited for
shots_wait_window "two halves" 30 || fail "no window of the picture"
half_crop() { # 0 or 1: the left or the right half
  local left top
  read -r left top < <(xwininfo -id "$shots_window" |
    awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { print x, $NF }')
  echo "60x80+$((left + $1 * 60))+${top}"
}

SHOTS_CAPTURES=10 shots_take "$work/still.png" half_crop 0 2>"$work/err" ||
  fail "a still picture was not taken: $(cat "$work/err")"
[ "$(identify -format "%wx%h %k" "$work/still.png" 2>/dev/null)" = "60x80 1" ] ||
  fail "the still picture is not its half: $(identify -format "%wx%h %k" "$work/still.png" 2>&1)"

# A picture that changes between any two captures: the crop takes the other half each time.
changing_crop() {
  local count=$(($(cat "$work/count" 2>/dev/null || echo 0) + 1))
  echo "$count" >"$work/count"
  half_crop $((count % 2))
}
if SHOTS_CAPTURES=6 shots_take "$work/changing.png" changing_crop 2>"$work/err"; then
  fail "a picture that keeps changing was taken"
fi
grep -q "changing.png: the picture never settled (6 captures" "$work/err" || fail "no clear message: $(cat "$work/err")"
[ ! -e "$work/changing.png" ] || fail "a picture that keeps changing was written"
kill "$animation" 2>/dev/null
wait "$animation" 2>/dev/null
animation= shots_program_pid=

# The gallery without --say-when-settled never answers.
shots_run "$work/gallery.log" "$BUILD/bin/veneer_gallery.exe" --unattended
shots_wait_window "Veneer gallery" 180 || fail "no gallery window: $(cat "$work/gallery.log")"
if SHOTS_SETTLE_LIMIT=5 shots_settle "the silent gallery" 2>"$work/err"; then
  fail "a program that never answers was taken as painted"
fi
grep -q "the silent gallery: the program did not say it was painted within 5 s" "$work/err" ||
  fail "no clear message: $(cat "$work/err")"

[ "$failures" = 0 ] && echo "window-shots: all cases passed"
exit $((failures > 0))
