#pragma once
// One window as the configuration declares it (and as a page asks for a new
// one): a plain value of the application context, from which the shell makes
// its windows.
#include <optional>
#include <string>

namespace tarvels {

struct WindowConfig {
  std::string label;
  // A page of the embedded assets ("index.html", "/settings") or an absolute URL.
  std::string url = "index.html";
  std::string title;
  double width = 800, height = 600;
  std::optional<double> min_width, min_height;
  bool center = false;
  bool visible = true;
  bool focused = true;
  bool resizable = true;
  bool decorations = true;
  bool title_bar_overlay = false;
  bool hidden_title = false;
  bool zoom_hotkeys = false;
  bool drag_drop = false;
  // false: the page keeps full speed while hidden (no process suppression,
  // no timer throttling), as far as the web engine allows it.
  bool throttle_when_hidden = true;
  // The label of a window whose web process this window's page shares while
  // that window exists (where the engine allows it); the page keeps its own
  // scripts, key and settings.
  std::optional<std::string> share_process_with;
};

}  // namespace tarvels
