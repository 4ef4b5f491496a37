#!/usr/bin/env python3
"""Writes a realistic payload of about 250 MB in the sample payload's layout.

Every path of the sample payload is written again with a size and a kind of
content typical of the real product: about half is incompressible (the rescue
image's compressed root file system and kernel, a self-extracting runtime
installer, packed resources and a few packed libraries), the rest compresses
like machine code, text or XML. The manifest is the sample's own, so the
same rules apply. The same seed always gives the same bytes.
"""

import argparse
import fnmatch
import random
import shutil
import sys
from pathlib import Path

MB = 1 << 20
KB = 1 << 10

# (pattern, kind, size in bytes); the first pattern that matches a path wins.
LAYOUT = [
    ("manifest.xml", "copy", 0),
    ("Img/to-esp/rootfs.cpio.gz", "random", 60 * MB),
    ("Img/to-esp/vmlinuz", "random", 8 * MB + 400 * KB),
    ("Img/to-esp/EFI/BOOT/*.EFI", "random", 1100 * KB),
    ("Img/mbr.bin", "code", 440),
    ("Img/to-esp/boot/grub/x86_64-efi/*.mod", "code", 14 * KB),
    ("Img/to-esp/boot/grub/x86_64-efi/*", "text", 6 * KB),
    ("Img/to-esp/*.cfg", "text", 1 * KB),
    ("Img/to-esp/*/*.cfg", "text", 1 * KB),
    ("Img/to-esp/*/*/*.cfg", "text", 1 * KB),
    ("app/vcredist_x86.exe", "random", 14 * MB),
    ("app/ZQKeelviewServiceSetup.msi", "random", 1500 * KB),
    ("app/Keelview*.dll", "random", 3500 * KB),
    ("app/d3dcompiler_47.dll", "random", 4200 * KB),
    ("app/libGLESV2.dll", "random", 3400 * KB),
    ("app/resources/qtwebengine_resources.pak", "random", 17 * MB),
    ("app/resources/qtwebengine_resources_*.pak", "random", 700 * KB),
    ("app/resources/icudtl.dat", "code", 10 * MB),
    ("app/resources/*.xml", "xml", 8 * KB),
    ("app/Qt5WebEngineCore.dll", "code", 40 * MB),
    ("app/opengl32sw.dll", "code", 16 * MB),
    ("app/Qt5Core.dll", "code", 6 * MB),
    ("app/Qt5Gui.dll", "code", 6 * MB),
    ("app/Qt5Widgets.dll", "code", 5500 * KB),
    ("app/Qt5Qml.dll", "code", 3500 * KB),
    ("app/Qt5Quick.dll", "code", 3800 * KB),
    ("app/Qt5Network.dll", "code", 1300 * KB),
    ("app/QuorvelKeelview.exe", "code", 3500 * KB),
    ("app/*.exe", "code", 700 * KB),
    ("app/imageformats/qpdf.dll", "code", 5 * MB),
    ("app/platforms/*.dll", "code", 1400 * KB),
    ("app/*.dll", "code", 250 * KB),
    ("app/*/*.dll", "code", 60 * KB),
    ("app/translations/qtwebengine_locales/*.pak", "text", 230 * KB),
    ("app/translations/*.qm", "text", 150 * KB),
    ("app/debug.log", "text", 200 * KB),
    ("eula/*.html", "text", 40 * KB),
    ("*.png", "random", 40 * KB),
    ("*.ico", "random", 60 * KB),
    ("*.xml", "xml", 90 * KB),
    ("*.bin", "code", 300 * KB),
    ("*", "text", 12 * KB),
]

# What the build adds to the sample payload: the service package its manifest names.
BUILT = ["app/ZQKeelviewServiceSetup.msi"]


def kind_and_size(path):
    for pattern, kind, size in LAYOUT:
        if fnmatch.fnmatchcase(path, pattern):
            return kind, size
    raise ValueError(path)


