# Sourced by run.sh, test.sh and bench/run.sh: installs, through apt-get, whatever of the project's
# packages is missing on a Debian or Ubuntu machine. Installs nothing when all are present.

# What building and running the program needs (./run.sh). make for CMake's default generator, which
# the cmake package only recommends. The translations: Qt's LinguistTools CMake package, lupdate and
# lrelease to compile them, and Qt's own translations that the program loads beside its own.
ZV_BUILD_PACKAGES=(
  g++ cmake ninja-build make pkg-config
  qt6-base-dev libqt6opengl6-dev libgl-dev
  libeigen3-dev qt6-charts-dev
  qt6-svg-dev librsvg2-bin
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
)
# What the test suites need besides (./test.sh): GoogleTest, and X11 to watch the installed
# program's window. Tests draw with Mesa's software OpenGL on a virtual X server. The packaging
# tests validate the desktop entry and the metainfo, build the Debian package (dpkg-shlibdeps
# reads the program's libraries, which CPack finds with file) and watch the installed program's
# window. The tree is kept in clang-format's layout, which a test checks.
ZV_TEST_PACKAGES=(
  libgtest-dev libgmock-dev libx11-dev
  xvfb xauth libgl1-mesa-dri desktop-file-utils appstream dpkg-dev file x11-utils clang-format
)
# What the benchmarks need besides the program's (bench/run.sh): Google Benchmark, Boost.Odeint
# as a baseline, and a virtual X server for the program's own benchmark when there is no display.
ZV_BENCH_PACKAGES=(libbenchmark-dev libboost-dev xvfb xauth libgl1-mesa-dri)

zv_missing_packages() {
  local pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || echo "$pkg"
  done
}

zv_install_packages() {
  local missing
  missing=$(zv_missing_packages "$@")
  [ -z "$missing" ] && return 0
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
  fi
  echo "Installing missing packages:" $missing
  # shellcheck disable=SC2086
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
  # shellcheck disable=SC2086
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
}
