#include "files/access_attributes.h"

#include <sys/types.h>
#include <sys/xattr.h>

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

namespace kaznel {
namespace {

// The extended-attribute calls. The page's in-memory file system keeps no attributes: there,
// every file has none and none can be set.
namespace sys {
#if defined(__EMSCRIPTEN__)
ssize_t Unsupported() {
  errno = ENOTSUP;
  return -1;
}
ssize_t fgetxattr(int, const char*, void*, std::size_t) { return Unsupported(); }
ssize_t getxattr(const char*, const char*, void*, std::size_t) { return Unsupported(); }
ssize_t flistxattr(int, char*, std::size_t) { return Unsupported(); }
ssize_t listxattr(const char*, char*, std::size_t) { return Unsupported(); }
int fsetxattr(int, const char*, const void*, std::size_t, int) {
  return static_cast<int>(Unsupported());
}
int fremovexattr(int, const char*) { return static_cast<int>(Unsupported()); }
#else
using ::fgetxattr;
using ::flistxattr;
using ::fremovexattr;
using ::fsetxattr;
using ::getxattr;
using ::listxattr;
#endif
}  // namespace sys

constexpr char kAccessList[] = "system.posix_acl_access";

bool NoAttribute(int err) { return err == ENODATA || err == ENOTSUP; }

// Reads through the descriptor, or through its /proc name when the descriptor is an O_PATH
// one, which the xattr calls do not take.
ssize_t GetAttribute(int fd, const char* name, void* value, std::size_t size) {
  const ssize_t n = sys::fgetxattr(fd, name, value, size);
  if (n >= 0 || errno != EBADF) return n;
  const std::string proc = "/proc/self/fd/" + std::to_string(fd);
  return sys::getxattr(proc.c_str(), name, value, size);
}

ssize_t ListAttributes(int fd, char* list, std::size_t size) {
  const ssize_t n = sys::flistxattr(fd, list, size);
  if (n >= 0 || errno != EBADF) return n;
  const std::string proc = "/proc/self/fd/" + std::to_string(fd);
  return sys::listxattr(proc.c_str(), list, size);
}

// The attribute's value; nullopt when the file has none (errno 0) or it cannot be read.
std::optional<std::string> Attribute(int fd, const char* name) {
  for (;;) {
    const ssize_t size = GetAttribute(fd, name, nullptr, 0);
    if (size < 0) {
      if (NoAttribute(errno)) errno = 0;
      return std::nullopt;
    }
    std::string value(static_cast<std::size_t>(size), '\0');
    const ssize_t n = GetAttribute(fd, name, value.data(), value.size());
    if (n >= 0) {
      value.resize(static_cast<std::size_t>(n));
      return value;
    }
    if (errno != ERANGE) return std::nullopt;  // ERANGE: it grew meanwhile
  }
}

// The names of the file's extended attributes; false with errno set when unreadable.
bool AttributeNames(int fd, std::vector<std::string>& names) {
  names.clear();
  for (;;) {
    const ssize_t size = ListAttributes(fd, nullptr, 0);
    if (size < 0) return errno == ENOTSUP;
    std::string list(static_cast<std::size_t>(size), '\0');
    const ssize_t n = ListAttributes(fd, list.data(), list.size());
    if (n < 0 && errno == ERANGE) continue;
    if (n < 0) return false;
    for (std::size_t at = 0; at < static_cast<std::size_t>(n);) {
      const std::size_t end = list.find('\0', at);
      names.push_back(list.substr(at, end - at));
      at = end + 1;
    }
    return true;
  }
}

bool SetAttribute(int fd, const std::string& name, const std::string& value) {
  return sys::fsetxattr(fd, name.c_str(), value.data(), value.size(), 0) == 0;
}

}  // namespace

bool CopyAccessAttributes(int from, int to) {
  errno = 0;
  const std::optional<std::string> list = Attribute(from, kAccessList);
  if (!list && errno != 0) return false;
  if (list) {
    if (!SetAttribute(to, kAccessList, *list)) return false;
  } else if (sys::fremovexattr(to, kAccessList) != 0 && !NoAttribute(errno)) {
    return false;
  }
  std::vector<std::string> names;
  if (!AttributeNames(from, names)) return false;
  for (const std::string& name : names) {
    if (!name.starts_with("user.")) continue;
    errno = 0;
    const std::optional<std::string> value = Attribute(from, name.c_str());
    if (!value && errno != 0) return false;
    // Removed meanwhile: nothing to carry.
    if (value && !SetAttribute(to, name, *value)) return false;
  }
  return true;
}

bool SameAccessList(int a, int b) {
  errno = 0;
  const std::optional<std::string> first = Attribute(a, kAccessList);
  if (!first && errno != 0) return false;
  const std::optional<std::string> second = Attribute(b, kAccessList);
  if (!second && errno != 0) return false;
  return first == second;
}

}  // namespace kaznel
