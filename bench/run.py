#!/usr/bin/env python3
"""Deployment benchmark of the setup program: one command, run by hand.

Builds the setup with a generated payload of about 250 MB and measures, in one
run, its deployment against `tar -x` + `sync` and a makeself (zstd) archive,
its peak memory while deploying, its start-up, its size and its build times.
Everything it makes lives under build-bench/; the table goes to stdout and
into bench/README.md.
"""

import argparse

import benchmark
import windows


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--rounds", type=int, default=9)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--no-build", action="store_true", help="reuse the last build")
    parser.add_argument("--windows", action="store_true",
                        help="the Windows program under Wine against NSIS and an MSI instead")
    args = parser.parse_args()
    if args.windows:
        windows.main(args)
    else:
        benchmark.linux(args)


if __name__ == "__main__":
    main()
