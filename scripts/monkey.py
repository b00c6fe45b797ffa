#!/usr/bin/python3
"""Random but seeded input to the real program on a display of its own (Xvfb).

The driver starts the program in a fresh data folder and sends it what a user's hands could:
clicks with every button, double-clicks and drags anywhere in its windows, keys (Tab, Enter,
Escape, arrows, F1, F10, Alt and Ctrl chords), typed text of every kind (formulas, numbers,
Norwegian letters, long strings), pastes of up to 100,000 characters, pastes and middle-clicks
with nothing on the clipboard, focus changes, wild moves and resizes, and closes. After every
action it asks the program whether it still answers (the desktop's ping): a program that ends
other than by its own Exit, a sanitizer report, or a ping not answered within five seconds of
the input being sent is a finding. Every action is written to the log with the seed, so a
finding can be replayed with the same seed (the same actions in the same order; the timing of
the desktop may still differ).

Needs (Debian): xvfb, xdotool, xclip, python3-xlib. Called by scripts/monkey.sh.
"""

import argparse
import os
import pwd
import random
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from collections import deque

from Xlib import X, Xatom, display, error, protocol

PING_SECONDS = 5.0  # how long the program may take to answer once the input has been sent
START_SECONDS = 120.0  # the first window of a sanitizer build under load
TYPE_CHUNK = 100  # keys sent between two pings when typing a long text

FORMULAS = ["H2+O2>H2O", "CH4+O2>CO2+H2O", "Ca(OH)2", "CuSO4*5H2O", "K4[Fe(CN)6]", "Fe+3", "SO4-2",
            "C8H18+O2>CO2+H2O", "2gH,C3H8", "NaCl", "H2SO4", "(((", "))", "[Fe(CN)6]-4", "H2O2>H2O+O2",
            "KMnO4+HCl>KCl+MnCl2+H2O+Cl2", "C6H12O6", "Xx9", "H999999999", "e-", "+", ">", ">>"]
NUMBERS = ["0", "1", "-1", "12.5e3", "1E-05", "3.14159", "1e308", "1e-308", "-0", "NaN", "inf", "99999999999999999999",
           "0.0000001", "2,5", "1/3", "7", "273.15", "-273.16", "1e", "."]
WORDS = ["Sølv", "ÆØÅ æøå", "AMMONIAKK", "vann", "water", "benzen", "x^2+sin(x)", "exp(x)*sin(x)", "ln(0)", "sqrt(-1)",
         "1/(x-1)", "x", "pH", "Ø", "µ", "°C", "€", "“quoted”", "tab\there", "back\\slash", "%s%d%n", "<b>html</b>",
         "ДокументыΈγγραφα", "čáhppes ŋ ŧ đ", "中文", "😀", "\u200b", "\ufeffbom"]
KEYS = ["Tab", "shift+Tab", "Return", "KP_Enter", "Escape", "Up", "Down", "Left", "Right", "Home", "End", "Prior",
        "Next", "space", "BackSpace", "Delete", "F1", "F10", "Insert", "ctrl+a", "ctrl+c", "ctrl+v", "ctrl+x", "ctrl+z",
        "shift+Insert", "ctrl+Insert", "shift+Delete", "Menu", "alt", "shift+F10", "ctrl+Return", "ctrl+Tab",
        "shift+Up", "shift+Down", "shift+End", "shift+Home", "ctrl+plus", "ctrl+minus", "F2", "F5", "Alt_L"]


class Finding(Exception):
    pass


def random_text(rng, length):
    """A text of about `length` characters of every kind a user could type or paste."""
    parts = []
    total = 0
    while total < length:
        kind = rng.random()
        if kind < 0.25:
            piece = rng.choice(FORMULAS)
        elif kind < 0.45:
            piece = rng.choice(NUMBERS)
        elif kind < 0.65:
            piece = rng.choice(WORDS)
        elif kind < 0.8:
            piece = "".join(chr(rng.randrange(32, 127)) for _ in range(rng.randrange(1, 20)))
        elif kind < 0.9:
            piece = "".join(chr(rng.randrange(0xA0, 0x2FF)) for _ in range(rng.randrange(1, 8)))
        else:
            piece = rng.choice(["\r\n", "\n", "\t", " ", "\x07", "\x01", "\x1b", "\x7f", "\r"])
        parts.append(piece)
        total += len(piece)
    return "".join(parts)[:length]


