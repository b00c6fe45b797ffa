#!/usr/bin/python3
"""Prints what a screen reader learns of each of the program's windows.

Starts the program on an AT-SPI bus, opens the main window and each tool (through the menus, the
windows a tool opens through its buttons), prints each window's tree (role, name and the labels
it is labelled by) and walks its Tab stops with the keyboard, printing each stop as the bus
reports the focus. Ends with a table: Tab stops and named Tab stops per window. A stop counts as
named when its name or a label it is labelled by says something (a combo box's name is its
value on Linux, so a combo box counts through its label only; the framework's drawing marker
"WMP3DBUTTON" is no name).

Needs Debian's python3-pyatspi, at-spi2-core, dbus, xvfb and xdotool, and a built program. It is
run by hand (not by the tests), on a display of its own with a bus of its own:

    xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- \\
        /usr/bin/python3 scripts/atspi_dump.py [--program build/shell/vornat] [--language nb|en]
        [--tree] [WINDOW ...]

WINDOW names a template (BALANSERE, GASEQ1, ...); without one, every window of the table below.
--tree prints each window's whole tree (list items included) besides the Tab stops.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import Atspi, GLib

# How each window is opened: from the menus (menu, item) or by a button of another window
# (parent template, button or the button's names), the texts in Norwegian and in English. None:
# the language has no such way (the English menus have no chemical database).
MENU = "menu"
BUTTON = "button"
WINDOWS = [
    ("CLIENT", None, None, None),
    ("CALCULATOR", MENU, ("Beregne", "Kalkulator"), ("Calculate", "Calculator")),
    ("MOLEKYLKALKULATOR", MENU, ("Beregne", "Molekylkalkulator"), ("Calculate", "Molecular Calculator")),
    ("MOLCLC2", BUTTON, ("MOLEKYLKALKULATOR", "Navn og formler"), ("MOLEKYLKALKULATOR", "Name and formula")),
    ("BALANSERE", MENU, ("Beregne", "Balansere"), ("Calculate", "Balance")),
    ("TERMODYNAMIKK", MENU, ("Beregne", "Termokjemi"), ("Calculate", "Thermochemistry")),
    ("TERMODATA", BUTTON, ("TERMODYNAMIKK", "Termokjemiske data"), ("TERMODYNAMIKK", "Thermochemical data")),
    ("REDOKS", MENU, ("Beregne", "Elektrokjemi"), ("Calculate", "Electrochemistry")),
    ("REDOXDAT", BUTTON, ("REDOKS", "Elektrokjemiske data"), ("REDOKS", "Electrochemical data")),
    ("SOLUPROD", MENU, ("Beregne", "Løselighetsprodukt"), ("Calculate", "Solubility Product")),
    ("SOLUDATA", BUTTON, ("SOLUPROD", "Løselighetsdata"), ("SOLUPROD", "Solubility data")),
    ("SYREBASE", MENU, ("Beregne", "Svak syre/base"), ("Calculate", "Weak acid/base")),
    ("SYREKONST", BUTTON, ("SYREBASE", "Syre/base-data"), ("SYREBASE", "Acid/base data")),
    ("MASSSP", MENU, ("Analyse", "Spektroskopi"), ("Analysis", "Spectroscopy")),
    ("FUNCPLOT", MENU, ("Plotte/Framvise", "Kurvetilpasning & Funk.plott"),
     ("Plot/View", "Curve Fit & Function Plot")),
    ("MOLVIEW", MENU, ("Plotte/Framvise", "3-D Molekylframviser"), ("Plot/View", "Molecular 3-D Viewer")),
    ("TRIPLOT", MENU, ("Plotte/Framvise", "Ternært plott"), ("Plot/View", "Ternary Plot")),
    ("KJEMIKALIEDATABASE", MENU, ("Søke", "Kjemikaliedatabase"), None),
    ("DATABLAD", BUTTON, ("KJEMIKALIEDATABASE", "Vise risiko/sikkerhet"), None),
    ("ORDLISTE", MENU, ("Søke", "Ordliste"), ("Search", "Dictionary")),
    ("PERIODESYSTEMET", MENU, ("Tabell", "Periodesystemet"), ("Table", "Periodic Table")),
    ("PERSYSGRAF", BUTTON, ("PERIODESYSTEMET", "Grafikk"), ("PERIODESYSTEMET", "Graphics")),
    ("EGENSKAPER", BUTTON, ("PERIODESYSTEMET", ("Hydrogen (H)", "H")), ("PERIODESYSTEMET", ("Hydrogen (H)", "H"))),
    ("INDIKATORER", MENU, ("Tabell", "Indikatorer"), ("Table", "Indicators")),
    ("CONVERT", MENU, ("Tabell", "Konvertere"), ("Table", "Conversions")),
    ("SOLCHART", MENU, ("Tabell", "Løselighetstabell"), ("Table", "Solubility Chart")),
    ("GASEQ1", MENU, ("Tabell", "Gassligninger"), ("Table", "Gas Equations")),
    ("VORNPARA", MENU, ("Fil", "Oppsett"), ("File", "Setup")),
    ("OMVORNAT", MENU, ("Informasjon", "Om VORNAT"), ("Info", "About VORNAT")),
]

LIST_ROLES = {"list", "list box", "table", "tree", "tree table"}
WINDOW_ROLES = {"dialog", "frame", "window", "alert", "file chooser"}


def pump(seconds=0.0):
    """Lets the bus's events in for a while."""
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.time() >= end:
            return
        time.sleep(0.02)


