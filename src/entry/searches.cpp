#include "entry/searches.h"

#include <algorithm>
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

bool showsSearchHits(const MainForm& f) {
  return f.txtPrevCon.visible && !f.searchResultLines.empty() && f.txtPrevCon.text == f.searchResultText;
}

// Where each row of a multi-line text begins, and where the text ends.
std::vector<int> rowStarts(const std::string& text) {
  std::vector<int> starts = {0};
  for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2))
    starts.push_back(static_cast<int>(at + 2));
  return starts;
}

void searchLog(Context& ctx) {
  MainForm& f = ctx.form;
  f.searchResultLines.clear();
  f.txtPrevCon.select(0, 0);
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

std::optional<int> markedSearchHit(const MainForm& f) {
  if (!showsSearchHits(f) || f.txtPrevCon.selLength == 0) return std::nullopt;
  const std::vector<int> starts = rowStarts(f.txtPrevCon.text);
  const auto row = std::upper_bound(starts.begin(), starts.end(), f.txtPrevCon.selStart) - starts.begin() - 1;
  return static_cast<int>(row);
}

void markSearchHit(MainForm& f, int step) {
  if (!showsSearchHits(f)) return;
  const int hits = static_cast<int>(f.searchResultLines.size());
  const std::optional<int> marked = markedSearchHit(f);
  const int row = std::clamp(marked ? *marked + step : 0, 0, hits - 1);
  const std::vector<int> starts = rowStarts(f.txtPrevCon.text);
  // The line without its line end; every hit's line is followed by one.
  f.txtPrevCon.select(starts[static_cast<std::size_t>(row)],
                      starts[static_cast<std::size_t>(row) + 1] - 2 - starts[static_cast<std::size_t>(row)]);
}

void dropSearchHitMark(MainForm& f) {
  if (f.txtPrevCon.selLength > 0) f.txtPrevCon.select(0, 0);
}

void registerSearchHandlers(HandlerTable& table) {
  table.commands["mnuSearchLog"] = searchLog;
  table.commands["mnuSearchHistory"] = searchHistory;
  table.commands["cmdNextSearchHit"] = [](Context& ctx) { markSearchHit(ctx.form, +1); };
  table.commands["cmdPreviousSearchHit"] = [](Context& ctx) { markSearchHit(ctx.form, -1); };
}

}  // namespace vc
