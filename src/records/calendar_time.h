#pragma once
// A moment as a calendar date and time of day, in the computer's own time zone or in UTC. One
// implementation per system: calendar_time_posix.cpp, calendar_time_win32.cpp.

#include <ctime>

namespace vc {

std::tm localCalendarTime(std::time_t moment);
std::tm utcCalendarTime(std::time_t moment);

}  // namespace vc
