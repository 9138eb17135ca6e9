# Shared by ./run and ./test: installs the Debian packages the build needs, then configures and builds.
PACKAGES="build-essential cmake ninja-build lld pkg-config libxcb1-dev qt6-base-dev qt6-translations-l10n fonts-liberation2 libqt6sql6-sqlite libsqlite3-dev libgcab-dev zlib1g-dev sqlite3 cabextract clang-format xvfb xauth poppler-utils"

zev_install_packages() {
    local missing=()
    for p in $PACKAGES "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages. Install them with:" >&2
        echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# zev_configure folder [cmake options...]: configures the build folder (build/, build-asan/) with the options given.
zev_configure() {
    local folder="$ZEV_ROOT/$1"
    shift
    local werror=OFF
    [ "${CI:-}" = "true" ] && werror=ON
    cmake -S "$ZEV_ROOT" -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEV_WERROR=$werror "$@" >/dev/null
}

# zev_build folder [target...]: builds the targets named in the configured folder, or every target when none is.
zev_build() {
    local folder="$ZEV_ROOT/$1"
    shift
    local targets=()
    for target in "$@"; do targets+=(--target "$target"); done
    cmake --build "$folder" -j "$(nproc)" "${targets[@]}"
}

# Every C++ source follows .clang-format; tables keep their hand layout between clang-format off/on.
zev_check_format() {
    local files
    files=$(find "$ZEV_ROOT/src" "$ZEV_ROOT/tests" "$ZEV_ROOT/tools" "$ZEV_ROOT/bench" -name '*.cpp' -o -name '*.h')
    # shellcheck disable=SC2086
    clang-format --dry-run --Werror $files
}

# Every statement goes through the database gateway (src/core/BancoDados.h).
zev_check_gateway() {
    "$ZEV_ROOT/tools/confere-acesso-banco.sh" "$ZEV_ROOT/src"
}

# The tests labelled xcb run each on a private X server (tools/xvfb-teste.sh), as well as offscreen: says
# whether one can start here, or that those runs are skipped.
zev_check_xserver() {
    if "$ZEV_ROOT/tools/xvfb-teste.sh" true; then
        echo "The tests labelled xcb run on private X servers (Xvfb) too."
    else
        echo "The tests labelled xcb are skipped." >&2
    fi
}
