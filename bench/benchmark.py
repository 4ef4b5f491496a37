"""What the benchmarks share, and the Linux program's own benchmark (bench/run.py runs them)."""

import fnmatch
import hashlib
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time
import xml.etree.ElementTree as ElementTree
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
WORK = ROOT / "build-bench"
PAYLOAD = WORK / "payload"
SOURCE = WORK / "source"
LARGE = WORK / "large"
SAMPLE = WORK / "sample"
ROUNDS = WORK / "rounds"
HOSTS = WORK / "hosts"
README = ROOT / "bench" / "README.md"
CHANGED_FILE = "core/fileoperations.cpp"
SETUP = "QuorvelKeelviewSetup"
DEPLOY_BENCH = LARGE / "bench" / "keelview_deploy_bench"
MiB = 1 << 20


def run(command, **kwargs):
    return subprocess.run(command, check=True, **kwargs)


def timed(command, **kwargs):
    start = time.perf_counter()
    run(command, **kwargs)
    return time.perf_counter() - start


def install_packages(*packages):
    """Debian packages, by the project's own apt helper."""
    helper = ROOT / "scripts" / "apt-packages.sh"
    run(["bash", "-c", 'source "$0"; install_missing "$@"', str(helper), *packages])


def install_tools():
    run([str(ROOT / "scripts" / "install-deps.sh")])
    install_packages("makeself", "zstd")


def generate_payload(seed):
    generator = ROOT / "bench" / "generate-payload.py"
    stamp = PAYLOAD.parent / "payload.stamp"
    key = f"{seed} {hashlib.sha256(generator.read_bytes()).hexdigest()}"
    if stamp.exists() and stamp.read_text() == key and PAYLOAD.exists():
        return
    run([sys.executable, str(generator), str(PAYLOAD), "--seed", str(seed)])
    stamp.write_text(key)


def snapshot_sources():
    """The work tree's files but the ignored ones: the one-line change
    is made to this copy, never to the repository."""
    if SOURCE.exists():
        shutil.rmtree(SOURCE)
    files = run(["git", "ls-files", "-z", "--cached", "--others", "--exclude-standard"], cwd=ROOT,
                capture_output=True).stdout.split(b"\0")
    for name in filter(None, (f.decode() for f in files)):
        if (ROOT / name).is_file():
            (SOURCE / name).parent.mkdir(parents=True, exist_ok=True)
            shutil.copy2(ROOT / name, SOURCE / name)
    # The Windows build looks for the team's cached Qt in the shared folder beside
    # the sources; without it the copy would build Qt first.
    shared = WORK / "shared"
    if not shared.exists() and (ROOT.parent / "shared").is_dir():
        shared.symlink_to(ROOT.parent / "shared")


def configure(build, payload):
    if build.exists():
        shutil.rmtree(build)
    run(["cmake", "-S", str(SOURCE), "-B", str(build), "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
         "-DBUILD_TESTING=OFF", "-DKEELVIEW_BUILD_BENCH=ON", f"-DKEELVIEW_PAYLOAD_DIR={payload}"],
        stdout=subprocess.DEVNULL)


def build(build_dir, *targets):
    command = ["cmake", "--build", str(build_dir), "--target", *targets]
    return timed(command, stdout=subprocess.DEVNULL)


def clean_build(build_dir, payload):
    """From an empty build folder, configure included."""
    start = time.perf_counter()
    configure(build_dir, payload)
    build(build_dir, SETUP)
    return time.perf_counter() - start


def build_times():
    """From clean with each payload, then after a one-line edit of a source
    file."""
    clean = clean_build(LARGE, PAYLOAD)
    changed = SOURCE / CHANGED_FILE
    changed.write_text(changed.read_text() + "// one-line change\n")
    incremental = build(LARGE, SETUP)
    build(LARGE, "keelview_deploy_bench", "keelview_startup_probe")
    # The copy's own sample: only that one is built with its service package.
    sample_clean = clean_build(SAMPLE, SOURCE / "resources" / "payload")
    build(SAMPLE, "keelview_startup_probe")
    return clean, sample_clean, incremental


def fresh(name):
    target = ROUNDS / name
    if target.exists():
        shutil.rmtree(target)
    run(["sync"])
    return target


def rules_tree(copies):
    """The files the rules install, at their installed paths: what every contender unpacks."""
    tree = WORK / "rules-tree"
    if tree.exists():
        shutil.rmtree(tree)
    for installed, source in copies.items():
        (tree / installed).parent.mkdir(parents=True, exist_ok=True)
        shutil.copy2(PAYLOAD / source, tree / installed)
    return tree


