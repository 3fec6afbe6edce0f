#!/usr/bin/env python3
"""The program as a user starts it, on a virtual display, with a preferences file that cannot be
read: the error message comes up first, alone; Return answers it; the log window then opens and
the program goes on running. Screenshots of both moments are written for a person to look at.

    xvfb-run -a started_program.py PROGRAM SCREENSHOT_FOLDER
"""
import os
import pathlib
import subprocess
import sys
import tempfile
import time


def visible_windows(name_pattern):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name_pattern],
                           capture_output=True, text=True)
    return found.stdout.split()


def wait_for(test, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        result = test()
        if result:
            return result
        time.sleep(0.2)
    return test()


def screenshot(path):
    subprocess.run(["import", "-window", "root", str(path)], check=True, capture_output=True)


def main():
    program, shots = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    shots.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="qvstart-") as home:
        support = pathlib.Path(home) / "quorvix"
        support.mkdir()
        (support / "preferences.xml").write_text("<preferences><backup>")
        env = dict(os.environ, HOME=home, QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8",
                   ASAN_OPTIONS="detect_leaks=0")
        process = subprocess.Popen([str(program)], env=env, stdout=subprocess.PIPE,
                                   stderr=subprocess.STDOUT)
        failures = []
        try:
            message = wait_for(lambda: visible_windows("^Quorvix$"), 60)
            if not message:
                failures.append("no message window came up")
            screenshot(shots / "startup-message.png")
            if visible_windows("^Quorvix - "):
                failures.append("the log window opened before the message was answered")
            if message:
                # The key goes to the window with the keyboard focus: the message's.
                try:
                    subprocess.run(["xdotool", "windowfocus", "--sync", message[0]], timeout=10,
                                   capture_output=True)
                except subprocess.TimeoutExpired:
                    pass
            subprocess.run(["xdotool", "key", "Return"], check=True)
            window = wait_for(lambda: visible_windows("^Quorvix - Unsaved Document$"), 60)
            if process.poll() is not None:
                failures.append("the program ended after the message, exit code %d" % process.returncode)
            elif not window:
                failures.append("no log window opened after the message")
            else:
                # Still there a moment later: the program goes on.
                time.sleep(1)
                if process.poll() is not None:
                    failures.append("the program ended after its log window opened")
                screenshot(shots / "startup-logwindow.png")
            kept = list(support.glob("preferences (unreadable *).xml"))
            if len(kept) != 1:
                failures.append("the unreadable preferences file was not kept aside: %s" %
                                sorted(p.name for p in support.iterdir()))
        finally:
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(20)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        output = process.stdout.read().decode(errors="replace")
    for failure in failures:
        print("FAILED:", failure)
    if failures:
        print(output)
        return 1
    print("the message came first, and after Return the log window opened")
    return 0


if __name__ == "__main__":
    sys.exit(main())
