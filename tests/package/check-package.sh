#!/usr/bin/env bash
# Builds the Debian package from this build tree and checks it the way a
# user's machine meets it, without installing it: the Debian validators, the
# control fields, and the program started from the unpacked files.
# Usage: check-package.sh BUILD_DIR VERSION DESKTOP_ID APPSTREAM_ID PROBE_MODULE
set -euo pipefail
build_dir=$1 version=$2 desktop_id=$3 appstream_id=$4 probe=$5

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
pass() { echo "ok: $*"; }

# --- Build -------------------------------------------------------------------
if ! cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    echo "FAIL: cpack"
    exit 1
fi
deb="$work/out/tessaly_${version}_$(dpkg --print-architecture).deb"
if [ ! -f "$deb" ]; then
    ls "$work/out"
    echo "FAIL: no package $(basename "$deb")"
    exit 1
fi
pass "built $(basename "$deb")"

# --- lintian -------------------------------------------------------------------
if lintian --fail-on error,warning "$deb" >"$work/lintian.txt" 2>&1; then
    pass "lintian: no error, no warning"
else
    fail "lintian"
fi
grep -E '^[EW]: ' "$work/lintian.txt" || true

# --- Control fields ------------------------------------------------------------
dpkg-deb -I "$deb" >"$work/info.txt"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tessaly ] && pass "Package: tessaly" || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] && pass "Version: $version" || fail "Version: $(field Version), want $version"
depends=$(field Depends)
echo "Depends: $depends"
# Computed by dpkg-shlibdeps from what the binaries link, and what they need without linking.
for package in libqt5widgets5 libqt5webkit5 libqt5script5 libqt5sql5 libsqlite3-0 \
    libqt5sql5-sqlite fonts-wqy-microhei xdg-utils; do
    grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package"
done
[ "$(field Recommends)" = qttranslations5-l10n ] || fail "Recommends: $(field Recommends)"
for field_name in Maintainer Section Description; do
    [ -n "$(field $field_name)" ] || fail "no $field_name"
done
if grep -Eq ' (postinst|postrm|preinst|prerm) ' "$work/info.txt"; then
    fail "maintainer scripts in the package"
fi

