#!/usr/bin/env bash
# The opponents' curve, played over the map: builds the release bench_curve and runs it for a
# few seeds. Each run walks the map from a first launch with the auto player (as
# `serum_arena --headless --autoplay` does) and prints, by band of levels, the duels fought, the
# share won and the health the player had left on a win.
#
#   bench/curve/curve.sh [seeds...]      (default seeds: 1 2 3)
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake --preset release >/dev/null
cmake --build --preset release -j 2 --target bench_curve >/dev/null
seeds=("$@")
[ ${#seeds[@]} -eq 0 ] && seeds=(1 2 3)
for seed in "${seeds[@]}"; do
  build/release/bench/bench_curve --seed "$seed" --levels 52 --band 8
  echo
done
