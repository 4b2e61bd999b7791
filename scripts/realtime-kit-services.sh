#!/usr/bin/env bash
# Brings up what a desktop gives a program that asks RealtimeKit for a real-time thread: the
# system D-Bus, polkitd and rtkit-daemon, with a polkit rule granting RealtimeKit's actions to
# one user as a local desktop session would. Starts only what is not running yet and remembers
# it in STATE_DIR, so that "stop" ends just that and a bus that was up before stays up.
#
# Usage (as root): realtime-kit-services.sh start STATE_DIR USER
#                  realtime-kit-services.sh stop STATE_DIR
# "start" exits with 3 and a reason on standard error where RealtimeKit can't run at all
# (not root, a program missing); with 1 when something did not come up.
set -euo pipefail

polkitd=/usr/lib/polkit-1/polkitd
rtkitd=/usr/libexec/rtkit-daemon
rule=/etc/polkit-1/rules.d/60-vcwinlog-realtime.rules

has_owner() {  # NAME: true when NAME is on the system bus
  dbus-send --system --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q true
}

bus_up() {
  dbus-send --system --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.GetId >/dev/null 2>&1
}

wait_for() {  # NAME: up to ten seconds
  for _ in $(seq 100); do has_owner "$1" && return 0; sleep 0.1; done
  echo "$1 did not come up on the system bus" >&2
  return 1
}

start() {
  local state="$1" user="$2"
  if [ "$(id -u)" -ne 0 ]; then echo "not root: can't start system services" >&2; exit 3; fi
  for program in dbus-daemon dbus-send "$polkitd" "$rtkitd"; do
    command -v "$program" >/dev/null || { echo "missing: $program (packages dbus, polkitd, rtkit)" >&2; exit 3; }
  done
  mkdir -p "$state" /etc/polkit-1/rules.d
  cat > "$rule" <<RULE
// Written by VCWinLog's test run for its RealtimeKit test; removed when the test ends.
polkit.addRule(function(action, subject) {
  if (action.id.indexOf("org.freedesktop.RealtimeKit1.") == 0 && subject.user == "$user")
    return polkit.Result.YES;
});
RULE
  if ! bus_up; then
    # A pid file left by a bus that was killed keeps a new one from starting.
    if [ -f /run/dbus/pid ] && ! kill -0 "$(cat /run/dbus/pid)" 2>/dev/null; then rm -f /run/dbus/pid; fi
    mkdir -p /run/dbus
    dbus-daemon --system --fork --print-pid > "$state/dbus.pid"
    for _ in $(seq 100); do bus_up && break; sleep 0.1; done
  fi
  if has_owner org.freedesktop.PolicyKit1; then
    sleep 1  # a running polkitd reads the new rule when it sees the file change
  else
    "$polkitd" --no-debug >"$state/polkitd.log" 2>&1 &
    echo $! > "$state/polkitd.pid"
    wait_for org.freedesktop.PolicyKit1
  fi
  if ! has_owner org.freedesktop.RealtimeKit1; then
    # Not --stderr: it sets its own file-size limit to 0 and dies of SIGXFSZ when it writes.
    "$rtkitd" --no-canary >"$state/rtkit.log" 2>&1 &
    echo $! > "$state/rtkit.pid"
    wait_for org.freedesktop.RealtimeKit1
  fi
}

stop() {
  local state="$1"
  rm -f "$rule"
  for service in rtkit polkitd dbus; do
    local file="$state/$service.pid"
    [ -f "$file" ] || continue
    local pid
    pid=$(cat "$file")
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null || true
    rm -f "$file"
  done
}

case "${1:-}" in
  start) [ $# -eq 3 ] || { echo "usage: $0 start STATE_DIR USER" >&2; exit 2; }; start "$2" "$3" ;;
  stop) [ $# -eq 2 ] || { echo "usage: $0 stop STATE_DIR" >&2; exit 2; }; stop "$2" ;;
  *) echo "usage: $0 start STATE_DIR USER | stop STATE_DIR" >&2; exit 2 ;;
esac
