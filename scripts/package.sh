#!/bin/sh
# Builds the Debian package: installs what is missing, configures a Release build in
# build/package with Debian's hardening flags, builds what the install rules copy, and runs
# cpack there; lintian then checks the package. Prints the package's path last.
# usage: sh scripts/package.sh
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
umask 022
build=build/package
# The compiler and linker flags Debian builds its packages with, all hardening included.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
# Only the files the package holds are built, not the tests and benchmarks.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DZARKELON_BENCH=OFF \
    -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
    "-DCMAKE_CXX_FLAGS=$cxxflags" "-DCMAKE_EXE_LINKER_FLAGS=$ldflags" > /dev/null
cmake --build "$build" -j "$(nproc)" --target package_files
(cd "$build" && cpack -G DEB)
deb=$build/zarkelon_$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' \
    "$build/CPackConfig.cmake")_$(dpkg --print-architecture).deb
lintian --fail-on error "$deb"
echo "$deb"
