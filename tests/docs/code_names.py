#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Every code name a developers' document writes in backticks exists in the source tree: a path
# (`verlauf/`, `scripts/test.sh`) as a file or folder, a bare file name as some file's name, and
# a function, class or other identifier (`ausrechnen()`, `TVerlaufPanel::bedarf`) as a word of
# some file that is no document. A renamed or removed name then fails here instead of leaving
# the document wrong. Spans of several words (commands) have their paths and -D options checked.
# Usage: code_names.py DOCUMENT SOURCE_DIR [--expect NAME...]
import os
import re
import sys

doc_path, root = sys.argv[1], sys.argv[2]
# With --expect, the names that must be found missing, and no others: the check's own test.
expected = sys.argv[4:] if sys.argv[3:4] == ["--expect"] else None

SKIP_DIRS = {".git"}
FILE_NAME = re.compile(r"[\w.+-]+\.(h|cpp|sh|py|md|txt|cmake|in|png|svg|supp|xml)$")
IDENTIFIER = re.compile(r"^[A-Za-z_][\w-]*(::[A-Za-z_]\w*)*(\(\))?$")

files, names, words = set(), set(), set()
for folder, subfolders, entries in os.walk(root):
    subfolders[:] = [d for d in subfolders if d not in SKIP_DIRS and not d.startswith("build")]
    for entry in entries:
        path = os.path.join(folder, entry)
        relative = os.path.relpath(path, root)
        files.add(relative)
        names.add(entry)
        # Documents, and this check with the wrong names of its own test, name nothing.
        if entry.endswith(".md") or os.path.samefile(folder, os.path.dirname(__file__)):
            continue
        try:
            with open(path, encoding="utf-8") as text:
                words.update(re.findall(r"[\w-]+", text.read()))
        except (UnicodeDecodeError, OSError):
            pass
folders = {os.path.dirname(f) for f in files}
folders |= {p for f in folders for p in [os.path.dirname(f)]}


def path_exists(token):
    token = token.rstrip("/").rstrip(",.;:")
    if token.startswith(("/", "#", "build")):
        # The system's (/proc/PID/smaps, #!/usr/bin/env) or made by a build: not the tree's.
        return True
    if "*" in token or "<" in token or "{" in token:
        # A pattern such as tests/<area>/ or tests/*/*.sh: its fixed start must exist.
        token = re.split(r"[*<{]", token)[0].rstrip("/")
        return token == "" or token in files or token in folders
    # A source's name without its ending stands for its .h and .cpp: `wortlaut/Tasten`.
    candidates = {token, token + ".h", token + ".cpp"}
    if "/" in token:
        return bool(candidates & (files | folders))
    return bool(candidates & (names | {os.path.basename(f) for f in folders}))


def word_exists(token):
    token = token.removesuffix("()")
    return all(part in words for part in token.split("::"))


missing = []
with open(doc_path, encoding="utf-8") as doc:
    text = doc.read()
# Fenced blocks are pictures of output, not names.
text = re.sub(r"^```.*?^```", "", text, flags=re.S | re.M)
for span in re.findall(r"`([^`\n]+)`", text):
    tokens = span.split()
    if len(tokens) == 1:
        token = tokens[0]
        if "/" in token or FILE_NAME.search(token.rstrip("/")):
            ok = path_exists(token)
        elif IDENTIFIER.match(token):
            ok = word_exists(token)
        else:
            ok = True
    else:
        ok = True
        for token in tokens:
            if token.startswith("-D"):
                ok &= word_exists(token[2:].split("=")[0])
            elif "/" in token and not token.startswith("-") and "=" not in token:
                ok &= path_exists(token)
    if not ok:
        missing.append(span)

for span in missing:
    print(f"{os.path.basename(doc_path)} names `{span}`, which is nowhere in the tree")
if expected is not None:
    if missing != expected:
        print(f"expected exactly these to be missing: {expected}")
    sys.exit(0 if missing == expected else 1)
sys.exit(1 if missing else 0)
