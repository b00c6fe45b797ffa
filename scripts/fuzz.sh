#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer) into build-fuzz and runs each for FUZZ_SECONDS seconds (default
# 4), $jobs targets at a time (default: one per core), from the corpus kept in the tree
# (tests/fuzz/corpus/<target>/, made by long runs) and seeds made of the shipped dats/ files.
# Fails on a crash, a sanitizer report, a wrong answer (the targets abort on those) or an input
# that takes minutes; the input and the log are kept in build-fuzz/findings/. Each run works in
# a folder of its own and writes nothing into the kept corpus, so runs may go at once.
# Longer runs: FUZZ_SECONDS=600 bash scripts/fuzz.sh, or one target by name:
#   FUZZ_SECONDS=3600 bash scripts/fuzz.sh fuzz_balance
# FUZZ_GROW=1 grows the kept corpus: each target runs on past its findings (libFuzzer's fork
# mode, a finding still fails the run) and its kept corpus is then merged with what the run
# found and the seeds (-merge=1: the fewest, smallest inputs that reach every feature any of
# them reaches), in place of the old one (tests/fuzz/README.md says how to keep it).
# The summary gives each target's inputs a second (tests/fuzz/README.md lists what they should
# be: a target far below has a fixed cost per input to find).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${jobs:-$(nproc)}
seconds=${FUZZ_SECONDS:-4}
grow=${FUZZ_GROW:-0}
kept="$PWD/tests/fuzz/corpus"
source scripts/build_env.sh
out="$PWD/build-fuzz"  # absolute: the targets work in a scratch folder of their own

all=(fuzz_formula fuzz_number_field fuzz_balance fuzz_equation_text fuzz_evaluator fuzz_records
     fuzz_settings fuzz_data_files fuzz_equilibria_files fuzz_dictionary fuzz_database
     fuzz_datasheet_export fuzz_plot_data fuzz_ternary_points fuzz_nmr_commands fuzz_text_rule)
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=("${all[@]}")

# -O1 with line tables only: quick to build, and the sanitizers' reports still name the lines.
cmake -S . -B "$out" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-O1 -gline-tables-only" -DVORNAT_FUZZ=ON -DVORNAT_WITH_GUI=OFF \
  -DVORNAT_BENCH=OFF -DVORNAT_WERROR=ON >/dev/null
cmake --build "$out" -j "$jobs" --target "${targets[@]}" >/dev/null

