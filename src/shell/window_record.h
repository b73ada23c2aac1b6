#pragma once
// What a window answers about itself from any thread (title, address, zoom,
// geometry, whether it is shown, focused or minimised), kept by each backend
// as the window changes and read under one lock, so that both backends
// answer alike.
#include <mutex>
#include <string>

#include "common/result.h"
#include "shell/shell.h"

namespace tarvels::shell {

class WindowRecord {
 public:
  explicit WindowRecord(const WindowConfig& config) : title_(config.title), url_(app_page_url(config.url)) {
    geometry_.width = static_cast<int>(config.width);
    geometry_.height = static_cast<int>(config.height);
  }

  std::string title() const {
    std::lock_guard l(m_);
    return title_;
  }
  void set_title(std::string title) {
    std::lock_guard l(m_);
    title_ = std::move(title);
  }
  std::string url() const {
    std::lock_guard l(m_);
    return url_;
  }
  void set_url(std::string url) {
    std::lock_guard l(m_);
    url_ = std::move(url);
  }
  double zoom() const {
    std::lock_guard l(m_);
    return zoom_;
  }
  // Refuses a factor outside the zoom range and keeps the one before.
  Status set_zoom(double factor) {
    if (auto valid = check_zoom_factor(factor); !valid) return valid;
    std::lock_guard l(m_);
    zoom_ = factor;
    return {};
  }
  Geometry geometry() const {
    std::lock_guard l(m_);
    return geometry_;
  }
  bool visible() const {
    std::lock_guard l(m_);
    return visible_;
  }
  void set_visible(bool visible) {
    std::lock_guard l(m_);
    visible_ = visible;
  }
  bool focused() const {
    std::lock_guard l(m_);
    return focused_;
  }
  // Answers whether the focus changed, so that only a change is announced.
  bool set_focused(bool focused) {
    std::lock_guard l(m_);
    if (focused_ == focused) return false;
    focused_ = focused;
    return true;
  }
  bool minimized() const {
    std::lock_guard l(m_);
    return minimized_;
  }
  void set_minimized(bool minimized) {
    std::lock_guard l(m_);
    minimized_ = minimized;
  }
  // The window is destroyed: neither shown nor focused any more.
  void set_gone() {
    std::lock_guard l(m_);
    visible_ = focused_ = false;
  }

  // Changes the geometry in place under the lock; answers what `edit` answers.
  template <class F>
  auto edit_geometry(F edit) {
    std::lock_guard l(m_);
    return edit(geometry_);
  }

 private:
  mutable std::mutex m_;
  std::string title_, url_;
  Geometry geometry_;
  double zoom_ = 1.0;
  bool visible_ = false, focused_ = false, minimized_ = false;
};

}  // namespace tarvels::shell
