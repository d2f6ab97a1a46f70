#!/usr/bin/env bash
# The game's window against a bare window: the time from starting the program to its first
# shown frame and the peak memory up to it, and the same for whole runs that show one frame and
# quit. The reference (bench_bare_window) is SDL2 and OpenGL 3.3 with nothing of ours; the game
# is started as a player starts it, on an existing save, with --frames 1. The first frame is
# caught by preloading bench_first_swap, which ends the program at its first buffer swap and
# notes when. Prints the medians of wall time and peak memory (from /usr/bin/time -v) and the
# game's ratio and excess over the bare window measured in the same run. More than one game may
# be given (say a build from before a change and one from after): each gets its own rows, runs
# interleaved.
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
shim="${FIRST_SWAP:-$here/build/release/bench/libbench_first_swap.so}"
work="$(mktemp -d /var/tmp/serum-first-frame.XXXXXX)"
trap 'rm -rf "$work"' EXIT

# shellcheck source=../launch/whole_run.sh
source "$here/bench/launch/whole_run.sh"
whole_run_report="$work/time.txt"

# One run of "$@" up to its first shown frame; prints "seconds kibibytes".
first_frame() {
  local start shown
  rm -f "$work/shown"
  start=$(date +%s%N)
  FIRST_FRAME_FILE="$work/shown" LD_PRELOAD="$shim" /usr/bin/time -v "$@" >/dev/null \
    2>"$whole_run_report" || true
  shown=$(cat "$work/shown" 2>/dev/null || true)
  if [[ -z "$shown" ]]; then
    echo "first_frame.sh: $1 showed no frame" >&2
    exit 1
  fi
  awk -v ns=$((shown - start)) -F': ' '/Maximum resident set size/ { rss = $2 }
              END { print ns / 1e9, rss }' "$whole_run_report"
}

# Each game's existing save, made by one run of its own (and a warm-up of the bare window, so
# the first measured runs do not pay for a cold disk cache alone).
for ((g = 0; g < ${#games[@]}; ++g)); do
  "${games[g]}" --frames 1 --save "$work/save$g.db" >/dev/null 2>&1
  : >"$work/first$g.txt"
  : >"$work/whole$g.txt"
done
"$bare" >/dev/null
: >"$work/bare-first.txt"
: >"$work/bare-whole.txt"
for ((i = 0; i < runs; ++i)); do
  first_frame "$bare" >>"$work/bare-first.txt"
  timed "$bare" >>"$work/bare-whole.txt"
  for ((g = 0; g < ${#games[@]}; ++g)); do
    first_frame "${games[g]}" --frames 1 --save "$work/save$g.db" >>"$work/first$g.txt"
    timed "${games[g]}" --frames 1 --save "$work/save$g.db" >>"$work/whole$g.txt"
  done
done

column() { cut -d' ' -f"$1" "$2" | median; }
short() { if ((${#1} > 40)); then echo "...${1: -37}"; else echo "$1"; fi; }
# One table: the bare window's row and each game's against it, from files named by the kind.
report() {
  local kind=$1 title=$2 bare_wall bare_rss wall rss
  bare_wall=$(column 1 "$work/bare-$kind.txt")
  bare_rss=$(column 2 "$work/bare-$kind.txt")
  echo "$title, median of $runs runs:"
  printf '  %-40s %7.1f ms %7.1f MiB\n' "bare window" "$(echo "$bare_wall * 1000" | bc -l)" \
    "$(echo "$bare_rss / 1024" | bc -l)"
  for ((g = 0; g < ${#games[@]}; ++g)); do
    wall=$(column 1 "$work/$kind$g.txt")
    rss=$(column 2 "$work/$kind$g.txt")
    printf '  %-40s %7.1f ms %7.1f MiB   time %.2fx bare, memory bare + %.1f MiB\n' \
      "$(short "${games[g]}")" "$(echo "$wall * 1000" | bc -l)" "$(echo "$rss / 1024" | bc -l)" \
      "$(echo "$wall / $bare_wall" | bc -l)" "$(echo "($rss - $bare_rss) / 1024" | bc -l)"
  done
}
report first "start to the first shown frame"
report whole "whole run: open, one frame, quit"
