#!/usr/bin/env python3
"""What a build cost, read from its build folder.

  tools/build_report.py build/test                 # wall, summed step time, slowest steps, links
  tools/build_report.py build/test --headers 4     # ... and the headers that cost most, from -H on
                                                   #     the 4 slowest compiles
  tools/build_report.py build/test --compile 'restaurant_tests.*Popup'
                                                   # compile those units again one at a time: CPU time
                                                   #     and peak memory of each, whatever the load
  tools/build_report.py --measure LOG -- CMD...    # compiler/linker launcher: runs CMD and adds its
                                                   #     CPU time and peak memory to LOG

The wall time and the summed step time come from Ninja's .ninja_log (the last
build run in it). Step time is how long a step took on the clock, so it grows
with the machine's load; CPU time and peak memory are measured apart by the
launcher mode (configure with -DPD_MEASURE_BUILD=ON, which writes
<build>/build_stats.tsv) and do not depend on the load.
"""
import argparse
import json
import os
import re
import resource
import shlex
import subprocess
import sys
import time
from collections import defaultdict

STATS_FILE = "build_stats.tsv"


def measure(log, cmd):
    """Runs cmd, then appends 'cpu_s<TAB>peak_kb<TAB>wall_s<TAB>output' to log."""
    start = time.monotonic()
    rc = subprocess.call(cmd)
    wall = time.monotonic() - start
    use = resource.getrusage(resource.RUSAGE_CHILDREN)
    out = "?"
    for i, a in enumerate(cmd):
        if a == "-o" and i + 1 < len(cmd):
            out = cmd[i + 1]
    line = "%.3f\t%d\t%.3f\t%s\n" % (use.ru_utime + use.ru_stime, use.ru_maxrss, wall, out)
    # One short append per step: concurrent steps never interleave a line.
    fd = os.open(log, os.O_WRONLY | os.O_APPEND | os.O_CREAT, 0o644)
    try:
        os.write(fd, line.encode())
    finally:
        os.close(fd)
    return rc


def last_run(path):
    """The steps of the last Ninja run in a .ninja_log: (start_s, end_s, output).

    Ninja compacts its log now and then, so the lines are not in run order.
    Each line holds the step's start and end relative to its run's start and
    the output's file time; file time minus end is the run's start on the
    clock, the same for every step of one run."""
    rows = []
    with open(path) as f:
        header = f.readline()
        if not header.startswith("# ninja log"):
            sys.exit("%s: not a Ninja log" % path)
        for line in f:
            parts = line.rstrip("\n").split("\t")
            if len(parts) < 5:
                continue
            start, end, mtime = int(parts[0]) / 1000.0, int(parts[1]) / 1000.0, int(parts[2])
            # File times are nanoseconds (Linux), else microseconds or seconds.
            for scale in (1e9, 1e6, 1e3, 1.0):
                if mtime > 1e9 * scale / 1000 or scale == 1.0:
                    break
            rows.append((start, end, parts[3], mtime / scale if mtime else None))
    dated = [r for r in rows if r[3] is not None]
    if not dated:
        return [(s, e, o) for s, e, o, _ in rows]
    # The run of the step that ended last (a regeneration of build.ninja can stand alone).
    anchor = max((r for r in dated if not r[2].endswith("build.ninja")), key=lambda r: r[3], default=dated[0])
    run_start = anchor[3] - anchor[1]
    # A step whose output kept its old time (restat) or has no file is left out.
    return [(s, e, o) for s, e, o, t in dated if abs((t - e) - run_start) < 3.0]


def kind(out):
    if out.endswith((".gch", ".pch")):
        return "pch"
    if out.endswith(".o"):
        return "compile"
    if out.endswith(".a"):
        return "archive"
    # Executables and shared libraries; custom commands name CMakeFiles/<target> or their files.
    if "CMakeFiles" not in out and ("." not in os.path.basename(out) or out.endswith(".so")):
        return "link"
    return "other"


def short(out):
    return out.replace("CMakeFiles/", "").replace(".dir/", ":")


def fmt_min(s):
    return "%6.1f s (%4.1f min)" % (s, s / 60.0)


def load_stats(build):
    path = os.path.join(build, STATS_FILE)
    if not os.path.exists(path):
        return None
    stats = {}
    with open(path) as f:
        for line in f:
            parts = line.rstrip("\n").split("\t")
            if len(parts) == 4:
                # A later measurement of the same output (a rebuild) replaces the earlier one.
                stats[parts[3]] = (float(parts[0]), int(parts[1]), float(parts[2]))
    return stats


