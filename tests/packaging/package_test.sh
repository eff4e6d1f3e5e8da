#!/usr/bin/env bash
# Builds the Debian package and takes it through a user's round trip on this machine: apt
# installs it, the program starts from its menu entry on a virtual display of this test's own
# until its window shows, the window is closed as a window manager's close button does and the
# program must exit with 0, then the package is purged and every path it brought must be gone.
# Installing into the machine needs root; the test is skipped (77) without it, and when the
# package is installed already, which the round trip would replace and then remove.
# Usage: package_test.sh BUILD-DIR PACKAGE-NAME APP-ID WINDOW-TITLE VERSION CLOSE-WINDOW
set -uo pipefail
build=$1 package=$2 app_id=$3 title=$4 version=$5 close_window=$6

fail() {
    echo "package_test: $*" >&2
    exit 1
}
skip() {
    echo "package_test: skipped: $*"
    exit 77
}

[ "$(id -u)" -eq 0 ] || skip "installing the package into the machine needs root"

# Every wait below is bounded so that the whole test, with a minute kept for the clean-up,
# ends well within CTest's time-out: a test killed by it could not purge the package.
deadline=$((SECONDS + 480))
bounded() {
    local limit=$1
    shift
    local left=$((deadline - SECONDS))
    [ "$left" -gt 0 ] || return 124
    [ "$limit" -le "$left" ] || limit=$left
    timeout "$limit" "$@"
}

# One round trip at a time on this machine, whichever build runs it. The processes started below
# leave the lock's descriptor behind (9>&-), so that only this script holds it.
lock_dir=/run/lock
[ -w "$lock_dir" ] || lock_dir=${TMPDIR:-/tmp}
exec 9>"$lock_dir/$package-package-test.lock"
bounded 240 flock 9 || fail "another package test held the machine's package lock too long"

status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)
if [ -n "$status" ] && [ "$status" != not-installed ]; then
    skip "$package is on this machine already ($status); remove it first: apt purge $package"
fi

