"""Compiles one layer probe with the command CMake recorded for it, syntax only.

Arguments: compile_commands.json, the probe file, "sees" or "refuses", the header it
includes. "sees" passes when the probe compiles; "refuses" when the compiler stops because
it cannot find that very header (any other error would prove nothing).
"""
import json
import shlex
import subprocess
import sys


def probe_command(commands_path, probe):
    with open(commands_path, encoding="utf-8") as f:
        for entry in json.load(f):
            if entry["file"] == probe:
                args = entry.get("arguments") or shlex.split(entry["command"])
                return args, entry["directory"]
    sys.exit(f"{probe} is not in {commands_path}: configure the build again")


def without_outputs(args):
    """The command without its object and dependency files, checking syntax only."""
    kept, skip = [], False
    for arg in args:
        if skip:
            skip = False
        elif arg in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
        elif arg not in ("-c", "-MD", "-MMD"):
            kept.append(arg)
    return kept + ["-fsyntax-only"]


def main():
    commands_path, probe, expected, header = sys.argv[1:5]
    args, directory = probe_command(commands_path, probe)
    run = subprocess.run(without_outputs(args), cwd=directory, capture_output=True, text=True)
    name = header.strip("<>")
    if expected == "sees":
        if run.returncode != 0:
            sys.exit(f"{header} should compile here:\n{run.stderr}")
    elif run.returncode == 0:
        sys.exit(f"{header} compiled, but this library must not reach it")
    elif f"{name}: No such file or directory" not in run.stderr:
        sys.exit(f"failed for another reason than the missing {header}:\n{run.stderr}")
    print(f"{expected} {header}: as it should")


if __name__ == "__main__":
    main()
