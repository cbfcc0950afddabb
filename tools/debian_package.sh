#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
#
# Builds the Debian source package and the binary packages of sweeplet the Debian way, with
# dpkg-buildpackage and Debian's build flags, and puts them into OUTPUT with a SHA256SUMS of
# them. The upstream tarball holds the files committed at HEAD, as the source tarball of `make
# dist` does, but for debian/, which the Debian source package carries apart; outside a git clone
# (an unpacked tarball) it is made from the folder's files. Every
# time that the packages record is SOURCE_DATE_EPOCH, the last commit's time unless set (outside
# a clone the changelog's), so that the packages come out the same wherever they are built.
#
#   tools/debian_package.sh SOURCE OUTPUT [JOBS]
set -euo pipefail
source=$(realpath "$1")
output=$(realpath -m "$2")
jobs=${3:-$(nproc)}
umask 022

changelog=$source/debian/changelog
package_version=$(dpkg-parsechangelog -l "$changelog" -SVersion)
version=${package_version%-*}
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    if [ -e "$source/.git" ]; then
        SOURCE_DATE_EPOCH=$(git -C "$source" log -1 --format=%ct)
    else
        SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$changelog" -STimestamp)
    fi
fi
export SOURCE_DATE_EPOCH

work=$output/debian-build
rm -rf "$work"
mkdir -p "$work"
orig=$work/sweeplet_$version.orig.tar.gz
if [ -e "$source/.git" ]; then
    if [ -n "$(git -C "$source" status --porcelain --untracked-files=no)" ]; then
        echo "note: the packages are built from the files committed at HEAD;" \
            "the changes not committed are not in them" >&2
    fi
    git -C "$source" archive --prefix="sweeplet-$version/" -o "$orig" HEAD ':(exclude)debian'
    git -C "$source" archive HEAD debian | tar -xf - -C "$work"
else
    (cd "$source" && find . \( -path './build*' -o -path ./debian \) -prune -o -type f -print0 |
        LC_ALL=C sort -z |
        tar --null --files-from=- --transform="s|^\./|sweeplet-$version/|" --sort=none \
            --mtime="@$SOURCE_DATE_EPOCH" --owner=0 --group=0 --numeric-owner \
            --mode=u+rw,go+r,go-w --format=gnu -cf - | gzip -9n >"$orig")
    cp -r "$source/debian" "$work/"
fi
tar -xzf "$orig" -C "$work" --no-same-owner
mv "$work/debian" "$work/sweeplet-$version/"
# The tree's times and modes are the tarballs' whatever the folder it came from: dpkg-source keeps
# them in the source package.
find "$work/sweeplet-$version" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
chmod -R u+rwX,go+rX,go-w "$work/sweeplet-$version"
(cd "$work/sweeplet-$version" &&
    DEB_BUILD_OPTIONS="parallel=$jobs ${DEB_BUILD_OPTIONS:-}" \
        dpkg-buildpackage --unsigned-source --unsigned-changes >"$work/build.log" 2>&1) ||
    { tail -n 40 "$work/build.log"; echo "dpkg-buildpackage failed; its log: $work/build.log" >&2; exit 1; }

architecture=$(dpkg-architecture -qDEB_HOST_ARCH)
files=("sweeplet_${package_version}_$architecture.deb"
    "sweeplet-dbgsym_${package_version}_$architecture.deb"
    "sweeplet_$package_version.dsc" "sweeplet_$package_version.debian.tar.xz"
    "sweeplet_$version.orig.tar.gz"
    "sweeplet_${package_version}_$architecture.buildinfo"
    "sweeplet_${package_version}_$architecture.changes")
for file in "${files[@]}"; do
    cp "$work/$file" "$output/"
done
# The .buildinfo records the build's environment and the .changes names it: they are for
# rebuilders and the archive, not among what is compared, so they stay out of the sums.
(cd "$output" && sha256sum "${files[@]:0:5}" >SHA256SUMS)
rm -rf "$work"
printf '%s\n' "${files[@]/#/$output/}"
