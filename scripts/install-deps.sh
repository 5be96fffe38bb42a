#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the viewer need; skips those present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  libgtest-dev libbenchmark-dev
  libturbojpeg0-dev libpng-dev libgif-dev libcli11-dev nlohmann-json3-dev libmp3lame-dev
  qt6-base-dev libsdl2-mixer-dev
  fonts-droid-fallback fonts-noto-cjk fonts-arphic-ukai fonts-liberation2
  dpkg-dev file desktop-file-utils shared-mime-info libxml2-utils man-db lintian
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y "${missing[@]}"
fi
