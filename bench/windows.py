"""The Windows part of the deployment benchmark: `bench/run.py --windows`.

Builds the Windows setup with the generated payload and with the sample
payload, NSIS installers (zlib, and solid LZMA; zlib with an uninstaller), an
MSI of the same files and the floor (bench/floorwriter.c), and measures them
under Wine, each in a fresh prefix, alternating: size, install time, memory,
the setup's start-up to its first window, and its removal and upgrade
against NSIS's uninstaller and its installer over its own installation.
"""

import ctypes
import json
import os
import random
import shutil
import statistics
import subprocess
import sys
import time
import uuid
from pathlib import Path
from xml.sax.saxutils import quoteattr

import benchmark as common

WINDOWS = common.WORK / "windows"
BUILDS = {"large": WINDOWS / "large", "sample": WINDOWS / "sample"}
PEERS = WINDOWS / "peers"
TEMPLATE = WINDOWS / "template"
PREFIXES = WINDOWS / "prefixes"
# Every installer writes the same files into this folder.
TARGET = "keelview-bench"
WINDOWS_TARGET = f"C:\\{TARGET}"
SETUP = "app/QuorvelKeelviewSetup.exe"
DEPLOY_BENCH = "bench/keelview_deploy_bench.exe"
STARTUP_PROBE = "bench/keelview_startup_probe.exe"
ZLIB_ROW = "NSIS, `SetCompressor zlib`"
NSIS_COMPRESSORS = {ZLIB_ROW: "zlib", "NSIS, `/SOLID lzma`": "/SOLID lzma"}
NSIS_UNINSTALLER = "uninstall.exe"
NSIS_UNINSTALL_ROW = "NSIS's uninstaller (`uninstall.exe /S`)"
MSI = "MSI by wixl (`msiexec /qn`)"
SETUP_ROW = "this setup (its deployment program)"
FLOOR_ROW = "the floor: the files written from memory (`CreateFileW`, `WriteFile`)"
SETUP_REMOVAL_ROW = "this setup's removal (its deployment program, `--remove`)"
SETUP_UPGRADE_ROW = "this setup's upgrade (its deployment program, `--upgrade`)"
NSIS_OVER_ROW = "NSIS zlib's installer over its own installation"
INSTALL, REMOVAL, UPGRADE = "install", "removal", "upgrade"
# Wine's services and desktop, which outlive the programs that start them.
WINE_SYSTEM = b"c:\\windows\\system32\\"
PR_SET_CHILD_SUBREAPER = 36
# Under Wine a start-up varies by 10 % on a loaded machine: many pairs.
STARTUP_ROUNDS = 40
STARTUP_SECONDS = 120
MiB = common.MiB


def install_tools():
    common.install_tools()
    common.run([str(common.ROOT / "scripts" / "install-windows-toolchain.sh")])
    common.install_packages("nsis", "wixl", "msitools")


def program(build, name):
    return BUILDS[build] / "build" / name


def build_setups():
    # The snapshot's own sample payload: the build adds its stand-ins and service package
    # only to that one.
    payloads = {"large": common.PAYLOAD, "sample": common.SOURCE / "resources" / "payload"}
    for name, folder in BUILDS.items():
        common.run([str(common.SOURCE / "scripts" / "build-windows.sh"), str(folder),
                    f"-DKEELVIEW_PAYLOAD_DIR={payloads[name]}", "-DKEELVIEW_BUILD_BENCH=ON"],
                   stdout=subprocess.DEVNULL)
        common.build(folder / "build", "keelview_deploy_bench", "keelview_startup_probe")


def windows_path(relative):
    return relative.replace("/", "\\")


def by_folder(copies):
    """{installed folder: [(name, path in the payload)]}, in a stable order."""
    folders = {}
    for installed, source in sorted(copies.items()):
        folder, _, name = installed.rpartition("/")
        folders.setdefault(folder, []).append((name, source))
    return folders


