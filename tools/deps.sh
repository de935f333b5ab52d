#!/usr/bin/env bash
# Installs the Debian packages the build needs (shared by run.sh and test.sh).
# Idempotent: only missing packages are installed.
PD_PACKAGES=(
  cmake ninja-build g++ pkg-config lld
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  nlohmann-json3-dev libzip-dev libcurl4-openssl-dev libssl-dev libcpp-httplib-dev libsqlite3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libpixman-1-dev  # only the rendering bench, which compares with pixman's compositor
  fonts-dejavu-core fonts-noto-core fonts-noto-color-emoji openssl ca-certificates
)

pd_install_deps() {
  local missing=()
  for p in "${PD_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Run as root:" >&2
    echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
    return 1
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq && apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
