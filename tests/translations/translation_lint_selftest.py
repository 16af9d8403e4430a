#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs the translation lint against its fixtures.

    translation_lint_selftest.py --lupdate PATH [-- LUPDATE OPTIONS...]

fixtures/tree is a small tree that passes. Each file in fixtures/bad shows one
failure: a .ts replaces the tree's French file, a .cpp joins its sources. The
file's name up to the first "-" is the kind the lint must report.
"""

import argparse
import os
import shutil
import sys
import tempfile

import translation_lint

FIXTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fixtures")


def run_case(lupdate, options, bad):
    with tempfile.TemporaryDirectory() as scratch:
        tree = os.path.join(scratch, "tree")
        shutil.copytree(os.path.join(FIXTURES, "tree"), tree)
        if bad and bad.endswith(".ts"):
            shutil.copyfile(os.path.join(FIXTURES, "bad", bad),
                            os.path.join(tree, "resources", "translations", "ui_fr_FR.ts"))
        elif bad:
            shutil.copyfile(os.path.join(FIXTURES, "bad", bad), os.path.join(tree, "src", bad))
        return translation_lint.lint(tree, lupdate, options)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("options", nargs="*")
    args = parser.parse_args()

    wrong = []
    found = run_case(args.lupdate, args.options, None)
    if found:
        wrong.append("the good tree fails: %s" % found)
    for bad in sorted(os.listdir(os.path.join(FIXTURES, "bad"))):
        kind = os.path.splitext(bad)[0].split("-")[0]
        kinds = {k for k, _, _ in run_case(args.lupdate, args.options, bad)}
        print("%s: %s" % (bad, ", ".join(sorted(kinds)) or "nothing"))
        if kind not in kinds:
            wrong.append("%s: no %s failure reported" % (bad, kind))
    for line in wrong:
        print("FAIL: " + line)
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
