#pragma once

#include <string>
#include <vector>

#include "common/process.h"

namespace tarvels::desktop_session {

// The four variables through which the `tarvels` program acts as the
// signed-in desktop user, always in this order. Workspace and API URL are
// passed on unchecked; how the token is obtained is each caller's rule.
inline std::vector<EnvPair> environment(const std::string& access_token, const std::string& workspace,
                                        const std::string& api_url) {
  return {{"TARVELS_DESKTOP_BRIDGE", "1"},
          {"TARVELS_DESKTOP_ACCESS_TOKEN", access_token},
          {"TARVELS_DESKTOP_WORKSPACE", workspace},
          {"TARVELS_DESKTOP_API_URL", api_url}};
}

}  // namespace tarvels::desktop_session
