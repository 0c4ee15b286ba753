#!/usr/bin/env bash
# Builds the seed corpora from the shipped files and the tests' fixtures, then runs every fuzz target
# (or the ones named) in parallel for SECONDS each.
#   fuzz/run.sh BUILD_DIR [SECONDS] [TARGET...]
# BUILD_DIR is a build configured with -DVY_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ whose game folder
# (BUILD_DIR/game, from `ninja graphics music`) or the main build's build/game holds Data/, Graphics/
# and Music/. Corpora grow in BUILD_DIR/fuzz-corpus/TARGET, crashes land in BUILD_DIR/fuzz-artifacts/TARGET
# and each run's log in BUILD_DIR/fuzz-logs/TARGET.log.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:?usage: fuzz/run.sh BUILD_DIR [SECONDS] [TARGET...]}" && pwd)
seconds=${2:-150}
shift $(( $# >= 2 ? 2 : 1 ))
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(fuzz_data_files fuzz_save_file fuzz_settings fuzz_input_script fuzz_midi fuzz_wave fuzz_image fuzz_art
           fuzz_music fuzz_world)
fi
game=$build/game
[ -d "$game/Data" ] || game=$root/build/game

ninja -C "$build" fuzz

seed() {  # seed TARGET FILE...: copies files into the target's corpus
  local folder=$build/fuzz-corpus/$1
  shift
  mkdir -p "$folder"
  for file in "$@"; do
    [ -f "$file" ] && cp -n "$file" "$folder/seed-$(basename "$file")" || true
  done
}
seed_text() {  # seed_text TARGET NAME TEXT
  mkdir -p "$build/fuzz-corpus/$1"
  printf '%b' "$3" >"$build/fuzz-corpus/$1/seed-$2"
}

seed fuzz_data_files "$game"/Data/* "$root"/tests/engine/fixtures/* "$root"/tests/app/fixtures/Data/*
seed_text fuzz_save_file game.sav 'Compatible\r\n 9 \r\n 10 \r\n 60 \r\n"/game/Music/faxtown.mid"\r\n 0 \r\n1\r\n"a, b"\r\nXXXXX\r\n 1 \r\nXXXXX\r\n"Lamp"\r\n"XXXXX"\r\n'
seed_text fuzz_save_file old.sav 'Compatible\n7\n 7 \n98\n"C:\\Vy25\\Music\\faxtown.mid"\n 0 \n1\n0\nXXXXX\n 1 \nXXXXX\nLamp\n"XXXXX"\n'
seed_text fuzz_settings settings.ini '# comment\n\nunlock-duration = 6.0\nsoundfont = /usr/share/sounds/sf2/a.sf2\nbad line\nunlock-duration = x\n'
seed_text fuzz_input_script walk.txt 'key Right 3   # three steps\ndown Up\nup Up\nnow Enter\nwait 250\nclick FrmGame.Timer1\nkey A\nkey 7\r\n'
seed fuzz_midi "$game"/Music/*.mid
seed fuzz_wave "$game"/Music/*.wav
# Small pictures of every depth the game reads, made from a shipped tile.
images=$build/fuzz-corpus/fuzz_image
mkdir -p "$images"
tile=$(ls "$game"/Graphics/*.bmp | head -1)
if [ -x /usr/bin/convert ] && [ -n "$tile" ]; then
  /usr/bin/convert "$tile" -resize 8x8 -type truecolor "BMP3:$images/seed-24.bmp"
  /usr/bin/convert "$tile" -resize 8x8 -colors 200 -type palette "BMP3:$images/seed-8.bmp"
  /usr/bin/convert "$tile" -resize 8x8 -colors 16 "BMP3:$images/seed-4.bmp"
  /usr/bin/convert "$tile" -resize 8x8 -monochrome "BMP3:$images/seed-1.bmp"
  /usr/bin/convert "$tile" -resize 8x8 -define bmp:format=bmp4 -type truecoloralpha "BMP:$images/seed-32.bmp"
  /usr/bin/convert "$tile" -resize 8x8 -quality 50 "$images/seed-small.jpg"
  /usr/bin/convert "$tile" -resize 8x8 -interlace JPEG "$images/seed-progressive.jpg"
fi
seed fuzz_image "$root"/tests/platform/fixtures/*.jpg
# The world target takes a byte that picks the file, then the file.
worlds=$build/fuzz-corpus/fuzz_world
mkdir -p "$worlds"
pick=0
for name in Darkness.bgx Darkness.bbi Darkness.bid Darkness.Exi Darkness.gab Darkness.gai NoANM.anm Scripts.aid; do
  { printf "\\x$(printf %02x $pick)"; cat "$root/tests/engine/fixtures/$name"; } >"$worlds/seed-$name"
  pick=$((pick + 1))
done
seed fuzz_art "$root"/content/art/*.art
seed fuzz_music "$root"/content/music/*.tune

mkdir -p "$build/fuzz-logs"
pids=()
for target in "${targets[@]}"; do
  mkdir -p "$build/fuzz-artifacts/$target"
  max_len=65536
  case $target in fuzz_image) max_len=16384 ;; fuzz_art | fuzz_music) max_len=8192 ;; esac
  workers=()
  [ "$target" = fuzz_world ] && workers=(-fork=4)  # the slowest: a whole game window a run
  dictionary=()
  [ -f "$root/fuzz/$target.dict" ] && dictionary=(-dict="$root/fuzz/$target.dict")
  "$build/fuzz/$target" "$build/fuzz-corpus/$target" "${dictionary[@]}" "${workers[@]}" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -max_len=$max_len -print_final_stats=1 \
    -artifact_prefix="$build/fuzz-artifacts/$target/" >"$build/fuzz-logs/$target.log" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    echo "${targets[$i]}: no finding"
  else
    echo "${targets[$i]}: FINDING, see $build/fuzz-logs/${targets[$i]}.log and $build/fuzz-artifacts/${targets[$i]}/"
    status=1
  fi
done
exit $status
