#include "aids/call_index.h"

#include <algorithm>

namespace vc {
namespace {

// A piece of two or three characters as one key; the length keeps the two kinds apart.
std::uint32_t gramKey(std::string_view piece) {
  std::uint32_t key = static_cast<std::uint32_t>(piece.size()) << 24;
  for (unsigned char c : piece) key = (key & 0xFF000000u) | ((key & 0x00FFFFFFu) << 8) | c;
  return key;
}

}  // namespace

bool oneEditApart(std::string_view a, std::string_view b) {
  if (a.size() > b.size()) std::swap(a, b);
  if (b.size() - a.size() > 1) return false;
  std::size_t i = 0;
  while (i < a.size() && a[i] == b[i]) ++i;
  if (a.size() == b.size()) return i < a.size() && a.substr(i + 1) == b.substr(i + 1);
  return a.substr(i) == b.substr(i + 1);
}

CallIndex::Id CallIndex::idOf(std::string_view call) {
  auto [it, added] = ids_.try_emplace(std::string(call), static_cast<Id>(calls_.size()));
  if (added) {
    Call entry;
    entry.text = std::string(call);
    entry.reversed = std::string(call.rbegin(), call.rend());
    calls_.push_back(std::move(entry));
    indexGrams(it->second);
  }
  return it->second;
}

void CallIndex::indexGrams(Id id) {
  const std::string_view text = calls_[id].text;
  for (std::size_t length : {2u, 3u}) {
    for (std::size_t at = 0; at + length <= text.size(); ++at) {
      std::vector<Id>& holders = grams_[gramKey(text.substr(at, length))];
      // A call that holds a piece twice is listed once.
      if (holders.empty() || holders.back() != id) holders.push_back(id);
    }
  }
}

void CallIndex::addLogContact(std::string_view call, int slot) {
  if (call.empty()) return;
  Call& entry = calls_[idOf(call)];
  ++entry.logContacts;
  if (slot >= 0 && slot < kBandModeSlots) entry.workedSlots |= 1u << slot;
}

void CallIndex::addHistoryCall(std::string_view call) {
  if (!call.empty()) calls_[idOf(call)].inHistory = true;
}

void CallIndex::forgetLog() {
  for (Call& entry : calls_) {
    entry.logContacts = 0;
    entry.workedSlots = 0;
  }
}

void CallIndex::clear() { *this = CallIndex(); }

std::vector<CallIndex::Id> CallIndex::containing(std::string_view fragment) const {
  std::vector<Id> found;
  if (fragment.size() < 2) return found;
  // The calls holding the fragment's rarest piece are the fewest to look at.
  const std::size_t pieceLength = fragment.size() == 2 ? 2 : 3;
  const std::vector<Id>* fewest = nullptr;
  for (std::size_t at = 0; at + pieceLength <= fragment.size(); ++at) {
    auto it = grams_.find(gramKey(fragment.substr(at, pieceLength)));
    if (it == grams_.end()) return found;
    if (!fewest || it->second.size() < fewest->size()) fewest = &it->second;
  }
  // A fragment no longer than a piece is held by every call listed for it.
  const bool exact = fragment.size() == pieceLength;
  for (Id id : *fewest) {
    const Call& entry = calls_[id];
    if (entry.known() && (exact || entry.text.find(fragment) != std::string::npos)) found.push_back(id);
  }
  return found;
}

// Both orders put shorter calls first, so the calls of one length stand together.
void CallIndex::settle() const {
  if (sortedCalls_ == calls_.size()) return;
  auto place = [this](std::vector<Id>& order, std::string Call::*key) {
    const auto before = [&](Id a, Id b) {
      const std::string& x = calls_[a].*key;
      const std::string& y = calls_[b].*key;
      return x.size() != y.size() ? x.size() < y.size() : x < y;
    };
    const auto middle = static_cast<std::ptrdiff_t>(order.size());
    for (std::size_t id = sortedCalls_; id < calls_.size(); ++id) order.push_back(static_cast<Id>(id));
    std::sort(order.begin() + middle, order.end(), before);
    std::inplace_merge(order.begin(), order.begin() + middle, order.end(), before);
  };
  place(byText_, &Call::text);
  place(byReversed_, &Call::reversed);
  sortedCalls_ = calls_.size();
}

template <class Visit>
void CallIndex::forEachStartingWith(const std::vector<Id>& order, bool reversed, std::size_t length,
                                    std::string_view start, Visit&& visit) const {
  const auto keyOf = [&](Id id) -> std::string_view { return reversed ? calls_[id].reversed : calls_[id].text; };
  auto it = std::lower_bound(order.begin(), order.end(), start, [&](Id id, std::string_view wanted) {
    const std::string_view key = keyOf(id);
    return key.size() != length ? key.size() < length : key < wanted;
  });
  for (; it != order.end() && keyOf(*it).size() == length && keyOf(*it).starts_with(start); ++it) visit(*it);
}

// A single change leaves one half of the text in place: a change in the second half keeps the
// call's beginning, a change in the first half its ending. And it leaves the length within one.
std::vector<CallIndex::Id> CallIndex::oneAway(std::string_view text) const {
  std::vector<Id> found;
  if (text.size() < 3) return found;
  settle();
  const std::size_t half = (text.size() + 1) / 2;
  const std::string endingReversed(text.rbegin(), text.rend() - static_cast<std::ptrdiff_t>(half));
  const auto check = [&](Id id) {
    if (calls_[id].known() && oneEditApart(calls_[id].text, text)) found.push_back(id);
  };
  for (std::size_t length = text.size() - 1; length <= text.size() + 1; ++length) {
    forEachStartingWith(byText_, false, length, text.substr(0, half), check);
    forEachStartingWith(byReversed_, true, length, endingReversed, check);
  }
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

}  // namespace vc
