#!/usr/bin/env bash
# Installs the build into a scratch prefix as `cmake --install` does for a user, then checks what
# lands where, that the desktop entry and the metainfo pass their validators and agree with each
# other and with the build's name, id and version, and that both speak every language the program
# is translated into.
# Usage: install_test.sh BUILD-DIR APP-ID VERSION PACKAGE-NAME "PNG-SIZES" "LANGUAGES"
set -euo pipefail
build=$1 app_id=$2 version=$3 package=$4 png_sizes=$5 languages=$6

fail() {
    echo "install_test: $*" >&2
    exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/usr

cmake --install "$build" --prefix "$prefix" >"$work/install.log" || {
    cat "$work/install.log" >&2
    fail "cmake --install failed"
}

expected=(
    bin/chain-pendulum
    "share/applications/$app_id.desktop"
    "share/metainfo/$app_id.metainfo.xml"
    "share/icons/hicolor/scalable/apps/$app_id.svg"
    "share/doc/$package/LICENSE"
)
for size in $png_sizes; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
installed=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
if [ "$installed" != "$wanted" ]; then
    diff <(echo "$wanted") <(echo "$installed") >&2 || true
    fail "the installed files differ from the expected ones (< expected, > installed)"
fi
echo "installed under the prefix:"
echo "$installed" | sed 's/^/  /'

# The program runs from the prefix alone: nothing of the build tree is on its library path.
if readelf -d "$prefix/bin/chain-pendulum" | grep -E 'RPATH|RUNPATH'; then
    fail "the installed program keeps a library path"
fi

desktop=$prefix/share/applications/$app_id.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml

# Hints pass (the three categories put the entry under two main menu categories); errors and
# warnings do not.
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
if grep -E ': (error|warning):' <<<"$report"; then
    fail "desktop-file-validate reports the above"
fi
echo "desktop-file-validate: ${report:-no remarks}"

# --strict fails on warnings and infos alike; --no-net leaves the screenshot's address unchecked.
appstreamcli validate --no-net --strict --explain "$metainfo" || fail "appstreamcli validate"
# The installed tree as a whole: the metainfo's launchable names the desktop entry beside it.
appstreamcli validate-tree --no-net --strict --explain "$prefix" ||
    fail "appstreamcli validate-tree"

entry() {
    sed -n "s/^$1=//p" "$desktop"
}
[ "$(entry Icon)" = "$app_id" ] || fail "the entry's icon is '$(entry Icon)', not $app_id"
exec_line=$(entry Exec)
[ -x "$prefix/bin/$exec_line" ] || fail "the entry starts '$exec_line', which is not installed in bin"
# X11 task switchers match the window's class, which Qt takes from the program's file name.
[ "$(entry StartupWMClass)" = "$exec_line" ] ||
    fail "the entry's window class '$(entry StartupWMClass)' is not the program's name"
grep -q "<release version=\"$version\"" "$metainfo" ||
    fail "the metainfo lists no release $version"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $app_id.desktop"

# What a menu and a software centre show, in each language.
for language in $languages; do
    for key in Name GenericName Comment; do
        [ -n "$(entry "$key\\[$language\\]")" ] || fail "the entry has no $key[$language]"
    done
    for element in name summary p li; do
        grep -q "<$element xml:lang=\"$language\">" "$metainfo" ||
            fail "the metainfo has no <$element xml:lang=\"$language\">"
    done
done

# PNG width and height, big-endian in the header chunk at bytes 16 to 23.
for size in $png_sizes; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png
    read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
        awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    [ "$width x $height" = "$size x $size" ] || fail "$png is $width x $height"
done
echo "install_test: passed"