class Content:
    """Shared vocabularies, so that files of one kind resemble each other as
    real libraries or pages do."""

    def __init__(self, rng):
        self.rng = rng
        # Machine code: recurring instruction sequences of a common set of
        # patterns, between operands that hardly repeat (addresses, immediates).
        patterns = [rng.randbytes(rng.randint(2, 6)) for _ in range(3000)]
        pattern_weights = self._cumulative([1.0 / (i + 2) for i in range(len(patterns))])
        sequences = [
            b"".join(rng.choices(patterns, cum_weights=pattern_weights, k=rng.randint(2, 8)))
            for _ in range(100000)
        ]
        operands = [rng.randbytes(2) for _ in range(65536)]
        weights = [1.0 / (i + 10) for i in range(len(sequences))]
        share = sum(weights) * 1.5 / len(operands)
        self.code = sequences + operands
        self.code_weights = self._cumulative(weights + [share] * len(operands))
        letters = "etaoinshrdlucmfwypvbgkqjxz"
        self.words = [
            "".join(rng.choices(letters, k=rng.randint(2, 11))).encode() for _ in range(12000)
        ]
        self.word_weights = self._cumulative([1.0 / (i + 4) for i in range(len(self.words))])
        self.tags = [w for w in self.words[:300] if len(w) > 3]

    @staticmethod
    def _cumulative(weights):
        total, out = 0.0, []
        for weight in weights:
            total += weight
            out.append(total)
        return out

    def make(self, kind, size):
        maker = {"random": self.random, "code": self.machine_code, "text": self.text,
                 "xml": self.xml}[kind]
        return maker(size)[:size]

    def random(self, size):
        return self.rng.randbytes(size)

    def machine_code(self, size):
        tokens = self.rng.choices(self.code, cum_weights=self.code_weights, k=size // 8 + 16)
        data = b"".join(tokens)
        while len(data) < size:
            data += self.machine_code(size - len(data))
        return data

    def _sentence_words(self, count):
        return self.rng.choices(self.words, cum_weights=self.word_weights, k=count)

    def text(self, size):
        lines, length = [], 0
        while length < size:
            line = b" ".join(self._sentence_words(self.rng.randint(4, 14))) + b".\n"
            lines.append(line)
            length += len(line)
        return b"".join(lines)

    def xml(self, size):
        parts = [b'<?xml version="1.0" encoding="utf-8"?>\n<table>\n']
        length = len(parts[0])
        while length < size:
            tag = self.rng.choice(self.tags)
            value = b" ".join(self._sentence_words(self.rng.randint(1, 4)))
            line = b'  <%s id="%d" name="%s" threshold="%d"/>\n' % (
                tag, self.rng.randint(1, 255), value, self.rng.randint(0, 100))
            parts.append(line)
            length += len(line)
        parts.append(b"</table>\n")
        return b"".join(parts)


def generate(sample, output, seed):
    rng = random.Random(seed)
    content = Content(rng)
    paths = sorted([p.relative_to(sample).as_posix() for p in sample.rglob("*") if p.is_file()]
                   + BUILT)
    total = 0
    for relative in paths:
        kind, size = kind_and_size(relative)
        target = output / relative
        target.parent.mkdir(parents=True, exist_ok=True)
        if kind == "copy":
            shutil.copyfile(sample / relative, target)
        else:
            # Small files vary around the typical size, as real ones do.
            if 4 * KB < size <= MB:
                size = int(size * rng.uniform(0.75, 1.25))
            target.write_bytes(content.make(kind, size))
        total += target.stat().st_size
    return len(paths), total


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", type=Path)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--sample", type=Path,
                        default=Path(__file__).resolve().parent.parent / "resources" / "payload")
    args = parser.parse_args()
    if args.output.exists():
        shutil.rmtree(args.output)
    count, total = generate(args.sample, args.output, args.seed)
    print(f"{count} files, {total / MB:.1f} MiB in {args.output}", file=sys.stderr)


if __name__ == "__main__":
    main()
