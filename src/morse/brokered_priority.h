#pragma once

#include "morse/priority_broker.h"
#include "morse/timing_thread.h"

namespace vc {

// Asks the broker to do better for the calling thread than `got`, what the thread obtained by
// itself (prepareTimingThread): real-time scheduling unless told not to ask for it, and
// otherwise, when `got` is normal priority, a raised one. Returns what the thread has after
// that; a refusal is noted in it and leaves the thread as it was. On Linux only: elsewhere
// there is no broker to ask and `got` comes back unchanged.
TimingPriority raiseThroughBroker(PriorityBroker& broker, RealTimeRequest request, TimingPriority got);

}  // namespace vc
