#!/usr/bin/env bash
# Runs the program under the Orca screen reader and checks what Orca says while tasks are done by
# keys alone: Balance, the Molecular calculator and Weak acid/base give their results after Enter;
# Balance's table is read by Tab and Down, its list of equations by its items; a field an example
# filled is told by its name; Ctrl+Left and Ctrl+Right move by word in a field without freezing the
# program, the first after Home told too; a field says its own text, not the selection another
# keeps; closing a tool tells the panel button that gets the focus back; the Calculator's result and
# error, Thermochemistry's enthalpy and entropy (and the enthalpy as a Tab stop), its table's name
# and its drop-down list's value as it takes the focus and as Down changes it; Tab in the chemical
# database says no "unselected", and its search by name tells the record found, and that no further
# record was found; the Conversions' window opens without gaps in its units, and its
# other units, the curve fit's equation and R² and Spectroscopy's report are told; a cell of the
# Solubility chart and a band of the indicator chart are told; F10 opens the menu; About's link and
# the panel's two-line caption are said once; the periodic table's Right past a row's end and End
# are told, and an element's properties window opens without its captions read apart; F1 opens the
# manual, whose find field and links are told, whose arrows read its lines and whose say-all from a
# link reads on. The test command runs it (scripts/test.sh); it takes minutes (README).
#
# Everything runs on a display of its own (Xvfb) with a private session and accessibility bus
# (dbus-run-session), a private home, and speech-dispatcher's dummy output module (nothing is
# heard; Orca writes what it says into its debug log, where this script reads it). Every step has
# a time limit, and Orca, the program, speech-dispatcher, the bus and the display are ended
# whatever happens.
#
# Needs Debian's orca, speech-dispatcher, xvfb, xdotool, dbus and at-spi2-core (python3-pyatspi
# comes with orca), and a built program:
#
#     bash scripts/screen_reader_check.sh [--program build/shell/vornat] [--keep]
#
# --keep keeps the run's folder (Orca's whole debug log, the program's output). Prints each phrase
# as heard or missed; the exit status is 0 only when every phrase was heard.
set -uo pipefail

src="$(cd "$(dirname "$0")/.." && pwd)"
program="$src/build/shell/vornat"
keep=0
inner=0
while [ $# -gt 0 ]; do
    case "$1" in
    --program) program="$2"; shift 2 ;;
    --keep) keep=1; shift ;;
    --inner) inner=1; work="$2"; shift 2 ;;
    *) echo "usage: $0 [--program PATH] [--keep]" >&2; exit 2 ;;
    esac
done

# Seconds between keys; after a task's keys the script waits until Orca has done (its debug log
# stays as it is for quiet_for seconds), at most quiet_limit seconds.
key_pause=0.15
quiet_for=0.6
quiet_limit=20
if [ "$inner" = 0 ]; then
    for tool in orca speech-dispatcher Xvfb xdotool dbus-run-session; do
        command -v "$tool" >/dev/null || { echo "missing: $tool (apt-get install orca speech-dispatcher xvfb xdotool dbus at-spi2-core)" >&2; exit 2; }
    done
    [ -x "$program" ] || { echo "no program at $program (build it first)" >&2; exit 2; }
    program="$(cd "$(dirname "$program")" && pwd)/$(basename "$program")"
    work="$(mktemp -d "${TMPDIR:-/tmp}/vornat-orca-XXXXXX")"
    display=""
    xvfb=""
    session=""
    # shellcheck disable=SC2317  # run by the trap
    finish() {
        # Whatever the session left (the accessibility bus's daemons), and the session itself.
        [ -n "$session" ] && kill -- -"$session" 2>/dev/null
        [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
        wait 2>/dev/null
        if [ "$keep" = 1 ]; then echo "kept: $work"; else rm -rf "$work"; fi
    }
    trap finish EXIT
    trap 'exit 130' INT TERM
    # A display number nobody uses.
    for n in $(seq 120 199); do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || { display=":$n"; break; }
    done
    [ -n "$display" ] || { echo "no free display" >&2; exit 2; }
    Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.out" 2>&1 &
    xvfb=$!
    for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
    # The session in a process group of its own, so that all it started is ended with it.
    DISPLAY="$display" setsid timeout -k 5 600 dbus-run-session -- bash "$0" --inner "$work" --program "$program" \
        2>"$work/session.err" &
    session=$!
    wait "$session"
    status=$?
    [ "$status" = 124 ] && echo "the run took longer than 600 seconds and was stopped" >&2
    exit "$status"
fi

# ---- inside the session: its own bus, home and runtime folder ----

export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export LANG=en_GB.UTF-8 LC_ALL='' LANGUAGE=''
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
printf 'AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\nLogLevel 2\n' \
    >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
log="$work/orca.log"
pids=()
end_all() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; }
trap end_all EXIT

