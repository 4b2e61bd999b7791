/*
 * Measures how fast contacts come in and words the result as one line.
 */
#include "aids/rate.h"

#include <algorithm>

namespace vc {

Rate rateAt(const std::vector<TimedContact>& contacts, std::int64_t now) {
  Rate rate;
  const std::size_t first = contacts.size() > kRateContacts ? contacts.size() - kRateContacts : 0;
  // Starting from now keeps contacts later than now from making the span negative.
  std::int64_t earliest = now;
  for (std::size_t i = first; i < contacts.size(); ++i) earliest = std::min(earliest, contacts[i].minute);
  rate.contacts = static_cast<int>(contacts.size() - first);
  const std::int64_t minutes = std::max<std::int64_t>(1, now - earliest);
  // Adding half the minutes rounds to the nearest whole number: 10 contacts in 7 minutes give 603
  // / 7 = 86, not 85.
  rate.perHour = static_cast<int>((rate.contacts * 60 + minutes / 2) / minutes);
  rate.lastHour = static_cast<int>(std::count_if(contacts.begin(), contacts.end(), [now](const TimedContact& c) {
    // With now at 600, minutes 541 to 600 count.
    return c.minute <= now && c.minute > now - 60;
  }));
  return rate;
}

std::string rateLine(const Rate& rate) {
  if (rate.contacts == 0) return "Rate: no contacts yet";
  return "Rate: " + std::to_string(rate.perHour) + "/h over the last " + std::to_string(rate.contacts) +
         (rate.contacts == 1 ? " contact" : " contacts") + "    Last 60 min: " + std::to_string(rate.lastHour);
}

}  // namespace vc
