#include "records/file_name.h"

#include <type_traits>

#include "records/windows1252.h"

namespace vc {
namespace {

constexpr bool kWidePaths = std::is_same_v<std::filesystem::path::value_type, wchar_t>;

// The length of the UTF-8 sequence starting at `at` and its character; 0 where the bytes are
// no well-formed sequence of two or three bytes (a name made by another program in a single-byte
// code page, or a character beyond the code page's reach).
std::size_t decodeUtf8(const std::string& text, std::size_t at, char16_t& code) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const auto continuation = [&](std::size_t i) { return i < text.size() && (byte(i) & 0xC0) == 0x80; };
  if (byte(at) >= 0xC2 && byte(at) <= 0xDF && continuation(at + 1)) {
    code = static_cast<char16_t>(((byte(at) & 0x1F) << 6) | (byte(at + 1) & 0x3F));
    return 2;
  }
  if (byte(at) >= 0xE0 && byte(at) <= 0xEF && continuation(at + 1) && continuation(at + 2)) {
    code = static_cast<char16_t>(((byte(at) & 0x0F) << 12) | ((byte(at + 1) & 0x3F) << 6) | (byte(at + 2) & 0x3F));
    return code >= 0x800 ? 3 : 0;
  }
  return 0;
}

}  // namespace

std::filesystem::path pathOfName(const std::string& name) {
  if constexpr (kWidePaths) {
    std::wstring wide;
    wide.reserve(name.size());
    for (char c : name) wide += static_cast<wchar_t>(unicodeOf1252(c));
    return wide;
  } else {
    return utf8From1252(name);
  }
}

std::string nameOfPath(const std::filesystem::path& path) {
  std::string name;
  if constexpr (kWidePaths) {
    const std::wstring wide = path.wstring();
    name.reserve(wide.size());
    for (std::size_t i = 0; i < wide.size(); ++i) {
      const auto code = static_cast<char16_t>(wide[i]);
      name += from1252Unicode(code);
      // A character outside the first plane takes two code units and is one "?".
      if (code >= 0xD800 && code <= 0xDBFF && i + 1 < wide.size()) ++i;
    }
  } else {
    const std::string bytes = path.string();
    name.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
      char16_t code = 0;
      if (static_cast<unsigned char>(bytes[i]) < 0x80) {
        name += bytes[i++];
      } else if (const std::size_t length = decodeUtf8(bytes, i, code)) {
        name += from1252Unicode(code);
        i += length;
      } else {
        name += bytes[i++];  // kept as it is: a byte of an older single-byte name
      }
    }
  }
  return name;
}

}  // namespace vc