speech-dispatcher --single-mode --timeout 0 --config-dir "$XDG_CONFIG_HOME/speech-dispatcher" \
    >"$work/speechd.out" 2>&1 &
pids+=($!)

heard_count=0
missed=0
spoken_from=0
speech=""
program_pid=""
at=0  # the panel button that has the focus (its place in the panel's Tab order)

# What Orca said since the last call, one utterance a line, into $speech (a say-all's lines too,
# which Orca writes as it hands them to speech).
new_speech() {
    local lines
    lines=$(grep -a -E "SPEECH OUTPUT: |DEFAULT SAY ALL: " "$log" 2>/dev/null |
        sed -e "/DEFAULT SAY ALL: /{s/^[^']*'//;s/' ([0-9]*-[0-9]*, current: [-0-9]*) *$//;b" -e "}" \
            -e "s/^.*SPEECH OUTPUT: '//" -e "s/' \?{.*$//" -e "s/'$//")
    speech=$(printf '%s\n' "$lines" | tail -n +"$((spoken_from + 1))")
    spoken_from=$(printf '%s\n' "$lines" | grep -c '')
}

# Orca, whose debug log is where its speech is read. Its --debug-file writes every debug line
# there is (megabytes, which on two busy cores held it up for half a minute at start); the same
# log at the level of its speech lines is written by Orca started with that level set. Orca
# refuses to start while any other Orca of the same user runs (one of another run of this script
# still ending, or of someone else's): this one has a session and a bus of its own, so it starts
# anyway, and it keeps its process name, so that it stands in no other Orca's way either.
start_orca() {
    /usr/bin/python3 - "$log" --user-prefs "$work/orca-prefs" >>"$work/orca.out" 2>&1 <<'EOF' &
import runpy
import sys
from orca import debug
debug.debugLevel = debug.LEVEL_INFO
debug.debugFile = open(sys.argv[1], "w", buffering=1)
sys.argv = ["orca"] + sys.argv[2:]
main = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")["main"]
main.__globals__["otherOrcas"] = lambda: []
main.__globals__["setProcessName"] = lambda name: False
sys.exit(main())
EOF
    pids+=($!)
    for _ in $(seq 600); do grep -q "SPEECH OUTPUT: 'Screen reader on" "$log" 2>/dev/null && return 0; sleep 0.1; done
    kill "${pids[-1]}" 2>/dev/null
    wait "${pids[-1]}" 2>/dev/null
    return 1
}

# The program, its main window focused and the first panel button with the focus.
start_program() {
    (cd "$XDG_DATA_HOME" && QT_QPA_PLATFORM=xcb exec "$program") >>"$work/program.out" 2>&1 &
    program_pid=$!
    pids+=("$program_pid")
    local window=""
    for _ in $(seq 100); do
        window=$(timeout 2 xdotool search --onlyvisible --name '^VORNAT$' 2>/dev/null | tail -1)
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { echo "the program's window did not appear"; exit 1; }
    timeout 5 xdotool windowfocus --sync "$window"
    quiet
    at=0
}

# Waits until Orca has spoken what came before: its debug log, where it writes about every event
# it handles, has stayed the same for quiet_for seconds (at most quiet_limit seconds).
quiet() {
    local size=-1 now since
    since=$(date +%s.%N)
    local still
    still=$(date +%s.%N)
    while :; do
        now=$(stat -c %s "$log" 2>/dev/null || echo 0)
        if [ "$now" != "$size" ]; then
            size=$now
            still=$(date +%s.%N)
        elif awk -v a="$still" -v b="$(date +%s.%N)" -v q="$quiet_for" 'BEGIN { exit !(b - a >= q) }'; then
            return
        fi
        awk -v a="$since" -v b="$(date +%s.%N)" -v q="$quiet_limit" 'BEGIN { exit !(b - a >= q) }' && return
        sleep 0.1
    done
}

