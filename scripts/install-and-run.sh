#!/bin/bash
# Installs what is missing, builds and installs Marrowvale, and starts it:
# on a virtual display when there is none, and as an ordinary user when run as
# root (Marrowvale refuses root).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

ensure_packages "${BUILD_PACKAGES[@]}" "${RUNTIME_PACKAGES[@]}" "${DISPLAY_PACKAGES[@]}"

cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DMARROWVALE_BUILD_TESTS=OFF
cmake --build build-release -j"$(nproc)"
as_root cmake --install build-release --prefix /usr/local

if [ -z "${DISPLAY:-}" ]; then
    display=:77
    if ! [ -e /tmp/.X11-unix/X77 ] || ! pgrep -f "Xvfb $display" >/dev/null; then
        nohup Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/tmp/marrowvale-xvfb.log 2>&1 &
        for _ in $(seq 50); do
            [ -e /tmp/.X11-unix/X77 ] && break
            sleep 0.1
        done
        echo "Started Xvfb on $display"
    fi
    export DISPLAY=$display
fi

run_as=()
if [ "$(id -u)" -eq 0 ]; then
    ensure_user marrowvale
    user_home=$(getent passwd marrowvale | cut -d: -f6)
    runtime_dir=/tmp/runtime-marrowvale
    install -d -m 700 -o marrowvale -g marrowvale "$runtime_dir"
    run_as=(runuser -u marrowvale -- env HOME="$user_home" DISPLAY="$DISPLAY"
        XDG_RUNTIME_DIR="$runtime_dir")
    log=$user_home/marrowvale-console.log
    touch "$log" && chown marrowvale: "$log"
else
    log=$HOME/marrowvale-console.log
fi

nohup "${run_as[@]}" /usr/local/bin/marrowvale >"$log" 2>&1 &
echo "Marrowvale started (pid $!) on display $DISPLAY; console output in $log"
