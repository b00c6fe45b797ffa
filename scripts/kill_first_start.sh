#!/usr/bin/env bash
# Kills the program during its first start, again and again, and checks that the next start
# mends the data folder. Each round starts the built program (build/shell/vornat, offscreen) with
# a fresh, empty XDG_DATA_HOME and an English desktop, kills it with SIGKILL at a random moment of
# its first fill, then starts it again and lets it finish. The folder must then hold every shipped
# file byte for byte (dats/ and the notes, README.md), the settings file as shipped but for its language line,
# which must be the desktop's (44, English), and no temporary file.
#   bash scripts/kill_first_start.sh [ROUNDS]      (default 100; the program must be built)
# Prints a line per failed round and a summary; exits non-zero when a round failed.
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
program="$src/build/shell/vornat"
rounds=${1:-100}
[ -x "$program" ] || { echo "build the program first: cmake --build build --target vornat" >&2; exit 2; }
export QT_QPA_PLATFORM=offscreen
unset LC_ALL LC_MESSAGES

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The notes for users the folder gets as README.md (the source tree's README.md is the build notes).
notes="$src/desktop/user-readme.md"
[ -f "$notes" ] || notes="$src/README.md"

# The settings file the folder must end with: the shipped one, line 3 the English code, CR LF.
expected_settings="$work/vornpar.expected"
awk 'BEGIN { ORS = "\r\n" } { sub(/\r$/, "") } NR == 3 { $0 = "44" } { print }' \
  "$src/dats/vornpar.dat" >"$expected_settings"

# Starts the program in a folder without data, with home as HOME and XDG_DATA_HOME; prints its pid.
start() {
  local home=$1
  (cd "$home" && HOME="$home" XDG_DATA_HOME="$home/data" LANG=en_GB.UTF-8 exec "$program" >/dev/null 2>&1) &
  echo $!
}

# How long a whole first fill takes here: the kills land anywhere from its start to a bit past
# its end.
home="$work/timing"
mkdir -p "$home"
begin=$(date +%s%N)
pid=$(start "$home")
until [ -e "$home/data/vornat/dats/vornpar.dat" ]; do sleep 0.01; done
fill_ms=$(( ($(date +%s%N) - begin) / 1000000 ))
kill -9 "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
window_ms=$(( fill_ms * 5 / 4 + 50 ))
echo "a first fill takes ${fill_ms} ms here; kills land within ${window_ms} ms of the start"

failed=0 cut_short=0 temporaries_left=0
for round in $(seq 1 "$rounds"); do
  home="$work/round"
  rm -rf "$home"
  mkdir -p "$home"
  folder="$home/data/vornat"
  pid=$(start "$home")
  ms=$(( (RANDOM * 32768 + RANDOM) % window_ms ))
  sleep "$(awk -v ms="$ms" 'BEGIN { printf "%.3f", ms / 1000 }')"
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if [ ! -e "$folder/dats/vornpar.dat" ]; then
    cut_short=$((cut_short + 1))
    if [ -n "$(find "$folder" -name '.*.??????' 2>/dev/null)" ]; then temporaries_left=$((temporaries_left + 1)); fi
  fi

  # The next start, to its end: the settings file is written last. The program keeps running
  # until it is killed; one that ends by itself is a failure of the round.
  problems=()
  pid=$(start "$home")
  for _ in $(seq 1 3000); do
    [ -e "$folder/dats/vornpar.dat" ] && break
    sleep 0.01
  done
  sleep 0.2
  if kill -9 "$pid" 2>/dev/null; then
    wait "$pid" 2>/dev/null || true
  else
    status=0
    wait "$pid" || status=$?
    problems+=("the next start ended by itself with status $status")
  fi

  while IFS= read -r -d '' file; do
    relative=${file#"$src"/}
    [ "$relative" = dats/vornpar.dat ] && continue
    cmp -s "$file" "$folder/$relative" || problems+=("$relative differs or is missing")
  done < <(find "$src/dats" -type f -print0)
  cmp -s "$notes" "$folder/README.md" || problems+=("README.md differs or is missing")
  cmp -s "$expected_settings" "$folder/dats/vornpar.dat" ||
    problems+=("dats/vornpar.dat: line 3 is '$(sed -n 3p "$folder/dats/vornpar.dat" 2>/dev/null | tr -d '\r')', or another line differs")
  left=$(find "$folder" -name '.*.??????' | head -3)
  [ -z "$left" ] || problems+=("temporary files left: $left")
  if [ ${#problems[@]} -gt 0 ]; then
    failed=$((failed + 1))
    for problem in "${problems[@]}"; do echo "round $round: $problem"; done
  fi
done
echo "$rounds kills during the first start: $cut_short cut the fill short ($temporaries_left of them" \
     "left a temporary file); after the next start $((rounds - failed)) folders whole in English," \
     "$failed not"
[ "$failed" -eq 0 ]
