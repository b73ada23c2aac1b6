#include "desktop/updater/package.h"

#include <archive.h>
#include <archive_entry.h>
#include <sched.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace tarvels::updater {
namespace {

// Entry names come from outside; a message shows them cut short and without
// control characters.
std::string shown(std::string_view name) {
  std::string out;
  for (char c : name.substr(0, 200)) out += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
  if (name.size() > 200) out += "...";
  return out;
}

std::vector<std::string_view> components(std::string_view path) {
  std::vector<std::string_view> out;
  while (!path.empty()) {
    auto slash = path.find('/');
    auto part = path.substr(0, slash);
    if (!part.empty() && part != ".") out.push_back(part);
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return out;
}

struct EntryCheck {
  std::optional<std::string> top;  // the top-level folder, from the first entry

  // The entry's path inside the bundle ("" for the top folder itself).
  Result<std::string> inside(std::string_view name) {
    auto refuse = [&] { return err("The update package holds an entry outside the bundle: " + shown(name)); };
    if (name.empty() || name.front() == '/') return refuse();
    auto parts = components(name);
    if (parts.empty()) return refuse();
    for (auto p : parts)
      if (p == "..") return refuse();
    if (!top) top = std::string(parts.front());
    if (parts.front() != *top)
      return err("The update package holds more than one top-level folder: " + shown(name));
    std::string rest;
    for (std::size_t i = 1; i < parts.size(); ++i) {
      if (!rest.empty()) rest += '/';
      rest += parts[i];
    }
    return rest;
  }
};

// A symbolic link at `inside` (relative to the bundle) to `target` stays in
// the bundle when its target climbs from the link's folder first and never
// above the bundle, then only descends. A ".." after a name is refused: the
// name may itself be a link, and ".." then climbs from wherever that points.
bool link_stays_inside(std::string_view inside, std::string_view target) {
  if (target.empty() || target.front() == '/') return false;
  long depth = static_cast<long>(components(inside).size()) - 1;
  bool descended = false;
  for (auto p : components(target)) {
    if (p != "..") {
      descended = true;
      continue;
    }
    if (descended || --depth < 0) return false;
  }
  return true;
}

// libarchive may have no text for a failure.
std::string why(archive* a) {
  const char* text = archive_error_string(a);
  return text ? text : "unknown error";
}

std::string read_failed(archive* in) { return "The update package could not be read: " + why(in); }
std::string unpack_failed(archive* out) { return "The update package could not be unpacked: " + why(out); }

Status copy_data(archive* in, archive* out) {
  const void* block = nullptr;
  size_t size = 0;
  la_int64_t offset = 0;
  while (true) {
    int rc = archive_read_data_block(in, &block, &size, &offset);
    if (rc == ARCHIVE_EOF) return {};
    if (rc < ARCHIVE_OK) return err(read_failed(in));
    if (archive_write_data_block(out, block, size, offset) < ARCHIVE_OK) return err(unpack_failed(out));
  }
}

Status unpack_here(std::string_view bytes) {
  std::unique_ptr<archive, decltype(&archive_read_free)> in(archive_read_new(), archive_read_free);
  std::unique_ptr<archive, decltype(&archive_write_free)> out(archive_write_disk_new(), archive_write_free);
  if (!in || !out) return err("The update package could not be unpacked: out of memory");
  archive_read_support_filter_gzip(in.get());
  archive_read_support_format_tar(in.get());
  archive_read_support_format_gnutar(in.get());
  // Owners and full permission bits (set-user-id and the like) are not
  // taken from the package; the modes pass through the umask.
  archive_write_disk_set_options(out.get(), ARCHIVE_EXTRACT_TIME | ARCHIVE_EXTRACT_SECURE_NODOTDOT |
                                                ARCHIVE_EXTRACT_SECURE_SYMLINKS |
                                                ARCHIVE_EXTRACT_SECURE_NOABSOLUTEPATHS);
  if (archive_read_open_memory(in.get(), bytes.data(), bytes.size()) != ARCHIVE_OK)
    return err("The update package is not a gzip-compressed tar archive: " + why(in.get()));
  EntryCheck check;
  bool any = false;
  while (true) {
    archive_entry* entry = nullptr;
    int rc = archive_read_next_header(in.get(), &entry);
    if (rc == ARCHIVE_EOF) break;
    // A warning or a header to retry means a damaged archive; its entry
    // cannot be trusted, so the package is refused.
    if (rc != ARCHIVE_OK) return err(read_failed(in.get()));
    const char* raw = archive_entry_pathname(entry);
    auto inside = check.inside(raw ? raw : "");
    if (!inside) return err(std::move(inside).error());
    auto type = archive_entry_filetype(entry);
    const char* hardlink = archive_entry_hardlink(entry);
    if (inside->empty()) {
      if (type != AE_IFDIR || hardlink) return err("The update package holds no bundle folder: " + shown(raw));
      continue;
    }
    if (hardlink) {
      auto target = check.inside(hardlink);
      if (!target || target->empty())
        return err("The update package holds a link that leaves the bundle: " + shown(raw));
      archive_entry_set_hardlink(entry, target->c_str());
    } else if (type == AE_IFLNK) {
      const char* target = archive_entry_symlink(entry);
      if (!target || !link_stays_inside(*inside, target))
        return err("The update package holds a link that leaves the bundle: " + shown(raw));
    } else if (type != AE_IFREG && type != AE_IFDIR) {
      return err("The update package holds an entry that is no file, folder or link: " + shown(raw));
    }
    archive_entry_set_pathname(entry, inside->c_str());
    if (archive_write_header(out.get(), entry) < ARCHIVE_OK)
      return err(unpack_failed(out.get()));
    if (archive_entry_size(entry) > 0 && !hardlink)
      if (auto copied = copy_data(in.get(), out.get()); !copied) return copied;
    if (archive_write_finish_entry(out.get()) < ARCHIVE_OK)
      return err(unpack_failed(out.get()));
    any = true;
  }
  if (!any) return err("The update package holds no bundle");
  if (archive_write_close(out.get()) < ARCHIVE_OK)
    return err(unpack_failed(out.get()));
  return {};
}

}  // namespace

Status unpack_bundle(std::string_view archive, const std::filesystem::path& destination) {
  // The unpacker writes relative to the working folder (its safety options
  // refuse absolute paths). A thread of its own with a private working
  // folder keeps the rest of the process where it was.
  Status result = err("The update package could not be unpacked");
  std::thread worker([&] {
    if (unshare(CLONE_FS) != 0) {
      result = err(std::string("The update package could not be unpacked: ") + std::strerror(errno));
      return;
    }
    if (chdir(destination.c_str()) != 0) {
      result = err("The update package could not be unpacked into " + destination.string() + ": " +
                   std::strerror(errno));
      return;
    }
    result = unpack_here(archive);
  });
  worker.join();
  return result;
}

}  // namespace tarvels::updater
