# What ./check and ./play share. Source it from the project's root.

install_missing_packages() {
    local package missing=() as_root=()
    for package in $(grep -v '^#' tools/packages.txt); do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing: ${missing[*]}"
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    install_missing_packages
    # Without this, ccache passes over every source that uses the precompiled headers.
    export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    if [ ! -f "build/$preset/build.ninja" ] || [ -n "${CI:-}" ]; then
        cmake --preset "$preset" --log-level=WARNING ${CI:+-DOSTRAVANE_WERROR=ON} >/dev/null
    fi
    cmake --build "build/$preset" --parallel "$(nproc)" ${1:+--target "$@"}
}
