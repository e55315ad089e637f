# Sourced by scripts/run, scripts/test and scripts/package: installs the Debian 12
# packages the build, the tests and the package need, when any is missing.
TESSALY_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qtbase5-dev qtscript5-dev libqt5webkit5-dev libqt5sql5-sqlite
    libsqlite3-dev libx11-dev
    fonts-wqy-microhei qttranslations5-l10n
    xvfb xauth openbox x11-utils
    g++-mingw-w64-x86-64-posix
    python3 clang-format
    libqt5svg5-dev
    dpkg-dev file lintian desktop-file-utils appstream
    clang libclang-rt-14-dev
    xdg-utils
)

tessaly_install_packages() {
    local missing=()
    local package
    for package in "${TESSALY_PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local command="apt-get install -y --no-install-recommends ${missing[*]}"
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing Debian packages. Install them as root with:" >&2
        echo "  apt-get update && $command" >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $command
}

tessaly_build() {
    local build_dir=$1
    shift
    cmake -S "$TESSALY_ROOT" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$build_dir" --parallel
}
