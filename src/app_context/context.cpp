/*
 * Fills in the application's fixed configuration and checks the parts that have a syntax.
 * build_app_context sets the names, the main window, the content security policy and the updater
 * values, then parses the version and the development address and builds the permission table. A
 * failure in one of those last three steps is thrown as a runtime_error, so a caller never
 * receives a half-checked context. parse_semver can also be called on its own and reports failure
 * as a Result instead.
 */
#include "app_context/context.h"

#include <charconv>
#include <stdexcept>

#include "app_context/assets.h"
#include "app_context/hosts.h"
#include "common/text.h"

namespace tarvels {
namespace {

// The separator depends on `out` being non-empty, so there is no leading or trailing space.
std::string join(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (auto p : parts) {
    if (!out.empty()) out += ' ';
    out += p;
  }
  return out;
}

std::string content_security_policy() {
  using namespace hosts;
  std::string csp;
  // Writes one "name source source" group and puts "; " before all but the first, so the order of
  // the calls below is the order in the policy text.
  auto directive = [&](std::string_view name, std::initializer_list<std::string_view> sources) {
    if (!csp.empty()) csp += "; ";
    csp += name;
    csp += ' ';
    csp += join(sources);
  };
  // The fallback for fetch directives that are not listed; a directive named below replaces it
  // entirely, which is why 'self' is repeated there.
  directive("default-src", {"'self'"});
  directive("connect-src", {"'self'", "http://ipc.localhost", "http://localhost:*", "ws://localhost:*",
                            kServiceWebOrigin, kServiceDomainWildcard, kUpdateHost, kObjectStorage,
                            kObjectStorageWildcard, kCloudStorage, kCloudStorageWildcard, kFurtherServiceHost,
                            "wss://*"});
  directive("font-src", {"'self'", "data:"});
  directive("style-src", {"'self'", "'unsafe-inline'"});
  directive("img-src", {"'self'", "data:", "blob:", "http://localhost:*", "https:"});
  directive("media-src", {"'self'", "data:", "blob:", "mediastream:", kServiceDomainWildcard, kObjectStorage,
                          kObjectStorageWildcard, kCloudStorage, kCloudStorageWildcard});
  directive("frame-src", {"'self'", "http://localhost:*", kPreviewUserContent, kUserContent,
                          "https://www.youtube-nocookie.com", "https://www.youtube.com", "https://player.vimeo.com",
                          "https://www.loom.com", "https://docs.google.com", "https://drive.google.com"});
  directive("script-src", {"'self'", "blob:", kGoogleApiScripts});
  directive("worker-src", {"'self'", "blob:"});
  // Workspace content drawn into the page must not move its base address,
  // send a form anywhere or load a plugin; default-src covers none of these.
  directive("base-uri", {"'self'"});
  directive("form-action", {"'none'"});
  directive("object-src", {"'none'"});
  return csp;
}

// Accepts plain decimal digits only: "0" passes, while "", "01", "+1" and "1x" fail. A value too
// large for the type fails as well, through the error code of from_chars.
bool parse_number(std::string_view s, unsigned long long& out) {
  if (s.empty() || (s.size() > 1 && s[0] == '0')) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // Without the end check "12abc" would pass as 12, because from_chars stops quietly at the first
  // character that is not a digit.
  return ec == std::errc() && p == s.data() + s.size();
}

bool parse_http_url(std::string_view url) {
  auto scheme_end = url.find("://");
  if (scheme_end == std::string_view::npos) return false;
  auto scheme = url.substr(0, scheme_end);
  if (scheme != "http" && scheme != "https") return false;
  auto rest = url.substr(scheme_end + 3);
  // When no path, query or fragment follows, this is npos and the substr below takes the whole
  // rest.
  auto host_end = rest.find_first_of("/?#");
  auto authority = rest.substr(0, host_end);
  if (authority.empty()) return false;
  if (auto colon = authority.rfind(':'); colon != std::string_view::npos) {
    unsigned long long port;
    if (!parse_number(authority.substr(colon + 1), port) || port > 65535) return false;
    authority = authority.substr(0, colon);
  }
  return !authority.empty();
}

}  // namespace

// Peels the optional parts off from the right, then reads three numbers. "1.2.3-rc.1+b5" gives
// build "b5", pre "rc.1" and the numbers 1, 2 and 3. Pre and build must not be empty once their
// sign is present; their characters are not checked further.
Result<SemVer> parse_semver(std::string_view text) {
  SemVer v;
  auto rest = text;
  // The build part goes first because it may contain a dash itself: in "1.2.3+a-b" the dash
  // belongs to the build, not to a pre-release.
  if (auto plus = rest.find('+'); plus != std::string_view::npos) {
    v.build = std::string(rest.substr(plus + 1));
    if (v.build.empty()) return err("invalid version `" + std::string(text) + "`");
    rest = rest.substr(0, plus);
  }
  if (auto dash = rest.find('-'); dash != std::string_view::npos) {
    v.pre = std::string(rest.substr(dash + 1));
    if (v.pre.empty()) return err("invalid version `" + std::string(text) + "`");
    rest = rest.substr(0, dash);
  }
  unsigned long long* parts[] = {&v.major, &v.minor, &v.patch};
  for (int i = 0; i < 3; ++i) {
    auto dot = rest.find('.');
    auto piece = i < 2 ? rest.substr(0, dot) : rest;
    if ((i < 2 && dot == std::string_view::npos) || !parse_number(piece, *parts[i]))
      return err("invalid version `" + std::string(text) + "`");
    if (i < 2) rest = rest.substr(dot + 1);
  }
  return v;
}

// The release identifier set in build_app_context ends in ".desktop", so that context answers
// false.
bool AppContext::is_dev_build() const { return identifier.size() >= 4 && identifier.ends_with(".dev"); }

AppContext build_app_context() {
  AppContext c;
  c.product_name = "Tarvels";
  c.version_text = TARVELS_VERSION;
  c.identifier = "app.tarvels.desktop";
  c.package_name = "tarvels-desktop";
  c.description = "Tarvels Desktop Application";
  c.authors = "Tarvels";

  WindowConfig main;
  main.label = "main";
  main.url = "index.html";
  main.title = "Tarvels";
  main.width = 1200;
  main.height = 800;
  main.min_width = 800;
  main.min_height = 600;
  main.center = true;
  main.visible = false;
  main.focused = true;
  main.title_bar_overlay = true;
  main.hidden_title = true;
  main.zoom_hotkeys = false;
  main.drag_drop = false;
  c.windows.push_back(main);

  c.csp = content_security_policy();
  c.deep_link_schemes = {"tarvels"};
  c.updater.endpoints = {hosts::kUpdateEndpoint};
  c.updater.pubkey = hosts::kUpdaterPubkey;
  c.updater.windows_install_mode = "passive";
  c.dev_url = hosts::kDevServerUrl;
  // Held by plain pointer: the context does not own the table, which has to outlive it.
  c.assets = &embedded_assets();

  // Everything below is parsed so that a broken build stops here, before any
  // window exists.
  auto version = parse_semver(c.version_text);
  if (!version) throw std::runtime_error(version.error());
  c.version = std::move(version).value();
  if (!parse_http_url(c.dev_url)) throw std::runtime_error("invalid development server address `" + c.dev_url + "`");
  auto acl = PermissionTable::build();
  if (!acl) throw std::runtime_error(acl.error());
  c.acl = std::move(acl).value();
  return c;
}

}  // namespace tarvels
