#!/usr/bin/env python3
"""Whole processes side by side on generated n x n grid cages.

For each grid (long-curve and two-knot, n = 300 and 1000 by default) it runs,
alternating, a bare number scan (fread + strtof, bench/number_scan.cpp) and
`quonpatch-convert --info`, then `quonpatch-convert` writing every output
format. Each process runs under bench/timed_run, which reports wall time and
the peak RSS from wait4. Prints minimum and median of each, and the ratios:

  read    --info time / number-scan time               (goal <= 0.5, medians)
  memory  --info peak RSS / vertices                   (goal <= 280 B long, 400 B two-knot)
  export  export peak RSS / --info peak RSS            (goal <= 1.1)
  rate    writer MB/s / sPatch writer MB/s             (goal >= 1)
  scene   --info of the .qps / --info of the .spt      (goal <= 1, medians)

The surface mesh formats (glb, stl, ply, 3mf, dae; written at --smoothness,
default 8) have goals of their own, against --info and the .pov export of
the same cage in the same run:

  mesh memory  export peak RSS <= --info peak RSS + 1.5 x the file's size
  mesh time    export wall time <= 3 x the .pov export's wall time (medians)

A writer's rate is its output size over the CPU time its process takes
beyond --info on the same file (both minimums), so that reading and the
surface search are not counted as writing. Times are wall-clock unless
marked cpu (user + system); on a loaded machine the cpu figures move less.

Usage: bench/process_bench.py BUILD_DIR [--runs N] [--write-runs N]
       [--sizes 300 1000] [--kinds long two-knot] [--formats spt pov ...]
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile

FORMATS = ["spt", "pov", "megapov", "rib", "lightflow", "obj", "mqo", "pyg"]
MESH_FORMATS = ["glb", "stl", "ply", "3mf", "dae"]
EXTENSION = {"megapov": "pov", "lightflow": "py"}
MEMORY_GOAL = {"long": 280, "two-knot": 400}
READ_GOAL = 0.5


class Runner:
    def __init__(self, build):
        self.timed_run = os.path.join(build, "bench", "timed_run")
        self.scan = os.path.join(build, "bench", "number_scan")
        self.convert = os.path.join(build, "quonpatch-convert")
        self.grid_gen = os.path.join(build, "bench", "spatch_grid_gen")
        for tool in (self.timed_run, self.scan, self.convert, self.grid_gen):
            if not os.access(tool, os.X_OK):
                sys.exit(f"process_bench: {tool} is missing; build the bench targets first")

    def run(self, argv):
        """Returns (wall seconds, cpu seconds, peak RSS in bytes) of one process."""
        done = subprocess.run([self.timed_run] + argv, stderr=subprocess.PIPE, text=True, check=True)
        seconds, cpu, rss_kib, status = done.stderr.strip().splitlines()[-1].split()
        if int(status) != 0:
            sys.exit(f"process_bench: {' '.join(argv)} exited with {status}")
        return float(seconds), float(cpu), int(rss_kib) * 1024

    def vertices(self, path):
        out = subprocess.run([self.convert, "--info", path], stdout=subprocess.PIPE, text=True, check=True).stdout
        total = [line for line in out.splitlines() if line.startswith("total\t")][0]
        return int(total.split("\t")[1])


class Samples:
    def __init__(self):
        self.times, self.cpu, self.rss = [], [], []

    def add(self, sample):
        self.times.append(sample[0])
        self.cpu.append(sample[1])
        self.rss.append(sample[2])

    def cmin(self):
        return min(self.cpu)

    def tmin(self):
        return min(self.times)

    def tmed(self):
        return statistics.median(self.times)

    def peak(self):
        # The peak of a process hardly varies; the minimum drops outliers.
        return min(self.rss)


def verdict(ok):
    return "ok" if ok else "MISSED"


def bench_grid(runner, args, work, kind, n):
    path = os.path.join(work, f"grid{n}-{kind}.spt")
    gen = [runner.grid_gen, str(n), path] + (["--long"] if kind == "long" else [])
    subprocess.run(gen, check=True, stdout=subprocess.DEVNULL)
    size = os.path.getsize(path)
    verts = runner.vertices(path)
    print(f"-- {kind} grid, n = {n}: {verts} vertices, {size / 1e6:.1f} MB")

    # The scene file of the same cage, opened in turn with the other two.
    scene = os.path.join(work, f"grid{n}-{kind}.qps")
    subprocess.run([runner.convert, "--to", "qps", path, scene], check=True, stdout=subprocess.DEVNULL)
    scan, info, scene_info = Samples(), Samples(), Samples()
    for _ in range(args.runs):
        scan.add(runner.run([runner.scan, path]))
        info.add(runner.run([runner.convert, "--info", path]))
        scene_info.add(runner.run([runner.convert, "--info", scene]))
    os.remove(scene)
    read_min = info.tmin() / scan.tmin()
    read_med = info.tmed() / scan.tmed()
    read_cpu = info.cmin() / scan.cmin()
    print(f"  {'':28}{'min s':>9}{'median s':>10}{'cpu s':>9}{'peak MiB':>10}")
    for label, s in (("number scan", scan), ("--info", info), ("--info of the .qps", scene_info)):
        print(f"  {label:28}{s.tmin():9.3f}{s.tmed():10.3f}{s.cmin():9.3f}{s.peak() / 2**20:10.1f}")
    print(f"  read: --info / scan  min {read_min:.2f}x  median {read_med:.2f}x  cpu {read_cpu:.2f}x  "
          f"(median <= {READ_GOAL}) {verdict(read_med <= READ_GOAL)}")
    scene_med = scene_info.tmed() / info.tmed()
    print(f"  scene: --info .qps / .spt  min {scene_info.tmin() / info.tmin():.2f}x  median {scene_med:.2f}x  "
          f"(<= 1.0, median) {verdict(scene_med <= 1.0)}  (load average {os.getloadavg()[0]:.1f})")
    per_vertex = info.peak() / verts
    goal = MEMORY_GOAL[kind]
    print(f"  memory: --info peak RSS {per_vertex:.0f} B per vertex (<= {goal}) {verdict(per_vertex <= goal)}")

    if not args.formats:
        return
    exports = {f: Samples() for f in args.formats}
    sizes = {}
    for _ in range(args.write_runs):
        for fmt in args.formats:
            out = os.path.join(work, f"out.{EXTENSION.get(fmt, fmt)}")
            extra = ["--smoothness", str(args.smoothness)] if fmt in MESH_FORMATS else []
            exports[fmt].add(runner.run([runner.convert, "--to", fmt] + extra + [path, out]))
            sizes[fmt] = os.path.getsize(out)
            os.remove(out)

    # CPU time, which a loaded machine disturbs less than wall time. A
    # writer that adds less than a twentieth to the read is within the
    # noise: no rate for it.
    def rate(fmt):
        spent = exports[fmt].cmin() - info.cmin()
        return sizes[fmt] / 1e6 / spent if spent > 0.05 * info.cmin() else None

    meshes = [f for f in args.formats if f in MESH_FORMATS]
    if meshes:
        report_meshes(args, meshes, exports, sizes, info)
        if len(meshes) == len(args.formats):
            os.remove(path)
            return
    reference = rate("spt") if "spt" in exports else None
    print(f"  {'export':12}{'MB':>8}{'min s':>9}{'median s':>10}{'cpu MB/s':>9}{'vs spt':>8}"
          f"{'peak MiB':>10}{'vs info':>9}")
    for fmt in (f for f in args.formats if f not in MESH_FORMATS):
        s = exports[fmt]
        r = rate(fmt)
        rss_ratio = s.peak() / info.peak()
        shown = f"{r:9.0f}" if r else "    noise"
        vs_spt = f"{r / reference:7.2f}x" if r and reference else "      -"
        rate_verdict = "n/a" if r is None or reference is None else verdict(r >= reference * 0.999)
        print(f"  {fmt:12}{sizes[fmt] / 1e6:8.1f}{s.tmin():9.3f}{s.tmed():10.3f}{shown}{vs_spt} "
              f"{s.peak() / 2**20:9.1f}{rss_ratio:8.2f}x  "
              f"rate {rate_verdict}, RSS (<= 1.1) {verdict(rss_ratio <= 1.1)}")
    os.remove(path)


def report_meshes(args, meshes, exports, sizes, info):
    # The runs of every format alternate, so each format meets the same
    # spells of load; the verdict takes the medians, the minimums show what
    # a quiet moment gives.
    pov = exports["pov"] if "pov" in exports else None
    print(f"  surface meshes at smoothness {args.smoothness} (load average {os.getloadavg()[0]:.1f}):")
    print(f"  {'export':12}{'MB':>8}{'min s':>9}{'median s':>10}{'peak MiB':>10}{'budget MiB':>12}{'memory':>9}"
          f"{'vs pov min':>12}{'median':>8}")
    for fmt in meshes:
        s = exports[fmt]
        budget = info.peak() + 1.5 * sizes[fmt]
        memory = (s.peak() - info.peak()) / sizes[fmt]
        at_min = s.tmin() / pov.tmin() if pov else None
        at_med = s.tmed() / pov.tmed() if pov else None
        shown = f"{at_min:11.2f}x{at_med:7.2f}x" if pov else f"{'-':>12}{'-':>8}"
        time_verdict = "n/a (no pov run)" if at_med is None else verdict(at_med <= 3.0)
        print(f"  {fmt:12}{sizes[fmt] / 1e6:8.1f}{s.tmin():9.3f}{s.tmed():10.3f}{s.peak() / 2**20:10.1f}"
              f"{budget / 2**20:12.1f}{memory:8.2f}x{shown}  memory (<= 1.5 x file over --info) "
              f"{verdict(s.peak() <= budget)}, time (median <= 3 x pov) {time_verdict}")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build")
    parser.add_argument("--runs", type=int, default=5, help="alternating read runs (default 5)")
    parser.add_argument("--write-runs", type=int, default=3, help="runs of each writer (default 3)")
    parser.add_argument("--sizes", type=int, nargs="+", default=[300, 1000])
    parser.add_argument("--kinds", nargs="+", default=["long", "two-knot"], choices=["long", "two-knot"])
    parser.add_argument("--formats", nargs="*", default=FORMATS, choices=FORMATS + MESH_FORMATS)
    parser.add_argument("--smoothness", type=int, default=8, help="grid steps of the mesh formats (default 8)")
    args = parser.parse_args()
    runner = Runner(args.build)
    with tempfile.TemporaryDirectory(prefix="quon-process-bench-") as work:
        for kind in args.kinds:
            for n in args.sizes:
                bench_grid(runner, args, work, kind, n)


if __name__ == "__main__":
    main()
