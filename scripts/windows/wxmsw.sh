#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the static wxWidgets for Windows that the cross build links, from
# Debian's own source package, once. The result lives in a cache outside the
# tree, keyed by source version, configure flags and compiler, so a second run
# (or a second clone) reuses it at no cost. Prints the install prefix last.
set -euo pipefail

WX_DEB_VERSION=3.2.2+dfsg-2
CC_W=x86_64-w64-mingw32-gcc-posix
CXX_W=x86_64-w64-mingw32-g++-posix
# The dfsg tarball ships without the bundled image and XML libraries; Debian's
# mingw zlib stands in for the one we need, the rest are off (SVG needs PNG).
FLAGS=(--host=x86_64-w64-mingw32 --disable-shared --enable-accessibility
  --with-zlib=sys --without-libpng --without-libjpeg --without-libtiff
  --without-expat --without-liblzma --without-opengl --disable-svg
  --disable-xrc --disable-richtext --disable-stc
  --disable-webview --disable-mediactrl --disable-webrequest)

cache_root=${NUMORA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/numora}
key=$(printf '%s\n' "$WX_DEB_VERSION" "${FLAGS[*]}" "$($CXX_W --version | head -1)" \
  | sha256sum | cut -c1-12)
prefix=$cache_root/wxmsw-$WX_DEB_VERSION-$key

if [ -x "$prefix/bin/wx-config" ]; then
  echo "[wxmsw] cached in $prefix" >&2
  echo "$prefix"
  exit 0
fi

start=$SECONDS
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# Fetch the source through a private package index, so the machine's own
# package sources are never touched.
uri=$(awk '/^URIs:/{print $2; exit}' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
[ -n "$uri" ] || uri=$(awk '$1=="deb"{print $2; exit}' /etc/apt/sources.list 2>/dev/null || true)
[ -n "$uri" ] || uri=http://deb.debian.org/debian
suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
mkdir -p lists/partial
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $uri $suite main" > src.list
apt_opts=(-q -o "Dir::Etc::SourceList=$work/src.list" -o Dir::Etc::SourceParts=/nonexistent
  -o "Dir::State::Lists=$work/lists" -o APT::Sandbox::User=root)
apt-get "${apt_opts[@]}" update >/dev/null
apt-get "${apt_opts[@]}" source --download-only "wxwidgets3.2=$WX_DEB_VERSION" >/dev/null
# apt has checked every file against the signed archive index; the
# uploader's own signature on the .dsc needs a keyring machines do not have.
dpkg-source -q -x --no-check "wxwidgets3.2_$WX_DEB_VERSION.dsc" src >/dev/null
echo "[wxmsw] source unpacked after $((SECONDS - start)) s" >&2

mkdir build && cd build
../src/configure "${FLAGS[@]}" --prefix="$prefix.part" CC=$CC_W CXX=$CXX_W \
  >configure.log 2>&1 || { tail -40 configure.log >&2; exit 1; }
echo "[wxmsw] configured after $((SECONDS - start)) s" >&2
make -j"$(nproc)" >make.log 2>&1 || { tail -40 make.log >&2; exit 1; }
echo "[wxmsw] built after $((SECONDS - start)) s" >&2
rm -rf "$prefix.part"
make install >install.log 2>&1 || { tail -40 install.log >&2; exit 1; }
# wx-config holds its prefix as text; rewrite it so the finished folder can
# be renamed into place in one step.
sed -i "s|$prefix.part|$prefix|g" "$prefix.part/bin/wx-config" \
  "$prefix.part"/lib/wx/config/* 2>/dev/null || true
mv "$prefix.part" "$prefix"
echo "[wxmsw] installed in $prefix after $((SECONDS - start)) s" >&2
echo "$prefix"
