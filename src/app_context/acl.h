#pragma once
// The permission table of the web interface: which windows may call which
// facility commands, and from which origins any command may be called.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"

namespace tarvels {

struct AclEntry {
  bool local = true;                      // local pages only
  std::vector<std::string> window_patterns;
  std::vector<std::string> webview_patterns;
  std::optional<int> scope;               // command scope reference
};

struct OpenerScope {
  std::vector<std::string> allow;  // URL patterns, "*" any run
  std::vector<std::string> deny;
};

class PermissionTable {
 public:
  // Fails when a window-label pattern does not parse.
  static Result<PermissionTable> build();

  // The matching entries, or nothing when the request has no access.
  std::optional<std::vector<const AclEntry*>> resolve(std::string_view command, std::string_view window_label,
                                                      std::string_view webview_label, bool local_page) const;
  // The whole decision: true when the request may go on.
  bool allows(std::string_view command, std::string_view window_label, std::string_view webview_label,
              bool local_page) const;

  std::size_t size() const { return entries_.size(); }
  const OpenerScope* command_scope(int id) const;
  const OpenerScope& opener_scope() const { return opener_scope_; }

 private:
  std::vector<std::pair<std::string, std::vector<AclEntry>>> entries_;  // sorted by name
  std::vector<OpenerScope> command_scopes_;
  OpenerScope opener_scope_;
};

// "*" stands for any run of characters, the empty run included; case counts.
bool label_pattern_matches(std::string_view pattern, std::string_view label);

}  // namespace tarvels
