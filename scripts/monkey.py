#!/usr/bin/python3
"""Random but seeded input to the real program on a display of its own (Xvfb, with openbox).

The driver starts the program in a fresh data folder under a small window manager and first
opens every tool as a user finds them: each button of the main window's panel and each item of
its menus in turn, closing each window again (Escape, the window manager's close, Alt+F4). Then
it sends what a user's hands could, at random: clicks with every button, double-clicks and
drags anywhere in its windows, keys (Tab, Enter, Escape, arrows, F1, F10, Alt and Ctrl chords),
key floods sent without a pause, F1 pressed in bursts, typed text of every kind (formulas,
numbers, Norwegian letters, long strings), pastes of up to a megabyte, the same paste again and
again into one field, selections that hold binary data or only an image or nothing at all,
focus changes, wild moves and resizes, and closes, also of a window just given a bad value or
just set computing. After every action it asks the program whether it still answers (the
desktop's ping): a program that ends other than by its own Exit, a sanitizer report, or a ping
not answered within five seconds of the input being sent is a finding. Every action is written
to the log with the seed, so a finding can be replayed with the same seed (the same actions in
the same order; the timing of the desktop may still differ).

Needs (Debian): xvfb, openbox, xdotool, xclip, python3-xlib. Called by scripts/monkey.sh.
"""

import argparse
import os
import pwd
import random
import re
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import zlib
from collections import deque

from Xlib import X, Xatom, display, error, protocol

PING_SECONDS = 5.0  # how long the program may take to answer once the input has been sent
START_SECONDS = 120.0  # the first window of a sanitizer build under load
OPEN_SECONDS = 30.0  # how long a tool may take to show its window
TYPE_CHUNK = 100  # keys sent between two pings when typing a long text
SOURCE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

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


def random_bytes(rng, length):
    return rng.getrandbits(8 * length).to_bytes(length, "little") if length else b""


def png_image(rng, width, height):
    """A PNG picture of random colours, as an image program puts on the clipboard."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    row = random_bytes(rng, 3 * width)
    raw = b"".join(b"\x00" + (row if y % 7 else random_bytes(rng, 3 * width)) for y in range(height))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 1)) + chunk(b"IEND", b""))


def menu_layout(name):
    """The items of the program's menu `name`, menu by menu, as the keyboard reaches them (the
    resources/menus files; separators are passed over)."""
    menus, current, inside = [], None, False
    for path in sorted(os.listdir(os.path.join(SOURCE, "resources", "menus"))):
        with open(os.path.join(SOURCE, "resources", "menus", path), encoding="utf-8") as f:
            for line in f:
                words = line.split()
                if not words or words[0].startswith("#"):
                    continue
                if words[0] == "menu":
                    inside = words[1].upper() == name.upper()
                elif inside and words[0] == "popup":
                    current = []
                    menus.append(current)
                elif inside and words[0] == "item" and current is not None:
                    current.append(re.search(r'"(.*)"', line).group(1).replace("&&", "&"))
    return menus


def panel_buttons():
    """The centres of the main window's tool buttons in dialog units, from its template (the
    buttons the template hides for the program to show are among them; disabled ones are not)."""
    centres = []
    with open(os.path.join(SOURCE, "resources", "dialogs", "client.dlg"), encoding="utf-8") as f:
        for line in f:
            m = re.match(r'\s*(\d+)\s+button\s+"WMP3DBUTTON"\s+(\d+)\s+(\d+)\s+(\d+)\s+(\d+)\s+(.*)', line)
            if m and "tabstop" in m.group(6) and "disabled" not in m.group(6):
                x, y, w, h = (int(v) for v in m.group(2, 3, 4, 5))
                centres.append((x + w / 2, y + h / 2))
    return centres


# The window manager: a click focuses and raises (and reaches the window), Alt+F4 and the title
# bar's button close, one desktop, nothing else (its own menus and other desktops would take
# windows away from the driver).
OPENBOX_CONFIG = """<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <desktops><number>1</number></desktops>
  <keyboard>
    <keybind key="A-F4"><action name="Close"/></keybind>
  </keyboard>
  <mouse>
    <context name="Client">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Middle" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Right" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
    </context>
    <context name="Titlebar">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Left" action="Drag"><action name="Move"/></mousebind>
    </context>
    <context name="Close">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Left" action="Click"><action name="Close"/></mousebind>
    </context>
  </mouse>
