#!/usr/bin/env bash
# Runs the gridpark executable on damaged data folders and content copies: each run must end
# by itself within its time limit, cleanly or on the error screen (status 1 and its message on
# stderr), never by a signal or a sanitizer report.
# usage: damaged_runs.sh <gridpark> <content folder>
set -uo pipefail
exe=$1
content=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
failures=0

# run <name> <expected status> <stderr must contain> <data> <content> [extra args]
run() {
  local name=$1 want=$2 says=$3 data=$4 pkg=$5
  shift 5
  timeout 240 "$exe" --headless --frames 900 --data-dir "$data" --content "$pkg" "$@" >"$work/out" 2>"$work/err"
  local got=$?
  local bad=""
  if (( got == 124 )); then bad="did not end within its time limit"
  elif (( got > 128 )); then bad="ended by signal $((got - 128))"
  elif grep -qE "AddressSanitizer|runtime error:|LeakSanitizer" "$work/err"; then bad="a sanitizer report"
  elif (( got != want )); then bad="exit status $got, not $want"
  elif [[ -n "$says" ]] && ! grep -qF "$says" "$work/err"; then bad="stderr does not say: $says"
  fi
  if [[ -n "$bad" ]]; then
    echo "FAIL $name: $bad"; tail -5 "$work/err"; failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

fresh() { rm -rf "$work/$1"; mkdir -p "$work/$1"; echo "$work/$1"; }
copy_content() { rm -rf "$work/c-$1"; cp -r "$content" "$work/c-$1"; echo "$work/c-$1"; }
edit_json() {  # edit_json <file> <python statement on j>
  python3 - "$1" "$2" <<'PY'
import json, sys
path, statement = sys.argv[1], sys.argv[2]
j = json.load(open(path))
exec(statement)
json.dump(j, open(path, "w"))
PY
}

d=$(fresh fifo); mkfifo "$d/prefs.json"; mkfifo "$d/GlobalSetting.es"
run "FIFOs in place of the save files" 0 "" "$d" "$content"
d=$(fresh zero); ln -s /dev/zero "$d/prefs.json"
run "the key-value file linked to /dev/zero" 0 "" "$d" "$content"
d=$(fresh garbage); head -c 3000 /dev/urandom >"$d/prefs.json"; printf '{"a":' >"$d/GlobalSetting.es"
run "garbage save files" 0 "" "$d" "$content"
d=$(fresh types); echo '{"LevelIds":{"f":1.5},"Money":{"s":""}}' >"$d/prefs.json"
run "saved values of the wrong type" 0 "" "$d" "$content"
d=$(fresh negative); echo '{"LevelIds":{"s":"-2147483648,0,0,0,0,0"},"Money":{"i":-5}}' >"$d/prefs.json"
run "a negative saved level id" 0 "" "$d" "$content"
d=$(fresh stale); echo half >"$d/.prefs.json.tmp-AbC123"
run "a write killed half-way" 0 "" "$d" "$content"
[[ -e "$d/.prefs.json.tmp-AbC123" ]] && { echo "FAIL the stale temporary file was left"; failures=$((failures + 1)); }

d=$(fresh locked)
"$exe" --headless --frames 100000 --data-dir "$d" --content "$content" >/dev/null 2>&1 &
holder=$!
for _ in $(seq 100); do [[ -e "$d/.lock" ]] && break; sleep 0.1; done
sleep 1
run "a second game on the same data folder" 1 "another gridpark is using the data folder" "$d" "$content"
kill "$holder" 2>/dev/null; wait "$holder" 2>/dev/null

c=$(copy_content name); edit_json "$c/Scenes/Game.json" "j['roots'][0]['name'] = 0"
run "a scene node named 0" 1 "The game could not start: Scenes/Game.json" "$(fresh a)" "$c"
c=$(copy_content pool); edit_json "$c/Scenes/Launch.json" "j['roots'][0]['components'][0]['sound_pool_max'] = -1"
run "sound_pool_max -1" 1 "sound_pool_max is -1" "$(fresh b)" "$c"
c=$(copy_content twice); edit_json "$c/Scenes/Launch.json" "j['roots'] = j['roots'] + j['roots']"
run "the launch roots listed twice" 0 "" "$(fresh c)" "$c"
c=$(copy_content nolevel); edit_json "$c/Levels/All_Level_Config.json" "[r.update(moveCount=1000000000) for r in j['levelData']]"
run "no level record passes its check" 1 "holds no playable level" "$(fresh d)" "$c"
c=$(copy_content font); head -c 1000 "$content/Fonts/DejaVuSans.ttf" >"$c/Fonts/DejaVuSans.ttf"
run "a font cut to 1,000 bytes" 0 "" "$(fresh e)" "$c"

echo "$failures failed"
exit $(( failures > 0 ))