# Seeds: a file per input, made afresh from dats/ each run (the working corpus grows from them and
# the kept corpus), in a folder of this run's own, so that runs at the same time keep their
# corpora apart; it goes when the run ends. Written with shell built-ins only: a process per seed would cost more than
# the seeds. The seeds are the heads of the files: small inputs run many times a second.
mkdir -p "$out/findings"
run=$(mktemp -d "$out/run.XXXXXX")
touch "$run/started"
trap 'rm -rf "$run"' EXIT
seeds="$run/seeds"
corpus="$run/corpus"
for target in "${all[@]}"; do mkdir -p "$seeds/$target" "$corpus/$target"; done
atomdata=dats/datfiles/atomdata
seed() {  # seed TARGET NAME PREFIX-BYTES TEXT
  printf "$3%s" "$4" >"$seeds/$1/$2"
}
head_lines() {  # head_lines FILE COUNT: the first COUNT lines, line ends as they are
  local line i=0
  while [ "$i" -lt "$2" ] && IFS= read -r line; do
    printf '%s\n' "$line"
    i=$((i + 1))
  done <"$1"
}
n=0
while IFS= read -r line || [ -n "$line" ]; do
  line=${line%$'\r'}
  line=${line// /}  # the tools remove the blanks before they balance
  [ -z "$line" ] && continue
  n=$((n + 1))
  seed fuzz_balance "eq$n" '\001' "$line"
  seed fuzz_equation_text "eq$n" '' "$line"
  seed fuzz_formula "eq$n" '' "${line%%+*}"
done <"$atomdata/balequ.dat"
while IFS= read -r line || [ -n "$line" ]; do
  line=${line%$'\r'}
  [ -z "$line" ] || [ "${line:0:1}" = '\' ] && continue
  n=$((n + 1))
  seed fuzz_formula "f$n" '' "$line"
done <"$atomdata/enmolclc.dat"
for number in 12.5e3 -0.25 1E-05 255 2gH 3,5 '?'; do
  n=$((n + 1))
  seed fuzz_number_field "n$n" '\000\002' "$number"
  seed fuzz_number_field "c$n" '\001\000' "$number"
done
for expression in '2*sin(x)+ln(x+1)/3.5' 'x^2' '1/(0.0001+(x-0.5)^2)' 'sqrt(x^2+1)*exp(-x)' \
                  'a=3' '1/x' 'sin(1/x)'; do
  n=$((n + 1))
  seed fuzz_evaluator "e$n" '' "$expression"
done
seed fuzz_records balequ '\001\002' "$(head_lines "$atomdata/balequ.dat" 12)"
seed fuzz_records molclc '\002\001' "$(head_lines "$atomdata/nomolclc.dat" 12)"
seed fuzz_records solprod '\003\003' "$(head_lines "$atomdata/solprod.dat" 31)"
settings=$'XXXXXXXXXX\r\niLANGVORNAT=\r\n44\r\n'
for ((i = 4; i <= 150; i++)); do settings+=$'0\r\n'; done
seed fuzz_settings generated '' "$settings"
[ -f dats/vornpar.dat ] && seed fuzz_settings shipped '' "$(<dats/vornpar.dat)"
# The data files, each behind the byte that chooses its reader in fuzz_data_files: the head of
# each, a few records. The FIDs are binary: their first bytes, copied by head, which keeps
# every byte.
data_seed() {  # data_seed READER FILE LINES
  local prefix
  printf -v prefix '\\%03o' "$1"
  { printf "$prefix"; head_lines "$2" "$3"; } >"$seeds/fuzz_data_files/${2##*/}-$1"
}
data_seed 0 dats/datfiles/atomdef/isotope.dat 40
data_seed 1 dats/datfiles/atomdef/suscept.dat 40
data_seed 2 dats/datfiles/atomdef/uisotope.dat 40
data_seed 3 dats/datfiles/atomdef/decay.dat 40
data_seed 4 dats/datfiles/atomdef/ngrstoff.dat 12
data_seed 5 "$atomdata/nomolclc.dat" 20
data_seed 6 "$atomdata/clcconst.dat" 30
data_seed 7 "$atomdata/uanalys1.dat" 30
data_seed 8 "$atomdata/thermody.dat" 31
data_seed 9 dats/opendats.dat 10
data_seed 10 dats/database/uorganisk.dat 401
data_seed 11 "$atomdata/noirdata.dat" 30
data_seed 12 "$atomdata/nohnmr.dat" 30
data_seed 13 "$atomdata/nocnmr.dat" 30
data_seed 14 "$atomdata/nomsfrag.dat" 30
data_seed 15 "$atomdata/spectral.dat" 30
data_seed 18 dats/pdbfiles/caffeine.pdb 30
data_seed 19 dats/mwpara.dat 40
data_seed 20 "$atomdata/notrplot.dat" 60
data_seed 21 "$atomdata/noplot.dat" 60
data_seed 22 "$atomdata/acconst.dat" 31
data_seed 23 "$atomdata/solprod.dat" 31
{ printf '\020'; head -c 2048 dats/ftnmr/fid.001; } >"$seeds/fuzz_data_files/fid.001-16"
{ printf '\021'; head -c 2048 dats/ftnmr/etanol.dat; } >"$seeds/fuzz_data_files/etanol.dat-17"

# The equilibrium tools' files: the redox list (with each pair of the cell reaction's options)
# and thermody.dat.
for options in 0 4 8 12; do
  printf -v prefix '\\%03o' "$options"
  seed fuzz_equilibria_files "redox$options" "$prefix" "$(head_lines "$atomdata/redox.dat" 31)"
done
seed fuzz_equilibria_files thermody '\001' "$(head_lines "$atomdata/thermody.dat" 31)"
# The dictionary's word files and the quick phrase files of the eight categories.
seed fuzz_dictionary nooliste '\001' "$(head_lines "$atomdata/nooliste.dat" 31)"
seed fuzz_dictionary enoliste '\003' "$(head_lines "$atomdata/enoliste.dat" 31)"
category=0
for file in rsetn ssetn hfare bfare fhjelp ftiltak lagring destruer; do
  printf -v prefix '\\%03o' $((category * 16 + 4))
  seed fuzz_dictionary "$file" "$prefix" "$(head_lines "dats/datfiles/fastedit/$file.dat" 12)"
  category=$((category + 1))
done
# The database: queries with the search fields, searches through the head of a database file,
# and stores of its first record's fields (insert and overwrite).
database=dats/database/uorganisk.dat
seed fuzz_database fields '\000' $'s na\\ETANOL|mf\\C2H6O\nETANOL\n64-17-5\n\nC2H6O\n78\n0.79'
seed fuzz_database plain '\003' $'s ETANOL\n\n\n\nCH3(CH2)2OH\n-117\n'
for query in 's na\ETANOL' 'sk mf\C2H6O' 's mp\-114|na\E' 's ?\SYRE' 's 54\-100' 's'; do
  n=$((n + 1))
  seed fuzz_database "search$n" '\001' "$query"$'\n'"$(head_lines "$database" 401)"
done
seed fuzz_database store '\002' $'\n'"$(head_lines "$database" 200 | tail -n +2)"
seed fuzz_database overwrite '\202' $'\n'"$(head_lines "$database" 200 | tail -n +2)"
# The data sheet pages: the first record, and one whose fields hold the page's own characters.
seed fuzz_datasheet_export first '\000' "$(head_lines "$database" 201)"
record=$'\\\n\nA <B> & "C"\n\n<1>\n\n&amp;\nH2O<\n'
for ((i = 9; i <= 198; i++)); do record+="x&$i<"$'\n'; done
seed fuzz_datasheet_export marked '\001' "$record"$'a<b>|R & S|\aline\n\n\\\n'
# The plot's data texts: the data sets' texts of the function plot, and a few of their own.
i=0
while IFS= read -r line; do
  [[ $line == *$'\a'* ]] || continue
  i=$((i + 1))
  printf -v prefix '\\%03o' $(((i % 3) | ((i * 40) & 0xF8)))
  seed fuzz_plot_data "set$i" "$prefix" $'x*y+1\n'"$line"
done <"$atomdata/noplot.dat"
seed fuzz_plot_data square '\371' $'\n0 0 1 1 2 4 3 9 4 16'
seed fuzz_plot_data equal '\202' $'ln(y)\n1 2 1 3 2e3 -1.5E-2'
# Numbers near the ends of the float range: sums, differences and quotients that overflow, and
# the smallest subnormals.
seed fuzz_plot_data large '\371' $'\n3e38 1\n3.2e38 2\n-3.4e38 3\n1e-45 4\n'
seed fuzz_plot_data steep '\372' $'\n0 -3.4e38\n1e-45 3.4e38\n2e-45 -3e38\n3e-45 1\n'
seed fuzz_plot_data small '\370' $'y*1e30\n1e-45 1e-45\n1.4e-45 3.4e38\n-1e-38 -1e-45\n3.4e38 -3.4e38\n'
seed fuzz_plot_data float_ends '\011' $'\n3e38 1 3.2e38 2 -3.4e38 -3.4e38 3.4e38 3.4e38 -3e38 1e39'
seed fuzz_plot_data float_ends2 '\022' $'y*1e30\n-3.4e38 1 -3e38 2 1e-45 3 3e38 -1e38 3.4e38 4'
# The ternary data texts: the saved diagrams' pairs and labels, and triples to normalise.
i=0
while IFS= read -r line; do
  [[ $line == *[0-9]*' '*[0-9]* ]] || continue
  i=$((i + 1))
  seed fuzz_ternary_points "set$i" '\001' "${line//$'\a'/$'\r\n'}"
done <"$atomdata/notrplot.dat"
seed fuzz_ternary_points labels '\000' $'20 30 A[sf]\r\n50 50 B[-t]\r\n10 10 lang_etikett_som_ikke_passer\r\n-5 10 C'
seed fuzz_ternary_points triples '\002' $'30 20 50\r\n10 10 80\r\n1 1 1'
# Entries into text fields (UTF-8 after the option byte and the split byte): chemistry as it is
# pasted, letters with their marks, line breaks, a field that computes, a letter before the caret.
seed fuzz_text_rule chemistry '\000\200' 'Ca²⁺ + 2 Na⁺ → H₂O, ΔH = −5 kJ, 25 °C, 1 μg'
seed fuzz_text_rule marks '\001\100' $'Cafe\xcc\x81 a\xd6\xb4\xcc\x81 \xe0\xa5\x98\xcc\x81\r\nx\xcc\x81'
seed fuzz_text_rule lines '\040\200' $'linje 1\r\nlinje 2\rlinje 3\n\n'
seed fuzz_text_rule computes '\002\020' 'C3H8+O2→CO2+H2O'
seed fuzz_text_rule joined '\004\000' $'\xcc\x81\xcc\x81x'
seed fuzz_text_rule invisible '\001\177' $'1\xe2\x80\x822\xe2\x80\x8b3\xe2\x80\x8e\xee\x80\x80\xf0\x9f\x98\x80;\xcd\xbe'
# FT-NMR command lines, one a line.
seed fuzz_nmr_commands generate '' $'gexp 1 0.5\nsi 1024 gf 1 2 3\nem lb 2 ft ph0 10 ph1 5 ph\npar'
seed fuzz_nmr_commands slots '' $'work 2 si 64 set 3 gsin 1 3 0\n/g bft\nwork 3 resi 32 dm 2 scf 0.5 zoom 1 20\nwork'
seed fuzz_nmr_commands files '' $'re dats\\ftnmr\\fid.001\nren dats\\ftnmr\\etanol.dat\nree dr mul 2 sw 1000 piv 3 bye par'

# The targets write their files in a scratch folder under TMPDIR: in memory where there is one,
# so that the saves' fsync costs nothing.
[ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
# Each target in a process of its own, $jobs at a time (each fuzzer uses one core). A target's
# log and answer stay in the run's folder until all have ended; the summary then lists them in the
# order asked, whichever ended first.
fuzz_one() {  # fuzz_one TARGET: runs it; writes TARGET.log and TARGET.status (0: no finding)
  local target=$1 max_len status=0
  # Inputs as large as the seeds; small ones, for many runs a second.
  case $target in
    fuzz_database | fuzz_datasheet_export) max_len=8192 ;;
    fuzz_settings) max_len=16384 ;;
    fuzz_nmr_commands) max_len=512 ;;
    *) max_len=4096 ;;
  esac
  # New inputs go to the first folder, the run's own; the kept corpus is only read.
  local corpora=("$corpus/$target")
  [ -d "$kept/$target" ] && corpora+=("$kept/$target")
  corpora+=("$seeds/$target")
  local mode=()
  [ "$grow" = 1 ] && mode=(-fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1)
  # -timeout is wall-clock time for one input. The slowest inputs take well under a second, but
  # with both sanitizers on a machine shared with builds and other fuzzers one can be held up
  # for tens of seconds; only an input that takes minutes is a real finding (a loop that does
  # not end, or work out of all proportion), not one that waited for a core.
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ASAN_OPTIONS=detect_leaks=1 \
    "$out/tests/fuzz/$target" -max_total_time="$seconds" -timeout=180 -rss_limit_mb=2048 \
      -max_len=$max_len -print_final_stats=1 -artifact_prefix="$out/findings/$target-" "${mode[@]}" \
      "${corpora[@]}" >"$run/$target.log" 2>&1 || status=1
  if [ "$grow" = 1 ]; then
    # In fork mode the run goes on past a finding: its input, kept in findings/, tells.
    [ -n "$(find "$out/findings" -name "$target-*" -newer "$run/started" -print -quit)" ] && status=1
    mkdir -p "$run/merged/$target"
    if "$out/tests/fuzz/$target" -merge=1 -max_len=$max_len -timeout=180 -rss_limit_mb=2048 \
         -artifact_prefix="$out/findings/$target-" "$run/merged/$target" "${corpora[@]}" \
         >"$run/$target.merge.log" 2>&1; then
      rm -rf "${kept:?}/$target"
      mkdir -p "$kept"
      mv "$run/merged/$target" "$kept/$target"
    else
      status=1
      cat "$run/$target.merge.log" >>"$run/$target.log"
    fi
  fi
  echo "$status" >"$run/$target.status"
}
for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  fuzz_one "$target" &
done
wait

failed=0
passed=0
for target in "${targets[@]}"; do
  log="$run/$target.log"
  if [ "$(cat "$run/$target.status" 2>/dev/null)" = 0 ]; then
    if [ "$grow" = 1 ]; then
      echo "$target: no finding, kept corpus $(find "$kept/$target" -type f | wc -l) inputs," \
        "$(cat "$kept/$target"/* | wc -c) bytes"
    else
      runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$')
      rate=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$log" | grep -o '[0-9]*$')
      echo "$target: $runs runs, $rate a second, no finding"
    fi
    passed=$((passed + 1))
  else
    echo "$target: FINDING (input and log kept in $out/findings/)"
    [ "$grow" = 1 ] && find "$out/findings" -name "$target-*" -newer "$run/started" -printf '  %f\n'
    cp "$log" "$out/findings/$target-${run##*/}.log" 2>/dev/null || true
    tail -n 40 "$log" 2>/dev/null || true
    failed=$((failed + 1))
  fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
