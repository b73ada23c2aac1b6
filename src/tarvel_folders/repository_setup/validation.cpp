/*
 * Checks a host by splitting it at the dots and testing each label, without looking anything up.
 */
#include "tarvel_folders/repository_setup/validation.h"

namespace tarvels::repository_setup {
namespace {

bool valid_label(std::string_view label) {
  if (label.empty() || label.size() > 63) return false;
  if (label.front() == '-' || label.back() == '-') return false;
  for (char c : label) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
    if (!ok) return false;
  }
  return true;
}

}  // namespace

bool valid_repository_host(std::string_view host) {
  if (host.empty() || host.size() > 253) return false;
  if (host.front() == '.' || host.back() == '.') return false;
  std::size_t start = 0;
  for (;;) {
    // For "a..b" the second pass starts at 2, finds a dot right there and tests an empty label,
    // which fails. Without a further dot the label runs to the end.
    auto dot = host.find('.', start);
    if (!valid_label(host.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start)))
      return false;
    if (dot == std::string_view::npos) return true;
    start = dot + 1;
  }
}

}  // namespace tarvels::repository_setup