def role(node):
    try:
        return node.getRoleName()
    except Exception:
        return "?"


def labels_of(node):
    names = []
    try:
        for relation in node.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                for i in range(relation.getNTargets()):
                    target = relation.getTarget(i)
                    names.append(target.name if target else "")
    except Exception:
        pass
    return names


def describe(node):
    labels = labels_of(node)
    text = f"{role(node)} {node.name!r}"
    if labels:
        text += " labelled-by " + ", ".join(repr(label) for label in labels)
    return text


# The texts the framework draws picture buttons by: a screen reader says them, but they name
# nothing.
DRAWING_MARKERS = {"WMP3DBUTTON", "WMPGRAPHIC"}


def is_named(node):
    if any(label.strip() for label in labels_of(node)):
        return True
    if node.name in DRAWING_MARKERS:
        return False
    if role(node) == "combo box":
        return False  # its name is its value on Linux
    return bool(node.name and node.name.strip())


def print_tree(node, depth=0, whole=False):
    print("  " * depth + describe(node))
    if role(node) in LIST_ROLES and not whole:
        print("  " * (depth + 1) + f"({node.childCount} items)")
        return
    for child in node:
        if child is not None:
            print_tree(child, depth + 1, whole)


def find(node, predicate, depth=0):
    if predicate(node):
        return node
    if depth > 8 or role(node) in LIST_ROLES:
        return None
    for child in node:
        if child is None:
            continue
        found = find(child, predicate, depth + 1)
        if found is not None:
            return found
    return None


def do_action(node):
    """Runs the node's first action; a modal window it opens answers only when it closes, so
    the call does not wait for the answer."""
    action = node.queryAction()
    Atspi.set_timeout(300, -1)
    try:
        action.doAction(0)
    except Exception:
        pass
    Atspi.set_timeout(-1, -1)


def key(name):
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=False)


