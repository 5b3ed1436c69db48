#!/usr/bin/env bash
# usage: make_effects.sh BOOK.recipes FOLDER
# Synthesises every effect of a recipe book. A recipe is a line with the clip's name and its peak
# level in dB, then an indented line for each layer: its start and length in seconds, its level in dB
# among the layers, and one of the functions below with its arguments. Pitches are in Hz.
#
#   ui_click -12
#       0  0.05  0  thump 900 500
set -euo pipefail
export LC_ALL=C OMP_NUM_THREADS=1 # Threads cost more than they save on clips this short.
book=$1 folder=$2

# Adds a layer to the recipe from sox's synth arguments and further effects.
layer() {
  layers+=("|exec sox -R -r 44100 -c 1 -n -p synth $length $1 gain -18 ${2:-} gain -n $((level - 1)) pad $start")
}
calc() { awk "BEGIN { print $1 }"; }
struck() { echo "fade h 0.003 fade t 0 $length $length fade t 0 $length $length"; }
held() { echo "fade h 0.015 $length $(calc "$length * 0.6")"; }
swelling() { echo "fade h $(calc "$length * 0.45") $length $(calc "$length * 0.5")"; }

# FROM TO: a pure, dying glide. Low it is a blow, high a drop or a blip.
thump() { layer "sine $1/$2" "$(struck)"; }
# FROM TO FLUTTER: a pure glide that is held, trembling so many times a second.
whistle() { layer "sine $1/$2" "tremolo $3 55 $(held)"; }
# FROM TO FLUTTER: a throat, from a growl to a squeak. (Sox bends only sines down exponentially.)
voice() { layer "sawtooth $1:$2" "equalizer $(($1 * 3)) 2q 9 lowpass $(($1 * 5)) tremolo $3 70 $(held)"; }
# FROM TO: an electric crack.
zap() { layer "square $1:$2" "tremolo 57 90 tremolo 131 60 lowpass 5000 $(struck)"; }
# PITCH: a bow string.
pluck() { layer "pluck $1" "lowpass 4000 $(struck)"; }
# PITCH: hollow wood or shell.
knock() { layer "whitenoise" "band $1 $(($1 / 7)) band $1 $(($1 / 5)) $(struck) $(struck)"; }
# PITCH: dying noise, from a thud to a hiss.
burst() { layer "pinknoise" "bandpass $1 0.9q $(struck)"; }
# PITCH: fire, twigs or gravel. Flutters that never line up sound like chance.
crackle() { layer "whitenoise" "bandpass $1 1q tremolo 13 100 tremolo 29 100 tremolo 47 100 $(held)"; }
# PITCH FLUTTER: earth and thunder.
rumble() { layer "pinknoise" "lowpass $1 lowpass $1 highpass 40 tremolo $2 50 $(held)"; }
# FROM TO: moving air, as two bands of noise, one after the other.
whoosh() {
  local start=$start whole=$length length
  length=$(calc "$whole * 0.7")
  layer "pinknoise" "bandpass $1 2q $(swelling)"
  start=$(calc "$start + $whole * 0.3")
  layer "whitenoise" "bandpass $2 2q bandpass $2 1q $(swelling)"
}
# GAP PITCH...: glassy notes, one after another.
bells() {
  local start=$start pitch overtones
  for pitch in "${@:2}"; do
    overtones="sine $((pitch * 42 / 10)) vol 0.3 synth $length sine mix $((pitch * 2)) vol 0.6"
    layer "$overtones synth $length sine mix $pitch" "$(struck)"
    start=$(calc "$start + $1")
  done
}
# GAP PITCH...: brass notes, one after another, or a chord with no gap.
horns() {
  local start=$start pitch
  for pitch in "${@:2}"; do
    layer "sawtooth $pitch" "lowpass $((pitch * 4)) $(held)"
    start=$(calc "$start + $1")
  done
}

finish_recipe() {
  [ -n "$name" ] || return 0
  local mix=()
  ((${#layers[@]} == 1)) || mix=(-m)
  sox -R -V1 "${mix[@]}" "${layers[@]}" -b 16 "$folder/$name.wav" highpass 30 pad 0 0.01 gain -n "$peak"
}

mkdir -p "$folder"
name=
while IFS= read -r line; do
  case $line in
    '' | '#'*) ;;
    ' '*)
      read -ra words <<<"$line"
      start=${words[0]} length=${words[1]} level=${words[2]}
      "${words[@]:3}"
      ;;
    *)
      finish_recipe
      read -r name peak <<<"$line"
      layers=()
      ;;
  esac
done <"$book"
finish_recipe
