#include <cstdio>
#include <cstdlib>

#include "lib/run.h"

int main(int argc, char** argv) {
  tarvels::lib::RunOptions options;
  for (int i = 1; i < argc; ++i) options.args.emplace_back(argv[i]);
  int status = tarvels::lib::run(std::move(options));
  std::fflush(stdout);
  std::fflush(stderr);
  std::_Exit(status);
}
