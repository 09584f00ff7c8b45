# Shared by the scripts: installs what is missing and defines how to configure
# and build. Sourced, not run.

set -euo pipefail

repo_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build_dir="$repo_root/build/release"

packages=(
    cmake g++ ninja-build
    clang-19 libclang-rt-19-dev
    qt6-base-dev qt6-svg-dev qt6-qpa-plugins libqt6svg6
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
    fonts-liberation shared-mime-info
    xvfb xauth xdotool x11-apps x11-utils xclip openbox
    poppler-utils
    dpkg-dev file lintian desktop-file-utils appstream
)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}

install_missing_packages() {
    local missing=()
    local package
    for package in "${packages[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        as_root apt-get update -qq
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
    fi
}

# configure_and_build DIR [CMAKE OPTIONS...]
# Configures every time, so that changed options reach an existing build folder.
configure_and_build() {
    local dir="$1"
    shift
    local generator=(-G Ninja)
    if [ -f "$dir/CMakeCache.txt" ]; then
        generator=()
    fi
    cmake -S "$repo_root" -B "$dir" "${generator[@]}" "$@" >/dev/null
    cmake --build "$dir" --parallel
}

build_release() {
    configure_and_build "$build_dir" -DCMAKE_BUILD_TYPE=Release
}

install_missing_packages
