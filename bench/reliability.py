#!/usr/bin/env python3
"""The saved table against the ways a program ends badly, on the real program under Xvfb.

  bench/reliability.py [--build build] [--display :103] [--kills 200] [--pairs 50] [--seed 1]

Kills: the program is started, driven with xdotool through a few gestures (drags, stock
clicks, peeks, undo, redo, Next Move, now and then New), each left to settle (its table written
or nothing to write), then one more gesture is begun and the program is killed with SIGKILL at a
random moment within it. The saved table must then be accepted by the reader (tools/statecheck)
and be the table after the last settled gesture, the one before it (an undo can bring it back),
or a newer one that the interrupted gesture had finished (never an older one); the restart must show it (no file set aside as refused, the
same bytes on disk once it is up).

Pairs: two copies are started together on the table left by the kills. Exactly one window must
show, the other copy must end by itself (code 0), and the table must be the same bytes before,
while and after the running copy is closed with SIGTERM.

Needs Xvfb on the display (started here when none answers), xdotool and a built tree
(ziduzezov, statecheck). Everything is kept in a temporary XDG_STATE_HOME.
"""

import argparse
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# Places on a 1920x1080 screen with the window maximised at 0,0 (Sol 1 and the other games'
# first rows and columns lie here; a press elsewhere lands on felt, which is a gesture too).
COLUMNS_X = [119, 210, 301, 392, 483, 574, 665, 756, 847, 938]
STOCK = (117, 100)
TOOL = {"new": (48, 33), "redo": (210, 33), "undo": (320, 33), "next": (412, 33)}


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=False, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)


def visible_windows():
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "Ziduzezov"],
                           capture_output=True, text=True)
    return [line for line in found.stdout.split() if line]


