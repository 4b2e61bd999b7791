#pragma once
// The "&Search" menu: every log record, or every history record, whose callsign matches the
// text of the callsign field, listed in the previous-contacts view.

#include <string>
#include <string_view>

#include "entry/wildcard_pattern.h"
#include "screen/handlers.h"

namespace vc {

// What the callsign field asks for. A callsign value (as it stands in the file, padding
// included) matches when, without its surrounding spaces, it matches the typed text as a
// pattern, or when it starts with the typed text. An empty field matches every record.
class CallsignQuery {
 public:
  explicit CallsignQuery(const std::string& typed);
  bool matches(std::string_view value) const;

 private:
  std::string pattern_;      // the typed text without surrounding spaces
  std::size_t typedLength_;  // the length of the typed text as it stands
  WildcardPattern wildcard_;
};

void registerSearchHandlers(HandlerTable& table);

}  // namespace vc
