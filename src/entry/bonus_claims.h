#pragma once
// The bonus for explaining the organisation to a non-member, and the two short notices of the
// entry row (bonus notice, new-chapter notice), each hidden again by its own timer.

#include <string>

#include "screen/handlers.h"

namespace vc {

// Shows "Press F-12 to claim VEV Bonus" until the bonus timer's interval ends. Showing it again
// while the timer runs leaves the running interval as it is.
void showBonusNotice(MainForm& form);

// Shows the new-chapter notice with this text until the notice timer's interval ends.
void showNewChapterNotice(MainForm& form, const std::string& text);

// F12 and "Explain VC", the two notice timers and the "Timers" menu switches.
void registerBonusClaimHandlers(HandlerTable& table);

}  // namespace vc
