/*
 * Asks the RealtimeKit service over the system D-Bus for its limits and for a thread's real-time
 * or high priority. property() builds the call that reads one value and call() the one that asks
 * for a grant; both hand it to send(), which opens the bus at first use, waits for the answer and
 * puts a failure into words. The refusal travels back unchanged as the Reply, so a caller sees
 * either a grant or the reason.
 */
#include "desktop/realtime_kit.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusVariant>

namespace vc::desktop {
namespace {

const QString kService = QStringLiteral("org.freedesktop.RealtimeKit1");
const QString kPath = QStringLiteral("/org/freedesktop/RealtimeKit1");
// The bound holds for one call: readLimits makes three in turn, so slow answers can add up to
// nearly 6 seconds.
constexpr int kTimeoutMs = 2000;

// The operator's view of why the service said no, in a few words.
std::string refusalOf(const QDBusError& error) {
  switch (error.type()) {
    case QDBusError::ServiceUnknown:
      return "not running (package rtkit)";
    case QDBusError::AccessDenied:
      return "access denied (" + error.message().toStdString() + ")";
    case QDBusError::NoReply:
    case QDBusError::Timeout:
    case QDBusError::TimedOut:
      return "no answer";
    case QDBusError::Disconnected:
    case QDBusError::NoServer:
      return "no system bus";
    default:
      return (error.name() + QStringLiteral(": ") + error.message()).toStdString();
  }
}

}  // namespace

std::string RealtimeKit::name() const { return "RealtimeKit"; }

PriorityBroker::Reply RealtimeKit::readLimits(Limits& limits) {
  QVariant maxPriority, minNice, rttime;
  for (auto [property, value] : {std::pair{"MaxRealtimePriority", &maxPriority},
                                 std::pair{"MinNiceLevel", &minNice}, std::pair{"RTTimeUSecMax", &rttime}}) {
    // The first refusal ends the reading, so a silent service costs one timeout instead of three,
    // and `limits` is written only once all three answers are in.
    if (Reply reply = this->property(property, *value); !reply.granted) return reply;
  }
  limits.maxRealTimePriority = maxPriority.toInt();
  limits.minNiceLevel = minNice.toInt();
  limits.realTimeMicrosecondsMax = rttime.toLongLong();
  return {true, {}};
}

PriorityBroker::Reply RealtimeKit::makeRealTime(std::uint64_t process, std::uint64_t thread, int priority) {
  // Qt takes the D-Bus signature from the type inside each QVariant: qulonglong goes out as t and
  // uint as u, so these conversions make it "ttu".
  return call(QStringLiteral("MakeThreadRealtimeWithPID"),
              {QVariant::fromValue<qulonglong>(process), QVariant::fromValue<qulonglong>(thread),
               QVariant::fromValue<uint>(static_cast<uint>(priority))});
}

PriorityBroker::Reply RealtimeKit::makeHighPriority(std::uint64_t process, std::uint64_t thread, int niceLevel) {
  // The nice level stays a signed int, as raised priorities are negative values.
  return call(QStringLiteral("MakeThreadHighPriorityWithPID"),
              {QVariant::fromValue<qulonglong>(process), QVariant::fromValue<qulonglong>(thread),
               QVariant::fromValue<int>(niceLevel)});
}

PriorityBroker::Reply RealtimeKit::property(const char* name, QVariant& value) {
  QDBusMessage get = QDBusMessage::createMethodCall(kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                    QStringLiteral("Get"));
  get.setArguments({kService, QString::fromLatin1(name)});
  QDBusMessage reply;
  if (Reply sent = send(get, reply); !sent.granted) return sent;
  if (reply.arguments().isEmpty()) return {false, "no value for " + std::string(name)};
  // Get wraps its result in a D-Bus variant; it is unwrapped here so that the callers' toInt and
  // toLongLong work on the plain value.
  value = reply.arguments().front().value<QDBusVariant>().variant();
  return {true, {}};
}

PriorityBroker::Reply RealtimeKit::call(const QString& method, const QVariantList& arguments) {
  QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kService, method);
  message.setArguments(arguments);
  QDBusMessage reply;
  return send(message, reply);
}

PriorityBroker::Reply RealtimeKit::send(const QDBusMessage& message, QDBusMessage& reply) {
  if (!bus_) bus_ = QDBusConnection::systemBus();
  if (!bus_->isConnected()) return {false, "no system bus"};
  reply = bus_->call(message, QDBus::Block, kTimeoutMs);
  // A timeout also arrives here as an error message, which Qt makes itself.
  if (reply.type() != QDBusMessage::ReplyMessage) return {false, refusalOf(QDBusError(reply))};
  return {true, {}};
}

}  // namespace vc::desktop
