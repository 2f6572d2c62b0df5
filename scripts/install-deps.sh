#!/usr/bin/env bash
# Installs the Debian packages the whole project needs, and only those missing,
# so that a machine that already has them skips this step in a moment.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev
  zlib1g-dev libfreetype-dev libhpdf-dev libfreeimage-dev libfreeimageplus-dev
  libtinyxml-dev libexpat1-dev libsqlite3-dev libsisl-dev ccache
  qpdf poppler-utils librsvg2-bin libxml2-utils nodejs fonts-liberation fonts-dejavu-core locales
  # Tests only: reads and writes DXF files independently of this library.
  python3-ezdxf
)

missing=()
for pkg in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$pkg")
  fi
done

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
else
  echo "install-deps: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The number-text tests check that output does not follow a locale whose
# decimal point is a comma; generate one when the machine has none.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  $SUDO localedef -i de_DE -f UTF-8 de_DE.UTF-8 || echo "install-deps: could not generate de_DE.UTF-8"
fi
