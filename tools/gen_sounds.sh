#!/usr/bin/env bash
# Synthesises every sound effect and music track the game plays into content/sounds, with sox.
# Mono 16-bit at 22050 Hz keeps the files small; sox runs with a fixed random seed (-R), so the
# same script always writes the same files. Skips the work when every file is newer than this script.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/content/sounds"
self="$root/tools/gen_sounds.sh"

effects=(kick net goalSuccess1 goalSuccess2 goalSuccess3 startWhistle endWhistle goalFailed pass
         statUp statUp2 cardOpen openCard levelUp failed pop pop_yes pop_no click uiPop help_bt)
music=(bgm_main bgm_match)

fresh=1
for n in "${effects[@]}" "${music[@]}"; do
  [ "$out/$n.wav" -nt "$self" ] || fresh=0
done
[ "$fresh" = 1 ] && exit 0

command -v sox >/dev/null || { echo "gen_sounds.sh: sox is missing (tools/deps.sh installs it)" >&2; exit 1; }
mkdir -p "$out"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

fmt=(-r 22050 -c 1 -b 16)
calc() { awk "BEGIN { print $1 }"; }
# tone NAME SECONDS SYNTH-ARGS... [-- EFFECTS...]: one synthesised piece
tone() {
  local name="$1" len="$2"; shift 2
  local synth=() effects=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do synth+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  effects=("$@")
  sox -R -n "${fmt[@]}" "$tmp/$name.wav" synth "$len" "${synth[@]}" "${effects[@]}"
}
# mix OUT IN... : the pieces played together, kept from clipping
mix() { local o="$1"; shift; sox -R -m "$@" "${fmt[@]}" "$o" norm -1; }
# cat OUT IN... : the pieces one after another
join() { local o="$1"; shift; sox -R "$@" "${fmt[@]}" "$o"; }
# finish NAME IN GAIN: the file the game reads, at a peak of GAIN dB
finish() { sox -R "$2" "${fmt[@]}" "$out/$1.wav" norm "$3"; }

# The ball struck: a low thud with a short scuff of leather.
tone kick_body 0.16 sine 160:45 -- fade q 0.002 0.16 0.13
tone kick_scuff 0.05 brownnoise -- highpass 800 fade q 0.001 0.05 0.045
mix "$tmp/kick.wav" "$tmp/kick_body.wav" "$tmp/kick_scuff.wav"
finish kick "$tmp/kick.wav" -1
# A softer, shorter touch for a pass.
tone pass_body 0.1 sine 220:90 -- fade q 0.002 0.1 0.08
finish pass "$tmp/pass_body.wav" -5
# The ball in the net: a swish of mesh.
tone net 0.55 pinknoise -- vol 0.7 sinc 1500-6000 tremolo 18 40 fade q 0.02 0.55 0.42
finish net "$tmp/net.wav" -3
# Crowd cheers, longer and brighter for the bigger goals.
for i in 1 2 3; do
  len=$(calc "1.2 + 0.5 * $i")
  tone "crowd$i" "$len" pinknoise -- sinc 300-$((2500 + 700 * i)) tremolo 5 30 fade h 0.15 "$len" 0.7
  tone "horn$i" 0.5 sawtooth $((330 + 110 * i)) sawtooth $((415 + 138 * i)) -- lowpass 2000 fade q 0.02 0.5 0.2 pad 0.1
  mix "$tmp/goal$i.wav" "$tmp/crowd$i.wav" "$tmp/horn$i.wav"
  finish "goalSuccess$i" "$tmp/goal$i.wav" -2
