#pragma once
#include <string>
#include <vector>

namespace tarvels::bench {

double median(std::vector<double> v);
double percentile(std::vector<double> v, double p);  // p in [0, 1]
std::string fixed(double v, int digits = 2);
// A row of a plain-text table, columns padded to `widths`.
void print_row(const std::vector<std::string>& cells, const std::vector<int>& widths);
// Seconds of the monotonic clock.
double now_s();
// Whether this is the quick run (BENCH_QUICK set): few rounds, to show the
// benchmarks work, not to measure.
bool quick();

}  // namespace tarvels::bench