def nsis_script(copies, compressor, output, uninstaller=False):
    """With uninstaller, the installer also writes one that removes what it installed."""
    lines = ["Unicode true", f"SetCompressor {compressor}", f'OutFile "{output}"',
             'Name "Keelview"', 'InstallDir "$PROGRAMFILES\\Quor Vel\\Keelview"',
             "RequestExecutionLevel admin", "SilentInstall silent", "SilentUnInstall silent",
             "Section"]
    folders = by_folder(copies)
    for folder, files in folders.items():
        lines.append(f'SetOutPath "$INSTDIR{nsis_folder(folder)}"')
        lines += [f'File "/oname={name}" "{common.PAYLOAD / source}"' for name, source in files]
    if uninstaller:
        lines.append(f'WriteUninstaller "$INSTDIR\\{NSIS_UNINSTALLER}"')
    lines.append("SectionEnd")
    if uninstaller:
        lines.append('Section "Uninstall"')
        lines += [f'Delete "$INSTDIR{windows_path("/" + installed)}"' for installed in copies]
        lines.append(f'Delete "$INSTDIR\\{NSIS_UNINSTALLER}"')
        # Deepest first, the install folder last: a folder goes once it is empty.
        deepest_first = sorted(sorted(all_folders(copies)),
                               key=lambda folder: -len(folder.split("/")) if folder else 0)
        lines += [f'RMDir "$INSTDIR{nsis_folder(folder)}"' for folder in deepest_first]
        lines.append("SectionEnd")
    return "\n".join(lines + [""])


def nsis_folder(folder):
    return windows_path(f"/{folder}") if folder else ""


def all_folders(copies):
    """Every folder the files are in and every one above it, the install folder ("") included."""
    folders = {""}
    for installed in copies:
        parts = installed.split("/")[:-1]
        folders.update("/".join(parts[:depth + 1]) for depth in range(len(parts)))
    return folders


def wix_source(copies):
    """One component per file, in the folders the rules install to; wixl
    takes sources relative to where it runs, the payload."""
    tree = {}
    for installed in copies:
        node = tree
        for part in installed.split("/")[:-1]:
            node = node.setdefault(part, {})
    folders = by_folder(copies)
    counter = iter(range(1, 1 << 20))
    components = []

    def directory(node, folder):
        lines = []
        for name, source in folders.get(folder, []):
            number = next(counter)
            guid = uuid.uuid5(uuid.NAMESPACE_URL, f"keelview-bench/{folder}/{name}")
            components.append(f"c{number}")
            lines.append(f'<Component Id="c{number}" Guid="{guid}"><File Id="f{number}" '
                         f'Name={quoteattr(name)} Source={quoteattr(source)} KeyPath="yes"/>'
                         "</Component>")
        for name, child in sorted(node.items()):
            child_folder = f"{folder}/{name}" if folder else name
            lines.append(f'<Directory Id="d{next(counter)}" Name={quoteattr(name)}>')
            lines += directory(child, child_folder)
            lines.append("</Directory>")
        return lines

    files = directory(tree, "")
    refs = [f'<ComponentRef Id="{component}"/>' for component in components]
    return "\n".join([
        '<?xml version="1.0" encoding="utf-8"?>',
        '<Wix xmlns="http://schemas.microsoft.com/wix/2006/wi">',
        '<Product Id="*" Name="Keelview" Language="1033" Version="2.3.1.0" '
        'Manufacturer="Quor Vel" UpgradeCode="6f0c54a2-6d1e-4b59-a1d8-5c3f2f0a9e11">',
        '<Package InstallerVersion="200" Compressed="yes" InstallScope="perMachine"/>',
        '<Media Id="1" Cabinet="payload.cab" EmbedCab="yes"/>',
        '<Directory Id="TARGETDIR" Name="SourceDir"><Directory Id="ProgramFilesFolder">',
        '<Directory Id="INSTALLDIR" Name="Keelview">', *files,
        "</Directory></Directory></Directory>",
        '<Feature Id="Complete" Level="1">', *refs, "</Feature>",
        "</Product></Wix>", ""])


def build_peers(copies):
    """The installers a user would otherwise build, kept while their sources
    and the payload are the same: solid LZMA takes minutes."""
    PEERS.mkdir(parents=True, exist_ok=True)
    peers = {}
    for row, compressor in NSIS_COMPRESSORS.items():
        peers[row] = PEERS / f"nsis-{compressor.split()[-1]}.exe"
        build_nsis(peers[row], nsis_script(copies, compressor, peers[row]))
    # The removal's peer: the zlib installer with an uninstaller, which installs it beforehand.
    peers[NSIS_UNINSTALL_ROW] = PEERS / "nsis-zlib-uninstaller.exe"
    build_nsis(peers[NSIS_UNINSTALL_ROW],
               nsis_script(copies, "zlib", peers[NSIS_UNINSTALL_ROW], uninstaller=True))
    peers[MSI] = PEERS / "payload.msi"
    source = PEERS / "payload.wxs"
    text = wix_source(copies)
    build_once(peers[MSI], text, build_from(source, text, ["wixl", "-o", str(peers[MSI]),
                                                           str(source)], cwd=common.PAYLOAD))
    return peers


