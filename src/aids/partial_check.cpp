#include "aids/partial_check.h"

#include <algorithm>
#include <tuple>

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

// The first `count` calls in the order `before` gives, sorted.
template <class Before>
void keepFirst(std::vector<CallIndex::Id>& ids, std::size_t count, Before before) {
  count = std::min(count, ids.size());
  std::partial_sort(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(count), ids.end(), before);
  ids.resize(count);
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
  keepFirst(holding, budget - oneAwayKept, [&](CallIndex::Id a, CallIndex::Id b) {
    const auto rank = [&](CallIndex::Id id) {
      const CallIndex::Call& call = calls.call(id);
      return std::make_tuple(call.text != text, !call.text.starts_with(text), call.logContacts == 0,
                             std::string_view(call.text));
    };
    return rank(a) < rank(b);
  });
  for (CallIndex::Id id : holding) lines.push_back(lineOf(calls.call(id), slot));

  if (oneAway.empty()) return lines;
  keepFirst(oneAway, budget - lines.size() - 1, [&](CallIndex::Id a, CallIndex::Id b) {
    const auto rank = [&](CallIndex::Id id) {
      return std::make_tuple(calls.call(id).logContacts == 0, std::string_view(calls.call(id).text));
    };
    return rank(a) < rank(b);
  });
  lines.emplace_back(kOneAwayHeading);
  for (CallIndex::Id id : oneAway) lines.push_back(lineOf(calls.call(id), slot));
  return lines;
}

}  // namespace vc
