/*
 * Switches the start at login on and off by writing or deleting one desktop file, and works out
 * the state from that file on every query. Nothing is cached, so a change made by the session's
 * own settings shows up at the next status call. Status and registration both look for the program
 * first. The fake keeps its answers and counters in a state object shared with the test that made
 * it.
 */
#include "platform/login_item.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>

#include <cerrno>
#include <sstream>

#include "common/fs.h"
#include "common/process.h"
#include "common/text.h"
#include "platform/opener.h"

namespace tarvels::platform {

namespace stdfs = std::filesystem;

std::string_view status_name(LoginItemStatus status) {
  switch (status) {
    case LoginItemStatus::Enabled: return "enabled";
    case LoginItemStatus::RequiresApproval: return "requires_approval";
    case LoginItemStatus::NotRegistered: return "not_registered";
    case LoginItemStatus::NotFound: return "not_found";
    case LoginItemStatus::Unsupported: return "unsupported";
  }
  // Reached only by a value outside the enumeration, since the switch names every enumerator.
  return "not_found";
}

stdfs::path autostart_dir() { return fs::xdg_config_home() / "autostart"; }

// An empty word fails the plain test and comes out as a pair of quotes, so it still counts as an
// argument. A path such as /opt/My App/run is quoted because of its space, while /usr/bin/run
// passes unchanged.
std::string desktop_exec_word(std::string_view word) {
  // Inside a quoted argument the format reserves " ` $ \; the whole value is
  // then a string value, whose own escape doubles every backslash.
  bool plain = !word.empty();
  for (char c : word)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '/' || c == '.' || c == '-' || c == '_' || c == '+' ||
          c == ',' || c == ':' || c == '@'))
      plain = false;
  std::string out;
  if (plain) return std::string(word);
  out.push_back('"');
  for (char c : word) {
    if (c == '"' || c == '`' || c == '$') {
      // This adds two backslashes: a$b is written a\\$b, which string unescaping turns into a\$b
      // and unquoting into a$b.
      out += "\\\\";
      out.push_back(c);
    } else if (c == '\\') {
      // One backslash becomes four, because both layers of unescaping halve the number.
      out += "\\\\\\\\";
    } else if (c == '%') {
      // A single "%" would start a field code such as %f.
      out += "%%";
    } else if (c == '\n') {
      // A raw line break would end the Exec line in the middle of the word.
      out += "\\n";
    } else {
      out.push_back(c);
    }
  }
  out.push_back('"');
  return out;
}

XdgAutostartService::XdgAutostartService(stdfs::path autostart_dir, std::string name,
                                         std::optional<stdfs::path> program, std::shared_ptr<Opener> opener)
    : dir_(std::move(autostart_dir)), name_(std::move(name)), program_(std::move(program)), opener_(std::move(opener)) {}

stdfs::path XdgAutostartService::entry_path() const { return dir_ / (name_ + ".desktop"); }

LoginItemStatus XdgAutostartService::status() {
  struct stat st;
  // A missing program wins over an existing entry. Because stat follows symbolic links, a dangling
  // link counts as missing too.
  if (!program_ || ::stat(program_->c_str(), &st) != 0) return LoginItemStatus::NotFound;
  auto entry = fs::read_file(entry_path());
  if (!entry) return LoginItemStatus::NotRegistered;
  std::istringstream in(*entry);
  for (std::string line; std::getline(in, line);) {
    auto t = text::trim(line);
    // One such line is enough, wherever it stands in the file.
    if (t == "Hidden=true" || t == "X-GNOME-Autostart-enabled=false") return LoginItemStatus::NotRegistered;
  }
  return LoginItemStatus::Enabled;
}

Status XdgAutostartService::register_item() {
  struct stat st;
  if (!program_ || ::stat(program_->c_str(), &st) != 0)
    return err("The background runner is missing from the application.");
  std::error_code ec;
  ec = fs::create_private_dirs(dir_);
  if (ec) return err(process::os_error_text(ec.value()));
  std::string body =
      "[Desktop Entry]\n"
      "Type=Application\n"
      "Name=Tarvels background runner\n"
      "Comment=Keeps Tarvels delegation running while the app is closed\n"
      "Exec=" +
      desktop_exec_word(program_->string()) +
      " agent serve\n"
      "Terminal=false\n"
      "NoDisplay=true\n"
      "X-GNOME-Autostart-enabled=true\n";
  // The body is written anew with the enabled key and no Hidden line, so registering over an entry
  // that was switched off turns it on again.
  return fs::write_atomic(entry_path(), body, 0644);
}

Status XdgAutostartService::unregister_item() {
  // An entry that is already gone counts as success, so unregistering twice is harmless.
  if (::unlink(entry_path().c_str()) != 0 && errno != ENOENT) return err(process::os_error_text(errno));
  return {};
}

Status XdgAutostartService::open_settings() {
  std::error_code ec;
  // The folder may not exist before the first registration, and the opener needs something to
  // show.
  ec = fs::create_private_dirs(dir_);
  if (ec) return err(process::os_error_text(ec.value()));
  if (!opener_) return err("Login Items cannot be shown on this system.");
  return opener_->open(dir_.string());
}

LoginItemStatus FakeLoginItemService::status() {
  ++state_->status_reads;
  return state_->status;
}

Status FakeLoginItemService::register_item() {
  // Counted before the error check, so failed attempts show in the counter as well; a scripted
  // error leaves the status as it was.
  ++state_->registers;
  if (state_->register_error) return err(*state_->register_error);
  if (state_->after_register) state_->status = *state_->after_register;
  return {};
}

Status FakeLoginItemService::unregister_item() {
  ++state_->unregisters;
  if (state_->unregister_error) return err(*state_->unregister_error);
  state_->status = LoginItemStatus::NotRegistered;
  return {};
}

Status FakeLoginItemService::open_settings() {
  ++state_->settings;
  if (state_->settings_error) return err(*state_->settings_error);
  return {};
}

}  // namespace tarvels::platform
