#include "gui/cp1252.h"

#include "records/windows1252.h"

namespace vc::gui {

QString fromCp1252(const std::string& bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (char c : bytes) text.append(QChar(static_cast<char16_t>(codePointOf1252(c))));
  return text;
}

std::string toCp1252(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  for (QChar ch : text) {
    char16_t code = ch.unicode();
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
      bytes += static_cast<char>(code);
      continue;
    }
    char mapped = '?';
    for (int byte = 0x80; byte <= 0x9F; ++byte)
      if (code == codePointOf1252(static_cast<char>(byte)) && code != kNoCharacter) mapped = static_cast<char>(byte);
    bytes += mapped;
  }
  return bytes;
}

}  // namespace vc::gui
