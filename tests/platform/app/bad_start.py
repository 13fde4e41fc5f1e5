#!/usr/bin/env python3
"""Bad start-up arguments: each is one clear line on stderr and a non-zero exit, and nothing
runs (no store is opened, nothing is drawn or written).

Usage: bad_start.py HOSPITAL_BINARY WORK_DIR
"""
import os
import pathlib
import shutil
import subprocess
import sys


def main():
    binary, work = sys.argv[1], pathlib.Path(sys.argv[2])
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    data = work / "data"
    a_file = work / "a-file"
    a_file.write_text("not a folder\n")

    def script(name, text):
        path = work / name
        path.write_text(text)
        return str(path)

    cases = [
        # (arguments, a fragment of the one line)
        (["--headless", "--frames", "1", "--data-dir", str(a_file)], "is a file, not a folder"),
        (["--demo", str(a_file), "--data-dir", str(data)], "is a file, not a folder"),
        (["--headless", "--data-dir", str(data), "--script", "/dev/zero"], "longer than"),
        (["--monkey", "10", "--scene", "1.MainMenu", "--data-dir", str(data),
          "--monkey-trace", str(work / "no-such-folder" / "trace.txt")], "cannot write"),
        (["--monkey", "10", "--scene", "1.MainMenu", "--data-dir", str(data),
          "--monkey-trace", str(work)], "is a folder, not a file"),
        (["--headless", "--data-dir", str(data), "--script",
          script("tiny.txt", "wait 1\nwait 1e-50\n")], "tiny.txt:2: "),
        (["--headless", "--data-dir", str(data), "--script",
          script("deep.txt", "expect field A B c " + "[" * 100000 + "]" * 100000 + "\n")],
         "nested more than"),
        (["--headless", "--data-dir", str(data), "--script",
          script("groups.txt", 'expect text-matches A "' + "(" * 40000 + ")" * 40000 + '"\n')],
         "groups nested more than"),
    ]
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    failed = 0
    for args, fragment in cases:
        shutil.rmtree(data, ignore_errors=True)
        data.mkdir()
        run = subprocess.run([binary] + args, capture_output=True, text=True, env=env, timeout=120)
        lines = run.stderr.splitlines()
        problems = []
        if run.returncode == 0:
            problems.append("exit code 0")
        if len(lines) != 1 or fragment not in run.stderr:
            problems.append(f"wanted one line with '{fragment}', got {len(lines)}: "
                            f"{run.stderr[:400]!r}")
        if run.stdout:
            problems.append(f"something ran: {run.stdout[:200]!r}")
        if any(data.iterdir()):
            problems.append(f"the data folder was used: {sorted(p.name for p in data.iterdir())}")
        if problems:
            failed += 1
            print(" ".join(args)[:200] + ":\n  " + "\n  ".join(problems))
    print(f"{len(cases) - failed} of {len(cases)} bad starts handled")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