def focus_window(title):
    """Gives the keyboard to the program's top-level window of that title (there is no window
    manager on the display to do it)."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^" + title + "$"],
                           capture_output=True, text=True, check=False).stdout.split()
    if found:
        subprocess.run(["xdotool", "windowfocus", "--sync", found[-1]], check=False)
    pump(0.3)


class Program:
    def __init__(self, path, language):
        self.data = tempfile.mkdtemp(prefix="vornat-atspi-")
        env = dict(os.environ)
        env.update(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb", XDG_DATA_HOME=self.data,
                   LANG="nb_NO.UTF-8" if language == "nb" else "en_GB.UTF-8", LC_ALL="")
        self.process = subprocess.Popen([path], env=env, cwd=self.data, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        self.app = None
        for _ in range(100):
            pump(0.2)
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.name == "vornat":
                    self.app = app
            if self.app is not None and self.app.childCount > 0:
                break
        if self.app is None:
            sys.exit("the program did not appear on the accessibility bus")
        pump(1.0)

    def windows(self):
        return [w for w in self.app if w is not None and role(w) in WINDOW_ROLES]

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(5)
        except subprocess.TimeoutExpired:
            self.process.kill()
        shutil.rmtree(self.data, ignore_errors=True)


class FocusWatch:
    def __init__(self):
        self.events = []
        pyatspi.Registry.registerEventListener(self.heard, "object:state-changed:focused")

    def heard(self, event):
        if event.detail1 == 1:
            self.events.append(event.source)

    def last(self):
        return self.events[-1] if self.events else None


def open_window(program, opened, how, where):
    """Opens a window and answers its accessible node (None when it did not open)."""
    before = {w.name for w in program.windows()}
    count = len(program.windows())
    if how == MENU:
        menu_name, item_name = where
        frame = program.windows()[0]
        bar = find(frame, lambda n: role(n) == "menu bar")
        menu = next((m for m in bar if m is not None and m.name == menu_name), None)
        if menu is None:
            return None
        popup = menu[0] if menu.childCount else menu
        item = next((i for i in popup if i is not None and i.name == item_name), None)
        if item is None:
            return None
        do_action(item)
    else:
        parent_name, button_names = where
        if isinstance(button_names, str):
            button_names = (button_names,)
        parent = opened.get(parent_name)
        if parent is None:
            return None
        button = find(parent, lambda n: role(n) == "push button" and n.name in button_names)
        if button is None:
            return None
        do_action(button)
    for _ in range(50):
        pump(0.1)
        windows = program.windows()
        if len(windows) > count:
            return windows[-1]
        fresh = [w for w in windows if w.name not in before]
        if fresh:
            return fresh[-1]
    return None


def walk_tab_stops(window, watch, limit=250):
    """Presses Tab until the focus comes back to the first stop; answers the stops in order."""
    stops = []
    pump(0.3)
    first = None
    for _ in range(limit):
        watch.events.clear()
        key("Tab")
        pump(0.15)
        node = watch.last()
        if node is None:
            continue
        if first is not None and node == first:
            break
        if first is None:
            first = node
        stops.append(node)
    if not stops:
        # One stop only: Tab leaves the focus where it was, and the bus tells nothing.
        focused = find(window, lambda n: n is not window and n.getState().contains(pyatspi.STATE_FOCUSED))
        if focused is not None:
            stops.append(focused)
    return stops


def report(template, window, watch, whole):
    print(f"\n=== {template}: {describe(window)}")
    print_tree(window, 1, whole)
    focus_window(window.name)
    stops = walk_tab_stops(window, watch)
    named = sum(1 for s in stops if is_named(s))
    print(f"--- Tab stops of {template}: {len(stops)}, named {named}")
    for s in stops:
        print(("    " if is_named(s) else "  ! ") + describe(s))
    return len(stops), named


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--program", default=os.path.join(os.path.dirname(__file__), "..", "build", "shell", "vornat"))
    parser.add_argument("--language", choices=["nb", "en"], default="nb")
    parser.add_argument("--tree", action="store_true", help="print lists whole")
    parser.add_argument("windows", nargs="*")
    args = parser.parse_args()
    if not os.environ.get("DISPLAY") or not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        sys.exit("run under a display and a session bus: see the top of this file")
    english = args.language == "en"
    wanted = [w.upper() for w in args.windows]

    program = Program(os.path.abspath(args.program), args.language)
    watch = FocusWatch()
    figures = []
    try:
        frame = program.windows()[0]
        opened = {"CLIENT": frame}
        # The windows of a tool are opened while the tool is open; each closes with Escape.
        chain = []
        for template, how, norwegian, english_way in WINDOWS:
            where = english_way if english else norwegian
            if template == "CLIENT":
                if not wanted or template in wanted:
                    figures.append((template,) + report(template, frame, watch, args.tree))
                continue
            needed = not wanted or template in wanted or any(
                w for w in WINDOWS if w[1] == BUTTON and (w[3] if english else w[2]) and
                (w[3] if english else w[2])[0] == template and w[0] in wanted)
            if where is None or not needed:
                continue
            if how == MENU:
                while chain:
                    key("Escape")
                    pump(0.5)
                    opened.pop(chain.pop(), None)
            window = open_window(program, opened, how, where)
            if window is None:
                print(f"\n=== {template}: could not be opened ({how} {where})")
                continue
            opened[template] = window
            pump(0.8)
            if not wanted or template in wanted:
                figures.append((template,) + report(template, window, watch, args.tree))
            if how == BUTTON:
                key("Escape")
                pump(0.5)
                opened.pop(template, None)
            else:
                chain.append(template)
        while chain:
            key("Escape")
            pump(0.3)
            chain.pop()
    finally:
        program.stop()

    print("\n=== Named Tab stops per window")
    total_stops = total_named = 0
    for template, stops, named in figures:
        print(f"{template:20} {named:4} of {stops:4}")
        total_stops += stops
        total_named += named
    print(f"{'all':20} {total_named:4} of {total_stops:4}")


if __name__ == "__main__":
    main()
