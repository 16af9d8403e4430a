#!/bin/sh
# The program as a screen reader sees it: the real binary under its own X
# display and session bus, with the accessibility bus running and Qt's
# AT-SPI bridge on, read through pyatspi.
#   screen_reader_view.sh BINARY
# Started as root, it runs as the user marrowvale-test, since the program
# refuses root. It ends only what it started, by process id.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
self="$here/$(basename "$0")"
stubs=$(cd "$here/../support/stubs" && pwd)

case "${1:-}" in
--on-display)
    shift
    binary=$1
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    launcher=$!
    program=
    finish() {
        status=$?
        # The program closes on SIGTERM as Exit does, and its engine with it.
        if [ -n "$program" ]; then
            kill "$program" 2>/dev/null || true
            wait "$program" 2>/dev/null || true
        fi
        kill "$launcher" 2>/dev/null || true
        wait "$launcher" 2>/dev/null || true
        exit "$status"
    }
    trap finish EXIT
    tries=0
    until dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'; do
        tries=$((tries + 1))
        if [ "$tries" -gt 100 ]; then
            echo "screen_reader_view.sh: the accessibility bus did not start" >&2
            exit 1
        fi
        sleep 0.1
    done
    # Notifications, sounds and file managers only record.
    PATH="$stubs:$PATH" MARROWVALE_STUB_LOG="$HOME/stub.log" QT_QPA_PLATFORM=xcb \
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
        QT_LOGGING_RULES="qt.accessibility.atspi*=true" "$binary" >"$HOME/program.log" 2>&1 &
    program=$!
    # pyatspi is the system's package, whatever python3 comes first on PATH.
    /usr/bin/python3 "$here/read_screen_reader_view.py"
    exit 0
    ;;
--as-user)
    shift
    export HOME="$1"
    shift
    export XDG_RUNTIME_DIR="$HOME/run" XDG_CONFIG_HOME="$HOME/.config" \
        XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
    mkdir -m 700 -p "$XDG_RUNTIME_DIR"
    cd "$HOME"
    # -noreset: the bus address lives in a root-window property, which a
    # server reset between two clients would take away.
    exec xvfb-run -a -s "-screen 0 1280x800x24 -noreset" \
        dbus-run-session -- "$self" --on-display "$@"
    ;;
esac

binary=$1
home=$(mktemp -d "${TMPDIR:-/tmp}/marrowvale-a11y-XXXXXX")
status=0
if [ "$(id -u)" -eq 0 ]; then
    user=marrowvale-test
    id "$user" >/dev/null 2>&1 || useradd --create-home --shell /bin/sh "$user" ||
        id "$user" >/dev/null 2>&1
    chown "$user:$user" "$home"
    setpriv --reuid="$(id -u "$user")" --regid="$(id -g "$user")" --init-groups -- \
        "$self" --as-user "$home" "$binary" || status=$?
else
    "$self" --as-user "$home" "$binary" || status=$?
fi
if [ "$status" -ne 0 ] && [ -f "$home/program.log" ]; then
    echo "--- the program's output" >&2
    cat "$home/program.log" >&2
fi
rm -rf "$home"
exit "$status"