# keys K...: each key (xdotool's names; "type:TEXT" types TEXT; "window:TITLE" waits until a
# window of that title shows, at most ten seconds, and Orca has told it; "down:K" holds K down
# until "up:K"), then quiet. While a key is held each key waits for quiet: Orca tells a move by a
# word only when it handles the caret's move before it sees the modifier let go, which a loaded
# machine does not always do when the modifier goes up with each key.
keys() {
    local k held=""
    for k in "$@"; do
        if [[ $k == down:* ]]; then
            held=${k#down:}
            timeout 5 xdotool keydown "$held"
        elif [[ $k == up:* ]]; then
            timeout 5 xdotool keyup "${k#up:}"
            held=""
        elif [ -n "$held" ]; then
            timeout 5 xdotool key "$k"
            quiet
        elif [[ $k == type:* ]]; then
            timeout 10 xdotool type --delay 40 "${k#type:}"
        elif [[ $k == window:* ]]; then
            timeout 10 xdotool search --sync --onlyvisible --name "^${k#window:}\$" >/dev/null 2>&1
            quiet
            continue
        else
            timeout 5 xdotool key --clearmodifiers "$k"
        fi
        sleep "$key_pause"
    done
    quiet
}

# Tab or Shift+Tab through the panel to its button at place n.
to_button() {
    local n="$1" k=()
    while [ "$at" -lt "$n" ]; do k+=(Tab); at=$((at + 1)); done
    while [ "$at" -gt "$n" ]; do k+=(shift+Tab); at=$((at - 1)); done
    [ ${#k[@]} = 0 ] || keys "${k[@]}"
}

# task KEY...: the keys, then what Orca said since the last task in $speech.
task() {
    keys "$@"
    new_speech
}

# What Orca said since the last call, added to $speech.
more_speech() {
    local before="$speech"
    new_speech
    speech="$before"$'\n'"$speech"
}

# expect TASK PATTERN...: each pattern (an extended regular expression) must be in $speech. A
# machine busy with more than this check can keep Orca seconds behind the keys, with its debug log
# still meanwhile (it waits for the program): a pattern not yet said is waited for, ten seconds at
# most, before the next keys could make Orca drop what it has still to say.
expect() { check heard "$@"; }
# refuse TASK PATTERN...: no pattern may be in $speech (nothing is waited for).
refuse() { check unsaid "$@"; }

# check heard|unsaid TASK PATTERN...: counts each pattern found (heard) or not found (unsaid) as
# heard, anything else as missed, and shows what was said then. The speech goes to grep as a
# here-string, not through a pipe: grep -q leaves at its first match, and a long speech (a table
# read out) still being written into the pipe then fails the pipeline (pipefail) as unheard.
check() {
    local want="$1" name="$2" pattern found waited
    shift 2
    for pattern in "$@"; do
        waited=0
        while [ "$want" = heard ] && ! grep -Eq -- "$pattern" <<<"$speech" && [ "$waited" -lt 20 ]; do
            sleep 0.5
            more_speech
            waited=$((waited + 1))
        done
        found=unsaid
        grep -Eq -- "$pattern" <<<"$speech" && found=heard
        if [ "$found" = "$want" ]; then
            printf '%-7s %-34s %s\n' "$want" "$name" "$pattern"
            heard_count=$((heard_count + 1))
        else
            printf '%-7s %-34s %s\n' "$([ "$want" = heard ] && echo MISSED || echo SAID)" "$name" "$pattern"
            missed=$((missed + 1))
            printf '%s\n' "$speech" | sed -e '/^ *$/d' -e 's/^/          said: /' | tail -n 6
        fi
    done
}

# Whether the program still answers its accessibility bus (a frozen program does not).
answers() {
    timeout 10 /usr/bin/python3 - <<'EOF' >/dev/null 2>&1
import sys
import pyatspi
from gi.repository import Atspi
Atspi.set_timeout(3000, -1)
for app in pyatspi.Registry.getDesktop(0):
    if app is not None and app.name == "vornat":
        sys.exit(0 if app.childCount >= 1 and app[0].name is not None else 1)
sys.exit(1)
EOF
}

# Inserts the text at the start of the focused text of the program through AT-SPI, as a screen
# reader's edit; prints the text it holds then.
insert_into_focus() {
    timeout 20 /usr/bin/python3 - "$1" <<'EOF' 2>/dev/null
import sys
import time
import pyatspi
def focused(o):
    if o is None:
        return None
    if o.getState().contains(pyatspi.STATE_FOCUSED) and o.getState().contains(pyatspi.STATE_EDITABLE):
        return o
    for i in range(o.childCount):
        f = focused(o.getChildAtIndex(i))
        if f:
            return f
    return None
for app in pyatspi.Registry.getDesktop(0):
    if app is not None and app.name == "vornat":
        box = focused(app)
        if box:
            text = sys.argv[1]
            # (Qt's bridge cuts the text to the length given, counted in UTF-16 units)
            box.queryEditableText().insertText(0, text, len(text.encode("utf-16-le")) // 2)
            time.sleep(1)
            sys.stdout.write(box.queryText().getText(0, -1))
EOF
}

# On a machine busy with more than this check the accessibility bus may not answer Orca's first
# questions in time, and Orca then never starts: it is given a second start.
start_orca || start_orca || { echo "Orca did not start within 60 seconds, twice"; exit 1; }
start_program
# The panel's Tab order: Periodic Table, Balance, Calculator, Dictionary, the chemical database,
# Molecular Calculator, Weak acid/base, Thermochemistry, Solubility Chart, Electrochemistry, Gas
# equations, Solubility product, Conversions, Curve fit, Spectroscopy, ...
balance=1 calculator=2 molecular=5 acid=6 thermo=7 chart=8 conversions=12 curve=13 spectro=14

# At start: the first panel button has the focus, and the reader is told.
new_speech
expect "start: the focused panel button" "Periodic Table push button"

to_button "$balance"
task Return "window:VORNAT - BALANCE" type:"H2 + O2 > H2O" Return
expect "Balance: the result after Enter" "2H2 \+ O2 = 2H2O" "H2O 2 36\.0306"

# The first Ctrl+Right after Home is told; "where am I" in the input says its own text, not the
# result field's selection; leaving the selected result says nothing of its selection.
task Home down:ctrl Right up:ctrl
expect "Balance: Ctrl+Right after Home" "^H2 ?$"
task KP_Enter
expect "Balance: where am I" "^H2 \+ O2 > H2O"
refuse "Balance: where am I" "2H2 \+ O2 = 2H2O selected"
task Tab Tab shift+Tab
refuse "Balance: Tab past the result" "unselected"
keys shift+Tab
new_speech
# Its table by the keys: Tab reads its first line, Down the next.
task Tab
task Tab
task Tab
expect "Balance: the table by Tab" "^H2\s+2\s+4\.03176"
task Down
expect "Balance: the table by Down" "^O2\s+1\s+31\.9988"
# By word through the line: a number is one word across its decimal point; Down the next line.
task Home down:ctrl Right Right Right up:ctrl
expect "Balance: Ctrl+Right in the table" "^31\.9988"
task Down
expect "Balance: the table's next line" "^H2O\s+2\s+36\.0306"
# The list of equations says its current item as it takes the focus, and the next by Down.
task Tab Tab Tab Tab Tab Tab
task Tab
expect "Balance: the list's item on focus" "^[^ ]+( \+ [^ ]+)* > [^ ]+"
task Down
expect "Balance: Down in the list" "^[^ ]+( \+ [^ ]+)* > [^ ]+"

task Escape
expect "closing a tool: the panel button" "Balance push button"

to_button "$molecular"
task Return "window:VORNAT - MOLECULAR CALCULATOR" type:"CuSO4*5H2O" Return
expect "Molecular calculator: the result" "249\.686"

# In the formula's field, to its start word by word and back to its end: each word is told, and
# the program goes on (Qt 6.4's own text interface froze it at the field's end).
task End down:ctrl Left Left Left Right Right Right up:ctrl
expect "Ctrl+Left/Right in a field" "^5H2O" "^CuSO4"
if answers; then
    printf 'heard   %-34s %s\n' "Ctrl+Left/Right in a field" "(the program answers)"
    heard_count=$((heard_count + 1))
    keys Escape
    new_speech
else
    printf 'MISSED  %-34s %s\n' "Ctrl+Left/Right in a field" "(the program answers): it froze; started again"
    missed=$((missed + 1))
    kill "$program_pid" 2>/dev/null
    wait "$program_pid" 2>/dev/null
    start_program
    new_speech
fi

# Example 1 (acetic acid, 0.1 mol/L); back to a field the example filled, which is told by its
# name (not only by its selected text); then Enter in the formula field.
to_button "$acid"
keys Return "window:VORNAT - WEAK ACID/BASE" Tab Tab Tab Tab space shift+Tab
task shift+Tab
expect "Weak acid/base: a filled field" "^Ion \(H3O\+ or OH-\) text"
task shift+Tab shift+Tab Return
expect "Weak acid/base: the pH" "2\.88136"
keys Escape
new_speech

# The Calculator's result and error, which it writes in a field the user may type in too.
to_button "$calculator"
task Return "window:VORNAT - CALCULATOR" type:"2*(3+4)/7" Return
expect "Calculator: the result" "Result 2\.?$"
task ctrl+a type:"2*(3+4" Return
expect "Calculator: an error" "Result BRACKET-ERROR"
keys Escape
new_speech

# Thermochemistry: the reaction enthalpy and entropy are told and are Tab stops after the table.
to_button "$thermo"
task Return "window:VORNAT - THERMOCHEMISTRY" ctrl+a type:"CH4(g) + O2(g) > CO2(g) + H2O(l)" Return
expect "Thermochemistry: the results" "Delta H° -890\.36 kJ, Delta S° -242\.976 J/K"
keys Tab Tab Tab Tab
task Tab
task Tab
expect "Thermochemistry: Delta H° by Tab" "^Delta H° read-only text"
# Back to the table, named for what it is, and the drop-down list, whose value is told as it takes
# the focus and as Down chooses another.
task shift+Tab
expect "Thermochemistry: the table's name" "^Table of the compounds read-only text"
task shift+Tab
expect "Thermochemistry: a drop-down list" "^Quantity in the table combo box" "^Mol"
task Down
expect "Thermochemistry: Down in the list" "Mass\(g\)"
keys Escape
new_speech

# The chemical database: Tab on from a field whose text was selected says nothing of it.
to_button 4
keys Return "window:KJEMIKALIEDATABASE"
said=""
for _ in 1 2 3 4 5 6 7 8 9; do
    task Tab
    said+="$speech"$'\n'
done
speech="$said"
refuse "database: Tab from a selected field" "unselected"
keys Escape
new_speech

# The database's search by a name typed into its name field: Return, and the notice names the
# record found (showing a record sets forty fields, whose events drowned it); a second Return
# finds no further record, and the notice says so and names the record shown.
to_button 4
keys Return "window:KJEMIKALIEDATABASE" type:natriumklorid
task Return
expect "database: the record found" "Postpos\. [0-9]+.*Navn NATRIUMKLORID"
task Return
expect "database: no further record" "No further matches.*Navn ALUMINIUM"
keys Escape
new_speech

to_button "$chart"
task Return "window:VORNAT - SOLUBILITY CHART" Tab Right Down
expect "Solubility chart: a cell" " with [^:]+: .*[Ss]oluble"
keys Escape
new_speech

# Conversions: the window opens without a unit's gap read out (its degree mark and the 2 of
# water are small labels of their own); Enter in the Celsius field, and the other temperatures
# are told.
to_button "$conversions"
task Return "window:VORNAT - CONVERSIONS"
refuse "Conversions: the units as it opens" "\(   C\)|H   O"
keys Tab
task type:100 Return
expect "Conversions: the other units" "Kelvin \(K\) 373\.15, Fahrenheit \(°F\) 212"
keys Escape
new_speech

# Curve fit: three points, the best fit chosen in its list, then Enter (its Calculate); the
# equation and R² stand far from the list and the button.
to_button "$curve"
keys Return "window:VORNAT - CURVE FIT & FUNCTION PLOT" shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab \
    shift+Tab shift+Tab type:"1 3" Return type:"2 5" Return type:"3 7"
# A screen reader's edit of the data box goes in by its rule: an emoji gives the field's message
# and nothing of it is stored.
new_speech
stored=$(insert_into_focus $'\U0001F600')
more_speech
expect "Curve fit: a reader's emoji" "U\+1F600"
if [ "$stored" = $'1 3\n2 5\n3 7' ]; then
    printf 'heard   %-34s %s\n' "Curve fit: a reader's emoji" "(nothing of it stored)"
    heard_count=$((heard_count + 1))
else
    printf 'MISSED  %-34s %s\n' "Curve fit: a reader's emoji" "(nothing of it stored): $stored"
    missed=$((missed + 1))
fi
keys shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab Down Up
task Return
expect "Curve fit: the equation and R²" "Equation \(Y=\) 1 \+ 2 \* X, R² 1"
keys Escape
new_speech

# Spectroscopy: the report of a fragment mass is told.
to_button "$spectro"
keys Return "window:VORNAT - SPECTROSCOPY" type:"15.035" Tab type:"20" Tab Tab Tab type:"C2H6"
task Return
expect "Spectroscopy: the report" "Result MASS FORMULA, 15\.0348 CH3"
keys Escape
new_speech


# F10 opens the first menu. About's link is told by its label once.
task F10
expect "F10: the menu bar" "^File"
task Left Return "window:ABOUT VORNAT"
task Tab Tab
expect "About: the mirror link" "^Mirror: README in the data folder push button"
refuse "About: the mirror link" "Mirror: Mirror"
keys Escape
new_speech

# The indicator chart (Table, Indicators) is a stop after Close whose bands the arrows tell.
task F10 Right Right Right Right Right Down Return "window:VORNAT - INDICATORS" Tab
expect "Indicators: the chart" "Colours over the pH scale" "^Alizarin Yellow R, pH 10\.1-12\.0, yellow to red"
task Down
expect "Indicators: a band" "^Ethyl Orange, pH 3\.4-4\.8, red to yellow"
keys Escape
new_speech

# The periodic table: Right past a row's end goes on to the next row, End and Home to its ends.
to_button 0
keys Return "window:VORNAT - PERIODIC TABLE" shift+Tab Right
task Right
expect "Periodic table: past a row's end" "^Lithium \(Li\) push button"
task End
expect "Periodic table: End" "^Neon \(Ne\) push button"
# The element's properties open with the title and the focus, no caption read apart from its value.
# (A desktop gives the new window the focus; the display here has no window manager to do it.)
keys Return "window:VORNAT - PERIODIC TABLE - PROPERTIES"
new_speech
timeout 5 xdotool search --onlyvisible --name '^VORNAT - PERIODIC TABLE - PROPERTIES$' windowfocus --sync >/dev/null 2>&1
task
expect "Properties: the window opens" "PROPERTIES"
refuse "Properties: the window opens" "Relative atomic mass|First ionization potential|Specific heat capacity|Heat of vaporization|Heat of fusion|Number of stable isotopes"
keys Escape
keys Escape
new_speech

# A panel button named by two captions says them once.
to_button 13
new_speech
expect "the panel: a two-line caption" "^Curve Fit & Function Plot push button"
refuse "the panel: a two-line caption" "Curve Fit Curve Fit"

# The manual's window, named as the manual, its find field, then its links as Tab reaches them.
task F1 "window:VORNAT - .*"
expect "F1: the manual's window" "^VORNAT - Manual - Contents frame"
task Tab
expect "F1: the find field" "^Find: text"
task Tab Tab Tab Tab Tab Tab Tab
expect "F1 and a link" " link\.?$"
# The arrows read the page by line; say-all from the next link reads on past the link's line.
task Down
expect "F1: Down reads the next line" "^Contents read-only document frame [A-Z]"
task Tab
task KP_Add
expect "F1: say-all from a link" "^Molecular calculator: molar mass"

echo "--- $heard_count heard, $missed missed"
[ "$missed" = 0 ]
