#include "entry/searches.h"

#include <string>
#include <string_view>
#include <vector>

#include "entry/checked_read.h"
#include "entry/wildcard_pattern.h"
#include "records/history_file.h"
#include "records/line_format.h"
#include "records/qso_log.h"
#include "records/qso_log_search.h"
#include "screen/error_message.h"

namespace vc {
namespace {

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

CallsignQuery::CallsignQuery(const std::string& typed)
    : pattern_(trimmed(typed)), typedLength_(typed.size()), wildcard_(pattern_) {}

bool CallsignQuery::matches(std::string_view value) const {
  return value.substr(0, typedLength_) == pattern_ || wildcard_.matches(trimmedView(value));
}

void appendLogSearchLine(std::string& out, const std::vector<std::string_view>& v) {
  constexpr std::size_t kBandValue = 5;  // followed by the mode with no space, as in "160PHN"
  out += "  ";
  for (std::size_t i = 0; i < v.size(); ++i) {
    out += v[i];
    if (i + 1 < v.size() && i != kBandValue) out += ' ';
  }
  out += "\r\n";
}

void appendHistorySearchLine(std::string& out, const HistoryValues& v) {
  out.append(v[0]).append("   ").append(v[1]).append("   ").append(v[2]).append("\r\n");
}

// Both searches: the file's records that match the callsign field, one line each, in the
// previous-contacts view in front of the recent log; `none` when nothing matches.
template <class ReadRecords>
void search(Context& ctx, const std::string& fileName, std::string_view ownLine, std::string_view none,
            ReadRecords&& readRecords) {
  MainForm& f = ctx.form;
  f.txtPrevCon.text.clear();
  std::optional<std::string> bytes = readOrReport(ctx, fileName, ownLine);
  if (!bytes) return;
  const CallsignQuery query(f.txtCallsign.text);
  Failure badLine = readRecords(*bytes, query, f.txtPrevCon.text);
  if (f.txtPrevCon.text.empty()) f.txtPrevCon.text = none;
  f.txtRecentLog.visible = true;
  f.txtPrevCon.visible = true;
  if (badLine) reportError(ctx.op, *badLine, ownLine);
}

void searchLog(Context& ctx) {
  MainForm& f = ctx.form;
  f.searchResultLines.clear();
  search(ctx, kLogFile, own_line::logSearch, "   No previous contact with this station",
         [&](std::string_view bytes, const CallsignQuery& query, std::string& out) {
           int lineNumber = 0;  // a log with a line that is not a contact can't be corrected anyway
           return readQsoLineValues(bytes, [&](const std::vector<std::string_view>& values) {
             ++lineNumber;
             if (!query.matches(values[0])) return;
             appendLogSearchLine(out, values);
             f.searchResultLines.push_back(lineNumber);
           });
         });
  f.searchResultText = f.txtPrevCon.text;
}

void searchHistory(Context& ctx) {
  search(ctx, kHistoryFile, own_line::historySearch, "No History found",
         [](std::string_view bytes, const CallsignQuery& query, std::string& out) {
           return readHistoryRecords(bytes, [&](const HistoryValues& values) {
             if (query.matches(values[0])) appendHistorySearchLine(out, values);
           });
         });
}

}  // namespace

void registerSearchHandlers(HandlerTable& table) {
  table.commands["mnuSearchLog"] = searchLog;
  table.commands["mnuSearchHistory"] = searchHistory;
}

}  // namespace vc
