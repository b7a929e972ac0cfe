#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the loader's fuzz target for a short while, starting from the seed
# files. New inputs go to a scratch corpus so that the seeds stay as they are;
# a crash leaves its input in the scratch crashes/ folder and fails the test.
set -eu
bin=$1 seeds=$2 work=$3
rm -rf "$work"
mkdir -p "$work/corpus" "$work/crashes"
exec "$bin" -max_total_time="${FUZZ_SECONDS:-20}" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
  -dict="$seeds/json.dict" -artifact_prefix="$work/crashes/" -print_final_stats=1 \
  "$work/corpus" "$seeds/corpus"
