// Shared helpers of the stand-in `tarvels` program; each command family
// lives in its own file and is reached from dispatch() in main.cpp.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace standin {

using Json = nlohmann::ordered_json;
namespace stdfs = std::filesystem;
using Args = std::vector<std::string>;

// ---- output and files ----
void put(int fd, std::string_view bytes);
// Hands back the given code, so a command can print its reply and set its exit status in one
// return statement.
int answer(const Json& value, int code = 0);
int fail(const std::string& message, int code = 1);
int fail_with_code(const std::string& code, const std::string& message, int exit_code = 1);
// A variable that is set but empty gives an empty string, not an empty optional; callers that need
// a real value test for both.
std::optional<std::string> env(const char* name);
std::string random_hex(std::size_t bytes);
bool make_private_dirs(const stdfs::path& dir);
bool write_file(const stdfs::path& path, const std::string& bytes);
std::optional<std::string> read_text(const stdfs::path& path);
// A missing file and invalid JSON look the same to the caller: both give an empty optional.
std::optional<Json> read_json(const stdfs::path& path);
std::string cwd_text();

// ---- arguments ----
bool has_flag(const Args& args, const char* flag);
// Takes whatever argument follows the name, even one that is itself a flag.
std::optional<std::string> option(const Args& args, const char* name);
bool starts_with(const Args& args, std::initializer_list<const char*> words);

// ---- test hooks ----
void log_json_line(const Json& entry);
void log_call(const Args& args);
// An empty result means that no scripted reply applies to these arguments.
std::optional<Json> scripted_response(const Args& args);
bool wait_or_cancel(long ms, bool honour);
int play(const Json& r, const Args& args);
int dispatch(const Args& args);

// ---- state ----
std::optional<stdfs::path> config_dir();
stdfs::path registry_path(const stdfs::path& dir);
Json read_registry(const stdfs::path& dir);
// Replaces the whole file, so pass the object obtained from read_registry with the changes made in
// it.
bool write_registry(const stdfs::path& dir, const Json& registry);
stdfs::path root_config(const std::string& root);
bool path_exists(const stdfs::path& p);
bool session_present();
// Keeps a key in the answer with null when there is no value, instead of leaving it out.
Json optional_text(const std::optional<std::string>& v);
// Changes only the object in memory; the caller must follow it with write_registry.
void register_root(Json& registry, const std::string& root, const Json& fields);

// ---- command families ----
int roots_command(const Args& args, const stdfs::path& dir);
int init_command(const Args& args, const stdfs::path& dir);
int uninit_command(const Args& args, const stdfs::path& dir);
int doctor_command(const Args& args, const stdfs::path& dir);
int folder_candidates(const stdfs::path& dir);
int agent_device(const stdfs::path& dir);
int agent_serve(const Args& args, const stdfs::path& dir);
int agent_tarvel_folder(const Args& args, const stdfs::path& dir);
int skills_sync(const stdfs::path& dir);
int auth_login(const Args& args, const stdfs::path& dir);
int hooks_command(const Args& args);
int mcp_command(const Args& args, const stdfs::path& dir);

}  // namespace standin
