#pragma once
// Bringing the main window back: after a second launch of the application
// and after a click on its launcher icon while it runs.
#include <memory>
#include <string>
#include <vector>

#include "common/result.h"
#include "shell/shell.h"

namespace tarvels::app_reopen {

// Un-minimizes, shows and focuses "main", recreating it from the
// configuration when it is gone. Any thread: the window work runs on the
// main thread, and a caller elsewhere waits for it.
Status activate_or_recreate_main_window(shell::App& app);

// The single-instance callback: a second launch activates the main window.
// Its arguments and folder are not interpreted here.
void on_second_launch(shell::App& app, const std::vector<std::string>& args, const std::string& cwd);

// Starts the short-lived "tarvels-app-reopen" thread that posts the
// activation to the main thread's queue.
Status schedule_on_worker(shell::App& app);

// "app-reopen-lifecycle": reacts to every reopen event.
std::unique_ptr<shell::Plugin> lifecycle_plugin();

}  // namespace tarvels::app_reopen