work=$(mktemp -d)
installed=0
program_pid=
xvfb_pid=
apt_options=(-y -q --no-install-recommends -o DPkg::Lock::Timeout=60)
cleanup() {
    local code=$?
    if [ -n "$program_pid" ] && kill -0 "$program_pid" 2>/dev/null; then
        kill -KILL "$program_pid"
        wait "$program_pid" 2>/dev/null
    fi
    if [ -n "$xvfb_pid" ] && kill -0 "$xvfb_pid" 2>/dev/null; then
        kill "$xvfb_pid"
        wait "$xvfb_pid" 2>/dev/null
    fi
    if [ "$installed" = 1 ]; then
        echo "package_test: purging $package after a failure" >&2
        DEBIAN_FRONTEND=noninteractive timeout 60 apt-get purge "${apt_options[@]}" "$package" \
            >"$work/cleanup.log" 2>&1 || cat "$work/cleanup.log" >&2
    fi
    rm -rf "$work"
    exit "$code"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

echo "== building the package"
bounded 180 cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/cpack" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log" >&2
    fail "cpack failed"
}
debs=("$work"/cpack/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb: ${debs[*]}"
deb=${debs[0]}
arch=$(dpkg --print-architecture)
[ "$(basename "$deb")" = "${package}_${version}_$arch.deb" ] || fail "unexpected file name $(basename "$deb")"
dpkg-deb --field "$deb"

field() {
    dpkg-deb --field "$deb" "$1"
}
[ "$(field Package)" = "$package" ] || fail "package name $(field Package)"
[ "$(field Version)" = "$version" ] || fail "package version $(field Version), not $version"
[ -n "$(field Maintainer)" ] && [ -n "$(field Section)" ] || fail "no maintainer or section"
depends=$(field Depends)
[ -n "$depends" ] || fail "the package declares no dependencies"

# Every path the package holds, and which of them the machine has before it is installed.
mapfile -t paths < <(dpkg-deb --fsys-tarfile "$deb" | tar -t | sed -e 's|^\.||' -e 's|/$||' | grep .)
declare -A existed
for path in "${paths[@]}"; do
    if [ -e "$path" ] || [ -L "$path" ]; then
        [ -d "$path" ] && [ ! -L "$path" ] || fail "$path is on this machine already"
        existed[$path]=1
    fi
done
packages_before=$(dpkg-query -W -f='${Package} ${db:Status-Status}\n' | sort)
# What the folders that receive the package's files hold beside them, so that whatever the
# installation or its triggers add there shows too.
listing() {
    local path
    for path in "${paths[@]}"; do
        [ -n "${existed[$(dirname "$path")]:-}" ] && find "$(dirname "$path")" -mindepth 1 -maxdepth 1
    done | sort -u
}
listing_before=$(listing)

echo "== installing it"
installed=1
DEBIAN_FRONTEND=noninteractive bounded 180 apt-get install "${apt_options[@]}" "$deb" \
    >"$work/install.log" 2>&1 || {
    cat "$work/install.log" >&2
    fail "apt-get install failed"
}
# Anything else apt brought in would stay behind after the purge.
added=$(comm -13 <(echo "$packages_before") \
    <(dpkg-query -W -f='${Package} ${db:Status-Status}\n' | sort))
[ "$added" = "$package installed" ] || fail "installing changed other packages too: $added"

# The declared dependencies are those of the libraries the program links: each library it
# needs, as the loader finds it, belongs to a package that Depends names.
program=/usr/bin/chain-pendulum
mapfile -t needed < <(readelf -d "$program" | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p')
[ ${#needed[@]} -gt 0 ] || fail "$program links no shared library"
declared=" $(echo "$depends" | tr ',|' '\n\n' | sed 's/(.*)//; s/ //g' | tr '\n' ' ') "
owner_of() {
    # dpkg names the path the package ships, which a merged /usr may reach through /lib.
    local path
    for path in "$1" "/usr$1" "${1#/usr}" "$(readlink -f "$1")"; do
        dpkg -S "$path" 2>/dev/null | head -n1 | cut -d: -f1 | grep . && return
    done
}
loaded=$(ldd "$program")
for library in "${needed[@]}"; do
    # "name => path (address)", or "path (address)" for the loader itself.
    path=$(awk -v lib="$library" '$1 == lib && $2 == "=>" {print $3}
        $1 ~ ("/" lib "$") {print $1}' <<<"$loaded")
    [ -n "$path" ] || fail "the loader finds no $library"
    owner=$(owner_of "$path")
    [ -n "$owner" ] || fail "no package holds $path"
    [[ "$declared" == *" $owner "* ]] || fail "$library comes from $owner, which Depends does not name: $depends"
done
echo "every linked library's package is declared: ${needed[*]}"

echo "== starting it from its menu entry"
desktop=/usr/share/applications/$app_id.desktop
[ -f "$desktop" ] || fail "no menu entry $desktop"
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 9>&- &
xvfb_pid=$!
until [ -s "$work/display" ]; do
    kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; fail "Xvfb did not start"; }
    [ "$SECONDS" -lt "$deadline" ] || fail "Xvfb gave no display"
    sleep 0.1
done
display=:$(head -n1 "$work/display")

# A user's session, as far as the program sees one: nothing of the build's environment, and a
# home of its own so that caches land in the scratch folder.
mkdir -m 700 "$work/home" "$work/runtime"
# shellcheck disable=SC2086
env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" LANG=C.UTF-8 \
    DISPLAY="$display" $exec_line >"$work/program.log" 2>&1 9>&- &
program_pid=$!

# Software OpenGL on a loaded machine starts in seconds; two minutes mean it never will.
shown_by=$((SECONDS + 120))
window=
while [ -z "$window" ]; do
    if ! kill -0 "$program_pid" 2>/dev/null; then
        cat "$work/program.log" >&2
        fail "the program ended before its window showed"
    fi
    if [ "$SECONDS" -ge "$shown_by" ] || [ "$SECONDS" -ge "$deadline" ]; then
        DISPLAY=$display xwininfo -root -children >&2
        fail "no window titled '$title' showed"
    fi
    info=$(DISPLAY=$display xwininfo -name "$title" 2>/dev/null)
    if grep -q 'Map State: IsViewable' <<<"$info"; then
        window=$(sed -n 's/^xwininfo: Window id: \(0x[0-9a-f]*\) .*/\1/p' <<<"$info")
    else
        sleep 0.2
    fi
done
echo "window $window titled '$title' shows"

properties=$(DISPLAY=$display xprop -id "$window")
grep -qF "_NET_WM_NAME(UTF8_STRING) = \"$title\"" <<<"$properties" || fail "the title is not '$title' alone"
grep -q '^_NET_WM_ICON(CARDINAL)' <<<"$properties" || fail "the window carries no icon"
grep -qF "WM_CLASS(STRING) = \"$wm_class\", \"$wm_class\"" <<<"$properties" ||
    fail "the window's class is not the entry's $wm_class: $(grep WM_CLASS <<<"$properties")"

echo "== closing it"
DISPLAY=$display "$close_window" "$window" || fail "the window could not be asked to close"
closed_by=$((SECONDS + 60))
while kill -0 "$program_pid" 2>/dev/null; do
    if [ "$SECONDS" -ge "$closed_by" ] || [ "$SECONDS" -ge "$deadline" ]; then
        fail "the program did not end after its window was closed"
    fi
    sleep 0.1
done
wait "$program_pid"
exit_code=$?
program_pid=
[ "$exit_code" -eq 0 ] || { cat "$work/program.log" >&2; fail "the program exited with $exit_code"; }
echo "the program exited with 0"
kill "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null
xvfb_pid=

echo "== removing it"
DEBIAN_FRONTEND=noninteractive bounded 180 apt-get purge "${apt_options[@]}" "$package" \
    >"$work/purge.log" 2>&1 || {
    cat "$work/purge.log" >&2
    fail "apt-get purge failed"
}
installed=0
status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)
[ -z "$status" ] || [ "$status" = not-installed ] || fail "after the purge $package is '$status'"
for path in "${paths[@]}"; do
    if [ -n "${existed[$path]:-}" ]; then
        [ -d "$path" ] || fail "$path, there before, is gone"
    elif [ -e "$path" ] || [ -L "$path" ]; then
        fail "$path is left behind"
    fi
done
[ "$(dpkg-query -W -f='${Package} ${db:Status-Status}\n' | sort)" = "$packages_before" ] ||
    fail "the machine's packages differ from before"
leftovers=$(comm -13 <(echo "$listing_before") <(listing))
[ -z "$leftovers" ] || fail "left behind beside the package's files: $leftovers"
compgen -G "/var/lib/dpkg/info/$package.*" >/dev/null && fail "dpkg keeps records of $package"
echo "package_test: passed (${#paths[@]} paths installed and removed)"
