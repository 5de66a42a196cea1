#!/usr/bin/python3
"""What a screen reader hears from the real program, over a private AT-SPI bus.

Runs the program under an X display with accessibility on, finds the card table in the
accessibility tree with pyatspi, checks that every place of the table has a name and that the
stock says how many cards it holds, then clicks the stock with xdotool and waits for the focus
to move to the waste with the name of the card dealt there ("... to waste").

  python3 tests/at_spi/screen_reader_check.py --program build/ziduzezov [--display :92]

Without --display it starts an Xvfb of its own. It runs itself again inside dbus-run-session, so
nothing reaches the desktop's own buses, and keeps the program's files in a temporary folder.
Exits 0 when every check passed; prints what it heard either way.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def free_display():
    for n in range(150, 250):
        if not os.path.exists(f"/tmp/.X11-unix/X{n}") and not os.path.exists(f"/tmp/.X{n}-lock"):
            return f":{n}"
    raise RuntimeError("no free X display number")


def outer(args):
    """Starts the display if needed, then this script again on a private session bus."""
    xvfb = None
    display = args.display
    if display is None:
        display = free_display()
        xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if os.path.exists(f"/tmp/.X11-unix/X{display[1:]}"):
                break
            time.sleep(0.05)
    try:
        env = dict(os.environ, DISPLAY=display)
        # pyatspi is the system's package: the system's Python, whatever python3 is first in PATH.
        python = "/usr/bin/python3" if os.path.exists("/usr/bin/python3") else sys.executable
        return subprocess.call(["dbus-run-session", "--", python, __file__, "--inner",
                                "--program", args.program, "--display", display], env=env)
    finally:
        if xvfb is not None:
            xvfb.terminate()
            xvfb.wait()


def wait_for(what, find, seconds=20):
    end = time.time() + seconds
    while time.time() < end:
        found = find()
        if found:
            return found
        time.sleep(0.1)
    raise RuntimeError(f"timed out waiting for {what}")


def inner(args):
    launcher = subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    home = tempfile.mkdtemp(prefix="zdz-atspi-")
    program = None
    failures = []
    try:
        time.sleep(0.5)  # the accessibility bus registers itself on the session bus
        import pyatspi
        from gi.repository import GLib

        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                   XDG_STATE_HOME=os.path.join(home, "state"),
                   XDG_CONFIG_HOME=os.path.join(home, "config"),
                   XDG_RUNTIME_DIR=home, HOME=home)
        env.pop("QT_QPA_PLATFORM", None)
        program = subprocess.Popen([os.path.abspath(args.program)], env=env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)

        def find_table():
            desktop = pyatspi.Registry.getDesktop(0)
            for app in desktop:
                if app is None or "ziduzezov" not in (app.name or "").lower():
                    continue
                found = pyatspi.findDescendant(
                    app, lambda a: a is not None and a.name == "Card table", True)
                if found is not None and found.childCount > 0:
                    return found
            return None

        table = wait_for("the card table in the accessibility tree", find_table)
        names = [table.getChildAtIndex(i).name for i in range(table.childCount)]
        print(f"{len(names)} places: " + " | ".join(names))
        if table.getRoleName() != "list":
            failures.append(f"the table's role is {table.getRoleName()}, not list")
        if any(not n for n in names):
            failures.append("a place without a name")
        if len(set(names)) != len(names):
            failures.append("two places with one name")
        stock = [i for i, n in enumerate(names) if re.fullmatch(r"stock, \d+ card(s|\(s\))?", n)]
        if not stock:
            failures.append("no place says 'stock, N cards'")
            return failures

        heard = []

        def listen(event):
            name = event.source.name if event.source is not None else ""
            heard.append((event.type, event.detail1, name))

        kinds = ["object:state-changed:focused", "object:property-change:accessible-name"]
        pyatspi.Registry.registerEventListener(listen, *kinds)
        item = table.getChildAtIndex(stock[0])
        box = item.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        x, y = box.x + box.width // 2, box.y + box.height // 2
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)

        context = GLib.MainContext.default()
        end = time.time() + 10
        said = None
        while time.time() < end and said is None:
            context.iteration(False)
            for kind, detail, name in heard:
                if name.endswith(" to waste") and (kind.startswith("object:property-change") or
                                                  detail == 1):
                    said = name
            time.sleep(0.02)
        for kind, detail, name in heard:
            print(f"heard {kind} {detail} {name!r}")
        if said is None:
            failures.append("the deal from the stock was not said ('... to waste')")
        pyatspi.Registry.deregisterEventListener(listen, *kinds)
        return failures
    finally:
        if program is not None:
            program.terminate()
            try:
                program.wait(5)
            except subprocess.TimeoutExpired:
                program.kill()
        launcher.terminate()
        shutil.rmtree(home, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--display")
    parser.add_argument("--inner", action="store_true")
    args = parser.parse_args()
    if not args.inner:
        return outer(args)
    failures = inner(args)
    for f in failures:
        print("FAILED: " + f)
    print(f"{0 if failures else 1} passed, {1 if failures else 0} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
