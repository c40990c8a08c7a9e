#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, skipping those already present.
set -euo pipefail
# Qt 6 from Debian for the windows (qt6-base-dev brings the OpenGL and Vulkan headers its CMake
# files look for), the offscreen and X11 platform plugins, the application font; Xvfb, xauth and
# xdotool for the smoke test that starts the real program on a virtual screen; libcurl for the
# mail client, libssl-dev for OpenSSL's libcrypto, which judges a certificate file as libcurl's TLS
# will load it (libcurl4-openssl-dev only suggests it), and aiosmtpd and openssl for its tests
# against a local TLS server; poppler-utils for the printing tests, which read the printed PDF
# back (pdftotext, pdfinfo, pdftoppm).
pakete=(cmake make g++ clang libclang-rt-14-dev googletest libgtest-dev libgmock-dev
        libbenchmark-dev nlohmann-json3-dev
        qt6-base-dev qt6-qpa-plugins qt6-translations-l10n fonts-liberation2 xvfb xauth xdotool
        libcurl4-openssl-dev libssl-dev python3-aiosmtpd openssl poppler-utils)
fehlend=()
for p in "${pakete[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    fehlend+=("$p")
  fi
done
if [ ${#fehlend[@]} -eq 0 ]; then
  exit 0
fi
echo "Installiere: ${fehlend[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