</openbox_config>
"""


class Desktop:
    """The display of Xvfb with its window manager, and what the driver asks of them through Xlib."""

    def __init__(self, width, height, workdir):
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp",
                                      "-noreset"], stdout=subprocess.PIPE, stderr=open(os.path.join(workdir, "xvfb.log"), "w"))
        ready, _, _ = select.select([self.xvfb.stdout], [], [], 30)
        if not ready:
            raise RuntimeError("Xvfb did not start")
        self.name = ":" + self.xvfb.stdout.readline().decode().strip()
        self.d = display.Display(self.name)
        # A window may go between the listing and a request to it: that error is no news.
        self.d.set_error_handler(lambda *_: None)
        self.root = self.d.screen().root
        # The program answers a ping on the root window, to whoever listens there for changes of
        # the root window's own structure (Qt sends it so).
        self.root.change_attributes(event_mask=X.StructureNotifyMask)
        self.atom = {name: self.d.intern_atom(name) for name in (
            "WM_PROTOCOLS", "_NET_WM_PING", "WM_DELETE_WINDOW", "_NET_WM_PID", "_NET_WM_NAME", "UTF8_STRING",
            "_NET_CLIENT_LIST", "_NET_ACTIVE_WINDOW", "_NET_CLOSE_WINDOW", "_NET_SUPPORTING_WM_CHECK")}
        self.stamp = 0
        self.clipboard_owners = {}
        try:
            self.start_window_manager(workdir)
        except BaseException:
            for process in (getattr(self, "wm", None), self.xvfb):
                if process:
                    process.kill()
            raise

    def start_window_manager(self, workdir):
        config = os.path.join(workdir, "openbox.xml")
        with open(config, "w") as f:
            f.write(OPENBOX_CONFIG)
        # The window manager reads the keyboard again at every change of its map, which xdotool
        # makes for each character the map lacks; with the locale's compose table that took it
        # so long that it fell behind and left new windows unmapped. It needs none.
        self.wm = subprocess.Popen(["openbox", "--config-file", config],
                                   env=dict(os.environ, DISPLAY=self.name, LC_ALL="C", XCOMPOSEFILE="/dev/null"),
                                   stdout=subprocess.DEVNULL, stderr=open(os.path.join(workdir, "openbox.log"), "w"))
        deadline = time.monotonic() + 30
        while not self.root.get_full_property(self.atom["_NET_SUPPORTING_WM_CHECK"], Xatom.WINDOW):
            if time.monotonic() > deadline or self.wm.poll() is not None:
                raise RuntimeError("the window manager did not start (openbox.log)")
            time.sleep(0.1)

    def windows(self, pid):
        """The program's shown top-level windows, oldest first, then its popups: (window, x, y,
        width, height, title, popup), the place in screen coordinates."""
        found = []
        try:
            clients = self.root.get_full_property(self.atom["_NET_CLIENT_LIST"], Xatom.WINDOW)
            candidates = [self.d.create_resource_object("window", i) for i in (clients.value if clients else [])]
            # Popups (menus, drop-down lists) stay the root's own children, as every window does
            # without a window manager.
            candidates += self.root.query_tree().children
        except error.XError:
            return found
        seen = set()
        for w in candidates:
            if w.id in seen:
                continue
            seen.add(w.id)
            try:
                prop = w.get_full_property(self.atom["_NET_WM_PID"], Xatom.CARDINAL)
                if not prop or prop.value[0] != pid:
                    continue
                attrs = w.get_attributes()
                if attrs.map_state != X.IsViewable:
                    continue
                geo = w.get_geometry()
                at = self.root.translate_coords(w, 0, 0)
                name = w.get_full_property(self.atom["_NET_WM_NAME"], self.atom["UTF8_STRING"])
                title = name.value.decode("utf-8", "replace") if name else ""
                found.append((w, at.x, at.y, geo.width, geo.height, title, bool(attrs.override_redirect)))
            except (error.XError, error.BadWindow, error.BadDrawable):
                continue
        return found

    def describe(self, pid):
        """Every window of the program the window manager knows, shown or not (for a finding)."""
        lines = []
        try:
            clients = self.root.get_full_property(self.atom["_NET_CLIENT_LIST"], Xatom.WINDOW)
            for i in clients.value if clients else []:
                w = self.d.create_resource_object("window", i)
                prop = w.get_full_property(self.atom["_NET_WM_PID"], Xatom.CARDINAL)
                if not prop or prop.value[0] != pid:
                    continue
                name = w.get_full_property(self.atom["_NET_WM_NAME"], self.atom["UTF8_STRING"])
                state = w.get_full_property(self.d.intern_atom("_NET_WM_STATE"), Xatom.ATOM)
                states = [self.d.get_atom_name(a) for a in (state.value if state else [])]
                geo = w.get_geometry()
                at = self.root.translate_coords(w, 0, 0)
                viewable = w.get_attributes().map_state == X.IsViewable
                lines.append(f"'{name.value.decode('utf-8', 'replace') if name else ''}' {geo.width}x{geo.height} at "
                             f"{at.x},{at.y}{'' if viewable else ' not shown'} {' '.join(states)}".rstrip())
        except (error.XError, error.BadWindow, error.BadDrawable):
            pass
        return "; ".join(lines) or "none"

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

    def send_root_message(self, kind, window, data):
        try:
            event = protocol.event.ClientMessage(window=window, client_type=self.atom[kind], data=(32, data))
            self.root.send_event(event, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
            self.d.flush()
        except (error.XError, error.BadWindow):
            pass

    def close(self, window, how="delete"):
        """Closes a window: asked directly (delete), through the window manager (manager), or by
        its key (Alt+F4 in the window made active)."""
        if how == "manager":
            self.send_root_message("_NET_CLOSE_WINDOW", window, [X.CurrentTime, 2, 0, 0, 0])
        elif how == "alt+F4":
            self.activate(window)
            self.xdotool("key", "alt+F4")
        else:
            try:
                event = protocol.event.ClientMessage(window=window, client_type=self.atom["WM_PROTOCOLS"],
                                                     data=(32, [self.atom["WM_DELETE_WINDOW"], X.CurrentTime, 0, 0, 0]))
                window.send_event(event, event_mask=X.NoEventMask)
                self.d.flush()
            except (error.XError, error.BadWindow):
                pass

    def activate(self, window):
        """Makes the window the active one, as a click on its task bar entry would."""
        self.send_root_message("_NET_ACTIVE_WINDOW", window, [2, X.CurrentTime, 0, 0, 0])
        time.sleep(0.05)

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
                       stderr=subprocess.DEVNULL, timeout=300)

    def own_selection(self, selection, data, target="UTF8_STRING"):
        """Offers data (bytes, or text as UTF-8) of one kind (target) on the clipboard or the
        primary selection; None: nobody owns it."""
        old = self.clipboard_owners.pop(selection, None)
        if old:
            old.kill()
            old.wait()
        if data is None:
            return
        if isinstance(data, str):
            data = data.encode("utf-8", "surrogatepass")
        owner = subprocess.Popen(["xclip", "-quiet", "-selection", selection, "-t", target, "-i"], stdin=subprocess.PIPE,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                 env=dict(os.environ, DISPLAY=self.name, LC_ALL="C.UTF-8"))
        owner.stdin.write(data)
        owner.stdin.close()
        self.clipboard_owners[selection] = owner

    def shutdown(self):
        for owner in self.clipboard_owners.values():
            owner.kill()
        try:
            self.d.close()
        except Exception:
            pass
        for process in (self.wm, self.xvfb):
            process.terminate()
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()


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

    # ---- the walk: every tool opened once ----

    def others(self):
        """The program's windows but the main window and the popups."""
        main = self.main_window()
        return [v for v in self.windows() if not v[6] and (main is None or v[0].id != main[0].id)]

    def open_and_close(self, what, keys=None, click=None):
        """Opens a tool from the main window (keys pressed there, or a click at a point of it),
        waits for its window, then closes every window but the main window again."""
        main = self.main_window()
        if not main or self.others():
            self.close_others()
            main = self.main_window()
            if not main:
                return
        self.actions += 1
        self.note(f"open {what}")
        self.desktop.activate(main[0])
        if keys:
            self.desktop.xdotool("key", "--delay", "40", *keys)
        else:
            x, y = main[1] + click[0], main[2] + click[1]
            self.desktop.xdotool("mousemove", str(x), str(y), "click", "1")
        deadline = time.monotonic() + OPEN_SECONDS
        while not self.others() and time.monotonic() < deadline and self.check_alive():
            time.sleep(0.1)
        self.check_answers()
        if self.others():
            self.note(f"  opened: {', '.join(repr(v[5]) for v in self.others())}")
        self.close_others()

    def close_others(self):
        """Closes every window but the main window, each in one of the user's ways; a window
        that stays (a question) is answered by its keys."""
        for attempt in range(12):
            if self.program.ended():
                return
            if any(v[6] for v in self.windows()):
                self.desktop.xdotool("key", "Escape")
            others = self.others()
            if not others:
                return
            v = others[-1]
            how = ["delete", "manager", "alt+F4", "Escape", "Return"][attempt % 5 if attempt >= 3 else self.rng.randrange(4)]
            self.note(f"  close '{v[5]}' ({how})")
            if how in ("Escape", "Return"):
                self.desktop.activate(v[0])
                self.desktop.xdotool("key", how)
            else:
                self.desktop.close(v[0], how)
            time.sleep(0.2)
            self.check_answers()

    def walk(self, end):
        """Every button of the main window's panel, then every item of its menus (Exit last),
        while time is left."""
        main = self.main_window()
        if not main:
            return
        # The panel fills the main window's client area below the menu bar, at 7 x 13 pixels
        # per 4 x 8 dialog units.
        scale = main[3] / (281 * 7 / 4)
        panel_top = main[4] - round(239 * 13 / 8 * scale)
        for n, (x, y) in enumerate(panel_buttons()):
            if time.monotonic() > end:
                return
            self.open_and_close(f"panel button {n + 1}", click=(round(x * 7 / 4 * scale), panel_top + round(y * 13 / 8 * scale)))
        menus = menu_layout("NONAM3" if self.language.startswith("en") else "NONAME")
        last = None
        for m, items in enumerate(menus):
            for i, label in enumerate(items):
                # Alt takes the menu bar; the first Down opens the menu at its first item.
                keys = ["alt"] + ["Right"] * m + ["Down"] * (i + 1) + ["Return"]
                if label in ("Avslutt", "Exit"):
                    last = (label, keys)
                    continue
                if time.monotonic() > end:
                    return
                self.open_and_close(f"menu item '{label}'", keys=keys)
        main = self.main_window()
        if last and main and time.monotonic() < end:
            self.actions += 1
            self.note(f"menu item '{last[0]}'")
            self.desktop.activate(main[0])
            self.desktop.xdotool("key", "--delay", "40", *last[1])
            self.check_answers()

    # ---- the actions at random ----

    def point_in(self, w):
        _, x, y, width, height, _, _ = w
        return x + self.rng.randrange(max(1, width)), y + self.rng.randrange(max(1, height))

    def act(self, windows):
        rng = self.rng
        # Popups (menus, open drop-down lists) and the newest windows draw most of the clicks.
        w = windows[-1] if rng.random() < 0.5 else rng.choice(windows)
        title = w[5] or ("(popup)" if w[6] else "(untitled)")
        actions = [
            (27, self.click), (4, self.double_click), (2, self.drag), (20, self.keys), (13, self.type_short),
            (1, self.type_long), (2, self.key_flood), (1.5, self.help_burst), (5, self.paste), (1.5, self.paste_again),
            (2, self.paste_odd_selection), (2, self.middle_click_nothing), (3, self.focus), (3, self.move),
            (3, self.close), (2, self.close_with_bad_value), (1.5, self.close_while_computing), (4, self.menu),
        ]
        action = rng.choices([a for _, a in actions], weights=[wt for wt, _ in actions])[0]
        action(w, title)

    def click(self, w, title):
        x, y = self.point_in(w)
        button = self.rng.choices([1, 2, 3, 4, 5], weights=[80, 5, 8, 4, 3])[0]
        self.note(f"click {button} at {x},{y} in '{title}'")
        self.desktop.xdotool("mousemove", str(x), str(y), "click", str(button))

    def double_click(self, w, title):
        x, y = self.point_in(w)
        self.note(f"double-click at {x},{y} in '{title}'")
        self.desktop.xdotool("mousemove", str(x), str(y), "click", "--repeat", "2", "--delay", "60", "1")

    def drag(self, w, title):
        (x, y), (x2, y2) = self.point_in(w), self.point_in(w)
        self.note(f"drag {x},{y} to {x2},{y2} in '{title}'")
        self.desktop.xdotool("mousemove", str(x), str(y), "mousedown", "1", "mousemove", str((x + x2) // 2),
                             str((y + y2) // 2), "mousemove", str(x2), str(y2), "mouseup", "1")

    def keys(self, w, title):
        keys = [self.rng.choice(KEYS) for _ in range(self.rng.randrange(1, 4))]
        if self.rng.random() < 0.1:
            keys = [f"alt+{self.rng.choice('abcdefghijklmnopqrstuvwxyz')}"]
        self.note("keys " + " ".join(keys))
        self.desktop.xdotool("key", "--delay", "20", *keys)

    def type_short(self, w, title):
        self.type_text(random_text(self.rng, self.rng.choice([1, 3, 8, 20, 40])))

    def type_long(self, w, title):
        self.type_text(random_text(self.rng, self.rng.randrange(300, 5001)))

    def key_flood(self, w, title):
        """Keys as fast as the display takes them, no pause between: they queue in the program."""
        rng = self.rng
        if rng.random() < 0.3:
            keys = [rng.choice(["BackSpace", "Delete", "Left", "Right", "Home", "End", "shift+Left", "ctrl+z", "Tab",
                                "Down", "Up", "space", "Return"]) for _ in range(rng.randrange(50, 500))]
            self.note(f"key flood of {len(keys)} keys {' '.join(keys[:8])} ...")
            self.desktop.xdotool("key", "--delay", "0", *keys)
            return
        # Characters the keyboard map holds, so no key is remapped on the way.
        text = "".join(chr(rng.randrange(32, 127)) for _ in range(rng.choice([200, 1000, 3000])))
        self.note(f"key flood of {len(text)} characters {text[:40]!r}")
        self.desktop.xdotool("type", "--delay", "0", "--", text)

    def help_burst(self, w, title):
        count = self.rng.choice([2, 5, 20, 50, 200])
        self.note(f"F1 {count} times without a pause in '{title}'")
        self.desktop.xdotool("key", "--delay", "0", *(["F1"] * count))

    def paste_text(self, how, data, target="UTF8_STRING", w=None):
        """Pastes what the clipboard (or for a middle click, the selection) holds by then."""
        if how == "middle":
            self.desktop.own_selection("primary", data, target)
            x, y = self.point_in(w)
            self.desktop.xdotool("mousemove", str(x), str(y), "click", "2")
        else:
            self.desktop.own_selection("clipboard", data, target)
            self.desktop.xdotool("key", how)

    def paste(self, w, title):
        rng = self.rng
        length = rng.choice([1, 10, 100, 1000, 5000, 100000, 1000000, rng.randrange(1, 20000)])
        text = random_text(rng, length)
        empty = rng.random() < 0.2
        how = rng.choice(["ctrl+v", "shift+Insert", "middle"])
        if empty:
            self.note(f"paste ({how}) with nothing on the clipboard")
        else:
            self.note(f"paste ({how}) {len(text)} characters {text[:40]!r}")
        self.paste_text(how, None if empty else text, w=w)

    def paste_again(self, w, title):
        """The same paste again and again where the focus is, so one field grows."""
        rng = self.rng
        text = random_text(rng, rng.choice([1000, 20000, 100000, 1000000]))
        how = rng.choice(["ctrl+v", "shift+Insert"])
        self.desktop.own_selection("clipboard", text)
        count = rng.randrange(2, 7)
        for n in range(count):
            self.note(f"paste ({how}) {n + 1} of {count}: {len(text)} characters {text[:30]!r} in '{title}'")
            self.desktop.xdotool("key", how)
            self.check_answers()

    def paste_odd_selection(self, w, title):
        """A selection that holds no text: binary data, only an image; or binary data offered as text."""
        rng = self.rng
        kind = rng.choice(["image/png", "application/octet-stream", "UTF8_STRING", "STRING"])
        if kind == "image/png":
            data = png_image(rng, rng.choice([1, 64, 800]), rng.choice([1, 48, 600]))
        else:
            data = random_bytes(rng, rng.choice([1, 100, 10000, 1000000]))
        how = rng.choice(["ctrl+v", "shift+Insert", "middle"])
        self.note(f"paste ({how}) of {len(data)} bytes of {kind} only in '{title}'")
        self.paste_text(how, data, kind, w)

    def middle_click_nothing(self, w, title):
        x, y = self.point_in(w)
        self.note(f"middle-click with nothing selected at {x},{y} in '{title}'")
        self.desktop.own_selection("primary", None)
        self.desktop.xdotool("mousemove", str(x), str(y), "click", "2")

    def focus(self, w, title):
        self.note(f"focus '{title}'")
        if self.rng.random() < 0.5:
            self.desktop.focus(w[0])
        else:
            self.desktop.activate(w[0])

    def move(self, w, title):
        rng = self.rng
        width = rng.choice([1, 50, 200, 640, 1500, 3000, rng.randrange(1, 2000)])
        height = rng.choice([1, 40, 300, 700, 2000, rng.randrange(1, 1500)])
        x, y = rng.randrange(-200, 1400), rng.randrange(-200, 900)
        self.note(f"move '{title}' to {x},{y} size {width}x{height}")
        self.desktop.configure(w[0], x=x, y=y, width=width, height=height)

    def close_how(self):
        return self.rng.choice(["delete", "manager", "alt+F4"])

    def close(self, w, title):
        others = self.others()
        main = self.main_window()
        if others and self.rng.random() < 0.9:
            v = self.rng.choice(others)
            how = self.close_how()
            self.note(f"close '{v[5]}' ({how})")
            self.desktop.close(v[0], how)
        elif main and self.rng.random() < 0.3:
            self.note("close the main window")
            self.desktop.close(main[0], self.close_how())

    def close_with_bad_value(self, w, title):
        """A bad value typed where the focus is, and the window closed at once."""
        others = self.others()
        if not others:
            return self.type_short(w, title)
        v = others[-1]
        text = self.rng.choice(["12x.5..e", "1e", ".", "--5", "1,5", "abc", "99999999999999999999", "((", "Xx9", "ÆØÅ"])
        how = self.rng.choice(["Escape", "delete", "manager", "alt+F4"])
        self.note(f"type {text!r} and close '{v[5]}' at once ({how})")
        self.desktop.activate(v[0])
        self.desktop.xdotool("key", "ctrl+a")
        self.desktop.xdotool("type", "--delay", "0", "--", text)
        if how == "Escape":
            self.desktop.xdotool("key", "Escape")
        else:
            self.desktop.close(v[0], how)

    def close_while_computing(self, w, title):
        """Enter (most tools' default button computes) or a click, and the window closed while
        the program may still be at it."""
        others = self.others()
        if not others:
            return self.keys(w, title)
        v = others[-1]
        how = self.close_how()
        if self.rng.random() < 0.5:
            self.note(f"Enter and close '{v[5]}' at once ({how})")
            self.desktop.activate(v[0])
            self.desktop.xdotool("key", "Return")
        else:
            x, y = self.point_in(v)
            self.note(f"click at {x},{y} and close '{v[5]}' at once ({how})")
            self.desktop.xdotool("mousemove", str(x), str(y), "click", "1")
        self.desktop.close(v[0], how)

    def menu(self, w, title):
        """Through the menus: open one with the keyboard and walk it."""
        rng = self.rng
        keys = [rng.choice(["alt", "F10"])] + [rng.choice(["Right", "Down", "Down", "Left", "Up"])
                                               for _ in range(rng.randrange(1, 8))]
        keys.append(rng.choice(["Return", "Return", "Escape"]))
        self.note("menu " + " ".join(keys))
        main = self.main_window()
        if main:
            self.desktop.activate(main[0])
        self.desktop.xdotool("key", "--delay", "30", *keys)

    def type_text(self, text):
        self.note(f"type {len(text)} characters {text[:60]!r}{'...' if len(text) > 60 else ''}")
        for start in range(0, len(text), TYPE_CHUNK):
            chunk = text[start:start + TYPE_CHUNK]
            # xdotool types a line break as Return and a tab as Tab; other control characters as
            # the keys their names map to, where there is one.
            self.desktop.xdotool("type", "--delay", "3", "--", chunk)
            self.check_answers()

    def finish(self):
        """Closes the program as a user would: every other window first, then the main window."""
        self.note("closing the program")
        deadline = time.monotonic() + 60
        while not self.program.ended() and time.monotonic() < deadline:
            self.close_others()
            main = self.main_window()
            if main and not self.others():
                self.note("  close the main window")
                self.desktop.close(main[0])
            time.sleep(1)
        if not self.program.ended():
            windows = self.desktop.describe(self.program.pid)
            stacks = self.stacks()
            self.program.process.kill()
            self.program.process.wait()
            raise Finding(f"the program did not end when its windows were closed (its windows: {windows}); "
                          f"where it was: {stacks}")
        self.check_alive()

    def run(self):
        self.start()
        end = time.monotonic() + self.args.seconds
        self.walk(end)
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
