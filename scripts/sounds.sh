#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the game's sounds (data/sounds/*.wav) from nothing but sox's own
# synthesiser, so that they are the project's own and come out the same on
# every machine: the committed files are what this script writes. Each sound
# is mono, 16-bit, 44.1 kHz, shorter than 0.3 s, and fades in and out so that
# cutting one off never clicks.
#
#   bash scripts/sounds.sh          # writes data/sounds/
#   bash scripts/sounds.sh --check  # fails when the committed files differ
set -eu
cd "$(dirname "$0")/.."
check=false
[ "${1:-}" = --check ] && check=true
if ! command -v sox >/dev/null; then
  $check && { echo "sounds.sh: sox is missing (bash scripts/install-deps.sh installs it)" >&2; exit 1; }
  bash scripts/install-deps.sh sox
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
out=data/sounds
$check && out=$tmp/made
mkdir -p "$out"

# -D: no dither, whose noise is random; -V1: errors only.
s() { sox -D -V1 "$@"; }
tone() {  # tone FILE SECONDS SYNTH-ARGS... : one shaped note
  local f=$1 len=$2
  shift 2
  s -n -r 44100 -b 16 -c 1 "$tmp/$f" synth "$len" "$@"
}

# Clue cell: a low, soft wooden tick.
tone clue.wav 0.05 sine 520 synth 0.05 sine mix 1040 fade q 0.002 0.05 0.045 gain -n -12
# Blank cell: a muted thud, falling in pitch.
tone blank.wav 0.09 sine 150:70 lowpass 400 fade q 0.003 0.09 0.08 gain -n -8
# Edge of the board: a short, dull buzz.
tone edge.wav 0.12 square 110 lowpass 900 fade q 0.004 0.12 0.05 gain -n -14
# Rule warning: two tones falling.
tone w1.wav 0.09 triangle 740 lowpass 2500 fade q 0.004 0.09 0.02
tone w2.wav 0.13 triangle 523 lowpass 2500 fade q 0.004 0.13 0.08
s "$tmp/w1.wav" "$tmp/w2.wav" "$tmp/warning.wav" gain -n -10
# Run complete: a rising ding.
tone d1.wav 0.06 sine 880 fade q 0.003 0.06 0.02
tone d2.wav 0.18 sine 1319 synth 0.18 sine mix 2638 fade h 0.003 0.18 0.17
s "$tmp/d1.wav" "$tmp/d2.wav" "$tmp/run_done.wav" gain -n -8
# Board solved: a small rising arpeggio, C E G C.
i=0
for f in 523 659 784 1047; do
  i=$((i + 1))
  len=0.055
  [ $i = 4 ] && len=0.11
  tone a$i.wav $len sine $f fade q 0.003 $len 0.03
done
s "$tmp/a1.wav" "$tmp/a2.wav" "$tmp/a3.wav" "$tmp/a4.wav" "$tmp/solved.wav" gain -n -8
# Hint: a gentle bell-like chime.
tone hint.wav 0.26 sine 1175 synth 0.26 sine mix 1760 fade h 0.004 0.26 0.25 gain -n -12

names=(clue blank edge warning run_done solved hint)
for name in "${names[@]}"; do
  len=$(soxi -D "$tmp/$name.wav")
  awk -v l="$len" 'BEGIN { exit !(l < 0.3) }' || { echo "sounds.sh: $name lasts $len s, not under 0.3" >&2; exit 1; }
  cp "$tmp/$name.wav" "$out/$name.wav"
done

if $check; then
  status=0
  for name in "${names[@]}"; do
    cmp -s "$out/$name.wav" "data/sounds/$name.wav" || { echo "sounds.sh: data/sounds/$name.wav is not what this script makes" >&2; status=1; }
  done
  extra=$(ls data/sounds | grep -v -x -E "($(IFS='|'; echo "${names[*]}")).wav" || true)
  [ -z "$extra" ] || { echo "sounds.sh: data/sounds holds files it does not make: $extra" >&2; status=1; }
  [ $status = 0 ] && echo "sounds.sh: data/sounds is what this script makes: ${#names[@]} sounds, each under 0.3 s"
  exit $status
fi
