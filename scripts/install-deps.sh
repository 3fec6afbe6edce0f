#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the tools that judge our output need.
# Packages already present are skipped, so a warm machine spends no time here.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang libclang-rt-14-dev ccache make time
  libpugixml-dev libgtest-dev
  python3 libxml2-utils qpdf poppler-utils zlib1g-dev locales
  fonts-dejavu-core python3-fonttools
  imagemagick netpbm libjpeg-turbo-progs giflib-tools
  mupdf-tools ghostscript zbar-tools
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev libssl-dev openssl
  xvfb xauth x11-apps xdotool
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The number tests run once under a locale whose decimal separator is a comma.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  "${sudo_cmd[@]}" sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
  "${sudo_cmd[@]}" locale-gen >/dev/null
fi
