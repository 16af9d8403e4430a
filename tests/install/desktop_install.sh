#!/bin/bash
# The install as a desktop and Debian see it:
#   desktop_install.sh BUILD_DIR
# installs into a temporary prefix and checks its files, the desktop entry,
# the AppStream metadata and the manual page against --help; builds the
# Debian package and checks its fields, files and lintian's errors; and runs
# the entry's Exec lines under Xvfb, as the user marrowvale-test when started
# as root (the program refuses root). It ends only what it started, by
# process id.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
self="$here/$(basename "$0")"
stubs=$(cd "$here/../support/stubs" && pwd)
title='Marrowvale Download Manager'

fail() {
    echo "desktop_install.sh: $*" >&2
    exit 1
}

# Waits up to $1 tenths of a second for the command after it to succeed.
wait_for() {
    local tenths=$1
    shift
    for _ in $(seq "$tenths"); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

# The Exec line of a group of the desktop entry.
exec_line() {
    sed -n "/^\[$2\]/,/^\[/ s/^Exec=//p" "$1"
}

shown() {
    xdotool search --onlyvisible --name "^$title\$"
}

# Runs an Exec line with the installed program first on PATH; notifications
# and sounds only record. Sets $program to its process id.
start_entry() {
    # The line is split into words as a desktop does; it holds no field codes.
    # shellcheck disable=SC2086
    PATH="$prefix/bin:$stubs:$PATH" MARROWVALE_STUB_LOG="$HOME/stub.log" QT_QPA_PLATFORM=xcb \
        $1 >>"$HOME/program.log" 2>&1 &
    program=$!
}

# The program closes on SIGTERM as Exit does, and its engine with it.
end_program() {
    if [ -n "${program:-}" ]; then
        kill "$program" 2>/dev/null || true
        wait "$program" 2>/dev/null || true
        program=
    fi
}

case "${1:-}" in
--on-display)
    prefix=$2
    entry=$3
    openbox >/dev/null 2>&1 &
    window_manager=$!
    trayer --expand false --SetDockType true >/dev/null 2>&1 &
    tray_host=$!
    program=
    trap 'status=$?; end_program; kill "$tray_host" "$window_manager" 2>/dev/null || true; exit $status' EXIT
    wait_for 100 xdotool search --class trayer || fail "the tray host did not start"

    start_entry "$(exec_line "$entry" 'Desktop Entry')"
    wait_for 300 shown || fail "the desktop entry's Exec line showed no window \"$title\""
    end_program

    start_entry "$(exec_line "$entry" 'Desktop Action tray')"
    # Ready once the engine answered: the window would have shown by then.
    wait_for 300 grep -rqs 'Aria2 version' "$HOME/.config" ||
        fail "the tray action's program did not get ready"
    sleep 1
    kill -0 "$program" || fail "the tray action's program ended"
    if shown; then
        fail "the tray action showed the window"
    fi
    exit 0
    ;;
--as-user)
    export HOME=$2
    export XDG_RUNTIME_DIR="$HOME/run" XDG_CONFIG_HOME="$HOME/.config" \
        XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
    mkdir -m 700 -p "$XDG_RUNTIME_DIR"
    cd "$HOME"
    shift 2
    case "$1" in
    --help) exec "$2/bin/marrowvale" --help ;;
    *) exec xvfb-run -a -s "-screen 0 1280x800x24" "$self" --on-display "$@" ;;
    esac
    ;;
esac

build=$(cd "$1" && pwd)
cache() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
id=$(cache MARROWVALE_APP_ID)
version=$(cache CMAKE_PROJECT_VERSION)
work=$(mktemp -d "${TMPDIR:-/tmp}/marrowvale-install-XXXXXX")
trap 'rm -rf "$work"' EXIT
# The test user reaches the installed program and its own home in here.
chmod 755 "$work"
prefix=$work/prefix
home=$work/home
mkdir -p "$home"

