/*
 * Reads the registry of local roots and describes each one as it stands on the disk. The text is
 * first parsed strictly into raw entries, where a single malformed one empties the whole result.
 * Each entry is then filled out with defaults and checked against the file system: a blank root is
 * skipped, while a missing folder or config only marks the root stale. Nothing is cached, so every
 * call reads the registry and looks at the disk again.
 */
#include "tarvel_folders/local_roots/local_roots.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "ai_integration/ai_tools/opt_in.h"
#include "common/json.h"
#include "common/text.h"
#include "shell/log.h"

namespace tarvels::local_roots {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTarget = "tarvels_desktop_lib::local_roots";

bool blank(std::string_view s) { return text::trim(s).empty(); }

// Follows links: a link to nothing does not resolve.
bool resolves(const std::string& path) {
  struct stat st;
  // Anything that can be reached counts, folder or file alike; any error, such as a denied
  // permission, counts as not resolving.
  return ::stat(path.c_str(), &st) == 0;
}

// Puts the key in front of the error, so that a failure among the many optional fields can be told
// apart.
Result<std::optional<std::string>> optional_text(const Json& entry, const char* key) {
  auto r = json::optional_field<std::string>(entry, key, json::as_string);
  if (!r) return err(std::string(key) + ": " + r.error());
  return std::move(r).value();
}

// An entry as the registry has it, before defaults are filled in; only `root_dir` is required.
struct Entry {
  std::string root_dir;
  std::optional<std::string> display_name, workspace, profile, binding_id, tarvel_id, code_source_id,
      repository_subpath, config_path;
  std::optional<std::int64_t> binding_revision;
};

Result<Entry> read_entry(const Json& value) {
  if (auto st = json::expect_object(value, "struct TarvelsLocalRootEntry"); !st) return err(st.error());
  Entry e;
  auto root = json::field<std::string>(value, "rootDir", json::as_string);
  if (!root) return err(root.error());
  e.root_dir = std::move(root).value();
  // Pairs each key with the member it fills, so another optional text needs only a member and a
  // row here. The pointers lead into the local `e` and are used up before it is returned.
  struct Text {
    const char* key;
    std::optional<std::string>* into;
  } texts[] = {{"displayName", &e.display_name},     {"workspace", &e.workspace},
               {"profile", &e.profile},              {"bindingId", &e.binding_id},
               {"tarvelId", &e.tarvel_id},           {"codeSourceId", &e.code_source_id},
               {"repositorySubpath", &e.repository_subpath}, {"configPath", &e.config_path}};
  for (const auto& t : texts) {
    auto v = optional_text(value, t.key);
    if (!v) return err(v.error());
    *t.into = std::move(v).value();
  }
  auto revision = json::optional_field<std::int64_t>(value, "bindingRevision", json::as_i64);
  if (!revision) return err(revision.error());
  e.binding_revision = *revision;
  return e;
}

Result<std::vector<Entry>> read_registry(std::string_view text) {
  auto parsed = json::parse(text);
  if (!parsed) return err(parsed.error());
  if (auto st = json::expect_object(*parsed, "struct TarvelsLocalRootsRegistry"); !st) return err(st.error());
  auto roots = parsed->find("roots");
  if (roots == parsed->end()) return err("missing field `roots`");
  if (!roots->is_array()) return err("roots: " + json::describe_unexpected(*roots));
  std::vector<Entry> entries;
  for (const auto& item : *roots) {
    auto e = read_entry(item);
    // One bad entry gives up the whole list, including the entries already read.
    if (!e) return err(e.error());
    entries.push_back(std::move(e).value());
  }
  return entries;
}

// Takes the entry by value and moves its texts out. `root_dir` is moved only after the config
// path, the stale check, the tools and the display name have used it.
LocalAiRoot to_root(Entry e) {
  LocalAiRoot r;
  r.config_path = e.config_path ? *e.config_path : default_config_path(e.root_dir);
  bool config_found = resolves(r.config_path);
  bool root_found = resolves(e.root_dir);
  // Both must be there: an existing folder whose config file is gone is stale as well.
  r.stale = !root_found || !config_found;
  if (!r.stale) r.configured_tools = ai_tools::configured_ai_tools(e.root_dir, r.config_path);
  // A blank stored name is treated like a missing one: "  " for the root "/work/shop" becomes
  // "shop". A usable name is kept as stored, without trimming.
  r.display_name = e.display_name && !blank(*e.display_name) ? *e.display_name : fallback_root_display_name(e.root_dir);
  r.root_dir = std::move(e.root_dir);
  r.workspace = std::move(e.workspace);
  r.profile = std::move(e.profile);
  r.binding_id = std::move(e.binding_id);
  r.tarvel_id = std::move(e.tarvel_id);
  r.code_source_id = std::move(e.code_source_id);
  r.repository_subpath = std::move(e.repository_subpath);
  r.binding_revision = e.binding_revision;
  return r;
}

// Keeps the key in the JSON with a null value when there is nothing to show.
Json or_null(const std::optional<std::string>& v) { return v ? Json(*v) : Json(nullptr); }

}  // namespace