class Bench:
    def __init__(self, build, seed):
        self.program = os.path.join(build, "ziduzezov")
        self.statecheck = os.path.join(build, "statecheck")
        self.random = random.Random(seed)
        self.home = tempfile.mkdtemp(prefix="zdz-reliability-")
        self.file = os.path.join(self.home, "ziduzezov", "DAXLOSOLITAIRE.INI")
        self.env = dict(os.environ, XDG_STATE_HOME=self.home)
        self.env.pop("QT_QPA_PLATFORM", None)
        self.starts = 0

    def read(self):
        try:
            with open(self.file, "rb") as f:
                return f.read()
        except FileNotFoundError:
            return None

    def accepted(self):
        result = subprocess.run([self.statecheck, self.file], capture_output=True, text=True)
        return result.returncode == 0, result.stdout.strip()

    def refused_files(self):
        folder = os.path.dirname(self.file)
        return [n for n in os.listdir(folder) if ".refused" in n] if os.path.isdir(folder) else []

    def start(self):
        self.starts += 1
        log = open(os.path.join(self.home, f"start-{self.starts}.log"), "w")
        copy = subprocess.Popen([self.program], env=self.env, stdout=subprocess.DEVNULL,
                                stderr=log)
        copy.log = log.name
        return copy

    @staticmethod
    def said(copy):
        """What a copy wrote to standard error, for a failure's line."""
        with open(copy.log) as f:
            return " | ".join(line.strip() for line in f if "XDG_RUNTIME_DIR" not in line)

    def wait_for_window(self, count=1, timeout=15.0):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            if len(visible_windows()) >= count:
                return True
            time.sleep(0.02)
        return False

    def settle(self, before, timeout=0.6):
        """The table once the gesture has been written, or `before` when nothing changed."""
        end = time.monotonic() + timeout
        now = self.read()
        while now == before and time.monotonic() < end:
            time.sleep(0.01)
            now = self.read()
        # A gesture with animations may write more than once: wait until the file rests.
        while True:
            time.sleep(0.08)
            later = self.read()
            if later == now:
                return now
            now = later

    def gesture(self, kill_at=None):
        """Sends one random gesture; with kill_at, calls it between the gesture's steps."""
        r = self.random
        kind = r.choices(["drag", "stock", "peek", "backspace", "undo", "redo", "next", "new"],
                         [40, 20, 10, 8, 8, 6, 6, 2])[0]
        steps = []
        if kind == "drag":
            x, y = r.choice(COLUMNS_X) + r.randint(5, 60), r.randint(170, 420)
            tx, ty = r.choice(COLUMNS_X) + r.randint(5, 60), r.randint(150, 450)
            steps = [("mousemove", x, y), ("mousedown", 1), ("mousemove", x + 4, y + 4),
                     ("mousemove", tx, ty), ("mouseup", 1)]
        elif kind == "stock":
            steps = [("mousemove", *STOCK), ("click", 1)]
        elif kind == "peek":
            steps = [("mousemove", r.choice(COLUMNS_X) + 20, r.randint(170, 400)),
                     ("mousedown", 3), ("mouseup", 3)]
        elif kind == "backspace":
            steps = [("key", "BackSpace")]
        else:
            steps = [("mousemove", *TOOL[kind]), ("click", 1)]
        for i, step in enumerate(steps):
            if kill_at is not None and kill_at[0] == i:
                time.sleep(kill_at[1])
                kill_at[2]()
                return
            xdotool(*step)
        if kill_at is not None:
            time.sleep(kill_at[1])
            kill_at[2]()

    def kills(self, rounds):
        failures = []
        outcomes = {"last settled": 0, "the one before": 0, "newer, finished": 0}
        gestures = 0
        changed = 0  # settled gestures that changed the table
        for n in range(rounds):
            before_start = self.read()
            copy = self.start()
            if not self.wait_for_window():
                copy.kill()
                copy.wait()
                failures.append(f"round {n}: no window ({copy.returncode}: {self.said(copy)})")
                continue
            table = self.settle(None if before_start is None else b"", timeout=3.0)
            if before_start is not None:
                if self.refused_files():
                    failures.append(f"round {n}: the restart refused {self.refused_files()}")
                if table != before_start:
                    failures.append(f"round {n}: the restart does not show the killed table")
            older = [table]  # every table shown this round, the newest last
            for _ in range(self.random.randint(1, 5)):
                self.gesture()
                gestures += 1
                table = self.settle(table)
                if table != older[-1]:
                    older.append(table)
                    changed += 1
            previous = older[-2] if len(older) > 1 else None
            older = set(older[:-2])
            # One more gesture, killed at a random step and moment within it.
            kill_at = [self.random.randint(0, 5), self.random.uniform(0.0, 0.25),
                       lambda: copy.send_signal(signal.SIGKILL)]
            self.gesture(kill_at)
            gestures += 1
            copy.wait()
            saved = self.read()
            ok, said = self.accepted()
            if not ok:
                failures.append(f"round {n}: {said}")
            elif saved == table:
                outcomes["last settled"] += 1
            elif saved == previous:
                outcomes["the one before"] += 1
            elif saved in older:
                failures.append(f"round {n}: an older table than the last settled one")
            else:
                outcomes["newer, finished"] += 1
        return failures, outcomes, gestures, changed

    def pairs(self, rounds):
        failures = []
        if self.read() is None:  # a table to keep intact
            copy = self.start()
            self.wait_for_window()
            self.settle(None, timeout=3.0)
            copy.send_signal(signal.SIGTERM)
            copy.wait()
        for n in range(rounds):
            before = self.read()
            copies = [self.start(), self.start()]
            if not self.wait_for_window():
                failures.append(f"pair {n}: no window")
            # The second copy asks the first and ends; give a slow start its time.
            end = time.monotonic() + 10
            while time.monotonic() < end and all(c.poll() is None for c in copies):
                time.sleep(0.02)
            time.sleep(0.3)
            running = [c for c in copies if c.poll() is None]
            ended = [c for c in copies if c.poll() is not None]
            windows = len(visible_windows())
            if len(running) != 1 or windows != 1:
                failures.append(f"pair {n}: {len(running)} copies running, {windows} windows")
            for c in ended:
                if c.returncode != 0:
                    failures.append(f"pair {n}: a copy ended with {c.returncode}: {self.said(c)}")
            while_running = self.read()
            for c in running:
                c.send_signal(signal.SIGTERM)
                c.wait()
            ok, said = self.accepted()
            if not ok:
                failures.append(f"pair {n}: {said}")
            if not (before == while_running == self.read()):
                failures.append(f"pair {n}: the table changed")
        return failures


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[1])
    parser.add_argument("--build", default="build")
    parser.add_argument("--display", default=":103")
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--pairs", type=int, default=50)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    os.environ["DISPLAY"] = args.display
    xvfb = None
    if subprocess.run(["xdpyinfo"], capture_output=True).returncode != 0:
        xvfb = subprocess.Popen(["Xvfb", args.display, "-screen", "0", "1920x1080x24"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1)
    bench = Bench(args.build, args.seed)
    try:
        failures, outcomes, gestures, changed = bench.kills(args.kills) if args.kills else ([], {"last settled": 0, "the one before": 0, "newer, finished": 0}, 0, 0)
        print(f"kill -9: {args.kills} rounds, {gestures} gestures ({changed} settled ones changed "
              f"the table), {len(failures)} failures; "
              f"the table after the last settled gesture {outcomes['last settled']} times, "
              f"the one before it {outcomes['the one before']} times, "
              f"the interrupted gesture's own (finished) {outcomes['newer, finished']} times")
        pair_failures = bench.pairs(args.pairs)
        print(f"two copies: {args.pairs} starts, {len(pair_failures)} failures")
        for failure in failures + pair_failures:
            print("  " + failure)
        return 1 if failures or pair_failures else 0
    finally:
        shutil.rmtree(bench.home, ignore_errors=True)
        if xvfb is not None:
            xvfb.terminate()


if __name__ == "__main__":
    sys.exit(main())
