#!/usr/bin/env bash
# usage: make_tune.sh TUNE.abc CLIP.wav
# Plays a tune in ABC notation on the General MIDI sound font. A tune with the header line
# "N:loop of 64 beats" is cut to that length, its dying notes laid over its beginning.
set -euo pipefail
export LC_ALL=C OMP_NUM_THREADS=1
tune=$1 clip=$2
font=/usr/share/sounds/sf2/TimGM6mb.sf2
loop_loudness=-26 # RMS in dB: music stays under the effects.
jingle_peak=-5

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$(dirname "$clip")"

# abc2midi succeeds whatever it finds, so its complaints are what stops the build.
if abc2midi "$tune" -o "$scratch/tune.mid" | grep -E '^(Error|Warning)' >&2; then exit 1; fi
played=$scratch/played.wav
fluidsynth -niq -g 0.2 -r 44100 -O s32 -F "$played" "$font" "$scratch/tune.mid"

beats=$(sed -n 's/^N:loop of \([0-9]*\) beats$/\1/p' "$tune")
if [ -n "$beats" ]; then
  tempo=$(sed -n 's|^Q:1/4=||p' "$tune")
  length=$((beats * 60 * 44100 / tempo))s
  sox -R "$played" "$scratch/tail.wav" trim "$length"
  sox -R -m "$played" "$scratch/tail.wav" "$scratch/loop.wav" trim 0 "$length"
  gain=$(sox "$scratch/loop.wav" -n stats 2>&1 | awk "/^RMS lev/ { print $loop_loudness - \$4 }")
  sox -R "$scratch/loop.wav" -b 16 "$clip" gain "$gain"
else
  sox -R "$played" -b 16 "$clip" gain -n $jingle_peak reverse silence 1 0.01 -52d fade 0.3 reverse
fi