Json LocalAiRoot::to_json() const {
  Json j = Json::object();
  j["rootDir"] = root_dir;
  j["displayName"] = display_name;
  j["workspace"] = or_null(workspace);
  j["profile"] = or_null(profile);
  j["configPath"] = config_path;
  j["stale"] = stale;
  j["bindingId"] = or_null(binding_id);
  j["tarvelId"] = or_null(tarvel_id);
  j["codeSourceId"] = or_null(code_source_id);
  j["repositorySubpath"] = or_null(repository_subpath);
  j["bindingRevision"] = binding_revision ? Json(*binding_revision) : Json(nullptr);
  return j;
}

std::optional<fs::path> local_roots_registry_path() {
  const char* home = std::getenv("HOME");
  if (!home) return std::nullopt;
  return fs::path(home) / "Library" / "Application Support" / "tarvels" / "local-roots.json";
}

std::vector<LocalAiRoot> read_local_ai_roots() {
  auto path = local_roots_registry_path();
  if (!path) return {};
  return read_local_ai_roots_at(*path);
}

std::vector<LocalAiRoot> read_local_ai_roots_at(const fs::path& path) {
  std::error_code ec;
  // On some systems a folder can be opened like a file, so it is ruled out before the stream is
  // made.
  if (fs::is_directory(path, ec)) return {};
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) return {};
  auto text = bytes.str();
  // Ends quietly with an empty list; only text that fails to parse is logged.
  if (!text::is_valid_utf8(text)) return {};
  auto entries = read_registry(text);
  if (!entries) {
    // The reason is left out: the file is the program's and may hold
    // anything; the path is enough to find it.
    log::warn(kTarget, "Failed to parse Tarvels local roots registry at {}", path.string());
    return {};
  }
  std::vector<LocalAiRoot> roots;
  for (auto& e : *entries) {
    // Skipped before to_root(), because an empty root would give the relative config path
    // ".tarvels/config.json", which depends on the process's working directory.
    if (blank(e.root_dir)) continue;
    roots.push_back(to_root(std::move(e)));
  }
  return roots;
}

// Walks the parts between slashes and remembers the last one that is neither empty nor ".":
// "/work/shop/" and "/work/shop/." both give "shop". "/" has no such part and "/work/.." ends in
// "..", so both come back whole.
std::string fallback_root_display_name(std::string_view root) {
  std::optional<std::string_view> last;
  std::size_t i = 0;
  while (i < root.size()) {
    auto next = root.find('/', i);
    auto part = root.substr(i, next == std::string_view::npos ? std::string_view::npos : next - i);
    if (!part.empty() && part != ".") last = part;
    if (next == std::string_view::npos) break;
    i = next + 1;
  }
  if (last && *last != ".." && !blank(*last)) return std::string(*last);
  return std::string(root);
}

std::string default_config_path(std::string_view root) {
  std::string out(root);
  // Adds a slash only where one is missing: "/work/shop" and "/work/shop/" lead to the same path.
  if (!out.empty() && out.back() != '/') out += '/';
  out += ".tarvels/config.json";
  return out;
}

}  // namespace tarvels::local_roots
