#pragma once
// How fast the operator is logging: contacts per hour over the last ten contacts, and the
// contacts of the last sixty minutes.

#include <cstdint>
#include <string>
#include <vector>

#include "aids/contact_time.h"

namespace vc {

inline constexpr int kRateContacts = 10;

struct Rate {
  int contacts = 0;  // how many of the last ten there are
  int perHour = 0;   // those contacts over the minutes from the first of them to now
  int lastHour = 0;  // contacts made in the sixty minutes up to now
};

// The rate at minute `now` of the contacts in log order. The last ten are timed from the
// earliest of them to now, at least one minute; a contact later than now is left out of the
// last sixty minutes.
Rate rateAt(const std::vector<TimedContact>& contacts, std::int64_t now);

// The line the main window shows.
std::string rateLine(const Rate& rate);

}  // namespace vc
