# Shared by the set-up scripts: what Marrowvale needs from Debian, and a way to
# install only what is missing (through sudo when not root).

BUILD_PACKAGES=(cmake g++ make pkg-config qtbase5-dev qttools5-dev qttools5-dev-tools
    libqt5svg5-dev qtkeychain-qt5-dev libsqlite3-dev librsvg2-bin)
RUNTIME_PACKAGES=(aria2 ffmpeg yt-dlp fonts-dejavu-core)
DISPLAY_PACKAGES=(xvfb xauth)
# clang and its runtimes: the sanitizer build and the fuzz targets.
SANITIZER_PACKAGES=(clang libclang-rt-dev)
TEST_PACKAGES=(dbus dbus-x11 gnome-keyring libsecret-tools imagemagick x11-apps x11-utils util-linux passwd
    openbox trayer xdotool at-spi2-core python3-pyatspi fonts-noto-core fonts-noto-cjk
    desktop-file-utils appstream man-db file dpkg-dev lintian)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}

ensure_packages() {
    local missing=() package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q \
            --no-install-recommends "${missing[@]}"
    fi
}

ensure_user() {
    if ! id "$1" >/dev/null 2>&1; then
        useradd --create-home --shell /bin/sh "$1"
    fi
}

# What the tests need: every package, and as root the user that runs the
# program (it refuses root).
prepare_test_machine() {
    ensure_packages "${BUILD_PACKAGES[@]}" "${RUNTIME_PACKAGES[@]}" "${DISPLAY_PACKAGES[@]}" \
        "${TEST_PACKAGES[@]}" "${SANITIZER_PACKAGES[@]}"
    if [ "$(id -u)" -eq 0 ]; then
        ensure_user marrowvale-test
    fi
}