done
# The referee's whistle: one long blast to start, three to end.
tone whistle_long 0.7 sine 2900 sine 3020 -- tremolo 28 55 fade q 0.02 0.7 0.06
finish startWhistle "$tmp/whistle_long.wav" -4
tone whistle_short 0.22 sine 2900 sine 3020 -- tremolo 28 55 fade q 0.01 0.22 0.03 pad 0 0.1
join "$tmp/whistle3.wav" "$tmp/whistle_short.wav" "$tmp/whistle_short.wav" "$tmp/whistle_long.wav"
finish endWhistle "$tmp/whistle3.wav" -4
# A miss: the crowd groans downwards.
tone groan_noise 1.1 brownnoise -- lowpass 700 fade h 0.1 1.1 0.6
tone groan_voice 1.1 sawtooth 260:140 -- lowpass 900 tremolo 6 20 fade h 0.1 1.1 0.6
mix "$tmp/groan.wav" "$tmp/groan_noise.wav" "$tmp/groan_voice.wav"
finish goalFailed "$tmp/groan.wav" -3
# Stat points: a rising blip, and a two-step one for the bigger raise.
tone statUp 0.16 sine 600:1200 -- fade q 0.005 0.16 0.06
finish statUp "$tmp/statUp.wav" -4
tone stat2a 0.1 sine 700:1000 -- fade q 0.005 0.1 0.03
tone stat2b 0.16 sine 1000:1500 -- fade q 0.005 0.16 0.08
join "$tmp/statUp2.wav" "$tmp/stat2a.wav" "$tmp/stat2b.wav"
finish statUp2 "$tmp/statUp2.wav" -4
# Cards: a swoosh as the pack opens, a bright chime as a card turns.
tone cardOpen 0.35 whitenoise -- sinc 2000-9000 fade t 0.25 0.35 0.1
finish cardOpen "$tmp/cardOpen.wav" -6
tone chime_a 0.6 sine 880 -- fade l 0.005 0.6 0.55
tone chime_b 0.6 sine 1320 -- fade l 0.005 0.6 0.55 vol 0.6
tone chime_c 0.6 sine 1760 -- fade l 0.005 0.6 0.55 vol 0.3
mix "$tmp/openCard.wav" "$tmp/chime_a.wav" "$tmp/chime_b.wav" "$tmp/chime_c.wav"
finish openCard "$tmp/openCard.wav" -4
# Level up: a major arpeggio with a held top note; failure: three falling tones.
arp=()
for f in 523 659 784; do tone "arp$f" 0.12 square "$f" -- lowpass 3000 fade q 0.005 0.12 0.04; arp+=("$tmp/arp$f.wav"); done
tone arp_top 0.5 square 1046 -- lowpass 3000 fade q 0.005 0.5 0.35
join "$tmp/levelUp.wav" "${arp[@]}" "$tmp/arp_top.wav"
finish levelUp "$tmp/levelUp.wav" -5
fall=()
for f in 392 330 262; do tone "fall$f" 0.22 triangle "$f" -- fade q 0.005 0.22 0.08; fall+=("$tmp/fall$f.wav"); done
join "$tmp/failed.wav" "${fall[@]}"
finish failed "$tmp/failed.wav" -4
# Interface sounds.
tone pop 0.07 sine 400:900 -- fade q 0.002 0.07 0.04
finish pop "$tmp/pop.wav" -5
tone pop_yes 0.12 sine 700:1100 -- fade q 0.002 0.12 0.06
finish pop_yes "$tmp/pop_yes.wav" -5
tone pop_no 0.16 square 320:200 -- lowpass 1800 fade q 0.002 0.16 0.08
finish pop_no "$tmp/pop_no.wav" -7
tone click 0.03 square 1500 -- lowpass 4000 fade q 0.001 0.03 0.025
finish click "$tmp/click.wav" -8
tone uiPop 0.09 sine 500:1000 -- fade q 0.002 0.09 0.05
finish uiPop "$tmp/uiPop.wav" -5
tone help_bt 0.12 triangle 880 triangle 1320 -- fade q 0.003 0.12 0.08
finish help_bt "$tmp/help_bt.wav" -6

# Music: chord loops of plucked notes over a bass line. Each bar is four beats of one chord; the
# track is a whole number of bars, so it loops without a seam.
# bar NAME BEAT-SECONDS ROOT-HZ THIRD-HZ FIFTH-HZ BASS-HZ
bar() {
  local name="$1" beat="$2" r="$3" t="$4" f="$5" b="$6" beats=()
  local len; len=$(calc "$beat * 4")
  for i in 0 1 2 3; do
    local n="$tmp/${name}_b$i.wav"
    local top=$r; [ $i = 1 ] && top=$t; [ $i = 2 ] && top=$f; [ $i = 3 ] && top=$t
    sox -R -n "${fmt[@]}" "$n" synth "$beat" pluck "$top" pluck "$(calc "$top * 2")" vol 0.5
    beats+=("$n")
  done
  sox -R "${beats[@]}" "${fmt[@]}" "$tmp/${name}_mel.wav"
  sox -R -n "${fmt[@]}" "$tmp/${name}_bass.wav" synth "$len" triangle "$b" tremolo "$(calc "1 / $beat")" 60 vol 0.7
  sox -R -n "${fmt[@]}" "$tmp/${name}_pad.wav" synth "$len" sine "$r" sine "$t" sine "$f" vol 0.12
  sox -R -m "$tmp/${name}_mel.wav" "$tmp/${name}_bass.wav" "$tmp/${name}_pad.wav" "${fmt[@]}" "$tmp/$name.wav"
}
# The menu: C, A minor, F, G at 100 beats a minute.
bar m1 0.6 523.25 659.25 783.99 130.81
bar m2 0.6 440.00 523.25 659.25 110.00
bar m3 0.6 349.23 440.00 523.25 87.31
bar m4 0.6 392.00 493.88 587.33 98.00
join "$tmp/bgm_main.wav" "$tmp/m1.wav" "$tmp/m2.wav" "$tmp/m3.wav" "$tmp/m4.wav"
finish bgm_main "$tmp/bgm_main.wav" -6
# The match: D, B minor, G, A, quicker at 128 beats a minute.
bar k1 0.46875 587.33 739.99 880.00 146.83
bar k2 0.46875 493.88 587.33 739.99 123.47
bar k3 0.46875 392.00 493.88 587.33 98.00
bar k4 0.46875 440.00 554.37 659.25 110.00
join "$tmp/bgm_match.wav" "$tmp/k1.wav" "$tmp/k2.wav" "$tmp/k3.wav" "$tmp/k4.wav"
finish bgm_match "$tmp/bgm_match.wav" -6
echo "gen_sounds.sh: wrote ${#effects[@]} effects and ${#music[@]} music tracks to content/sounds"