def make_contenders(tree):
    tar = WORK / "payload.tar"
    run(["tar", "-C", str(tree), "-cf", str(tar), "."])
    archive = WORK / "payload.run"
    run(["makeself", "--zstd", "--quiet", str(tree), str(archive), "Keelview payload", "true"],
        stdout=subprocess.DEVNULL)
    return tar, archive


def deploy_with_setup(target):
    return with_setup(target, None, host_environment())


def with_setup(target, mode, env):
    """The bench program's file work in one of its modes (None: the deployment
    into a fresh folder), and the `sync` after it."""
    command = [str(DEPLOY_BENCH), str(target)] + ([f"--{mode}"] if mode else [])
    output = run(command, capture_output=True, env=env).stdout
    result = checked_work(output) if mode == "remove" else checked_deployment(output)
    result["seconds"] = result["work_seconds"] + timed(["sync"])
    if journal_left(env):
        raise SystemExit(f"{mode or 'deployment'} left its journal: {journal_left(env)}")
    return result


def rule_count():
    """The manifest's rules, the generated payload's as the sample's: a progress step each."""
    root = ElementTree.parse(ROOT / "resources" / "payload" / "manifest.xml").getroot()
    return sum(1 for child in root if child.tag.endswith("install_file"))


def checked_work(output):
    result = json.loads(output)
    if not result["ok"]:
        raise SystemExit(f"the bench program failed: {result}")
    return result


def checked_deployment(output):
    """A deployment's or an upgrade's line: every rule deployed."""
    result = checked_work(output)
    if result["steps"] != rule_count():
        raise SystemExit(f"deployment failed: {result}")
    return result


def journal_left(env):
    """The journal files an emulated host still holds once the run has ended."""
    return sorted(Path(env["QUORVEL_HOST_ROOT"]).rglob("*.journal*"))


def process_tree(pid):
    children = {}
    for stat in Path("/proc").glob("[0-9]*/stat"):
        try:
            parent = int(stat.read_text().rsplit(")", 1)[1].split()[1])
        except (OSError, IndexError, ValueError):
            continue
        children.setdefault(parent, []).append(int(stat.parent.name))
    tree, pending = [], [pid]
    while pending:
        tree.append(pending.pop())
        pending += children.get(tree[-1], [])
    return tree


def resident_kib(pids):
    """Resident and anonymous resident memory (KiB) of these processes together."""
    totals = {"VmRSS": 0, "RssAnon": 0}
    for pid in pids:
        try:
            lines = Path(f"/proc/{pid}/status").read_text().splitlines()
        except OSError:
            continue
        for line in lines:
            name, _, value = line.partition(":")
            if name in totals:
                totals[name] += int(value.split()[0])
    return totals


class PeakMemory:
    """Samples, from outside, the memory of a process and of any it starts,
    until finished; keeps the peaks. From outside so that a program under Wine
    is measured the same way as one on Linux."""

    SAMPLE_SECONDS = 0.002
    # Reading all of /proc is slow: the tree is looked up again less often.
    TREE_SECONDS = 0.1

    def __init__(self, pid):
        self.pid = pid
        self.peak = {"VmRSS": 0, "RssAnon": 0}
        self.stopped = threading.Event()
        self.thread = threading.Thread(target=self._sample)
        self.thread.start()

    def current(self):
        return resident_kib(process_tree(self.pid))

    def _sample(self):
        tree, found = [], 0.0
        while not self.stopped.wait(self.SAMPLE_SECONDS):
            if time.monotonic() - found > self.TREE_SECONDS:
                tree, found = process_tree(self.pid), time.monotonic()
            for name, value in resident_kib(tree).items():
                self.peak[name] = max(self.peak[name], value)

    def finish(self):
        self.stopped.set()
        self.thread.join()
        return self.peak


def deployment_memory(command, env):
    """Runs a deployment program with --wait: its anonymous memory when it is
    ready, and its peak memory from the go to its end (KiB)."""
    process = subprocess.Popen(command + ["--wait"], stdin=subprocess.PIPE,
                               stdout=subprocess.PIPE, env=env, text=True)
    if process.stdout.readline().strip() != "ready":
        raise SystemExit(f"{command[0]} did not get ready")
    sampler = PeakMemory(process.pid)
    idle = sampler.current()["RssAnon"]
    process.stdin.write("go\n")
    process.stdin.close()
    output = process.stdout.read()
    process.wait()
    peak = sampler.finish()
    checked_deployment(output)
    return {"idle_anon_kib": idle, "peak_anon_kib": peak["RssAnon"], "peak_rss_kib": peak["VmRSS"]}


