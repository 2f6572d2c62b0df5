#!/usr/bin/env bash
# Installs the Debian packages the whole project needs, and only those missing,
# so that a machine that already has them skips this step in a moment.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev
  zlib1g-dev libfreetype-dev libhpdf-dev libfreeimage-dev libfreeimageplus-dev
  libtinyxml-dev libexpat1-dev libsqlite3-dev libsisl-dev ccache
  qpdf poppler-utils librsvg2-bin libxml2-utils nodejs fonts-liberation
)

missing=()
for pkg in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