def c_wide_string(text):
    escaped = "".join(c if c.isascii() and c.isprintable() and c not in '\\"' else
                      f"\\{c}" if c in '\\"' else f"\\U{ord(c):08x}" for c in text)
    return f'L"{escaped}"'


def floor_sources(copies):
    """The floor's table (its folders and files in the rules' order, each file's
    place in the payload) and the payload in that order, as one blob."""
    entries, made, blob = [], set(), []
    offset = 0
    for installed, source in copies.items():
        parts = installed.split("/")
        for depth in range(len(parts)):
            folder = "/".join(parts[:depth])
            if folder not in made:
                made.add(folder)
                path = c_wide_string(WINDOWS_TARGET + windows_path(f"/{folder}" if folder else ""))
                entries.append(f"{{{path}, 0, 0, TRUE}}")
        size = (common.PAYLOAD / source).stat().st_size
        entries.append(f"{{{c_wide_string(WINDOWS_TARGET + windows_path('/' + installed))}, "
                       f"{offset}, {size}, FALSE}}")
        blob.append(common.PAYLOAD / source)
        offset += size
    table = ("static const struct FloorEntry floor_entries[] = {\n    "
             + ",\n    ".join(entries) + "\n};\n")
    return table, blob


def build_floor(copies):
    """The floor contender, with the payload in its image as the setup has it,
    aligned so that Wine maps it from the file as it maps the setup's."""
    folder = WINDOWS / "floor"
    folder.mkdir(parents=True, exist_ok=True)
    table, blob = floor_sources(copies)
    program = folder / "floorwriter.exe"
    writer = common.ROOT / "bench" / "floorwriter.c"
    payload = folder / "payload.bin"
    assembly = folder / "payload.S"
    command = ["i686-w64-mingw32-gcc", "-O2", "-std=c11", f"-I{folder}", str(writer),
               str(assembly), "-Wl,--file-alignment,0x1000", "-o", str(program)]
    key = table + writer.read_text() + " ".join(command)

    def generate():
        (folder / "floortable.h").write_text(table)
        with payload.open("wb") as out:
            for path in blob:
                out.write(path.read_bytes())
        assembly.write_text('.section .rdata,"dr"\n.globl _floor_payload\n.balign 4096\n'
                            f'_floor_payload:\n.incbin "{payload}"\n')
        common.run(command)
        payload.unlink()

    build_once(program, key, generate)
    return program


def build_nsis(output, text):
    script = output.with_suffix(".nsi")
    build_once(output, text, build_from(script, text, ["makensis", "-V1", str(script)]))


def build_once(output, key, make):
    """make() unless output was made from the same key and payload."""
    stamp = output.with_suffix(output.suffix + ".stamp")
    key = (common.WORK / "payload.stamp").read_text() + key
    if output.exists() and stamp.exists() and stamp.read_text() == key:
        return
    print(f"building {output.name}", file=sys.stderr)
    make()
    stamp.write_text(key)


def build_from(source, text, command, **kwargs):
    """The maker of a peer: its source written, then its tool run."""
    def make():
        source.write_text(text)
        common.run(command, stdout=subprocess.DEVNULL, **kwargs)
    return make


