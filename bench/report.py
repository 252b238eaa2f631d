"""Gathers the figures from the programs in a folder, and prints them. Exits with 1 if a target is missed."""

import json
import os
import pathlib
import subprocess
import sys

import window


def headless_medians(program):
    output = subprocess.check_output([program, "--benchmark_format=json", "--benchmark_repetitions=5"])
    runs = json.loads(output)["benchmarks"]
    return {run["run_name"].split("/iterations")[0]: run for run in runs if run.get("aggregate_name") == "median"}


def rows(headless, real):
    """Each is what was measured, the figure, its unit, and the target if there is one."""

    def slowest_slide(scale):
        return max(headless[f"paint_a_slide/{screen}/{scale}"]["real_time"] for screen in ("level_select", "board"))

    def large_save(shape):
        return headless[f"launch_on_a_large_save/{shape}"]["real_time"]

    career = headless["play_300_levels"]
    return [
        ("start to first picture", real["start"], "ms", 150),
        ("painting one picture of a slide", slowest_slide(1), "ms", 4),
        ("a still screen", max(real["still_menu"], real["still_board"]), "% of a core", 2),
        ("peak memory after visiting every screen", real["peak_memory"], "MiB", 48),
        ("one headless frame of a full board", headless["run_a_frame"]["real_time"], "µs", 25),
        ("launch and end, 1 MiB in one section", large_save("one_section"), "ms", 150),
        ("launch and end, 1 MiB of one-key sections", large_save("one_key_sections"), "ms", 150),
        ("painting a slide at 2732 × 1536", slowest_slide(2), "ms", None),
        ("the level select, with its pulsing tab", real["level_select"], "% of a core", None),
        ("longest frame on first entering a screen", headless["enter_every_screen"]["longest_ms"], "ms", None),
        ("peak heap over levels 1 to 100", career["first_100_MiB"], "MiB", None),
        ("peak heap over levels 201 to 300", career["last_100_MiB"], "MiB", None),
    ]


def main(folder):
    table = rows(headless_medians(folder / "velquist_bench"), window.measure(folder / "velquist"))
    missed = [name for name, figure, _, target in table if target and figure > target]
    print(f"\n{'':42}{'measured':>8}{'':13}target")
    for name, figure, unit, target in table:
        print(f"{name:42}{figure:8.2f} {unit:12}{target or '':6}{'  MISSED' * (name in missed)}".rstrip())
    print(f"\nLoad average {os.getloadavg()[0]:.1f} on {os.cpu_count()} processors.")
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main(pathlib.Path(sys.argv[1]).resolve()))
