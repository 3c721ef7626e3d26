#!/usr/bin/env python3
"""Mutated copies of the shipped scenes and templates, each run through --check-data and a short
headless match, counting crashes, sanitizer reports and hangs.

usage: fuzz/mutate_scenes.py BINARY [--count N] [--jobs J] [--seed S] [--keep DIR]

BINARY is a partygames build (the sanitizer build finds the most). Each worker runs a copy of the
binary beside its own copy of assets/, so the program finds the mutated files as its own. Files
that crash or hang are kept in --keep (default build-fuzz/mutations) to become regression files.
"""
import argparse
import json
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
EXTREMES = ["1e400", "-1e999", "1e23", "-1e308", "1e300", "3.4e38", "1e-45", "0", "-1", "1e7",
            "18446744073709551615", "-9223372036854775809", "4294967296", "NaN", "\"x\"", "null",
            "[]", "{}", "true", "[1e23, 1e23]", "[0, 0, 0, 0]"]


def mutate(text, rng):
    """One to three edits: a number made extreme, a value of another type, a key dropped or
    doubled, nesting, a cut, or raw bytes."""
    for _ in range(rng.randint(1, 3)):
        kind = rng.randrange(8)
        if kind <= 2:  # a number made extreme (the commonest way scenes go bad)
            nums = [m for m in re.finditer(r"-?\d+(\.\d+)?([eE][-+]?\d+)?", text)]
            if nums:
                m = rng.choice(nums)
                text = text[:m.start()] + rng.choice(EXTREMES) + text[m.end():]
        elif kind == 3:  # a value of another type
            vals = [m for m in re.finditer(r":\s*(\"[^\"]*\"|\[[^\[\]]*\]|true|false)", text)]
            if vals:
                m = rng.choice(vals)
                text = text[:m.start(1)] + rng.choice(EXTREMES) + text[m.end(1):]
        elif kind == 4:  # a number nested deep in arrays
            nums = [m for m in re.finditer(r"-?\d+(\.\d+)?", text)]
            if nums:
                m = rng.choice(nums)
                depth = rng.choice([50, 200, 5000])
                text = text[:m.start()] + "[" * depth + m.group(0) + "]" * depth + text[m.end():]
        elif kind == 5 and text:  # a cut
            text = text[:rng.randrange(len(text))]
        elif kind == 6:  # a repeat made huge, or a count
            text = re.sub(r"\"count\":\s*\d+", "\"count\": %d" % rng.choice([0, 10000, 100000, 2**31]), text, count=1)
        else:  # a byte flipped
            b = bytearray(text.encode("utf-8", "surrogateescape"))
            if b:
                b[rng.randrange(len(b))] = rng.randrange(256)
            text = b.decode("utf-8", "surrogateescape")
    return text


def run(cmd, timeout):
    try:
        p = subprocess.run(cmd, capture_output=True, timeout=timeout,
                           env=dict(os.environ, ASAN_OPTIONS="detect_leaks=0:abort_on_error=0",
                                    UBSAN_OPTIONS="print_stacktrace=1"))
        err = p.stderr.decode("utf-8", "replace")
        if "ERROR: AddressSanitizer" in err or "runtime error:" in err or "ERROR: LeakSanitizer" in err:
            return "sanitizer", err
        if p.returncode not in (0, 2):
            return "crash %d" % p.returncode, err
        return "ok", err
    except subprocess.TimeoutExpired:
        return "hang", ""


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("binary")
    ap.add_argument("--count", type=int, default=300)
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--keep", default=os.path.join(ROOT, "build-fuzz", "mutations"))
    args = ap.parse_args()
    os.makedirs(args.keep, exist_ok=True)
    assets = os.path.join(ROOT, "assets")
    files = sorted([("scenes", f) for f in os.listdir(os.path.join(assets, "scenes")) if f != "catalogue.json"] +
                   [("prefabs", f) for f in os.listdir(os.path.join(assets, "prefabs"))])
    catalogue = json.load(open(os.path.join(assets, "scenes", "catalogue.json")))["scenes"]
    games = [s for s in catalogue[2:] if s not in ("Intro", "TournamentScene", "TournamentSceneVS")]
    work = tempfile.mkdtemp(prefix="pg-mutate-")
    workers = []
    for k in range(args.jobs):
        d = os.path.join(work, "w%d" % k)
        shutil.copytree(assets, os.path.join(d, "assets"))
        shutil.copy2(args.binary, os.path.join(d, "partygames"))
        workers.append(d)
    tally = {}

    def one(i):
        rng = random.Random(args.seed * 1000003 + i)
        folder, name = files[i % len(files)]
        d = workers[i % args.jobs]
        path = os.path.join(d, "assets", folder, name)
        original = open(os.path.join(assets, folder, name), encoding="utf-8").read()
        bad = mutate(original, rng)
        with open(path, "w", encoding="utf-8", errors="surrogateescape") as f:
            f.write(bad)
        exe = os.path.join(d, "partygames")
        scene = name[:-5] if folder == "scenes" else rng.choice(games)
        results = [run([exe, "--check-data"], 120),
                   run([exe, "--headless", "--scene", scene, "--players", str(rng.randint(1, 4)), "--bots",
                        "--autopilot", "--seed", str(i), "--seconds", "5", "--settings", ":memory:"], 120)]
        shutil.copyfile(os.path.join(assets, folder, name), path)
        for what, (verdict, err) in zip(("check", "load"), results):
            if verdict != "ok":
                keep = os.path.join(args.keep, "%05d-%s-%s-%s" % (i, what, verdict.split()[0], name))
                with open(keep, "w", encoding="utf-8", errors="surrogateescape") as f:
                    f.write(bad)
                with open(keep + ".log", "w") as f:
                    f.write(" ".join([folder, name, scene, verdict]) + "\n" + err[-4000:])
            return_key = what + ":" + verdict.split()[0]
            tally[return_key] = tally.get(return_key, 0) + 1

    with ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for n, _ in enumerate(pool.map(one, range(args.count)), 1):
            if n % 100 == 0:
                print("%d files: %s" % (n, tally), flush=True)
    shutil.rmtree(work, ignore_errors=True)
    print("%d mutated files: %s" % (args.count, tally))
    bad = sum(v for k, v in tally.items() if not k.endswith(":ok"))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