def extract_with_tar(target, tar):
    target.mkdir(parents=True)
    return timed(f"tar -xf '{tar}' -C '{target}' && sync", shell=True)


def extract_with_makeself(target, archive):
    return timed(f"'{archive}' --quiet --noexec --nox11 --target '{target}' && sync", shell=True,
                 stdout=subprocess.DEVNULL)


def host_environment():
    """A fresh emulated host for one run of a program, kept under the benchmark's folder."""
    HOSTS.mkdir(parents=True, exist_ok=True)
    host = tempfile.mkdtemp(prefix="host-", dir=HOSTS)
    return dict(os.environ, QUORVEL_HOST_ROOT=host, QT_QPA_PLATFORM="offscreen",
                FONTCONFIG_FILE=str(ROOT / "tests" / "data" / "fonts.conf"))


def rule_copies(payload):
    """(archive path, installed path) of every file the manifest's rules copy."""
    root = ElementTree.parse(payload / "manifest.xml").getroot()
    rules = [child for child in root if child.tag.endswith("install_file")]
    copies = {}
    for rule in rules:
        field = {child.tag.split("}")[-1]: (child.text or "") for child in rule}
        folder, target = field["source-folder"], field["destination-folder"]
        if field["source-name"].startswith("*"):
            pattern = field["source-name"].lower()
            # In the order the setup lists them: by name, case ignored.
            names = sorted((p.name for p in (payload / folder).iterdir()
                            if p.is_file() and fnmatch.fnmatch(p.name.lower(), pattern)),
                           key=str.lower)
        else:
            names = [field["destination-name"]]
        for name in names:
            copies[str(Path(target) / name)] = f"{folder}/{name}"
    return copies


def verify_tree(target, copies, full, modes=False):
    """The same files as the rules install; their sizes, with full their bytes
    too, and with modes 0644 (0755 for a program)."""
    installed = {str(p.relative_to(target)) for p in target.rglob("*") if p.is_file()}
    if installed != set(copies):
        differing = sorted(installed ^ set(copies))
        raise SystemExit(f"{target}: files differ from the rules, first {differing[:5]}")
    for relative, source in copies.items():
        path, expected = target / relative, PAYLOAD / source
        same = (path.read_bytes() == expected.read_bytes() if full
                else path.stat().st_size == expected.stat().st_size)
        mode = 0o755 if relative.lower().endswith(".exe") else 0o644
        if not same or (modes and path.stat().st_mode & 0o777 != mode):
            raise SystemExit(f"{path} differs from {expected}")


def set_aside_beside(target):
    """What a run kept aside beside the folder (UnusedNameBeside's names) and left."""
    return sorted(target.parent.glob(f"{target.name}.~*")) if target.parent.exists() else []


def verify_upgraded(target, copies, full, modes=False):
    """The new files in place, and nothing of the older version left beside them."""
    verify_tree(target, copies, full, modes)
    if set_aside_beside(target):
        raise SystemExit(f"{target}: the older version stayed: {set_aside_beside(target)}")


def verify_removed(target):
    """Nothing of the installation left, nothing kept aside either."""
    if target.exists() or target.is_symlink() or set_aside_beside(target):
        raise SystemExit(f"{target}: the removal left files behind")


def deployment_rounds(rounds, tar, archive, tree, copies):
    """Every contender's result checked in every round: bytes in the first, sizes after."""
    checks = []
    commits = []

    def setup(target):
        result = deploy_with_setup(target)
        checks.append(result["check_seconds"])
        commits.append(result["commit_seconds"])
        return result["seconds"]

    contenders = {
        "setup": setup,
        "tar": lambda target: extract_with_tar(target, tar),
        "makeself": lambda target: extract_with_makeself(target, archive),
        "cp": lambda target: timed(["sh", "-c", 'cp -a "$0" "$1" && sync', str(tree), str(target)]),
    }
    names = list(contenders)
    times = {name: [] for name in names}
    for round_index in range(rounds):
        # Alternate the order so that no contender always follows another.
        shift = round_index % len(names)
        for name in names[shift:] + names[:shift]:
            target = fresh(name)
            times[name].append(contenders[name](target))
            verify_tree(target, copies, full=round_index == 0, modes=name == "setup")
        print(f"round {round_index + 1}: " + ", ".join(f"{n} {times[n][-1]:.2f} s" for n in names),
              file=sys.stderr)
    medians = {name: statistics.median(values) for name, values in times.items()}
    return dict(medians, check=statistics.median(checks), commit=statistics.median(commits))


