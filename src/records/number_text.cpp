#include "records/number_text.h"

namespace vc {

std::optional<std::string> wholeNumberDigits(std::string_view text) {
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  std::size_t last = text.find_last_not_of(' ');
  std::string_view digits = text.substr(first, last - first + 1);
  for (char c : digits)
    if (c < '0' || c > '9') return std::nullopt;
  std::size_t significant = digits.find_first_not_of('0');
  if (significant == std::string_view::npos) return std::string("0");
  return std::string(digits.substr(significant));
}

}  // namespace vc
