# The Debian packages the game needs to be built, and those its tests need besides.
build_packages=(cmake ninja-build g++ qt6-base-dev libgl-dev fonts-dejavu-core)
test_packages=(libgtest-dev qt6-base-private-dev)
