# Shared by the whole-run benchmarks (source it): timing one run of a program and taking
# medians.

# One timed run of "$@" with its output dropped; prints "seconds kibibytes". The wall time is
# taken here, at nanoseconds: /usr/bin/time -v gives it in hundredths only; its peak memory is
# what it is for. Its report goes to $whole_run_report (a file the caller chooses).
timed() {
  local start end
  start=$(date +%s%N)
  /usr/bin/time -v "$@" >/dev/null 2>"$whole_run_report"
  end=$(date +%s%N)
  awk -v ns=$((end - start)) -F': ' '/Maximum resident set size/ { rss = $2 }
              END { print ns / 1e9, rss }' "$whole_run_report"
}

# The median of the numbers on standard input, one a line.
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
