#!/bin/sh
# Runs a command with a session bus and an unlocked gnome-keyring (a real
# Secret Service) of its own, in a home folder of its own:
#   with-keyring.sh COMMAND [ARGUMENTS...]
# Only the keyring daemon this script started is stopped, by its process id.
set -eu

if [ "${1:-}" != "--inside-session" ]; then
    home=$(mktemp -d "${TMPDIR:-/tmp}/marrowvale-keyring-XXXXXX")
    mkdir -m 700 "$home/run"
    status=0
    HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_RUNTIME_DIR="$home/run" \
        dbus-run-session -- "$0" --inside-session "$@" || status=$?
    rm -rf "$home"
    exit "$status"
fi
shift

printf 'marrowvale-test' | gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null 2>&1 &
daemon=$!

# Wait until the daemon owns the Secret Service name on this bus.
tries=0
until dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null |
    grep -q 'boolean true'; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ] || ! kill -0 "$daemon" 2>/dev/null; then
        echo "with-keyring.sh: gnome-keyring-daemon did not start" >&2
        exit 1
    fi
    sleep 0.1
done

status=0
"$@" || status=$?
kill "$daemon" 2>/dev/null || true
wait "$daemon" 2>/dev/null || true
exit "$status"
