#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a private speech-dispatcher whose speech goes to a text file instead
# of a sound card, so a test can check word for word what reached it.
#
# Usage: speechd-private.sh DIR [SECONDS]
#   SECONDS (default 0): how long saying each text takes, so that a test can
#   cut one off; a text cut off is in started.txt but never in spoken.txt.
#   DIR is created if missing and must be an absolute path short enough for a
#   unix socket (under ~100 characters). Prints nothing; returns once the
#   daemon listens (status 0) or failed to start (status 1, its log on stderr).
#   Then:
#     SPEECHD_ADDRESS=unix_socket:DIR/speechd.sock   reaches it
#     DIR/spoken.txt      one line per text spoken, in order, as said, in
#                         UTF-8 whatever the language
#     DIR/started.txt     the same, written when saying the text begins
#     DIR/speechd.pid     its process id: kill "$(cat DIR/speechd.pid)" stops it
#     DIR/*.log           its own logs
#   Running it again on the same DIR after the daemon was stopped starts a new
#   one with the same address; spoken.txt is kept.
set -u
dir=${1:?usage: speechd-private.sh DIR [SECONDS]}
delay=${2:-0}
mkdir -p "$dir/modules" || exit 1
dir=$(cd "$dir" && pwd)

# Audio goes nowhere; the one output module writes each text to spoken.txt.
# No symbol preprocessing and no splitting into sentences, so a text arrives
# as it was sent.
cat >"$dir/speechd.conf" <<CONF
LogLevel 3
LogDir "$dir"
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "sink" "sd_generic" "sink.conf"
DefaultModule "sink"
DefaultLanguage "en"
CONF
# sd_generic quotes single quotes in \$DATA for a '...' context.
cat >"$dir/modules/sink.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' | tee -a '$dir/started.txt' >'$dir/saying.txt'; sleep $delay; cat '$dir/saying.txt' >> '$dir/spoken.txt'"
GenericDelimiters "$(printf '\001')"
GenericMaxChunkLength 100000
GenericLanguage "en" "en" "utf-8"
GenericLanguage "es" "es" "utf-8"
GenericLanguage "de" "de" "utf-8"
GenericLanguage "fr" "fr" "utf-8"
GenericLanguage "pt-BR" "pt-BR" "utf-8"
AddVoice "en" "male1" "sink"
DefaultVoice "sink"
CONF

rm -f "$dir/speechd.sock"
# Its own pid file too: the default one is per user, and a daemon finding it
# taken by any other daemon of the user refuses to start.
speech-dispatcher --run-single --timeout 0 --config-dir "$dir" --pid-file "$dir/daemon.pid" \
  --communication-method unix_socket --socket-path "$dir/speechd.sock" \
  </dev/null >"$dir/daemon.log" 2>&1 &
echo $! >"$dir/speechd.pid"
for _ in $(seq 200); do
  [ -S "$dir/speechd.sock" ] && exit 0
  kill -0 "$(cat "$dir/speechd.pid")" 2>/dev/null || break
  sleep 0.02
done
echo "speechd-private: speech-dispatcher did not start in $dir" >&2
cat "$dir/daemon.log" "$dir"/speech-dispatcher.log >&2 2>/dev/null
kill "$(cat "$dir/speechd.pid")" 2>/dev/null
exit 1
