#pragma once
// RealtimeKit, the system service desktop audio programs ask for real-time threads: Debian's
// rtkit package, org.freedesktop.RealtimeKit1 on the system D-Bus. It grants a thread
// round-robin real-time scheduling, or a lower nice value, to an ordinary user where polkit
// allows it (a local desktop session, or a rule), within limits of its own.
//
// Reached through Qt D-Bus: it comes with the Qt the program is built on, so neither the
// build nor the package needs another library. Calls block for at most a short timeout, so a
// bus or service that doesn't answer only delays the keyer's start.

#include <QDBusConnection>
#include <QString>
#include <QVariant>
#include <optional>

#include "morse/priority_broker.h"

namespace vc::desktop {

class RealtimeKit : public PriorityBroker {
 public:
  std::string name() const override;
  Reply readLimits(Limits& limits) override;
  Reply makeRealTime(std::uint64_t process, std::uint64_t thread, int priority) override;
  Reply makeHighPriority(std::uint64_t process, std::uint64_t thread, int niceLevel) override;

 private:
  Reply call(const QString& method, const QVariantList& arguments);
  Reply property(const char* name, QVariant& value);
  Reply send(const QDBusMessage& message, QDBusMessage& reply);

  // Reached at the first question: a thread that gets its priority without help never
  // touches the bus.
  std::optional<QDBusConnection> bus_;
};

}  // namespace vc::desktop
