# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by scripts/test.sh and scripts/windows.sh: their builds go through
# ccache, so a second run, or a clone in another folder, compiles only what
# changed. Run from the top of the checkout.
if command -v ccache >/dev/null; then
  export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
  export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
  # Named outright: debhelper gives the package build a home of its own,
  # where ccache would otherwise keep a store of its own and find nothing.
  CCACHE_DIR=$(ccache -k cache_dir) && export CCACHE_DIR
  export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
  # Every compile on a precompiled header hashes it, a few hundred megabytes
  # with debug information: the inode cache hashes each such file once.
  export CCACHE_INODECACHE=true
fi
