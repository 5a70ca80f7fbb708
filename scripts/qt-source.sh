#!/usr/bin/env bash
# Fetches Debian's source of Qt's base module, at the version of the host's
# own Qt packages, unpacked with Debian's patches applied, and prints its
# folder. The Windows and web builds cross-build Qt from it, so their Qt
# matches the host tools (moc, rcc, uic) that Debian installs.
#
# The source comes through apt from the machine's own package sources: a
# private source list of their deb-src twins is made from them, so no
# mirror is named here and the machine's apt set-up is left as it was.
# The unpacked tree is kept under the cache folder, keyed by the version,
# and fetched only once.
#
#   scripts/qt-source.sh            prints the source folder
#   ZARMEK_CACHE                    as scripts/cached-build.sh says
set -euo pipefail
# shellcheck source=scripts/cached-build.sh
source "$(dirname "${BASH_SOURCE[0]}")/cached-build.sh"
package=qt6-base

version="$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)"
if [ -z "$version" ]; then
    version="$(apt-cache policy qt6-base-dev | awk '/Candidate:/ { print $2 }')"
fi
if [ -z "$version" ] || [ "$version" = "(none)" ]; then
    echo "qt-source: no version of qt6-base-dev is known to apt" >&2
    exit 1
fi
upstream="${version#*:}"
upstream="${upstream%%[+-]*}"

tree="$cache/qt-source/$package-$version"
mkdir -p "$cache/qt-source"
# The Windows and the web build may ask at the same time: one fetches.
exec 9>"$cache/qt-source/.lock"
flock 9
if [ -f "$tree/.unpacked" ]; then
    echo "$tree"
    exit 0
fi

# dpkg-source unpacks the package and applies Debian's patches.
if ! command -v dpkg-source >/dev/null; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends dpkg-dev xz-utils >&2
fi

apt_dir="$cache/apt"
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
rm -f "$apt_dir/sources.list.d/"*

# deb-src twins of the machine's sources, in both of apt's formats. Entries
# that are already deb-src are kept; anything else of the files is copied
# as it stands (keys, options, comments).
n=0
for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    n=$((n + 1))
    sed -E 's/^(Types:.*)\bdeb\b(.*)$/\1deb-src\2/; s/deb-src-src/deb-src/g' "$f" \
        >"$apt_dir/sources.list.d/src-$n.sources"
done
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    n=$((n + 1))
    sed -nE 's/^[[:space:]]*deb([[:space:]])/deb-src\1/p' "$f" >"$apt_dir/sources.list.d/src-$n.list"
done

apt_options=(
    -o "Dir::Etc::SourceList=/dev/null"
    -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
    -o "Dir::State::Lists=$apt_dir/lists"
    -o "Dir::Cache=$apt_dir/cache"
    -o "Debug::NoLocking=1"
    # apt fetches as its own user, who may not write to this cache.
    -o "APT::Sandbox::User=$(id -un)"
)

echo "qt-source: fetching $package $version through apt" >&2
apt-get "${apt_options[@]}" -qq update >&2

work="$cache/qt-source/.fetch-$$"
rm -rf "$work"
mkdir -p "$work"
(cd "$work" && apt-get "${apt_options[@]}" -qq source "$package=$version" >&2)

unpacked="$(find "$work" -mindepth 1 -maxdepth 1 -type d -name "$package-*" -print -quit)"
if [ -z "$unpacked" ] || [ ! -f "$unpacked/configure" ]; then
    echo "qt-source: apt fetched no unpacked $package source" >&2
    exit 1
fi
rm -rf "$tree"
mv "$unpacked" "$tree"
rm -rf "$work"
echo "$upstream" >"$tree/.unpacked"
echo "$tree"
