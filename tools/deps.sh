#!/usr/bin/env bash
# Installs the Debian packages the build needs. Quiet and quick when all are present;
# runs apt-get update once, only when something is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config clang libclang-rt-dev lld
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libglm-dev nlohmann-json3-dev libbullet-dev libmimalloc-dev libcrypto++-dev openssl
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev libepoxy-dev libstb-dev
  libcurl4-openssl-dev libcpp-httplib-dev libsqlite3-dev
  libgl1-mesa-dri xvfb xauth xdotool sox fonts-dejavu-core fonts-noto-cjk
  python3 time
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = "installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
