#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs Debian's Orca with its debug log written line by line, so a test can read what Orca
speaks while it speaks it (Orca itself opens the file block-buffered). Orca also skips its
search for other Orcas of this user and keeps its process name: parallel tests, each with its own
session, would otherwise refuse to start or find one another.

Usage: [ORCA_LAYOUT=laptop] orca_line_buffered.py DEBUG_FILE"""
import builtins
import functools
import os
import runpy
import sys

ORCA = "/usr/bin/orca"

debug_file = sys.argv[1]
orca_main = runpy.run_path(ORCA, run_name="orca_launcher")["main"]
launcher = orca_main.__globals__
launcher["open"] = functools.partial(builtins.open, buffering=1)
launcher["otherOrcas"] = lambda: []
launcher["setProcessName"] = lambda name: None
# ORCA_LAYOUT=laptop: the laptop layout, Caps Lock as Orca's modifier, as its preferences would
# set it; the desktop layout otherwise.
if os.environ.get("ORCA_LAYOUT") == "laptop":
    settings = launcher["settings"]
    settings.keyboardLayout = settings.GENERAL_KEYBOARD_LAYOUT_LAPTOP
    settings.orcaModifierKeys = settings.LAPTOP_MODIFIER_KEYS
# No braille display to look for: it would only slow Orca down.
sys.argv = [ORCA, "--debug-file=" + debug_file, "--disable=braille"]
sys.exit(orca_main())