def compile_commands(build):
    """output -> (directory, compiler arguments without launchers) of every compile."""
    db = os.path.join(build, "compile_commands.json")
    if not os.path.exists(db):
        sys.exit("%s: no compile_commands.json (CMAKE_EXPORT_COMPILE_COMMANDS is off?)" % build)
    commands = {}
    for e in json.load(open(db)):
        args = shlex.split(e["command"]) if "command" in e else e["arguments"]
        # Drop the launchers (this script's measuring mode, the slot pool, ccache).
        for i, a in enumerate(args):
            if os.path.basename(a).startswith(("c++", "g++", "gcc", "cc", "clang")):
                args = args[i:]
                break
        if "-o" not in args:
            continue
        out = args[args.index("-o") + 1]
        commands[os.path.relpath(os.path.join(e["directory"], out), build)] = (e["directory"], args)
    return commands


def without_output(args):
    """The compile's arguments with its object file and dependency file dropped."""
    cmd, skip = [], False
    for a in args:
        if skip:
            skip = False
        elif a in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
        elif a not in ("-MD", "-MMD"):
            cmd.append(a)
    return cmd


def sample_compiles(build, pattern, top):
    """Compiles every unit whose object matches the pattern again, one at a time, to /dev/null."""
    commands = compile_commands(build)
    chosen = sorted(o for o in commands if re.search(pattern, o) and not o.endswith((".gch", ".pch")))
    if not chosen:
        sys.exit("no compile of %s matches %r" % (build, pattern))
    print("Compiling %d units alone (CPU time and peak memory, independent of the load):" % len(chosen))
    rows = []
    for o in chosen:
        directory, args = commands[o]
        # A fresh child each time: ru_maxrss of the children is a high-water mark.
        code = ("import resource,subprocess,sys;subprocess.run(sys.argv[1:],stdout=subprocess.DEVNULL,"
                "stderr=subprocess.DEVNULL);u=resource.getrusage(resource.RUSAGE_CHILDREN);"
                "print(u.ru_utime+u.ru_stime,u.ru_maxrss)")
        res = subprocess.run([sys.executable, "-c", code] + without_output(args) + ["-o", os.devnull],
                             cwd=directory, capture_output=True, text=True)
        cpu, peak = res.stdout.split()
        rows.append((float(cpu), int(peak), o))
        print("  cpu %6.1f s  %5.0f MB  %s" % (float(cpu), int(peak) / 1024.0, short(o)), flush=True)
    print("  summed cpu %.1f s, largest peak %.0f MB, %d of %d over 1 GB"
          % (sum(r[0] for r in rows), max(r[1] for r in rows) / 1024.0,
             sum(1 for r in rows if r[1] > 1024 * 1024), len(rows)))


def header_costs(build, outputs, top):
    """Runs the given compiles again with -H -fsyntax-only and ranks the headers they pull in."""
    commands = compile_commands(build)
    weight = defaultdict(int)    # header -> bytes parsed below it, summed over the units
    units = defaultdict(int)     # header -> units including it
    sampled = 0
    for out in outputs:
        if out not in commands:
            continue
        directory, args = commands[out]
        cmd = without_output(args) + ["-H", "-fsyntax-only"]
        res = subprocess.run(cmd, cwd=directory, stderr=subprocess.PIPE, stdout=subprocess.DEVNULL, text=True)
        sampled += 1
        stack, names = [], set()  # stack: (depth, header) of the include chain
        for line in res.stderr.splitlines():
            dots = len(line) - len(line.lstrip("."))
            if dots == 0 or not line[dots:].startswith(" "):
                continue
            h = os.path.normpath(os.path.join(directory, line[dots + 1:]))
            if h.endswith((".gch", ".pch")):
                continue
            try:
                size = os.path.getsize(h)
            except OSError:
                size = 0
            while stack and stack[-1][0] >= dots:
                stack.pop()
            stack.append((dots, h))
            # A header costs its own size plus everything it includes.
            for _, outer in stack:
                weight[outer] += size
            names.add(h)
        for h in names:
            units[h] += 1
    if not sampled:
        return
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    print("\nHeaders that cost most in the %d costliest compiles (KB parsed at and below each header, summed):"
          % sampled)
    ranked = sorted(weight.items(), key=lambda kv: -kv[1])
    for h, w in ranked[:top]:
        print("  %8.0f KB %3d units  %s" % (w / 1024.0, units[h], h))
    print("  the project's own:")
    for h, w in [kv for kv in ranked if kv[0].startswith(root + os.sep)][:top]:
        print("  %8.0f KB %3d units  %s" % (w / 1024.0, units[h], os.path.relpath(h, root)))


