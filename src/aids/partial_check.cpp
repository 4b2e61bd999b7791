#include "aids/partial_check.h"

#include <algorithm>
#include <array>

#include "records/line_format.h"

namespace vc {
namespace {

// The few lines kept for the calls one away, so a long list of calls holding the text never
// hides them.
constexpr std::size_t kOneAwayKept = 8;

std::string lineOf(const CallIndex::Call& call, int slot) {
  if (!call.workedOn(slot)) return call.text;
  std::string line = call.text;
  line.resize(std::max<std::size_t>(line.size() + 1, 10), ' ');
  return line + std::string(kWorkedMark);
}

// The first `count` calls by group (a small number, lower first), then by text, sorted. Only
// the group where the count runs out is sorted in part; the groups after it not at all.
template <class Group>
void keepFirst(const CallIndex& calls, std::vector<CallIndex::Id>& ids, std::size_t count, Group group) {
  constexpr int kGroups = 6;
  std::array<std::vector<CallIndex::Id>, kGroups> grouped;
  for (CallIndex::Id id : ids) grouped[static_cast<std::size_t>(group(calls.call(id)))].push_back(id);
  const auto byText = [&](CallIndex::Id a, CallIndex::Id b) { return calls.call(a).text < calls.call(b).text; };
  ids.clear();
  for (std::vector<CallIndex::Id>& members : grouped) {
    const std::size_t taken = std::min(members.size(), count - ids.size());
    std::partial_sort(members.begin(), members.begin() + static_cast<std::ptrdiff_t>(taken), members.end(), byText);
    ids.insert(ids.end(), members.begin(), members.begin() + static_cast<std::ptrdiff_t>(taken));
    if (ids.size() == count) break;
  }
}

}  // namespace

std::vector<std::string> partialCheckLines(const CallIndex& calls, std::string_view typed, int slot) {
  std::vector<std::string> lines;
  const std::string_view text = trimmedView(typed);
  if (text.size() < 2) return lines;

  std::vector<CallIndex::Id> holding = calls.containing(text);
  std::vector<CallIndex::Id> oneAway = calls.oneAway(text);
  // A call one away that holds the text is listed with those already.
  std::erase_if(oneAway, [&](CallIndex::Id id) { return calls.call(id).text.find(text) != std::string::npos; });

  const std::size_t budget = kPartialCheckLines;
  const std::size_t oneAwayKept = oneAway.empty() ? 0 : std::min(oneAway.size(), kOneAwayKept) + 1;
  // The text itself, calls beginning with it, the rest; in each, calls of this log first.
  keepFirst(calls, holding, budget - oneAwayKept, [&](const CallIndex::Call& call) {
    const int place = call.text == text ? 0 : call.text.starts_with(text) ? 1 : 2;
    return place * 2 + (call.logContacts == 0);
  });
  for (CallIndex::Id id : holding) lines.push_back(lineOf(calls.call(id), slot));

  if (oneAway.empty()) return lines;
  keepFirst(calls, oneAway, budget - lines.size() - 1,
            [](const CallIndex::Call& call) { return call.logContacts == 0 ? 1 : 0; });
  lines.emplace_back(kOneAwayHeading);
  for (CallIndex::Id id : oneAway) lines.push_back(lineOf(calls.call(id), slot));
  return lines;
}

}  // namespace vc
