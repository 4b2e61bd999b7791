#include "records/file_name.h"

#include <type_traits>

#include "records/windows1252.h"

namespace vc {
namespace {

constexpr bool kWidePaths = std::is_same_v<std::filesystem::path::value_type, wchar_t>;

}  // namespace

std::filesystem::path pathOfName(const std::string& name) {
  if constexpr (kWidePaths) {
    std::wstring wide;
    wide.reserve(name.size());
    for (char c : name) wide += static_cast<wchar_t>(unicodeOf1252(c));
    return wide;
  } else {
    return name;
  }
}

std::string nameOfPath(const std::filesystem::path& path) {
  if constexpr (kWidePaths) {
    std::string name;
    const std::wstring wide = path.wstring();
    name.reserve(wide.size());
    for (std::size_t i = 0; i < wide.size(); ++i) {
      const auto code = static_cast<char16_t>(wide[i]);
      name += from1252Unicode(code);
      // A character outside the first plane takes two code units and is one "?".
      if (code >= 0xD800 && code <= 0xDBFF && i + 1 < wide.size()) ++i;
    }
    return name;
  } else {
    return path.string();
  }
}

}  // namespace vc
