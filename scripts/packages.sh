# The Debian packages the game needs to be built, and those its tests need besides.
build_packages=(cmake ninja-build g++ qt6-base-dev libgl-dev fonts-dejavu-core)
test_packages=(libgtest-dev qt6-base-private-dev)
# Those the package checks need: the validators, lintian, hardening-check (devscripts), and
# mingw-w64's windres with the Windows headers.
package_packages=(dpkg-dev fakeroot file desktop-file-utils appstream lintian devscripts
    binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev)
