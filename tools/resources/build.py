#!/usr/bin/python3
"""Builds assets/ into the folder that the game reads. See docs/resources.md."""

import argparse
import sys
from pathlib import Path

import art
import layouts
import plain
import skeletons
from contact import write_contact_sheet
from jobs import run_jobs


def build(root, out):
    """Returns the errors."""
    return run_jobs([*art.jobs(root), *layouts.jobs(root), *plain.jobs(root), *skeletons.jobs(root)], root, out)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the resource folder, such as build/res")
    parser.add_argument("--contact", nargs="+", metavar="SHEET", help="also draw these sheets' frames with their names")
    parser.add_argument("-o", dest="picture", type=Path, default="contact.png", help="where the contact sheet goes")
    options = parser.parse_args()
    # Whatever no job makes is deleted from the folder, so it has to be ours.
    if options.out.name != "res":
        parser.error('the resource folder must be named "res"')

    errors = build(Path(__file__).resolve().parents[2], options.out)
    for error in errors:
        print(f"error: {error}", file=sys.stderr)
    if errors:
        return 1
    if options.contact:
        for name in options.contact:
            if not (options.out / f"pic/{name}.plist").exists():
                parser.error(f'there is no sheet "{name}"')
        write_contact_sheet(options.out, options.contact, options.picture)
    return 0


if __name__ == "__main__":
    sys.exit(main())
