# Builds the Debian package from the release build and checks it. Sourced
# after setup.sh, not run.

package_dir="$repo_root/build/package"

# The one version number, as the CMake project states it.
project_version() {
    sed -n 's/^project(Tallivo VERSION \([0-9.]*\) .*/\1/p' "$repo_root/CMakeLists.txt"
}

# Leaves tallivo_<version>_<arch>.deb in $package_dir and its path in $package_file.
build_package() {
    rm -rf "$package_dir"
    cpack --config "$build_dir/CPackConfig.cmake" -B "$package_dir" >/dev/null
    package_file="$package_dir/tallivo_$(project_version)_$(dpkg --print-architecture).deb"
    if [ ! -f "$package_file" ]; then
        echo "FAIL: CPack made no $package_file" >&2
        return 1
    fi
}

# The validators a distribution runs, then the program as the package
# installs it, run from a root of its own.
check_package() {
    local root status=0
    # Kept warnings must be overridden, with their reasons, in the package.
    lintian --fail-on error,warning "$package_file" || status=1
    root=$(mktemp -d)
    dpkg-deb -x "$package_file" "$root"
    check_unpacked "$root" || status=1
    rm -rf "$root"
    return $status
}

check_unpacked() { # root
    local root="$1" version status=0
    version=$(project_version)
    appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml || status=1
    desktop-file-validate "$root/usr/share/applications/tallivo.desktop" || status=1

    local field
    field=$(dpkg-deb -f "$package_file" Version)
    if [ "$field" != "$version" ]; then
        echo "FAIL: the package is version '$field', the project $version" >&2
        status=1
    fi
    # Every screenshot of the AppStream data is one of the pictures in docs/.
    local image
    for image in $(sed -n 's|.*<image>.*/\([^/<]*\)</image>.*|\1|p' "$root"/usr/share/metainfo/*.metainfo.xml); do
        if [ ! -f "$repo_root/docs/$image" ]; then
            echo "FAIL: the AppStream screenshot $image is not in docs/" >&2
            status=1
        fi
    done
    local said
    said=$(XDG_RUNTIME_DIR="$root" QT_QPA_PLATFORM=offscreen "$root/usr/bin/tallivo" --version) || status=1
    if [ "$said" != "Tallivo $version" ]; then
        echo "FAIL: the packaged program says '$said', the project is version $version" >&2
        status=1
    fi
    return $status
}
