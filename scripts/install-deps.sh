#!/usr/bin/env bash
# Installs everything the build and the tests need on a Debian 12 machine.
# Idempotent: a second run with everything present only checks and returns.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"

APT_PACKAGES=(
  build-essential cmake pkg-config ninja-build
  libwebkit2gtk-4.1-dev libgtk-3-dev libbrotli-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev
  xvfb xauth x11-apps x11-utils libx11-dev libxtst-dev imagemagick xclip
  qpdf poppler-utils unzip librsvg2-bin groff img2pdf manpages manpages-dev
  ghostscript
  bindfs
  # Text manuals that Debian ships as PDF, compression benchmark inputs
  fontconfig fonts-dejavu-core shared-mime-info libtasn1-doc libfontconfig-doc libgcrypt20-doc libidn2-doc zlib1g-dev
  chromium
  nodejs npm
)

missing=()
for p in "${APT_PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# nodejs/npm may come from outside Debian on this machine: accept any node 20.
if command -v node >/dev/null 2>&1; then
  missing=("${missing[@]/nodejs}"); missing=("${missing[@]/npm}")
fi
pkgs=()
for p in "${missing[@]}"; do [ -n "$p" ] && pkgs+=("$p"); done
if [ "${#pkgs[@]}" -gt 0 ]; then
  echo "install-deps: installing ${pkgs[*]}"
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${pkgs[@]}" libgl1-mesa-dri >/dev/null
fi

# Web dependencies, from the committed lock file, with the patches in web/patches
# applied by the postinstall step; skipped when neither lock nor patches changed.
cd "$here/web"
stamp=node_modules/.install-stamp
wanted="$(cat package-lock.json patches/*.patch 2>/dev/null | sha256sum)"
if [ ! -f "$stamp" ] || [ "$(cat "$stamp")" != "$wanted" ]; then
  NEXT_TELEMETRY_DISABLED=1 npm ci --no-audit --no-fund --loglevel=error
  # The bundler's cache treats node_modules as keyed by package versions: a
  # changed patch would otherwise keep serving the old module.
  rm -rf .next/cache
  echo "$wanted" > "$stamp"
fi
