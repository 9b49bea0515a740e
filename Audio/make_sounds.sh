#!/bin/sh
# Makes the shell's own sounds with sox: short clicks, the card jingles and a looping
# background tune, as small mono Ogg Vorbis files next to this script. The files are
# committed; run this again only to change them.
set -eu
cd "$(dirname "$0")/Public"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rate=22050

# One note: a plucked or soft sine tone, `len` seconds, decaying to silence.
# Pitches are semitones from A4 (sox's %n notation).
note() {  # out voice pitch len gain
  sox -n -r $rate -c 1 "$1" synth "$4" "$2" "%$3" fade q 0.005 "$4" "$(awk "BEGIN { print $4 * 0.7 }")" gain "$5"
}
rest() {  # out len
  sox -n -r $rate -c 1 "$1" trim 0 "$2"
}
# Plays notes one after the other: "voice pitch len" triples ("r - len" is a rest).
phrase() {  # out gain triples...
  out=$1 gain=$2
  shift 2
  parts=""
  i=0
  while [ $# -ge 3 ]; do
    i=$((i + 1))
    if [ "$1" = r ]; then rest "$work/p$i.wav" "$3"; else note "$work/p$i.wav" "$1" "$2" "$3" "$gain"; fi
    parts="$parts $work/p$i.wav"
    shift 3
  done
  # shellcheck disable=SC2086
  sox $parts "$out"
}
ogg() {  # in name
  sox "$1" -C 3 "$2.ogg"
}

# Clicks: a bright tick, and a dull low double knock for "not now".
note "$work/click.wav" sine 27 0.07 -4
ogg "$work/click.wav" button_click
phrase "$work/disabled.wav" -3 square -14 0.09 r - 0.03 square -17 0.14
sox "$work/disabled.wav" "$work/disabled_soft.wav" lowpass 900
ogg "$work/disabled_soft.wav" button_disabled

# Card jingles, each its own shape so a child can tell them apart without looking.
phrase "$work/plus2.wav" -5 pluck 3 0.09 pluck 7 0.09 pluck 10 0.09 pluck 15 0.3  # rising: two more
ogg "$work/plus2.wav" card_plus2
phrase "$work/stop.wav" -4 square 3 0.12 r - 0.05 square 3 0.22                   # two firm beats
sox "$work/stop.wav" "$work/stop_soft.wav" lowpass 1500
ogg "$work/stop_soft.wav" card_stop
phrase "$work/reverse.wav" -5 pluck 15 0.08 pluck 10 0.08 pluck 7 0.08 pluck 3 0.08 pluck 7 0.08 pluck 10 0.08 pluck 15 0.22
ogg "$work/reverse.wav" card_reverse                                              # down and back up
phrase "$work/color.wav" -5 pluck 3 0.07 pluck 5 0.07 pluck 7 0.07 pluck 8 0.07 pluck 10 0.07 pluck 12 0.07 pluck 14 0.07 pluck 15 0.3
ogg "$work/color.wav" card_color_change                                           # a rainbow run
phrase "$work/question.wav" -5 sine 10 0.15 sine 8 0.15 sine 13 0.35              # "hm-hm-hmm?"
ogg "$work/question.wav" card_question

# Background tune: 8 bars at 100 beats a minute in C major pentatonic, a plucked
# melody over a soft bass; the last bar leads back into the first, so it loops.
b=0.6
h=0.3
phrase "$work/melody.wav" -12 \
  pluck -9 $h pluck -5 $h pluck -2 $b pluck -5 $h pluck -2 $h pluck 0 $b pluck 3 $b \
  pluck 3 $h pluck 0 $h pluck -2 $b pluck -5 $b pluck -2 $h pluck -5 $h \
  pluck -9 $h pluck -7 $h pluck -5 $b pluck -2 $b pluck 0 $h pluck -2 $h pluck -5 $b \
  pluck -7 $b pluck -9 $b pluck -7 $h pluck -5 $h pluck -9 $b \
  pluck 3 $h pluck 0 $h pluck 3 $b pluck 5 $h pluck 3 $h pluck 0 $b pluck -2 $b \
  pluck 0 $h pluck -2 $h pluck -5 $b pluck -2 $b pluck 0 $h pluck -2 $h \
  pluck -5 $h pluck -2 $h pluck 0 $b pluck 3 $b pluck 0 $h pluck -2 $h pluck -5 $b \
  pluck -7 $b pluck -5 $b pluck -7 $h pluck -9 $h r - $b
bar=2.4
phrase "$work/bass.wav" -18 \
  sine -21 $bar sine -16 $bar sine -14 $bar sine -16 $bar \
  sine -21 $bar sine -18 $bar sine -16 $bar sine -14 $bar
sox -m "$work/melody.wav" "$work/bass.wav" "$work/tune.wav" trim 0 19.2 lowpass 3500 gain -n -6
ogg "$work/tune.wav" background_music
ls -l
