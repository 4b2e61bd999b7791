/*
 * Turns each Windows-1252 byte into one QChar, and each UTF-16 unit of a QString back into
 * Windows-1252, by the functions of records/windows1252.h.
 */
#include "gui/cp1252.h"

#include "records/windows1252.h"

namespace vc::gui {

QString fromCp1252(const std::string& bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (char c : bytes) text.append(QChar(unicodeOf1252(c)));
  return text;
}

std::string toCp1252(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  for (QChar ch : text) bytes += from1252Unicode(ch.unicode());
  return bytes;
}

}  // namespace vc::gui
