#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer) into build-fuzz and runs each for FUZZ_SECONDS seconds (default
# 4) from seed corpora made of the shipped dats/ files. Fails on a crash, a sanitizer report or
# a wrong answer (the targets abort on those); the input is kept in build-fuzz/findings/.
# Longer runs: FUZZ_SECONDS=600 bash scripts/fuzz.sh, or one target by name:
#   FUZZ_SECONDS=3600 bash scripts/fuzz.sh fuzz_balance
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${jobs:-$(nproc)}
seconds=${FUZZ_SECONDS:-4}
out="$PWD/build-fuzz"  # absolute: the targets work in a scratch folder of their own

all=(fuzz_formula fuzz_number_field fuzz_balance fuzz_equation_text fuzz_evaluator fuzz_records
     fuzz_settings fuzz_data_files)
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=("${all[@]}")

# -O1 with line tables only: quick to build, and the sanitizers' reports still name the lines.
cmake -S . -B "$out" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-O1 -gline-tables-only" -DVORNAT_FUZZ=ON -DVORNAT_WITH_GUI=OFF \
  -DVORNAT_BENCH=OFF >/dev/null
cmake --build "$out" -j "$jobs" --target "${targets[@]}" >/dev/null

# Seeds: a file per input, made afresh from dats/ each run (the working corpus grows from them).
# Written with shell built-ins only: a process per seed would cost more than the seeds.
seeds="$out/seeds"
rm -rf "$seeds" "$out/corpus"
mkdir -p "$out/findings"
for target in "${all[@]}"; do mkdir -p "$seeds/$target" "$out/corpus/$target"; done
atomdata=dats/datfiles/atomdata
seed() {  # seed TARGET NAME PREFIX-BYTES TEXT
  printf "$3%s" "$4" >"$seeds/$1/$2"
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
seed fuzz_records balequ '\001\002' "$(<"$atomdata/balequ.dat")"
seed fuzz_records molclc '\002\001' "$(<"$atomdata/nomolclc.dat")"
seed fuzz_records solprod '\003\003' "$(<"$atomdata/solprod.dat")"
settings=$'XXXXXXXXXX\r\niLANGVORNAT=\r\n44\r\n'
for ((i = 4; i <= 150; i++)); do settings+=$'0\r\n'; done
seed fuzz_settings generated '' "$settings"
[ -f dats/vornpar.dat ] && seed fuzz_settings shipped '' "$(<dats/vornpar.dat)"
# The data files, each behind the byte that chooses its reader in fuzz_data_files.
# Binary files (the FIDs) are copied with their prefix byte by cat, which keeps every byte.
data_seed() {
  local prefix
  printf -v prefix '\\%03o' "$1"
  { printf "$prefix"; cat "$2"; } >"$seeds/fuzz_data_files/${2##*/}-$1"
}
data_seed 0 dats/datfiles/atomdef/isotope.dat
data_seed 1 dats/datfiles/atomdef/suscept.dat
data_seed 2 dats/datfiles/atomdef/uisotope.dat
data_seed 3 dats/datfiles/atomdef/decay.dat
data_seed 4 dats/datfiles/atomdef/ngrstoff.dat
data_seed 5 "$atomdata/nomolclc.dat"
data_seed 6 "$atomdata/clcconst.dat"
data_seed 7 "$atomdata/uanalys1.dat"
data_seed 8 "$atomdata/thermody.dat"
data_seed 9 dats/opendats.dat
data_seed 10 dats/database/uorganisk.dat
data_seed 11 "$atomdata/noirdata.dat"
data_seed 12 "$atomdata/nohnmr.dat"
data_seed 13 "$atomdata/nocnmr.dat"
data_seed 14 "$atomdata/nomsfrag.dat"
data_seed 15 "$atomdata/spectral.dat"
data_seed 16 dats/ftnmr/fid.001
data_seed 17 dats/ftnmr/etanol.dat
data_seed 18 dats/pdbfiles/caffeine.pdb
data_seed 19 dats/mwpara.dat
data_seed 20 "$atomdata/notrplot.dat"
data_seed 21 "$atomdata/noplot.dat"
data_seed 22 "$atomdata/acconst.dat"
data_seed 23 "$atomdata/solprod.dat"

# The targets write their files in a scratch folder under TMPDIR: in memory where there is one,
# so that the saves' fsync costs nothing.
[ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
failed=0
passed=0
for target in "${targets[@]}"; do
  # Inputs as large as the seeds of the data files; small ones elsewhere, for many runs.
  case $target in
    fuzz_data_files) max_len=131072 ;;
    fuzz_records | fuzz_settings) max_len=16384 ;;
    *) max_len=4096 ;;
  esac
  log="$out/$target.log"
  if UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ASAN_OPTIONS=detect_leaks=1 \
     "$out/tests/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
       -max_len=$max_len -print_final_stats=1 -artifact_prefix="$out/findings/$target-" \
       "$out/corpus/$target" "$seeds/$target" >"$log" 2>&1; then
    echo "$target: $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$') runs, no finding"
    passed=$((passed + 1))
  else
    echo "$target: FINDING (input kept in $out/findings/)"
    tail -n 40 "$log"
    failed=$((failed + 1))
  fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
