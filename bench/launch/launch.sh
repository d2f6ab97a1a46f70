#!/usr/bin/env bash
# Whole-run cost of starting the game headless, playing one frame and quitting: on a brand-new
# save (the first launch) and on an existing one. Prints the median wall time and peak memory of
# each (from /usr/bin/time -v) and the ratio of the first launch to the existing save, so one
# run on a noisy machine still says something.
#
#   bench/launch/launch.sh [path/to/serum_arena] [runs]
#
# Saves go to a fresh folder under /var/tmp (a real disk, where syncs cost what they cost).
set -euo pipefail

here="$(cd "$(dirname "$0")/../.." && pwd)"
game="${1:-$here/build/release/app/serum_arena}"
runs="${2:-7}"
work="$(mktemp -d /var/tmp/serum-launch.XXXXXX)"
trap 'rm -rf "$work"' EXIT

# shellcheck source=whole_run.sh
source "$here/bench/launch/whole_run.sh"
whole_run_report="$work/time.txt"

: >"$work/new.txt"
: >"$work/existing.txt"
"$game" --headless --frames 1 --save "$work/existing.db" >/dev/null  # the existing save
for ((i = 0; i < runs; ++i)); do
  rm -f "$work"/new.db*
  timed "$game" --headless --frames 1 --save "$work/new.db" >>"$work/new.txt"
  timed "$game" --headless --frames 1 --save "$work/existing.db" >>"$work/existing.txt"
done

new_wall=$(cut -d' ' -f1 "$work/new.txt" | median)
old_wall=$(cut -d' ' -f1 "$work/existing.txt" | median)
new_rss=$(cut -d' ' -f2 "$work/new.txt" | median)
old_rss=$(cut -d' ' -f2 "$work/existing.txt" | median)
echo "start + one frame + quit, median of $runs runs:"
printf '  new save       %6.1f ms  %6.1f MiB\n' "$(echo "$new_wall * 1000" | bc -l)" \
  "$(echo "$new_rss / 1024" | bc -l)"
printf '  existing save  %6.1f ms  %6.1f MiB\n' "$(echo "$old_wall * 1000" | bc -l)" \
  "$(echo "$old_rss / 1024" | bc -l)"
printf '  new / existing = %.2f\n' "$(echo "$new_wall / $old_wall" | bc -l)"
