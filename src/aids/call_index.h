#pragma once
// The callsigns the log and the history file know, indexed for the partial check: every call
// that contains a typed fragment, and every call one character away from a typed call, found
// without a pass over all of them. Each call keeps the band and mode slots it was worked on.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vc {

// A band (index into kBandEntries) and mode (index into kModeEntries) as one number.
inline constexpr int kBandModeSlots = 8 * 3;
inline constexpr int bandModeSlot(int band, int mode) { return band * 3 + mode; }

class CallIndex {
 public:
  using Id = std::uint32_t;
  struct Call {
    std::string text;
    std::string reversed;        // the text back to front, for the search by ending
    std::uint32_t workedSlots = 0;  // bit bandModeSlot() set: worked there
    std::uint32_t logContacts = 0;
    bool inHistory = false;
    bool known() const { return logContacts > 0 || inHistory; }
    bool workedOn(int slot) const { return slot >= 0 && slot < kBandModeSlots && (workedSlots >> slot) & 1; }
  };

  // A contact of the log; `slot` is its band and mode, or -1 when they are none of the boxes'.
  void addLogContact(std::string_view call, int slot);
  void addHistoryCall(std::string_view call);
  // Forgets what the log said (the history stays), for a log read anew.
  void forgetLog();
  void clear();

  // Every known call that holds `fragment` (at least two characters), in no order.
  std::vector<Id> containing(std::string_view fragment) const;
  // Every known call one character away from `text` (at least three characters): one
  // character different, added or missing. `text` itself is not among them.
  std::vector<Id> oneAway(std::string_view text) const;

  const Call& call(Id id) const { return calls_[id]; }
  std::size_t size() const { return calls_.size(); }

 private:
  Id idOf(std::string_view call);
  void indexGrams(Id id);
  // Sorts the calls added since the last search into the two orders the searches by beginning
  // and by ending use.
  void settle() const;
  // Each call of `length` characters whose text (or reversed text) starts with `start`.
  template <class Visit>
  void forEachStartingWith(const std::vector<Id>& order, bool reversed, std::size_t length, std::string_view start,
                           Visit&& visit) const;

  std::vector<Call> calls_;
  std::unordered_map<std::string, Id> ids_;
  // The calls holding each two- and three-character piece, in id order.
  std::unordered_map<std::uint32_t, std::vector<Id>> grams_;
  mutable std::vector<Id> byText_, byReversed_;  // by length, then by text or reversed text
  mutable std::size_t sortedCalls_ = 0;
};

// True when `a` becomes `b` by changing, adding or removing exactly one character.
bool oneEditApart(std::string_view a, std::string_view b);

}  // namespace vc
