#include <cstdio>
#include <cstdlib>

#include "app_context/context.h"
#include "desktop/app_relaunch/app_relaunch.h"
#include "app/run.h"
#include "shell/gtk/gtk_backend.h"

int main(int argc, char** argv) {
  if (tarvels::app_relaunch::run_macos_relaunch_helper_if_requested(argc, argv)) return 0;
  tarvels::app::RunOptions options;
  for (int i = 1; i < argc; ++i) options.args.emplace_back(argv[i]);
#ifdef TARVELS_DEV_IDENTIFIER
  // A development build: its own folders, credentials in its data folder
  // instead of the Secret Service, and nothing installed on the desktop.
  options.build_context = [] {
    auto c = tarvels::build_app_context();
    c.identifier = TARVELS_DEV_IDENTIFIER;
    return c;
  };
#endif
  options.backend = [] { return tarvels::shell::gtk::make_default_gtk_backend(); };
  int status = tarvels::app::run(std::move(options));
  std::fflush(stdout);
  std::fflush(stderr);
  std::_Exit(status);
}