class WinePrefix:
    """A private Wine prefix copied from one booted once, with its server
    and services running, so that a timed program finds Wine started."""

    def __init__(self, folder):
        self.folder = folder
        self.env = {name: value for name, value in os.environ.items() if name != "DISPLAY"}
        self.env.update(WINEPREFIX=str(folder / "prefix"), HOME=str(folder / "home"),
                        WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d",
                        QEMU_CPU="max,-avx2")

    @staticmethod
    def fresh(name):
        folder = PREFIXES / name
        shutil.rmtree(folder, ignore_errors=True)
        # Wine's system folder (1.3 GB) is linked, not copied: installers add
        # files to it and change none of its own.
        system = Path("prefix") / "drive_c" / "windows"
        template = booted_template()
        shutil.copytree(template, folder, symlinks=True, ignore=lambda where, names: (
            ["windows"] if Path(where) == template / system.parent else []))
        common.run(["cp", "-al", str(template / system), str(folder / system)])
        prefix = WinePrefix(folder)
        prefix.quietly("wineserver", "-p")
        prefix.quietly("wine", "cmd", "/c", "exit")
        common.run(["sync"])
        return prefix

    def quietly(self, *command):
        """Wine's helpers outlive the command: nothing of theirs may hold a pipe."""
        subprocess.run(command, env=self.env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)

    def target(self):
        return self.folder / "prefix" / "drive_c" / TARGET

    def __enter__(self):
        return self

    def __exit__(self, *error):
        # The server is persistent: it ends only when told to.
        self.quietly("wineserver", "-k")
        shutil.rmtree(self.folder, ignore_errors=True)
        reap_orphans()


def reap_orphans():
    """What adopt_orphans made children of this process, once ended."""
    while True:
        try:
            if os.waitpid(-1, os.WNOHANG)[0] == 0:
                return
        except ChildProcessError:
            return


def booted_template():
    """A prefix made by the checks' own script, once."""
    if not TEMPLATE.exists():
        booting = TEMPLATE.with_name("template-booting")
        common.run([str(common.ROOT / "tests" / "outside" / "wine-template.sh"), str(booting)])
        booting.rename(TEMPLATE)
    return TEMPLATE


def own_children():
    """{pid: command line} of the processes whose parent is this one."""
    children = {}
    for stat in Path("/proc").glob("[0-9]*/stat"):
        try:
            if int(stat.read_text().rsplit(")", 1)[1].split()[1]) == os.getpid():
                children[int(stat.parent.name)] = (stat.parent / "cmdline").read_bytes()
        except (OSError, IndexError, ValueError):
            continue
    return children


def handed_over(before):
    """The processes a program left running when it ended, adopted by this one
    (see adopt_orphans), but for Wine's own services and desktop."""
    return [pid for pid, command in own_children().items()
            if pid not in before and not command.lower().startswith(WINE_SYSTEM)]


def adopt_orphans():
    """An uninstaller hands over to a copy of itself and ends at once: its orphans
    become this process's children, so that their end can be waited for."""
    if ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
        raise SystemExit("cannot wait for the processes a program hands over to")


def measured(command, env, timeout=600):
    """Seconds until the command and whatever it handed over to have ended,
    then for `sync` to write what they wrote; the command's peak memory (KiB)
    and its output."""
    before = own_children()
    start = time.perf_counter()
    process = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL,
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    sampler = common.PeakMemory(process.pid)
    output, _ = process.communicate(timeout=timeout)
    for pid in handed_over(before):
        os.waitpid(pid, 0)
    seconds = time.perf_counter() - start
    peak = sampler.finish()
    if process.returncode != 0:
        raise SystemExit(f"{command} failed ({process.returncode})")
    return {"seconds": seconds, "sync_seconds": common.timed(["sync"]), "output": output, **peak}


class Contender:
    """One row: what its fresh prefix holds before it runs (made untimed, then
    `sync`), its command under Wine, the check of what it left, and the figures
    it reports of its own."""

    def __init__(self, table, command, check, prepare=None, figures=None):
        self.table, self.command, self.check = table, command, check
        self.prepare, self.figures = prepare, figures

    def run(self, copies, full):
        with WinePrefix.fresh("round") as prefix:
            if self.prepare:
                self.prepare(prefix)
                common.run(["sync"])
            before = drive_c(prefix)
            result = measured(["wine", *self.command], prefix.env)
            self.check(prefix, copies, full)
            beside = drive_c(prefix) - before - {TARGET}
            if beside:
                raise SystemExit(f"{self.command} left {beside} beside the install folder")
        if self.figures:
            result.update(self.figures(result["output"], result["sync_seconds"]))
        result["whole"] = result["seconds"] + result["sync_seconds"]
        return result


def drive_c(prefix):
    return {path.name for path in prefix.target().parent.iterdir()}


def installed(prefix, copies, full):
    common.verify_tree(prefix.target(), copies, full)


