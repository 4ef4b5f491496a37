#!/usr/bin/env python3
"""Start-up of the setup program against registry files that other programs
could have left: one command, run by hand.

Builds the start-up probe (the real program, ending at the first paint of its
window) in build/ and times it, offscreen, with each file below as the
emulated host's HKEY_LOCAL_MACHINE.reg. Medians of --rounds runs; the table
goes to stdout.
"""

import argparse
import os
import statistics
import subprocess
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
BUILD = ROOT / "build"
PROBE = BUILD / "bench" / "keelview_startup_probe"
RECORD = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Quor Vel\\Keelview"


def registry_file(sections):
    text = "Windows Registry Editor Version 5.00\r\n\r\n" + sections
    return b"\xff\xfe" + text.encode("utf-16-le")


def section(key, values):
    lines = "".join(f'"{name}"={data}\r\n' for name, data in values)
    return f"[{key}]\r\n{lines}\r\n"


def cases():
    record = section(RECORD, [("CurrentVersion", '"2.2.0.0"'), ("isInstalled", "dword:00000003")])
    siblings = "".join(section(f"HKEY_LOCAL_MACHINE\\SOFTWARE\\Other\\key{i}", [("v", '"x"')])
                       for i in range(20000, 0, -1))
    values = section("HKEY_LOCAL_MACHINE\\SOFTWARE\\Other",
                     [(f"value{i}", '"x"') for i in range(20000)])
    deep = "HKEY_LOCAL_MACHINE" + "\\k" * 100000
    return {
        "the record alone": registry_file(record),
        "20,000 sibling keys (reverse order)": registry_file(record + siblings),
        "20,000 values in one key": registry_file(record + values),
        "one key 100,000 levels deep": registry_file(record + section(deep, [("v", '"x"')])),
        "one key 512 levels deep": registry_file(
            record + section("HKEY_LOCAL_MACHINE" + "\\k" * 512, [("v", '"x"')])),
        "a 10 MB value": registry_file(record + section(
            "HKEY_LOCAL_MACHINE\\SOFTWARE\\Other", [("Big", '"' + "x" * (10 << 20) + '"')])),
    }


def timed_start(host):
    environment = dict(os.environ, QUORVEL_HOST_ROOT=str(host), QT_QPA_PLATFORM="offscreen")
    start = time.perf_counter()
    subprocess.run([str(PROBE)], env=environment, timeout=300, check=False,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return time.perf_counter() - start


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--rounds", type=int, default=5)
    arguments = parser.parse_args()
    subprocess.run(["cmake", "-S", str(ROOT), "-B", str(BUILD), "-G", "Ninja",
                    "-DKEELVIEW_BUILD_BENCH=ON"], check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", str(BUILD), "-j2", "--target", "keelview_startup_probe"],
                   check=True, stdout=subprocess.DEVNULL)
    print("| registry file | size | window after (median) |")
    print("|---|---|---|")
    for name, content in cases().items():
        with tempfile.TemporaryDirectory() as host:
            (Path(host) / "registry").mkdir()
            (Path(host) / "registry" / "HKEY_LOCAL_MACHINE.reg").write_bytes(content)
            seconds = statistics.median(timed_start(host) for _ in range(arguments.rounds))
        print(f"| {name} | {len(content) / (1 << 20):.1f} MiB | {seconds:.2f} s |")


if __name__ == "__main__":
    main()
