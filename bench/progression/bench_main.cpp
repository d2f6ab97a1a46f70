// The progression benchmarks share one entry point.

#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