def setup_installed(prefix, copies, full):
    """The new files in place, nothing set aside and no journal left."""
    common.verify_upgraded(prefix.target(), copies, full)
    no_journal_left(prefix)


def uninstalled(prefix, copies, full):
    common.verify_removed(prefix.target())


def removed(prefix, copies, full):
    uninstalled(prefix, copies, full)
    no_journal_left(prefix)


def no_journal_left(prefix):
    # Anywhere on the drive but in Wine's own system folder.
    left = [path for folder in prefix.target().parent.iterdir() if folder.name != "windows"
            for path in folder.rglob("*.journal*")]
    if left:
        raise SystemExit(f"the setup left its journal: {left}")


def setup_command(*mode):
    return [str(program("large", DEPLOY_BENCH)), WINDOWS_TARGET, *mode]


def nsis_command(installer):
    return [str(installer), "/S", f"/D={WINDOWS_TARGET}"]


def installing(command):
    """A preparation: an installation by this command, checked by its end."""
    def prepare(prefix):
        measured(["wine", *command], prefix.env)
    return prepare


def setup_deployment(output, sync):
    report = common.checked_deployment(output)
    return {"deployment": report["work_seconds"] + sync,
            **{key: report[f"{key}_seconds"] for key in ("start", "check", "commit")}}


def setup_upgrade(output, sync):
    report = common.checked_deployment(output)
    return {"work": report["work_seconds"] + sync, "commit": report["commit_seconds"]}


def setup_removal(output, sync):
    return {"work": common.checked_work(output)["work_seconds"] + sync}


def floor_writing(output, sync):
    return {"writing": common.checked_work(output)["write_seconds"] + sync}


def contenders(peers, floor):
    rows = {SETUP_ROW: Contender(INSTALL, setup_command(), setup_installed,
                                figures=setup_deployment)}
    rows.update({row: Contender(INSTALL, nsis_command(peers[row]), installed)
                 for row in NSIS_COMPRESSORS})
    rows[MSI] = Contender(INSTALL, ["msiexec", "/i", "Z:" + windows_path(str(peers[MSI])), "/qn",
                                    f"INSTALLDIR={WINDOWS_TARGET}\\"], installed)
    rows[FLOOR_ROW] = Contender(INSTALL, [str(floor)], installed, figures=floor_writing)
    rows[SETUP_REMOVAL_ROW] = Contender(REMOVAL, setup_command("--remove"), removed,
                                        installing(setup_command()), setup_removal)
    rows[NSIS_UNINSTALL_ROW] = Contender(
        REMOVAL, [f"{WINDOWS_TARGET}\\{NSIS_UNINSTALLER}", "/S"], uninstalled,
        installing(nsis_command(peers[NSIS_UNINSTALL_ROW])))
    rows[SETUP_UPGRADE_ROW] = Contender(UPGRADE, setup_command("--upgrade"), setup_installed,
                                        installing(setup_command()), setup_upgrade)
    rows[NSIS_OVER_ROW] = Contender(UPGRADE, nsis_command(peers[ZLIB_ROW]), installed,
                                    installing(nsis_command(peers[ZLIB_ROW])))
    return rows


def rounds_of(rounds, rows, copies):
    """Every contender in every round, in a fresh prefix, checked: bytes in the
    first round, sizes after. Medians of each figure."""
    names = list(rows)
    results = {name: [] for name in names}
    for round_index in range(rounds):
        # Alternate the order so that no contender always follows another.
        shift = round_index % len(names)
        for name in names[shift:] + names[:shift]:
            results[name].append(rows[name].run(copies, full=round_index == 0))
        print(f"round {round_index + 1}: " + ", ".join(
            f"{name.split(' (')[0]} {results[name][-1]['whole']:.2f} s" for name in names),
            file=sys.stderr)
    return {name: {"table": rows[name].table, **{key: statistics.median(r[key] for r in values)
                                                 for key in values[0] if key != "output"}}
            for name, values in results.items()}


def setup_memory():
    """The setup's deployment program in a fresh prefix: anonymous memory
    when ready, and its peaks while deploying."""
    with WinePrefix.fresh("memory") as prefix:
        command = ["wine", str(program("large", DEPLOY_BENCH)), WINDOWS_TARGET]
        return common.deployment_memory(command, prefix.env)


