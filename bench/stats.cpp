/*
 * Reduces lists of timings to a median or a nearest-rank percentile and prints them as table rows;
 * both sort their own copy and give NAN for an empty list.
 */
#include "stats.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tarvels::bench {

double percentile(std::vector<double> v, double p) {
  if (v.empty()) return NAN;
  std::sort(v.begin(), v.end());
  // The rank counts from 1: twelve values at 0.95 give 11.4, rounded up to 12, so index 11, the
  // largest. A rank of 0 takes the smallest.
  auto rank = static_cast<std::size_t>(std::ceil(p * static_cast<double>(v.size())));
  return v[std::min(v.size() - 1, rank == 0 ? 0 : rank - 1)];
}

double median(std::vector<double> v) {
  if (v.empty()) return NAN;
  std::sort(v.begin(), v.end());
  auto n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string fixed(double v, int digits) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", digits, v);
  return buf;
}

void print_row(const std::vector<std::string>& cells, const std::vector<int>& widths) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    int w = i < widths.size() ? widths[i] : 12;
    char buf[256];
    // The first column is aligned left, the others right.
    std::snprintf(buf, sizeof buf, i == 0 ? "%-*s" : "%*s", w, cells[i].c_str());
    line += buf;
    if (i + 1 < cells.size()) line += "  ";
  }
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

double now_s() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

bool quick() { return std::getenv("BENCH_QUICK") != nullptr; }

}  // namespace tarvels::bench
