#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the translation files against the sources.

    translation_lint.py --lupdate PATH --root TREE [-- LUPDATE OPTIONS...]

TREE holds src/ and resources/translations/ (ui_<code>.ts and complete.txt).
Every failure is printed as "<kind>: <where>: <what>"; the exit code is 1 when
there is any. The kinds:

  drift          the committed .ts differs from what lupdate makes of the
                 sources (a text added or gone): run update_translations
  unfinished     an entry left unfinished in a language listed in complete.txt
  empty          a finished entry without a translation
  obsolete       an entry whose text is gone from the sources
  vanished       likewise, for an entry that had been finished
  tags           the translation's HTML tags differ from the source's
  markers        its %1-style markers differ
  blanks         its leading or trailing blanks differ (texts are joined
                 to names: "Add to " + name)
  context        a context the windows do not use
  untranslated   a text that the program shows untranslated goes to lupdate
  helper         a string literal reaches a translation lupdate cannot read
                 (a local helper that translates its argument, or a
                 condition inside tr())
  log            a log line passes through translation
"""

import argparse
import filecmp
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

CONTEXTS = {
    "about_ui_tr", "addlink_ui_tr", "after_download_src_ui_tr", "after_download_ui_tr",
    "log_window_ui_tr", "mainwindow_src_ui_tr", "mainwindow_ui_tr", "progress_src_ui_tr",
    "progress_ui_tr", "setting_src_ui_tr", "setting_ui_tr", "text_ui_tr", "update_src_ui_tr",
    "video_finder_progress_ui_tr", "ytaddlink_src_ui_tr",
}

# Shown as written: none of these may reach a translation file.
NOT_TRANSLATED = {
    "KiB/s": "a unit name, shown as written",
    "MiB/s": "a unit name, shown as written",
    "KiB/S": "a unit name of the link-list dialogs, shown as written",
    "MiB/S": "a unit name of the link-list dialogs, shown as written",
    "Gid": "the hidden gid column's header",
    "No video": "the video finder compares its boxes' texts with it",
    "No audio": "the video finder compares its boxes' texts with it",
    "Best quality": "the video finder compares its boxes' texts with it",
    "No proxy detected!": "the add-link dialog shows it untranslated",
    "don't show this message again": "the check box of the warnings",
    "our contributors": "the about window's link to the contributors, shown as written",
    "Select a directory": "the caption of the folder dialog",
    "Select the text file that contains links": "the caption of the file dialog",
}
# Log lines are read by developers; the error window shows a failure's own text.
LOG_CALL = re.compile(r"\bsendToLog\s*\(")
ERROR_WINDOW_FILE = re.compile(r"^error_window")

TAG = re.compile(r"</?[A-Za-z][^<>]*>")
MARKER = re.compile(r"%L?\d+|%n")


def failure(kind, where, what):
    return (kind, where, what)


# --- The .ts files -------------------------------------------------------------


def translation_texts(message):
    translation = message.find("translation")
    forms = translation.findall("numerusform")
    return [f.text or "" for f in forms] if forms else [translation.text or ""]


def edge_blanks(text):
    return (text[: len(text) - len(text.lstrip())], text[len(text.rstrip()):])


def check_ts(path, complete):
    found = []
    name = os.path.basename(path)
    language = re.sub(r"^ui_|\.ts$", "", name)
    root = ET.parse(path).getroot()
    for context in root.iter("context"):
        context_name = context.findtext("name")
        if context_name not in CONTEXTS:
            found.append(failure("context", name, context_name))
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            where = "%s: %s: %r" % (name, context_name, source)
            kind = message.find("translation").get("type")
            if kind in ("obsolete", "vanished"):
                found.append(failure(kind, where, "remove it (update_translations)"))
                continue
            texts = translation_texts(message)
            if kind == "unfinished":
                if language in complete:
                    found.append(failure("unfinished", where, "not translated yet"))
                if not any(texts):
                    continue
            elif not all(texts):
                found.append(failure("empty", where, "no translation"))
                continue
            for text in filter(None, texts):
                if sorted(TAG.findall(text)) != sorted(TAG.findall(source)):
                    found.append(failure("tags", where, "translated as %r" % text))
                if sorted(MARKER.findall(text)) != sorted(MARKER.findall(source)):
                    found.append(failure("markers", where, "translated as %r" % text))
                if edge_blanks(text) != edge_blanks(source):
                    found.append(failure("blanks", where, "translated as %r" % text))
    return found


def sources_of(path):
    root = ET.parse(path).getroot()
    return {(c.findtext("name"), m.findtext("source") or "")
            for c in root.iter("context") for m in c.iter("message")}


def check_drift(root, ts_files, lupdate, options):
    """The failures, and the (context, text) pairs lupdate finds."""
    found = []
    texts = set()
    with tempfile.TemporaryDirectory() as scratch:
        shutil.copytree(os.path.join(root, "src"), os.path.join(scratch, "src"))
        fresh = []
        for path in ts_files:
            copy = os.path.join(scratch, os.path.basename(path))
            shutil.copyfile(path, copy)
            fresh.append(copy)
        run = subprocess.run([lupdate, *options, "src", "-ts", *fresh], cwd=scratch,
                             capture_output=True, text=True)
        if run.returncode != 0:
            return [failure("drift", "lupdate", run.stderr.strip() or "failed")], texts
        for path, copy in zip(ts_files, fresh):
            after = sources_of(copy)
            texts |= after
            if filecmp.cmp(path, copy, shallow=False):
                continue
            name = os.path.basename(path)
            before = sources_of(path)
            for context, source in sorted(after - before):
                found.append(failure("drift", name, "new text %s: %r" % (context, source)))
            for context, source in sorted(before - after):
                found.append(failure("drift", name, "gone text %s: %r" % (context, source)))
            if before == after:
                found.append(failure("drift", name, "lupdate writes it differently"))
    return found, texts


def check_not_translated(texts):
    return [failure("untranslated", context, "%r: %s" % (source, NOT_TRANSLATED[source]))
            for context, source in sorted(texts) if source in NOT_TRANSLATED]


# --- The sources ---------------------------------------------------------------

STRING_OR_COMMENT = re.compile(r'"(?:\\.|[^"\\])*"|\'(?:\\.|[^\'\\])*\'|//[^\n]*|/\*.*?\*/', re.S)


def without_comments(code):
    return STRING_OR_COMMENT.sub(
        lambda m: m.group(0) if m.group(0)[0] in "\"'" else re.sub(r"[^\n]", " ", m.group(0)),
        code)


def literal_end(code, i):
    """Index just past the string or character literal at code[i]; a lone
    quote (a digit separator) is passed over."""
    match = STRING_OR_COMMENT.match(code, i)
    return match.end() if match else i + 1


def closing(code, start, open_char, close_char):
    """Index just past the bracket that closes code[start] (an open_char)."""
    depth = 0
    i = start
    while i < len(code):
        c = code[i]
        if c == '"' or c == "'":
            i = literal_end(code, i)
            continue
        if c == open_char:
            depth += 1
        elif c == close_char:
            depth -= 1
            if depth == 0:
                return i + 1
        i += 1
    return len(code)


def arguments(code, open_paren):
    """The top-level arguments of the call whose "(" is at open_paren."""
    end = closing(code, open_paren, "(", ")")
    inner = code[open_paren + 1:end - 1]
    parts, depth, current, i = [], 0, "", 0
    while i < len(inner):
        c = inner[i]
        if c in "\"'":
            end = literal_end(inner, i)
            current += inner[i:end]
            i = end
            continue
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        if c == "," and depth == 0:
            parts.append(current.strip())
            current = ""
        else:
            current += c
        i += 1
    if current.strip():
        parts.append(current.strip())
    return parts


def is_literal(argument):
    return argument.startswith('"')


# A function or a named lambda with its parameter list and body.
DEFINITION = re.compile(
    r"\b(\w+)\s*(?:=\s*\[[^\]]*\]\s*)?\(([^()]*)\)\s*(?:const\s*)?(?:->\s*[\w:<>*&\s]+?)?\s*\{")
CALL = re.compile(r"(?<![\w.])(\w+)\s*\(")
KEYWORDS = {"if", "for", "while", "switch", "return", "catch", "sizeof"}


def definitions(code):
    for match in DEFINITION.finditer(code):
        name = match.group(1)
        if name in KEYWORDS:
            continue
        params = [p.strip() for p in match.group(2).split(",") if p.strip()]
        names = [re.findall(r"\w+", p)[-1] if re.findall(r"\w+", p) else "" for p in params]
        body_start = match.end() - 1
        body = code[body_start:closing(code, body_start, "{", "}")]
        yield name, names, body


def translated_positions(body, param, helpers):
    """Whether param goes to a translation inside body."""
    for call in CALL.finditer(body):
        name = call.group(1)
        args = arguments(body, call.end() - 1)
        if name == "tr" and args and args[0] == param:
            return True
        if name == "translate" and len(args) >= 2 and args[1] == param:
            return True
        for index in helpers.get((name, len(args)), ()):
            if index < len(args) and args[index] == param:
                return True
    return False


def find_helpers(code, helpers):
    """Adds (name, arity) -> positions of this code's translating helpers."""
    changed = True
    found = {}
    while changed:
        changed = False
        known = {**helpers, **found}
        for name, params, body in definitions(code):
            positions = {i for i, p in enumerate(params)
                         if p and translated_positions(body, p, known)}
            key = (name, len(params))
            if positions and not positions <= found.get(key, set()):
                found[key] = found.get(key, set()) | positions
                changed = True
    return found