def installed(target, env):
    """An installation made by the bench program, on the disk, for a round to change."""
    target.parent.mkdir(parents=True)
    checked_deployment(run([str(DEPLOY_BENCH), str(target)], capture_output=True, env=env).stdout)
    run(["sync"])


def sequence_rounds(rounds, tree, copies):
    """The upgrade's and the removal's file work against their floors, each on an
    installation the bench program made, every round checked: the new files in
    place and nothing of the older left, or nothing left at all."""
    parts = {"aside": [], "commit": [], "let_go": [], "plan": [], "remove": []}

    def setup(mode):
        def contender(target, env):
            result = with_setup(target, mode, env)
            for name in parts:
                if f"{name}_seconds" in result:
                    parts[name].append(result[f"{name}_seconds"])
            return result["seconds"]
        return contender

    floor_upgrade = 'mv "$1" "$1.old" && cp -a "$0" "$1" && rm -rf "$1.old" && sync'
    contenders = {
        "upgrade": (setup("upgrade"), True),
        "upgrade floor": (lambda target, env: timed(["sh", "-c", floor_upgrade, str(tree),
                                                     str(target)]), True),
        "removal": (setup("remove"), False),
        "removal floor": (lambda target, env: timed(["sh", "-c", 'rm -rf "$0" && sync',
                                                     str(target)]), False),
    }
    names = list(contenders)
    times = {name: [] for name in names}
    for round_index in range(rounds):
        shift = round_index % len(names)
        for name in names[shift:] + names[:shift]:
            contender, upgrades = contenders[name]
            # A folder of its own above the product's, as the company's is.
            target = fresh(name.replace(" ", "-")) / "Keelview"
            env = host_environment()
            installed(target, env)
            times[name].append(contender(target, env))
            if upgrades:
                verify_upgraded(target, copies, full=round_index == 0, modes=name == "upgrade")
            else:
                verify_removed(target)
            shutil.rmtree(env["QUORVEL_HOST_ROOT"])
        print(f"round {round_index + 1}: " + ", ".join(f"{n} {times[n][-1]:.2f} s" for n in names),
              file=sys.stderr)
    medians = {name: statistics.median(values) for name, values in times.items()}
    return dict(medians, **{name: statistics.median(values) for name, values in parts.items()})