class Desktop:
    """The display of Xvfb, and what the driver asks of it through Xlib."""

    def __init__(self, width, height, workdir):
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp",
                                      "-noreset"], stdout=subprocess.PIPE, stderr=open(os.path.join(workdir, "xvfb.log"), "w"))
        ready, _, _ = select.select([self.xvfb.stdout], [], [], 30)
        if not ready:
            raise RuntimeError("Xvfb did not start")
        self.name = ":" + self.xvfb.stdout.readline().decode().strip()
        self.d = display.Display(self.name)
        self.root = self.d.screen().root
        # The program answers a ping on the root window, to whoever listens there for changes of
        # the root window's own structure (Qt sends it so).
        self.root.change_attributes(event_mask=X.StructureNotifyMask)
        self.atom = {name: self.d.intern_atom(name) for name in ("WM_PROTOCOLS", "_NET_WM_PING", "WM_DELETE_WINDOW",
                                                                  "_NET_WM_PID", "_NET_WM_NAME", "UTF8_STRING")}
        self.stamp = 0
        self.clipboard_owners = {}

    def windows(self, pid):
        """The program's shown top-level windows: (window, x, y, width, height, title, popup)."""
        found = []
        try:
            children = self.root.query_tree().children
        except error.XError:
            return found
        for w in children:
            try:
                prop = w.get_full_property(self.atom["_NET_WM_PID"], Xatom.CARDINAL)
                if not prop or prop.value[0] != pid:
                    continue
                attrs = w.get_attributes()
                if attrs.map_state != X.IsViewable:
                    continue
                geo = w.get_geometry()
                name = w.get_full_property(self.atom["_NET_WM_NAME"], self.atom["UTF8_STRING"])
                title = name.value.decode("utf-8", "replace") if name else ""
                found.append((w, geo.x, geo.y, geo.width, geo.height, title, bool(attrs.override_redirect)))
            except (error.XError, error.BadWindow, error.BadDrawable):
                continue
        return found

    def ping(self, window, seconds):
        """True when the window's program answers a ping within `seconds`."""
        self.stamp += 1
        stamp = self.stamp
        try:
            event = protocol.event.ClientMessage(window=window, client_type=self.atom["WM_PROTOCOLS"],
                                                 data=(32, [self.atom["_NET_WM_PING"], stamp, window.id, 0, 0]))
            window.send_event(event, event_mask=X.NoEventMask)
            self.d.flush()
        except (error.XError, error.BadWindow):
            return True  # the window is gone: nothing to ask
        deadline = time.monotonic() + seconds
        while True:
            while self.d.pending_events():
                ev = self.d.next_event()
                if (ev.type == X.ClientMessage and ev.client_type == self.atom["WM_PROTOCOLS"]
                        and ev.data[1][0] == self.atom["_NET_WM_PING"] and ev.data[1][1] == stamp):
                    return True
            left = deadline - time.monotonic()
            if left <= 0:
                return False
            select.select([self.d.fileno()], [], [], min(left, 0.1))

    def close(self, window):
        try:
            event = protocol.event.ClientMessage(window=window, client_type=self.atom["WM_PROTOCOLS"],
                                                 data=(32, [self.atom["WM_DELETE_WINDOW"], X.CurrentTime, 0, 0, 0]))
            window.send_event(event, event_mask=X.NoEventMask)
            self.d.flush()
        except (error.XError, error.BadWindow):
            pass

    def configure(self, window, **geometry):
        try:
            window.configure(**geometry)
            self.d.flush()
        except (error.XError, error.BadWindow, error.BadValue):
            pass

    def focus(self, window):
        try:
            window.set_input_focus(X.RevertToParent, X.CurrentTime)
            self.d.flush()
        except (error.XError, error.BadWindow, error.BadMatch):
            pass

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=dict(os.environ, DISPLAY=self.name), stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=120)

    def own_selection(self, selection, text):
        """Offers text on the clipboard or the primary selection (None: nobody owns it)."""
        old = self.clipboard_owners.pop(selection, None)
        if old:
            old.kill()
            old.wait()
        if text is None:
            return
        owner = subprocess.Popen(["xclip", "-quiet", "-selection", selection, "-i"], stdin=subprocess.PIPE,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                 env=dict(os.environ, DISPLAY=self.name, LC_ALL="C.UTF-8"))
        owner.stdin.write(text.encode("utf-8", "surrogatepass"))
        owner.stdin.close()
        self.clipboard_owners[selection] = owner

    def shutdown(self):
        for owner in self.clipboard_owners.values():
            owner.kill()
        try:
            self.d.close()
        except Exception:
            pass
        self.xvfb.terminate()
        try:
            self.xvfb.wait(10)
        except subprocess.TimeoutExpired:
            self.xvfb.kill()


