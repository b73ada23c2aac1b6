/*
 * Reads packages, keys and signatures from the source tree, builds a small runnable bundle, and
 * turns folders into values that tests can compare. A test typically makes the bundle, takes a
 * snapshot, runs an update step, and then compares a new snapshot or runs the program to see which
 * release is in place. The helpers keep no state between calls and rely on POSIX calls for modes,
 * links and running the program.
 */
#pragma once
// The signed fixtures and a small bundle on disk, for the updater tests.
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace tarvels::testing::updater_fixtures {

// Built from a path set at compile time, so the tests find their fixtures from any working folder.
inline std::filesystem::path dir() { return std::filesystem::path(TARVELS_SOURCE_DIR) / "tests/unit/desktop/updater/fixtures"; }

// Reads in binary mode, so archives arrive byte for byte. A file that can't be opened gives an
// empty string and no error.
inline std::string read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline std::string fixture(const std::string& name) { return read(dir() / name); }

// Turns three bytes into four characters, so "hello" becomes "aGVsbG8=". The casts to unsigned
// char keep bytes above 127 from being sign-extended into their neighbours.
inline std::string base64(const std::string& data) {
  static const char* abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  std::size_t i = 0;
  for (; i + 2 < data.size(); i += 3) {
    unsigned v = (unsigned char)data[i] << 16 | (unsigned char)data[i + 1] << 8 | (unsigned char)data[i + 2];
    for (int k = 18; k >= 0; k -= 6) out += abc[(v >> k) & 63];
  }
  // One byte left over gives two characters and "==", two bytes give three characters and "=".
  if (i < data.size()) {
    unsigned v = (unsigned char)data[i] << 16 | (i + 1 < data.size() ? (unsigned char)data[i + 1] << 8 : 0);
    out += abc[(v >> 18) & 63];
    out += abc[(v >> 12) & 63];
    out += i + 1 < data.size() ? abc[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

// The configured form: Base64 of the key file.
inline std::string test_pubkey() { return base64(fixture("test.pub")); }
// The manifest form: Base64 of the signature file.
inline std::string signature(const std::string& name) { return base64(fixture(name)); }

// An installed bundle whose program prints "old".
inline std::filesystem::path make_bundle(const std::filesystem::path& parent) {
  auto bundle = parent / "Tarvels.app";
  std::filesystem::create_directories(bundle / "Contents/MacOS");
  std::filesystem::create_directories(bundle / "Contents/Resources/bin");
  // The temporary stream closes at the end of the statement, so the script is complete before it
  // is made executable.
  std::ofstream(bundle / "Contents/MacOS/tarvels-desktop") << "#!/bin/sh\necho old\n";
  ::chmod((bundle / "Contents/MacOS/tarvels-desktop").c_str(), 0755);
  std::ofstream(bundle / "Contents/Resources/version.txt") << "old resources\n";
  // The target is relative to the link's own folder, so the link still works after the whole
  // bundle is renamed.
  std::filesystem::create_symlink("../Resources/version.txt", bundle / "Contents/MacOS/version-link");
  return bundle;
}

// Everything below a folder: kind, mode and bytes (or link target) by path.
inline std::map<std::string, std::string> snapshot(const std::filesystem::path& root) {
  std::map<std::string, std::string> out;
  struct stat st {};
  // A root that doesn't exist gives an empty map, and lstat describes a link itself instead of its
  // target.
  if (::lstat(root.c_str(), &st) != 0) return out;
  out["."] = "mode " + std::to_string(st.st_mode);
  if (!S_ISDIR(st.st_mode)) return out;
  for (auto it = std::filesystem::recursive_directory_iterator(root); it != decltype(it)(); ++it) {
    auto rel = std::filesystem::relative(it->path(), root).string();
    ::lstat(it->path().c_str(), &st);
    std::string v = "mode " + std::to_string(st.st_mode) + " ";
    if (S_ISLNK(st.st_mode)) v += "-> " + std::filesystem::read_symlink(it->path()).string();
    if (S_ISREG(st.st_mode)) v += read(it->path());
    out[rel] = v;
  }
  return out;
}

// What running the bundle's program prints.
inline std::string run_program(const std::filesystem::path& bundle) {
  // The quotes keep a path with spaces together as one word for the shell.
  std::string cmd = "'" + (bundle / "Contents/MacOS/tarvels-desktop").string() + "'";
  FILE* p = ::popen(cmd.c_str(), "r");
  if (!p) return "";
  std::string out;
  char buf[256];
  while (auto n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  ::pclose(p);
  return out;
}

// The names in a folder, sorted.
inline std::vector<std::string> names_in(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
  // Directory iteration has no set order; sorting makes the list comparable with a fixed one.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace tarvels::testing::updater_fixtures