def report(build, top, headers):
    log = os.path.join(build, ".ninja_log")
    if not os.path.exists(log):
        sys.exit("%s: no .ninja_log (not built with Ninja yet?)" % build)
    steps = last_run(log)
    if not steps:
        sys.exit("%s: the last run built nothing" % build)
    t0 = min(s for s, _, _ in steps)
    wall = max(e for _, e, _ in steps) - t0
    summed = sum(e - s for s, e, _ in steps)
    per_kind = defaultdict(lambda: [0, 0.0])
    for s, e, o in steps:
        k = per_kind[kind(o)]
        k[0] += 1
        k[1] += e - s
    try:
        load = " (load average now %s)" % " ".join("%.1f" % x for x in os.getloadavg())
    except OSError:
        load = ""
    print("Build %s: %d steps in the last run%s" % (build, len(steps), load))
    print("  wall time          %s" % fmt_min(wall))
    print("  summed step time   %s   (%.1fx parallel)" % (fmt_min(summed), summed / wall if wall else 0))
    for k in ("compile", "pch", "link", "archive", "other"):
        if k in per_kind:
            n, t = per_kind[k]
            print("    %-8s %5d steps %s" % (k, n, fmt_min(t)))
    stats = load_stats(build)
    if stats:
        cpu = sum(c for c, _, _ in stats.values())
        peak = max(stats.items(), key=lambda kv: kv[1][1])
        over = sum(1 for c, m, _ in stats.values() if m > 1024 * 1024)
        print("  CPU time (launcher) %s over %d measured steps" % (fmt_min(cpu), len(stats)))
        print("  largest peak memory %.0f MB (%s); %d steps over 1 GB"
              % (peak[1][1] / 1024.0, short(peak[0]), over))
    print("\nSlowest %d steps (step time; with the launcher's CPU time and peak memory):" % top)
    for s, e, o in sorted(steps, key=lambda x: x[0] - x[1])[:top]:
        extra = ""
        if stats and o in stats:
            extra = "  cpu %6.1f s  %5.0f MB" % (stats[o][0], stats[o][1] / 1024.0)
        print("  %7.1f s%s  %s" % (e - s, extra, short(o)))
    if stats:
        print("\nLargest %d peak memories:" % top)
        for o, (c, m, _) in sorted(stats.items(), key=lambda kv: -kv[1][1])[:top]:
            print("  %5.0f MB  cpu %6.1f s  %s" % (m / 1024.0, c, short(o)))
    links = [(e - s, o) for s, e, o in steps if kind(o) == "link"]
    if links:
        print("\nLink steps (%d, %.1f s summed):" % (len(links), sum(t for t, _ in links)))
        for t, o in sorted(links, reverse=True):
            extra = ""
            if stats and o in stats:
                extra = "  cpu %5.1f s  %5.0f MB" % (stats[o][0], stats[o][1] / 1024.0)
            print("  %7.1f s%s  %s" % (t, extra, o))
    if headers:
        # The costliest compiles: by CPU time where the launcher measured it, else by step time.
        cost = {o: (stats[o][0] if stats and o in stats else e - s) for s, e, o in steps}
        slow = sorted((o for o in cost if kind(o) == "compile"), key=lambda o: -cost[o])
        header_costs(build, slow[:headers], top)


def main():
    argv = sys.argv[1:]
    if argv[:1] == ["--measure"]:
        if len(argv) < 4 or argv[2] != "--":
            sys.exit("usage: build_report.py --measure LOG -- CMD...")
        sys.exit(measure(argv[1], argv[3:]))
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("build", help="a build folder built with Ninja")
    p.add_argument("--top", type=int, default=20, help="how many steps each list shows")
    p.add_argument("--headers", type=int, default=0, metavar="N",
                   help="rank the headers of the N costliest compiles (runs them again with -H)")
    p.add_argument("--compile", metavar="REGEX",
                   help="instead: compile the units whose object path matches, one at a time, "
                        "and print each one's CPU time and peak memory")
    a = p.parse_args(argv)
    if a.compile:
        sample_compiles(a.build, a.compile, a.top)
    else:
        report(a.build, a.top, a.headers)


if __name__ == "__main__":
    main()