def start_display():
    """A private X server: the windows platform plugin needs one."""
    free = [n for n in range(200, 300) if not Path(f"/tmp/.X{n}-lock").exists()]
    number = random.choice(free)
    server = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", "1024x768x24", "-nolisten",
                               "tcp"], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    for _ in range(100):
        if Path(f"/tmp/.X11-unix/X{number}").exists():
            return server, f":{number}"
        time.sleep(0.1)
    server.terminate()
    raise SystemExit("Xvfb did not start")


def startup_rounds(rounds):
    """The setup program until its window is painted, with each payload,
    alternating, in one prefix whose desktop a first run has started."""
    probes = {name: ["wine", str(program(name, STARTUP_PROBE))] for name in BUILDS}
    server, display = start_display()
    try:
        with WinePrefix.fresh("startup") as prefix:
            env = dict(prefix.env, DISPLAY=display)
            for probe in probes.values():
                measured(probe, env, timeout=STARTUP_SECONDS)
            results = {name: [] for name in probes}
            for round_index in range(rounds):
                for name in sorted(probes, reverse=round_index % 2 == 1):
                    results[name].append(measured(probes[name], env, timeout=STARTUP_SECONDS))
    finally:
        server.terminate()
        server.wait()
    return {name: {"seconds": statistics.median(r["seconds"] for r in values),
                   "fastest": min(r["seconds"] for r in values),
                   "RssAnon": statistics.median(r["RssAnon"] for r in values)}
            for name, values in results.items()}


def mib(kib):
    return f"{kib / 1024:.0f} MiB"


def own_work(figures):
    """The file work a program of the benchmark timed itself, plus `sync`."""
    for key in ("deployment", "writing", "work"):
        if key in figures:
            return f"{figures[key]:.2f}"
    return "–"


def install_table(results, sizes):
    rows = ["| contender | size | whole run (s) | its file work (s) | peak resident memory "
            "| of it anonymous |", "|---|---|---|---|---|---|"]
    for name, figures in results.items():
        if figures["table"] == INSTALL:
            size = f"{sizes[name] / MiB:.1f} MiB" if name in sizes else "–"
            rows.append(f"| {name} | {size} | {figures['whole']:.2f} | {own_work(figures)} | "
                        f"{mib(figures['VmRSS'])} | {mib(figures['RssAnon'])} |")
    return "\n".join(rows)


def sequence_table(results):
    rows = ["| sequence | contender | whole run (s) | its file work (s) |", "|---|---|---|---|"]
    for table in (REMOVAL, UPGRADE):
        rows += [f"| {table} | {name} | {figures['whole']:.2f} | {own_work(figures)} |"
                 for name, figures in results.items() if figures["table"] == table]
    return "\n".join(rows)


def sections(path):
    """{section: bytes} of a Windows program, in the order of its image."""
    listing = subprocess.run(["i686-w64-mingw32-size", "-A", str(path)], check=True,
                             capture_output=True, text=True).stdout
    rows = (line.split() for line in listing.splitlines())
    return {row[0]: int(row[1]) for row in rows if len(row) == 3 and row[0].startswith(".")}


def program_figure(path):
    """The program alone: the build with the sample payload, and what its sections carry
    (those of 64 KiB or more by name)."""
    size = path.stat().st_size
    parts = sections(path)
    named = {name: length for name, length in parts.items() if length >= 64 * 1024}
    rest = sum(parts.values()) - sum(named.values())
    carried = ", ".join(f"`{name}` {length / MiB:.2f}" for name, length in named.items())
    return ("the program alone: the build with the sample payload (MiB)",
            f"{size / MiB:.1f} MiB ({carried}, the rest {rest / MiB:.2f} MiB)", size / MiB, 8)


def ratio(name, mine, theirs, limit, detail=""):
    return (name, f"{mine:.2f} s / {theirs:.2f} s = {mine / theirs:.2f}{detail}", mine / theirs,
            limit)