def startup_times(rounds):
    probes = {"large": LARGE / "bench" / "keelview_startup_probe",
              "sample": SAMPLE / "bench" / "keelview_startup_probe"}
    times = {name: [] for name in probes}
    for round_index in range(rounds):
        for name, probe in sorted(probes.items(), reverse=round_index % 2 == 1):
            times[name].append(timed([str(probe)], env=host_environment(), timeout=60,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
    return {name: statistics.median(values) for name, values in times.items()}


def solid_archive_size():
    """Size of `tar | zstd -19` of the payload, kept beside the payload."""
    cached = WORK / "payload.tar.zst.size"
    stamp = (WORK / "payload.stamp").read_text()
    if cached.exists() and cached.read_text().split("\n")[0] == stamp:
        return int(cached.read_text().split("\n")[1])
    tar = subprocess.Popen(["tar", "-C", str(PAYLOAD), "-cf", "-", "."], stdout=subprocess.PIPE)
    size = len(run(["zstd", "-19", "-T1", "-c"], stdin=tar.stdout, capture_output=True).stdout)
    tar.wait()
    cached.write_text(f"{stamp}\n{size}")
    return size


def copies_size(copies):
    return sum((PAYLOAD / source).stat().st_size for source in copies.values())


def ratio_text(measured, floor):
    return f"{measured:.2f} s / {floor:.2f} s = {measured / floor:.2f}"


def table(figures):
    rows = ["| figure | measured | target | result |", "|---|---|---|---|"]
    for name, measured, ratio, limit in figures:
        verdict = "met" if ratio <= limit else f"missed by {100 * (ratio / limit - 1):.0f} %"
        rows.append(f"| {name} | {measured} | at most {limit:g} | {verdict} |")
    return "\n".join(rows)


def update_readme(text, block="results"):
    content = README.read_text()
    start, end = f"<!-- {block} -->", f"<!-- /{block} -->"
    head, rest = content.split(start)
    _, tail = rest.split(end)
    README.write_text(f"{head}{start}\n{text}\n{end}{tail}")


def linux(args):
    """The Linux program against tar and makeself; the table goes into bench/README.md."""
    install_tools()
    generate_payload(args.seed)
    builds = None
    if not args.no_build:
        snapshot_sources()
        builds = build_times()
    copies = rule_copies(PAYLOAD)
    tree = rules_tree(copies)
    tar, archive = make_contenders(tree)

    memory = deployment_memory([str(DEPLOY_BENCH), str(fresh("memory"))], host_environment())
    deployment = deployment_rounds(args.rounds, tar, archive, tree, copies)
    sequences = sequence_rounds(args.rounds, tree, copies)
    # Some 60 ms each, and the machine is shared: many pairs.
    startup = startup_times(40)
    executable = (LARGE / "app" / SETUP).stat().st_size
    solid = solid_archive_size()
    shutil.rmtree(ROUNDS)
    shutil.rmtree(HOSTS)

    extra_mib = (memory["peak_anon_kib"] - memory["idle_anon_kib"]) / 1024
    figures = [
        ("deployment / (`cp -a` + `sync` of the same files)",
         f"{deployment['setup']:.2f} s / {deployment['cp']:.2f} s = "
         f"{deployment['setup'] / deployment['cp']:.2f}",
         deployment["setup"] / deployment["cp"], 1.2),
        ("upgrade / (`mv` aside + `cp -a` of the new files + `rm -rf` of the older + `sync`)",
         ratio_text(sequences["upgrade"], sequences["upgrade floor"]),
         sequences["upgrade"] / sequences["upgrade floor"], 1.2),
        ("removal / (`rm -rf` + `sync`)",
         ratio_text(sequences["removal"], sequences["removal floor"]),
         sequences["removal"] / sequences["removal floor"], 1.2),
        ("deployment / (`tar -x` + `sync`)",
         f"{deployment['setup']:.2f} s / {deployment['tar']:.2f} s = "
         f"{deployment['setup'] / deployment['tar']:.2f}",
         deployment["setup"] / deployment["tar"], 0.8),
        ("deployment / makeself (zstd) extraction",
         f"{deployment['setup']:.2f} s / {deployment['makeself']:.2f} s = "
         f"{deployment['setup'] / deployment['makeself']:.2f}",
         deployment["setup"] / deployment["makeself"], 0.7),
        ("peak anonymous memory while deploying, above idle (MiB)",
         f"{extra_mib:.1f} MiB (idle {memory['idle_anon_kib'] / 1024:.1f} MiB)", extra_mib, 64),
        ("start-up, 250 MB payload / sample payload",
         f"{startup['large'] * 1000:.0f} ms / {startup['sample'] * 1000:.0f} ms = "
         f"{startup['large'] / startup['sample']:.3f}",
         startup["large"] / startup["sample"], 1.05),
        ("executable / `tar \\| zstd -19` of the payload",
         f"{executable / MiB:.1f} MiB / {solid / MiB:.1f} MiB = {executable / solid:.3f}",
         executable / solid, 1.05),
    ]
    if builds:
        clean, sample_clean, incremental = builds
        figures += [("build from clean (s)",
                     f"{clean:.1f} s (with the sample payload {sample_clean:.1f} s)", clean, 60),
                    ("build after a one-line change (s)", f"{incremental:.1f} s", incremental, 5)]
    cores = sorted(os.sched_getaffinity(0))
    summary = (f"Pinned to {len(cores)} of the machine's {os.cpu_count()} cores "
               f"({','.join(map(str, cores))}). "
               f"Payload: the {len(copies)} files the rules install, "
               f"{copies_size(copies) / MiB:.1f} MiB (seed {args.seed}), for every contender; "
               f"medians of {args.rounds} rounds alternating the order (start-up: 40), every "
               "round of every contender checked file by file (bytes in the first round, sizes "
               "and the setup's modes after); the setup's start-up check of its archive took "
               f"{deployment['check'] * 1000:.1f} ms of its deployment, and putting the new files "
               f"on the disk before its commit mark {deployment['commit'] * 1000:.1f} ms. "
               "The upgrade and the removal each on an installation the bench program made, "
               "every round checked (the new files in place and nothing of the older version "
               "left; nothing left at all): the upgrade set the older version aside in "
               f"{sequences['aside'] * 1000:.1f} ms, put the new files on the disk before its "
               f"commit mark in {sequences['commit'] * 1000:.1f} ms and let the older go in "
               f"{sequences['let_go'] * 1000:.1f} ms; the removal wrote its plan in "
               f"{sequences['plan'] * 1000:.1f} ms and deleted in "
               f"{sequences['remove'] * 1000:.1f} ms.")
    text = table(figures) + "\n\n" + summary
    print(text)
    update_readme(text, f"results on {len(cores)} cores")

