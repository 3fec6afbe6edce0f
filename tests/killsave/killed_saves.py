#!/usr/bin/env python3
"""Kills saving processes at random moments and judges what each leaves behind.

For each kind of file (data file, template, library, PDF) a target is first saved whole. Then,
50 times, a new version of it is saved and the saving process is killed (SIGKILL) at a random
moment of its work (the helper forks one process per save, so no save pays for a program's
start): the file at the target's name must then be the version before or the new
one, and complete (read whole by Python's XML parser, or passing qpdf --check). After the
kills one more save runs to its end: the folder must then hold the target alone, no working
file of the killed saves.

Usage: killed_saves.py SAVE_HELPER [KILLS] [SEED]
"""
import concurrent.futures
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET

KINDS = [("datafile", "project.qv4"), ("template", "log.tpl"), ("library", "materials.xml"), ("pdf", "report.pdf")]


def version_of(kind, path):
    """The version the whole file at path holds; raises when the file is damaged or mixed."""
    if kind == "pdf":
        check = subprocess.run(["qpdf", "--check", path], capture_output=True, text=True)
        if check.returncode != 0:
            raise ValueError("qpdf --check fails:\n" + check.stdout + check.stderr)
        info = subprocess.run(["pdfinfo", path], capture_output=True, text=True, check=True).stdout
        fields = dict(line.split(":", 1) for line in info.splitlines() if ":" in line)
        if fields["Pages"].strip() != "300":
            raise ValueError("the document has %s pages" % fields["Pages"].strip())
        return fields["Title"].strip()
    root = ET.parse(path).getroot()
    if kind == "datafile":
        marks = {d.get("Label").rsplit("-", 1)[0] for d in root.iter("Dataset")}
        count = len(root.findall("Dataset"))
        if count != 60 or root.find("fence") is None:
            raise ValueError("the data file holds %d logs" % count)
    elif kind == "template":
        marks = {h.get("englishlabel") for h in root.iter("header")}
        if not marks or root.find("fence") is None or root.find("pageitems") is None:
            raise ValueError("the template lacks its headers, page items or fence sheet")
    else:
        ids = [m.findtext("id") for m in root.findall("material")]
        marks = {i.rsplit("-", 1)[0] for i in ids}
        if len(ids) != 1000:
            raise ValueError("the library holds %d entries" % len(ids))
    if len(marks) != 1:
        raise ValueError("the file mixes versions %s" % sorted(marks))
    return marks.pop()


class Saver:
    """The helper of one kind and target: each save runs in a process of its own, forked by it."""

    def __init__(self, helper, kind, target):
        self.proc = subprocess.Popen([helper, kind, target], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     text=True, bufsize=1)
        self.kind = kind

    def save(self, version, kill_after=None):
        """Runs one save; with kill_after, kills it that many seconds after it began. Returns the
        seconds the save took when it ran to its end, else None."""
        self.proc.stdin.write(version + "\n")
        self.proc.stdin.flush()
        line = self.proc.stdout.readline().split()
        if len(line) != 2 or line[0] != "saving":
            raise RuntimeError("the %s helper did not begin saving: %r" % (self.kind, line))
        if kill_after is not None:
            time.sleep(kill_after)
            os.kill(int(line[1]), signal.SIGKILL)  # not reaped yet, so still the saving process
        self.proc.stdin.write("reap\n")
        self.proc.stdin.flush()
        seconds = None
        while True:
            words = self.proc.stdout.readline().split()
            if not words:
                raise RuntimeError("the %s helper ended" % self.kind)
            if words[0] == "saved":
                seconds = float(words[1])
            elif words[0] == "failed":
                raise RuntimeError("saving the %s failed: %s" % (self.kind, " ".join(words[1:])))
            elif words[0] == "done":
                if kill_after is None and words[1] != "0":
                    raise RuntimeError("saving the %s failed" % self.kind)
                return seconds

    def close(self):
        self.proc.stdin.close()
        self.proc.wait()


def run_kind(helper, base, kind, name, kills, rng):
    """Saves and kills one kind of file; returns the failures and a line of report."""
    failures = []
    # Private, as the program's temporary folder must be: the helper uses it as that too.
    folder = os.path.join(base, kind)
    os.makedirs(folder)
    os.chmod(folder, 0o700)
    target = os.path.join(folder, name)
    saver = Saver(helper, kind, target)
    duration = saver.save("v0")
    current = version_of(kind, target)
    landed = 0
    for i in range(1, kills + 1):
        new = "v%d" % i
        # A moment anywhere in the save, a little past its usual end now and then.
        saver.save(new, kill_after=rng.uniform(0, duration * 1.1))
        try:
            found = version_of(kind, target)
        except Exception as e:  # a damaged file, or none at all
            failures.append("%s, kill %d: %s" % (kind, i, e))
            break
        if found not in (current, new):
            failures.append("%s, kill %d: the file holds %s, neither %s nor %s" % (kind, i, found, current, new))
            break
        landed += found == new
        current = found
    saver.save("final")
    saver.close()
    left = sorted(set(os.listdir(folder)) - {name})
    if left:
        failures.append("%s: files left after the next save: %s" % (kind, left))
    if version_of(kind, target) != "final":
        failures.append("%s: the last save did not land" % kind)
    report = "%-8s save %.3f s, %d kills, %d of them after the new file was in place" % (kind, duration, kills, landed)
    return failures, report


def main():
    helper = os.path.abspath(sys.argv[1])
    kills = int(sys.argv[2]) if len(sys.argv) > 2 else 50
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else int(time.time())
    print("seed %d, %d kills per kind" % (seed, kills))
    failures = []
    base = tempfile.mkdtemp(prefix="killed_saves_")
    try:
        # The kinds are independent, each in a folder of its own: they run side by side.
        with concurrent.futures.ThreadPoolExecutor(len(KINDS)) as pool:
            runs = [pool.submit(run_kind, helper, base, kind, name, kills, random.Random(seed + n))
                    for n, (kind, name) in enumerate(KINDS)]
            for run in runs:
                found, report = run.result()
                failures += found
                print(report)
    finally:
        shutil.rmtree(base, ignore_errors=True)
    for f in failures:
        print("FAILED: " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
