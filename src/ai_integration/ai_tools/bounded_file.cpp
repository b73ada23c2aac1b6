/*
 * Opens a file once, checks it through the open descriptor, then reads it to the end in 16 KiB
 * pieces, giving up as soon as the text passes the limit.
 */
#include "ai_integration/ai_tools/bounded_file.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/process.h"

namespace tarvels::ai_tools {

Result<std::string> read_bounded_file(const std::filesystem::path& path, std::size_t max_bytes) {
  // Non-blocking, so that opening a FIFO does not wait for a writer.
  process::UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (!fd) return err(process::os_error_text(errno));
  struct stat st;
  // The checks ask the open descriptor, not the path, so they hold for the very file that is read
  // even if the path is replaced meanwhile.
  if (::fstat(fd.get(), &st) != 0) return err(process::os_error_text(errno));
  if (S_ISDIR(st.st_mode)) return err(process::os_error_text(EISDIR));
  if (!S_ISREG(st.st_mode)) return err("not a regular file");
  if (static_cast<std::uint64_t>(st.st_size) > max_bytes)
    return err("the file is larger than " + std::to_string(max_bytes) + " bytes");
  std::string bytes;
  char buffer[16384];
  for (;;) {
    ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0) {
      // A signal interrupted the read before it got data; the loop tries again.
      if (errno == EINTR) continue;
      return err(process::os_error_text(errno));
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
    // The file may have grown since it was examined.
    if (bytes.size() > max_bytes) return err("the file is larger than " + std::to_string(max_bytes) + " bytes");
  }
  return bytes;
}

}  // namespace tarvels::ai_tools
