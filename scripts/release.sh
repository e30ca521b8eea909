#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes a release of the committed tree (HEAD) in dist/VERSION/: the source tarball, the .deb,
# the Windows installer and zip, the browser's site as a zip, and SHA256SUMS. The packages are built from the tarball's own
# files, in a fresh folder, so that nothing uncommitted gets in. Every date inside the files is
# the commit's (SOURCE_DATE_EPOCH), so two runs give the same bytes.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/log.sh

if ! git diff --quiet HEAD --; then
    echo "Aviso: há mudanças ainda sem commit; a versão é feita do último commit, sem elas."
fi
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct HEAD)
export SOURCE_DATE_EPOCH
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree=$work/tree
mkdir "$tree"
git archive --format=tar HEAD | tar -x -C "$tree"

echo "== O pacote do Debian"
bash "$tree/scripts/package.sh"
# The version as the build knows it.
# shellcheck source=/dev/null # written by the build
source "$tree/build-package/identity.env"
# shellcheck disable=SC2153 # VERSION is identity.env's
version=$VERSION

echo "== O instalador e o zip para Windows"
bash "$tree/scripts/build-windows.sh"
# The installer keeps each file's date: the built ones get the commit's too, then are packed again.
find "$tree/build-windows" -type f -newermt "@$SOURCE_DATE_EPOCH" -exec touch -d "@$SOURCE_DATE_EPOCH" {} +
rm -f "$tree/build-windows"/Vadelume-*-windows.*
mkdir -p dist
log=dist/release-$version.log
: >"$log"
logged_step "$log" "Empacotando de novo, com as datas do commit" \
    env -C "$tree" cpack --preset windows

echo "== A página para navegadores"
bash "$tree/scripts/build-web.sh"
# One folder in the zip, its files in a fixed order, with the commit's date and no extra fields.
web=vadelume-$version-web
cp -r "$tree/build-web/site" "$work/$web"
find "$work/$web" -exec touch -d "@$SOURCE_DATE_EPOCH" {} +
(cd "$work" && find "$web" | LC_ALL=C sort | zip -X -q -@ "$work/$web.zip")

dist=dist/$version
echo "== Os arquivos da versão $version em $dist/"
rm -rf "$dist"
mkdir -p "$dist"
git -c tar.umask=0022 archive --format=tar --prefix="vadelume-$version/" HEAD | gzip -9n >"$dist/vadelume-$version.tar.gz"
cp "$tree"/build-package/vadelume_"$version"_*.deb "$tree"/build-windows/Vadelume-"$version"-windows.* "$dist/"
cp "$work/$web.zip" "$dist/"
(cd "$dist" && sha256sum -- * >SHA256SUMS.new && mv SHA256SUMS.new SHA256SUMS && cat SHA256SUMS)
echo "Confira com:   cd $dist && sha256sum -c SHA256SUMS"