class Program:
    """One run of the program in the run's data folder, as an ordinary user where the driver is root."""

    def __init__(self, path, desktop, home, language, suppressions, user, count):
        self.home = home
        self.count = count
        self.log_path = os.path.join(home, f"program.{count}.log")
        self.sanitizer_log = os.path.join(home, f"sanitizer.{count}")
        bin_dir = os.path.join(home, "bin")
        env = {
            "PATH": bin_dir + ":/usr/bin:/bin", "HOME": home, "DISPLAY": desktop.name, "LANG": language,
            "XDG_RUNTIME_DIR": os.path.join(home, "runtime"), "QT_QPA_PLATFORM": "xcb", "BROWSER": "true",
            "ASAN_OPTIONS": f"detect_leaks=1:abort_on_error=1:log_path={self.sanitizer_log}",
            "LSAN_OPTIONS": f"suppressions={suppressions}:print_suppressions=0",
            "UBSAN_OPTIONS": f"halt_on_error=1:print_stacktrace=1:log_path={self.sanitizer_log}",
        }
        command = [path]
        if user is not None:
            command = ["setpriv", f"--reuid={user.pw_uid}", f"--regid={user.pw_gid}", "--clear-groups", "--", path]
        self.process = subprocess.Popen(command, env=env, cwd=home, stdin=subprocess.DEVNULL,
                                        stdout=open(self.log_path, "w"), stderr=subprocess.STDOUT)
        self.pid = self.process.pid

    def sanitizer_reports(self):
        """The sanitizer's log files that hold a report (not only the list of suppressions used)."""
        found = []
        for name in sorted(os.listdir(self.home)):
            if name.startswith(os.path.basename(self.sanitizer_log) + "."):
                with open(os.path.join(self.home, name), errors="replace") as f:
                    text = f.read()
                if "ERROR:" in text or "runtime error" in text or "SUMMARY:" in text:
                    found.append(name)
        return found

    def ended(self):
        return self.process.poll() is not None


