#!/usr/bin/env bash
# Installs every Debian package Tavinor needs to build, test and run.
# libraw-dev: the camera list of the LibRaw that FreeImage decodes RAW with
# (tools/cameralist writes it into the program at build time).
# The mingw-w64 cross compiler builds the Windows filter plug-in.
# Two sans font families: the window tests check that every text fits its
# room under each of them (tests/CMakeLists.txt); DejaVu Sans is also the sans
# face fontconfig prefers, where Liberation alone would give a monospaced one.
# Idempotent and quiet: apt-get update runs only when a package is missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  libgl-dev
  libfreeimage-dev
  libraw-dev
  libgtest-dev libgmock-dev
  libbenchmark-dev
  famfamfam-silk
  fonts-dejavu-core fonts-liberation2
  g++-mingw-w64-x86-64
  openssl
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
