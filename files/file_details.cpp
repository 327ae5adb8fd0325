#include "files/file_details.h"

#include <sys/stat.h>

#include <cstdint>
#include <ctime>
#include <limits>

#include "core/number_format.h"
#include "files/file_errors.h"

namespace kaznel {

std::optional<std::string> FileDetailsLine(const std::string& path) {
  if (CheckFileName(path) != file_error::kNone) return std::nullopt;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  std::tm local{};
  if (::localtime_r(&st.st_mtime, &local) == nullptr) return std::nullopt;
  char stamp[32];
  if (std::strftime(stamp, sizeof stamp, "%y/%m/%d %H:%M:%S", &local) == 0) return std::nullopt;
  // The size follows the number convention (a space before the digits); a file beyond the
  // 32-bit range still shows its true size instead of a wrapped one.
  const std::string size = st.st_size <= std::numeric_limits<std::int32_t>::max()
                               ? FormatNumber(static_cast<std::int32_t>(st.st_size))
                               : " " + std::to_string(static_cast<long long>(st.st_size));
  return std::string(stamp) + " " + size + "ﾊﾞｲﾄ";
}

}  // namespace kaznel