class Monkey:
    def __init__(self, args):
        self.args = args
        self.rng = random.Random(args.seed)
        self.out = args.out
        os.makedirs(self.out, exist_ok=True)
        self.home = tempfile.mkdtemp(prefix="home.", dir=self.out)
        self.user = None
        if os.geteuid() == 0:
            # Run as nobody, so that no dialog the driver stumbles through (a file chooser's
            # Delete, a print to file) can touch a file outside the run's own folder.
            candidate = pwd.getpwnam("nobody")
            probe = subprocess.run(["setpriv", f"--reuid={candidate.pw_uid}", f"--regid={candidate.pw_gid}",
                                    "--clear-groups", "--", "test", "-x", args.program])
            if probe.returncode == 0:
                self.user = candidate
            else:
                print("monkey: the program is not reachable for the user nobody: it runs as root", flush=True)
        for sub in ("runtime", "bin"):
            os.makedirs(os.path.join(self.home, sub), exist_ok=True)
        os.chmod(os.path.join(self.home, "runtime"), 0o700)
        opener = os.path.join(self.home, "bin", "xdg-open")
        with open(opener, "w") as f:  # the desktop's opener: write down what the program asked to open
            f.write('#!/bin/sh\necho "$@" >>"$HOME/opened.log"\n')
        os.chmod(opener, 0o755)
        if self.user is not None:
            for dirpath, dirnames, filenames in os.walk(self.home):
                for name in [dirpath] + [os.path.join(dirpath, n) for n in dirnames + filenames]:
                    os.chown(name, self.user.pw_uid, self.user.pw_gid)
        self.language = self.rng.choice(["nb_NO.UTF-8", "en_GB.UTF-8"])
        width, height = self.rng.choice([(1366, 768), (1280, 1024), (1920, 1080)])
        self.log = open(os.path.join(self.out, "actions.log"), "w")
        self.recent = deque(maxlen=40)
        self.began = time.monotonic()
        self.actions = 0
        self.starts = 0
        self.note(f"seed {args.seed}, {args.seconds} s, screen {width}x{height}, {self.language}, folder {self.home}")
        self.desktop = Desktop(width, height, self.out)
        self.program = None

    def note(self, text):
        line = f"[{self.actions:6d} {time.monotonic() - self.began:6.1f} s] {text}"
        self.log.write(line + "\n")
        self.log.flush()
        self.recent.append(line)

    def start(self):
        self.starts += 1
        self.program = Program(self.args.program, self.desktop, self.home, self.language, self.args.suppressions,
                               self.user, self.starts)
        self.note(f"start {self.starts} (pid {self.program.pid})")
        deadline = time.monotonic() + START_SECONDS
        while time.monotonic() < deadline:
            if self.main_window():
                return
            self.check_alive()
            time.sleep(0.2)
        raise Finding(f"no main window {START_SECONDS:.0f} s after the start")

    def windows(self):
        return self.desktop.windows(self.program.pid)

    def main_window(self):
        for w in self.windows():
            if w[5] == "VORNAT" and not w[6]:
                return w
        return None

    def check_alive(self):
        """Raises a finding when the program ended by a crash or its sanitizer reported."""
        reports = self.program.sanitizer_reports()
        if reports:
            self.program.process.wait(60)
            raise Finding("sanitizer report: " + ", ".join(os.path.join(self.home, r) for r in reports))
        code = self.program.process.poll()
        if code is not None and code != 0:
            raise Finding(f"the program ended with {'signal ' + str(-code) if code < 0 else 'code ' + str(code)}")
        return code is None

    def check_answers(self):
        if not self.check_alive():
            return
        target = self.main_window() or next(iter(self.windows()), None)
        if target is None:
            return
        if not self.desktop.ping(target[0], PING_SECONDS):
            if self.check_alive():
                stacks = self.stacks()
                waited = time.monotonic()
                answered = self.desktop.ping(target[0], 60)
                later = f"it answered {time.monotonic() - waited + PING_SECONDS:.0f} s after the input" if answered \
                    else "nor within a minute more"
                raise Finding(f"no answer within {PING_SECONDS:.0f} s of the last input ({later}); "
                              f"where it was: {stacks}")

    def stacks(self):
        """The program's stacks while it does not answer (where gdb is installed), in a file."""
        if not shutil.which("gdb"):
            return "(gdb is not installed)"
        path = os.path.join(self.out, f"stacks.{self.program.pid}.txt")
        with open(path, "w") as f:
            subprocess.run(["gdb", "-p", str(self.program.pid), "-batch", "-ex", "thread apply all bt 40"],
                           stdout=f, stderr=subprocess.STDOUT, timeout=120)
        return path

    # ---- the actions ----

    def point_in(self, w):
        _, x, y, width, height, _, _ = w
        return x + self.rng.randrange(max(1, width)), y + self.rng.randrange(max(1, height))

    def act(self, windows):
        rng = self.rng
        # Popups (menus, open drop-down lists) and the newest windows draw most of the clicks.
        w = windows[-1] if rng.random() < 0.5 else rng.choice(windows)
        title = w[5] or ("(popup)" if w[6] else "(untitled)")
        kind = rng.random()
        if kind < 0.30:
            x, y = self.point_in(w)
            button = rng.choices([1, 2, 3, 4, 5], weights=[80, 5, 8, 4, 3])[0]
            self.note(f"click {button} at {x},{y} in '{title}'")
            self.desktop.xdotool("mousemove", str(x), str(y), "click", str(button))
        elif kind < 0.35:
            x, y = self.point_in(w)
            self.note(f"double-click at {x},{y} in '{title}'")
            self.desktop.xdotool("mousemove", str(x), str(y), "click", "--repeat", "2", "--delay", "60", "1")
        elif kind < 0.37:
            (x, y), (x2, y2) = self.point_in(w), self.point_in(w)
            self.note(f"drag {x},{y} to {x2},{y2} in '{title}'")
            self.desktop.xdotool("mousemove", str(x), str(y), "mousedown", "1", "mousemove", str((x + x2) // 2),
                                 str((y + y2) // 2), "mousemove", str(x2), str(y2), "mouseup", "1")
        elif kind < 0.62:
            keys = [rng.choice(KEYS) for _ in range(rng.randrange(1, 4))]
            if rng.random() < 0.1:
                keys = [f"alt+{rng.choice('abcdefghijklmnopqrstuvwxyz')}"]
            self.note("keys " + " ".join(keys))
            self.desktop.xdotool("key", "--delay", "20", *keys)
        elif kind < 0.77:
            self.type_text(random_text(rng, rng.choice([1, 3, 8, 20, 40])))
        elif kind < 0.78:
            self.type_text(random_text(rng, rng.randrange(300, 5001)))
        elif kind < 0.84:
            self.paste(w, title)
        elif kind < 0.87:
            x, y = self.point_in(w)
            self.note(f"middle-click with nothing selected at {x},{y} in '{title}'")
            self.desktop.own_selection("primary", None)
            self.desktop.xdotool("mousemove", str(x), str(y), "click", "2")
        elif kind < 0.90:
            self.note(f"focus '{title}'")
            self.desktop.focus(w[0])
        elif kind < 0.93:
            width = rng.choice([1, 50, 200, 640, 1500, 3000, rng.randrange(1, 2000)])
            height = rng.choice([1, 40, 300, 700, 2000, rng.randrange(1, 1500)])
            x, y = rng.randrange(-200, 1400), rng.randrange(-200, 900)
            self.note(f"move '{title}' to {x},{y} size {width}x{height}")
            self.desktop.configure(w[0], x=x, y=y, width=width, height=height)
        elif kind < 0.96:
            main = self.main_window()
            others = [v for v in windows if not v[6] and (main is None or v[0].id != main[0].id)]
            if others and rng.random() < 0.9:
                v = rng.choice(others)
                self.note(f"close '{v[5]}'")
                self.desktop.close(v[0])
            elif main and rng.random() < 0.3:
                self.note("close the main window")
                self.desktop.close(main[0])
        else:
            # Through the menus: open one with the keyboard and walk it.
            keys = ["F10"] + [rng.choice(["Right", "Down", "Down", "Left", "Up"]) for _ in range(rng.randrange(1, 8))]
            keys.append(rng.choice(["Return", "Return", "Escape"]))
            self.note("menu " + " ".join(keys))
            main = self.main_window()
            if main:
                self.desktop.focus(main[0])
            self.desktop.xdotool("key", "--delay", "30", *keys)

    def type_text(self, text):
        self.note(f"type {len(text)} characters {text[:60]!r}{'...' if len(text) > 60 else ''}")
        for start in range(0, len(text), TYPE_CHUNK):
            chunk = text[start:start + TYPE_CHUNK]
            # xdotool types a line break as Return and a tab as Tab; other control characters as
            # the keys their names map to, where there is one.
            self.desktop.xdotool("type", "--delay", "3", "--", chunk)
            self.check_answers()

    def paste(self, w, title):
        rng = self.rng
        length = rng.choice([1, 10, 100, 1000, 5000, 100000, rng.randrange(1, 20000)])
        text = random_text(rng, length)
        empty = rng.random() < 0.2
        how = rng.choice(["ctrl+v", "shift+Insert", "middle"])
        if empty:
            self.note(f"paste ({how}) with nothing on the clipboard")
        else:
            self.note(f"paste ({how}) {len(text)} characters {text[:40]!r}")
        if how == "middle":
            self.desktop.own_selection("primary", None if empty else text)
            x, y = self.point_in(w)
            self.desktop.xdotool("mousemove", str(x), str(y), "click", "2")
        else:
            self.desktop.own_selection("clipboard", None if empty else text)
            self.desktop.xdotool("key", how)

    def finish(self):
        """Closes the program as a user would: every other window first, then the main window."""
        self.note("closing the program")
        deadline = time.monotonic() + 60
        while not self.program.ended() and time.monotonic() < deadline:
            windows = self.windows()
            main = self.main_window()
            others = [v for v in windows if not v[6] and (main is None or v[0].id != main[0].id)]
            popups = [v for v in windows if v[6]]
            if popups:
                self.desktop.xdotool("key", "Escape")
            for v in others:
                self.desktop.close(v[0])
            if not others and main:
                self.desktop.close(main[0])
            time.sleep(1)
        if not self.program.ended():
            self.program.process.kill()
            self.program.process.wait()
            raise Finding("the program did not end when its windows were closed")
        self.check_alive()

    def run(self):
        self.start()
        end = time.monotonic() + self.args.seconds
        while time.monotonic() < end:
            if self.program.ended():
                self.check_alive()
                self.note("the program ended (its main window closed, or Exit)")
                self.start()
                continue
            windows = self.windows()
            if not windows:
                self.wait_for_a_window_or_the_end()
                continue
            self.actions += 1
            self.act(windows)
            self.check_answers()
        self.finish()

    def wait_for_a_window_or_the_end(self):
        """Between the last window's close and the end of the process (the leak check runs then)."""
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline:
            if self.program.ended() or self.windows():
                return
            self.check_alive()
            time.sleep(0.1)
        raise Finding("no window shown for 60 s, and the program does not end")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--seconds", type=float, default=90)
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--out", required=True)
    parser.add_argument("--suppressions", required=True)
    args = parser.parse_args()
    if args.seed is None:
        args.seed = random.SystemRandom().randrange(1, 2**31)
    args.out = os.path.join(os.path.abspath(args.out), f"seed-{args.seed}")
    args.program = os.path.abspath(args.program)
    if os.path.exists(args.out):
        shutil.rmtree(args.out)
    # Killed from outside (a timeout, Ctrl+C): take the program and the display along.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(2))
    monkey = Monkey(args)
    started = time.monotonic()
    try:
        monkey.run()
    except Finding as finding:
        report(monkey, finding)
        return 1
    finally:
        if monkey.program and not monkey.program.ended():
            monkey.program.process.kill()
        monkey.desktop.shutdown()
    print(f"monkey: seed {args.seed}: {monkey.actions} actions in {time.monotonic() - started:.0f} s, "
          f"{monkey.starts} start(s), nothing found")
    return 0


def report(monkey, finding):
    seed = monkey.args.seed
    print(f"monkey: FINDING with seed {seed} after {monkey.actions} actions: {finding}")
    print(f"monkey: replay with MONKEY_SEED={seed}; the log: {monkey.log.name}")
    print("monkey: the last actions:")
    for line in monkey.recent:
        print("  " + line)
    if not monkey.program:
        return
    for name in monkey.program.sanitizer_reports():
        print(f"---- {name}")
        with open(os.path.join(monkey.home, name), errors="replace") as f:
            print(f.read()[-12000:])
    print(f"---- the program's output (last lines, {monkey.program.log_path})")
    with open(monkey.program.log_path, errors="replace") as f:
        print("".join(f.readlines()[-40:]))


if __name__ == "__main__":
    sys.exit(main())