def target_figures(results, sizes, memory, startup):
    setup, floor, zlib = results[SETUP_ROW], results[FLOOR_ROW], results[ZLIB_ROW]
    extra = (memory["peak_anon_kib"] - memory["idle_anon_kib"]) / 1024
    large, sample = startup["large"]["seconds"], startup["sample"]["seconds"]
    size, peer_size = sizes[SETUP_ROW], sizes[ZLIB_ROW]
    return [
        ratio("the deployment / the floor's writing, each plus `sync`", setup["deployment"],
              floor["writing"], 1.2, f" (of the deployment the new files put on the disk before "
              f"the commit mark {setup['commit']:.2f} s)"),
        ratio("the whole program / the floor's whole run, each from its start to its end plus "
              "`sync`", setup["whole"], floor["whole"], 1.15),
        ratio("the whole program / install by NSIS zlib, each from its start to its end plus "
              "`sync`", setup["whole"], zlib["whole"], 0.35),
        ratio("the removal's file work plus `sync` / NSIS's uninstaller, its whole run plus "
              "`sync`", results[SETUP_REMOVAL_ROW]["work"], results[NSIS_UNINSTALL_ROW]["whole"],
              0.5),
        ratio("the upgrade's file work plus `sync` / NSIS zlib over its own installation, its "
              "whole run plus `sync`", results[SETUP_UPGRADE_ROW]["work"],
              results[NSIS_OVER_ROW]["whole"], 0.5),
        ("start-up to the first window, 250 MB payload / sample payload",
         f"{large:.2f} s / {sample:.2f} s = {large / sample:.2f} (fastest "
         f"{startup['large']['fastest']:.2f} s / {startup['sample']['fastest']:.2f} s)",
         large / sample, 1.1),
        ("anonymous memory while deploying, above idle (MiB)",
         f"{extra:.1f} MiB (idle {memory['idle_anon_kib'] / 1024:.1f} MiB)", extra, 64),
        ("size / NSIS zlib", f"{size / MiB:.1f} MiB / {peer_size / MiB:.1f} MiB = "
         f"{size / peer_size:.3f}", size / peer_size, 0.97),
        program_figure(program("sample", SETUP)),
    ]


def how_32bit_code_runs():
    emulator = Path("/proc/sys/fs/binfmt_misc/qemu-i386")
    if emulator.exists() and emulator.read_text().startswith("enabled"):
        return "32-bit code through qemu's user-mode emulator"
    return "32-bit code run natively by this kernel"


def main(args):
    install_tools()
    common.generate_payload(args.seed)
    if not args.no_build:
        common.snapshot_sources()
        build_setups()
    copies = common.rule_copies(common.PAYLOAD)
    peers = build_peers(copies)
    floor = build_floor(copies)
    adopt_orphans()
    memory = setup_memory()
    results = rounds_of(args.rounds, contenders(peers, floor), copies)
    startup = startup_rounds(STARTUP_ROUNDS)
    shutil.rmtree(PREFIXES, ignore_errors=True)

    sizes = {SETUP_ROW: program("large", SETUP).stat().st_size, FLOOR_ROW: floor.stat().st_size,
             **{name: path.stat().st_size for name, path in peers.items()}}
    setup = results[SETUP_ROW]
    summary = (f"Under Wine, {how_32bit_code_runs()}, pinned to {cores()}. "
               f"Payload: {len(copies)} files of {common.copies_size(copies) / MiB:.1f} MiB "
               f"(seed {args.seed}); medians of {args.rounds} rounds alternating the order, each "
               "contender in a fresh Wine prefix (for a removal or an upgrade holding the "
               "installation its contender made), every round checked file by file (bytes in the "
               "first round, sizes after; after a removal nothing left); "
               f"start-up: medians of {STARTUP_ROUNDS} rounds, anonymous memory at the first "
               f"window {mib(startup['large']['RssAnon'])} with the 250 MB payload, "
               f"{mib(startup['sample']['RssAnon'])} with the sample payload; the setup's "
               f"start-up check of its archive took {setup['check'] * 1000:.1f} ms of its "
               f"deployment, putting the new files on the disk before its commit mark "
               f"{setup['commit'] * 1000:.0f} ms, its `main` {setup['start'] * 1000:.1f} ms until "
               "the deployment began.")
    text = "\n\n".join([install_table(results, sizes), sequence_table(results),
                         common.table(target_figures(results, sizes, memory, startup)), summary])
    print(text)
    common.update_readme(text, "windows results")


def cores():
    allowed = sorted(os.sched_getaffinity(0))
    return f"{len(allowed)} cores ({', '.join(map(str, allowed))}) of {os.cpu_count()}"
