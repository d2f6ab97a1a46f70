#!/usr/bin/env bash
# Whole-run cost of the game's window against a bare window: each run opens its window, shows
# one frame and quits. The reference (bench_bare_window) is SDL2 and OpenGL 3.3 with nothing of
# ours; the game is started as a player starts it, on an existing save, with --frames 1. Prints
# the medians of wall time and peak memory (from /usr/bin/time -v) and the game's ratio and
# excess over the bare window measured in the same run. More than one game may be given (say a
# build from before a change and one from after): each gets its own row, runs interleaved.
#
#   bench/frontend/first_frame.sh [runs] [path/to/serum_arena ...]
#
# Without a display it starts itself under xvfb-run, at the screen the screenshots use.
set -euo pipefail

here="$(cd "$(dirname "$0")/../.." && pwd)"
if [[ -z "${DISPLAY:-}" ]]; then
  exec xvfb-run -a -s "-screen 0 1280x1400x24" "$0" "$@"
fi
runs="${1:-7}"
shift || true
games=("$@")
[[ ${#games[@]} -gt 0 ]] || games=("$here/build/release/app/serum_arena")
bare="${BARE_WINDOW:-$here/build/release/bench/bench_bare_window}"
work="$(mktemp -d /var/tmp/serum-first-frame.XXXXXX)"
trap 'rm -rf "$work"' EXIT

# shellcheck source=../launch/whole_run.sh
source "$here/bench/launch/whole_run.sh"
whole_run_report="$work/time.txt"

# Each game's existing save, made by one run of its own (and a warm-up of the bare window, so
# the first measured runs do not pay for a cold disk cache alone).
for ((g = 0; g < ${#games[@]}; ++g)); do
  "${games[g]}" --frames 1 --save "$work/save$g.db" >/dev/null 2>&1
  : >"$work/game$g.txt"
done
"$bare" >/dev/null
: >"$work/bare.txt"
for ((i = 0; i < runs; ++i)); do
  timed "$bare" >>"$work/bare.txt"
  for ((g = 0; g < ${#games[@]}; ++g)); do
    timed "${games[g]}" --frames 1 --save "$work/save$g.db" >>"$work/game$g.txt"
  done
done

column() { cut -d' ' -f"$1" "$2" | median; }
bare_wall=$(column 1 "$work/bare.txt")
bare_rss=$(column 2 "$work/bare.txt")
echo "window opened, one frame shown, quit; median of $runs runs:"
printf '  %-40s %7.1f ms %7.1f MiB\n' "bare window" "$(echo "$bare_wall * 1000" | bc -l)" \
  "$(echo "$bare_rss / 1024" | bc -l)"
for ((g = 0; g < ${#games[@]}; ++g)); do
  wall=$(column 1 "$work/game$g.txt")
  rss=$(column 2 "$work/game$g.txt")
  printf '  %-40s %7.1f ms %7.1f MiB   time %.2fx bare, memory bare + %.1f MiB\n' \
    "$(basename "$(dirname "$(dirname "${games[g]}")")")/$(basename "${games[g]}")" "$(echo "$wall * 1000" | bc -l)" "$(echo "$rss / 1024" | bc -l)" \
    "$(echo "$wall / $bare_wall" | bc -l)" "$(echo "($rss - $bare_rss) / 1024" | bc -l)"
done
