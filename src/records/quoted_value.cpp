/*
 * Quotes a value for messages; 60 bytes still pass whole, 61 are cut.
 */
#include "records/quoted_value.h"

namespace vc {

std::string quotedValue(std::string_view value) {
  if (value.size() <= kQuotedValueLength) return "\"" + std::string(value) + "\"";
  return "\"" + std::string(value.substr(0, kQuotedValueLength)) + "...\"";
}

}  // namespace vc