as_user() {
    if [ "$(id -u)" -eq 0 ]; then
        local user=marrowvale-test
        id "$user" >/dev/null 2>&1 || useradd --create-home --shell /bin/sh "$user" ||
            id "$user" >/dev/null 2>&1
        chown "$user:$user" "$home"
        setpriv --reuid="$(id -u "$user")" --regid="$(id -g "$user")" --init-groups -- \
            "$self" --as-user "$home" "$@"
    else
        "$self" --as-user "$home" "$@"
    fi
}

# --- The install --------------------------------------------------------------
cmake --install "$build" --prefix "$prefix" >/dev/null
program_files=(
    bin/marrowvale
    "share/applications/$id.desktop"
    "share/metainfo/$id.metainfo.xml"
    share/icons/hicolor/scalable/apps/marrowvale.svg
    share/man/man1/marrowvale.1.gz
)
for size in 16 22 24 32 48 64 128 256; do
    program_files+=("share/icons/hicolor/${size}x${size}/apps/marrowvale.png")
done
diff <(printf '%s\n' "${program_files[@]}" share/doc/marrowvale/LICENSE | sort) \
    <(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort) ||
    fail "the install holds other files than expected (above: - missing, + unexpected)"
for size in 16 256; do
    file "$prefix/share/icons/hicolor/${size}x${size}/apps/marrowvale.png" |
        grep -q "PNG image data, $size x $size" || fail "the ${size} px icon is not ${size} px"
done

entry=$prefix/share/applications/$id.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate refused the entry"
[ "$(exec_line "$entry" 'Desktop Entry')" = marrowvale ] || fail "Exec is not marrowvale"
[ "$(exec_line "$entry" 'Desktop Action tray')" = "marrowvale --tray" ] ||
    fail "the tray action does not run marrowvale --tray"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" ||
    fail "appstreamcli refused the metadata"

# Every option of --help, with its help text, on the rendered page.
page=$(LC_ALL=C MANWIDTH=250 man -P cat -l "$prefix/share/man/man1/marrowvale.1.gz" 2>&1 |
    tr -s ' \n' ' ')
help=$(as_user --help "$prefix")
invocation='^  (-[^ ]*(, -[^ ]*)?( [A-Z_]+)?)'
options=$(printf '%s\n' "$help" | sed -nE "s/$invocation.*/\\1/p")
[ "$(printf '%s\n' "$options" | wc -l)" -ge 12 ] || fail "--help lists too few options: $help"
while IFS= read -r option; do
    grep -qF -- "$option" <<<"$page" || fail "the manual page lacks $option"
done <<<"$options"
help_texts=$(printf '%s\n' "$help" | sed -n '/^options:/,$p' | sed -E "s/$invocation//" |
    sed 's/^ *//; /^$/d; /^options:/d')
while IFS= read -r text; do
    grep -qF -- "$(tr -s ' ' <<<"$text" | sed 's/ $//')" <<<"$page" ||
        fail "the manual page lacks the help text \"$text\""
done <<<"$help_texts"

# --- The Debian package -------------------------------------------------------
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null
deb=$work/package/marrowvale_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $(basename "$deb"): $(ls "$work/package")"
field() { dpkg-deb -f "$deb" "$1"; }
depends=$(field Depends)
for needed in aria2 libqt5widgets5 libsqlite3-0 libc6; do
    grep -qE "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
[ "$(field Recommends)" = "ffmpeg, yt-dlp" ] || fail "Recommends is $(field Recommends)"
[ "$(field Section)" = net ] || fail "Section is $(field Section)"
diff <(printf '%s\n' "${program_files[@]}" share/doc/marrowvale/copyright \
    share/doc/marrowvale/changelog.gz | sort) \
    <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./usr/||' | sort) ||
    fail "the package holds other files than expected (above: - missing, + unexpected)"
lintian_output=$(lintian --tag-display-limit 0 "$deb" 2>&1 || true)
printf '%s\n' "$lintian_output"
if grep -q '^E:' <<<"$lintian_output"; then
    fail "lintian found errors"
fi

# --- The entry on a desktop ---------------------------------------------------
as_user "$prefix" "$entry" || {
    status=$?
    cat "$home/program.log" >&2 2>/dev/null || true
    exit "$status"
}
echo "desktop_install.sh: all checks passed"