def line_of(code, index):
    return code.count("\n", 0, index) + 1


def check_sources(root):
    found = []
    files = []
    for folder, _, names in os.walk(os.path.join(root, "src")):
        files += [os.path.join(folder, n) for n in sorted(names) if n.endswith((".cpp", ".h"))]
    code_of = {path: without_comments(open(path, encoding="utf-8").read()) for path in files}

    shared = {}
    for path in files:
        if path.endswith(".h"):
            for key, positions in find_helpers(code_of[path], {}).items():
                shared[key] = shared.get(key, set()) | positions
    for path in files:
        code = code_of[path]
        where = os.path.relpath(path, root)
        helpers = {**shared, **find_helpers(code, shared)}
        for call in CALL.finditer(code):
            name = call.group(1)
            args = arguments(code, call.end() - 1)
            line = "%s:%d" % (where, line_of(code, call.start()))
            for index in helpers.get((name, len(args)), ()):
                if index < len(args) and is_literal(args[index]):
                    found.append(failure("helper", line, "%s(%s): mark it with QT_TRANSLATE_NOOP"
                                         % (name, args[index])))
            text = args[0] if name == "tr" and args else (
                args[1] if name == "translate" and len(args) >= 2 else None)
            if text is not None and not is_literal(text) and '"' in text:
                found.append(failure("helper", line, "a literal in %s(%s) is not read" % (name, text)))
            if LOG_CALL.match(code, call.start()) and re.search(r"\b(tr|translate)\s*\(", ", ".join(args)):
                found.append(failure("log", line, "log lines are not translated"))
        if ERROR_WINDOW_FILE.match(os.path.basename(path)) and re.search(
                r"\b(tr|translate|QT_TRANSLATE_NOOP)\s*\(", code):
            found.append(failure("untranslated", where, "the error window is not translated"))
    return found


# --- The whole -------------------------------------------------------------------


def lint(root, lupdate, options):
    translations = os.path.join(root, "resources", "translations")
    ts_files = sorted(os.path.join(translations, n) for n in os.listdir(translations)
                      if n.endswith(".ts"))
    with open(os.path.join(translations, "complete.txt"), encoding="utf-8") as listed:
        complete = {line.strip() for line in listed if line.strip() and not line.startswith("#")}
    found, texts = check_drift(root, ts_files, lupdate, options)
    for path in ts_files:
        found += check_ts(path, complete)
        texts |= sources_of(path)
    found += check_not_translated(texts)
    found += check_sources(root)
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--root", required=True)
    parser.add_argument("options", nargs="*", help="lupdate's options, after --")
    args = parser.parse_args()
    found = lint(args.root, args.lupdate, args.options)
    for kind, where, what in found:
        print("%s: %s: %s" % (kind, where, what))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