# --- Files ---------------------------------------------------------------------
root="$work/root"
dpkg-deb -x "$deb" "$root"
link=$(readlink "$root/usr/bin/tessaly" || true)
case "$link" in
    /* | "") fail "usr/bin/tessaly is not a relative symbolic link ($link)" ;;
    *) [ "$(readlink -f "$root/usr/bin/tessaly")" = "$root/usr/lib/tessaly/TessalyMain" ] \
        && pass "usr/bin/tessaly -> $link" || fail "usr/bin/tessaly points to $link" ;;
esac
for file in libTesscore.so libSpurwell.so Section.db 404.html 404Online.html loading.gif page/tsxb.html; do
    [ -f "$root/usr/lib/tessaly/$file" ] || fail "usr/lib/tessaly/$file missing"
done
[ -d "$root/usr/lib/tessaly/images" ] || fail "no section pictures"
[ ! -e "$root/usr/lib/tessaly/libZNetImageViewer.so" ] || fail "the picture viewer double is packaged"
for file in usr/share/doc/tessaly/copyright usr/share/doc/tessaly/changelog.gz usr/share/man/man1/tessaly.1.gz; do
    [ -f "$root/$file" ] || fail "$file missing"
done
newest=$(zcat "$root/usr/share/doc/tessaly/changelog.gz" | head -n 1)
[[ "$newest" == "tessaly ($version) "* ]] && pass "changelog: $newest" \
    || fail "the changelog's newest entry is not $version: $newest"

desktop="$root/usr/share/applications/$desktop_id.desktop"
if desktop-file-validate "$desktop" >"$work/desktop.txt" 2>&1 && [ ! -s "$work/desktop.txt" ]; then
    pass "desktop-file-validate"
else
    fail "desktop-file-validate"
    cat "$work/desktop.txt"
fi
grep -q "^Icon=$desktop_id$" "$desktop" || fail "desktop file's icon is not $desktop_id"
grep -q '^Keywords\[zh_CN\]=.*型钢;.*截面;.*理论重量;' "$desktop" || fail "no Chinese keywords"
grep -q '^Name\[zh_CN\]=' "$desktop" && grep -q '^Comment\[zh_CN\]=' "$desktop" || fail "no Chinese name and comment"

metainfo="$root/usr/share/metainfo/$appstream_id.metainfo.xml"
if appstreamcli validate --no-net "$metainfo" >"$work/appstream.txt" 2>&1; then
    pass "appstreamcli validate --no-net"
else
    fail "appstreamcli validate --no-net"
fi
grep -E '^[EW]: ' "$work/appstream.txt" || true
grep -q "<launchable type=\"desktop-id\">$desktop_id.desktop</launchable>" "$metainfo" \
    || fail "metainfo does not launch $desktop_id.desktop"
grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo has no release $version"

for size in 48 64 128 256; do
    icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/$desktop_id.png"
    file -b "$icon" | grep -q "^PNG image data, $size x $size, 8-bit/color RGBA" || fail "icon $icon: $(file -b "$icon")"
done
svg="$root/usr/share/icons/hicolor/scalable/apps/$desktop_id.svg"
grep -q '<svg' "$svg" && grep -q 'viewBox="0 0 256 256"' "$svg" || fail "no scalable icon"

# --- The unpacked program ------------------------------------------------------
program="$root/usr/bin/tessaly"
# No display is needed to ask for the version or the usage.
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version 2>"$work/version.err")
[ "$answer" = "Tessaly $version" ] && [ ! -s "$work/version.err" ] && pass "--version: $answer" \
    || fail "--version printed '$answer' $(cat "$work/version.err")"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --help >"$work/help.txt" 2>&1
grep -q -- '--version' "$work/help.txt" && grep -q -- '--help' "$work/help.txt" || fail "--help: $(cat "$work/help.txt")"

home="$work/home"
mkdir -p "$home/runtime" "$home/data" "$home/cache" "$home/config" "$home/xdg" "$work/cwd"
chmod 700 "$home/runtime"
snapshot() { (cd "$root" && find . -printf '%p %s %m %T@\n' | sort); }
snapshot >"$work/before.txt"
status=0
(cd "$work/cwd" && exec env -i PATH="$PATH" LANG=C.UTF-8 HOME="$home" XDG_RUNTIME_DIR="$home/runtime" XDG_DATA_HOME="$home/data" \
    XDG_CACHE_HOME="$home/cache" XDG_CONFIG_HOME="$home/config" XDG_CONFIG_DIRS="$home/xdg" \
    QT_QPA_PLATFORM=offscreen TESSALY_COMMUNITY_URL=http://127.0.0.1:9 \
    LD_PRELOAD="$probe" TESSALY_PROBE_REPORT="$work/probe.txt" \
    timeout 60 "$program" >"$work/run.out" 2>"$work/run.err") || status=$?
probe_report=$(cat "$work/probe.txt" 2>/dev/null || true)
if [ "$status" -eq 0 ] && [[ "$probe_report" == "rows "* ]]; then
    pass "the unpacked program loads a table: $probe_report"
else
    fail "the unpacked program (exit $status): ${probe_report:-no report}"
fi
[[ "$probe_report" == *" icon 48,64,128,256 desktop $desktop_id"* ]] \
    || fail "the window icon or the menu entry the program names: $probe_report"
# The offscreen plug-in reports for every fixed-size top-level window that it
# cannot pass size hints on; that line is the test platform's, not the program's.
grep -vx 'This plugin does not support propagateSizeHints()' "$work/run.err" >"$work/program.err" || true
if [ -s "$work/program.err" ]; then
    fail "the program wrote on standard error:"
    cat "$work/program.err"
else
    pass "nothing on standard error"
fi
snapshot >"$work/after.txt"
if diff "$work/before.txt" "$work/after.txt"; then
    pass "nothing written into the unpacked files"
else
    fail "the program changed its installed files"
fi
[ -z "$(ls -A "$work/cwd")" ] || fail "the program wrote into its working directory: $(ls -A "$work/cwd")"
[ -f "$home/data/LumDataLog.db" ] && pass "usage trace kept under XDG_DATA_HOME" || fail "no usage trace under XDG_DATA_HOME"

if [ "$failures" -ne 0 ]; then
    echo "$failures package check(s) failed"
    exit 1
fi
