#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The vocabulary kit developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Prints every change of an accessible name on the accessibility bus, as a program outside the
strips sees it (a screen reader does the same): one line "PID<TAB>NAME" per change, flushed at
once. A Qt label says its new text so. Prints "listening" first, once its listener is
registered, and runs until it is stopped.
Usage: atspi_names.py"""

import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


def on_name(event):
    # The name the event carries, not the label's name now: the next tick may have changed it.
    name = event.any_data if isinstance(event.any_data, str) else None
    try:
        pid = event.source.get_process_id()
        if name is None:
            name = event.source.get_name()
    except GLib.Error:
        return  # the label has gone: its window closed meanwhile
    # A name with a line break would be two lines to the reader of this output.
    print(f"{pid}\t{name}".replace("\n", " "), flush=True)


def main():
    Atspi.init()
    listener = Atspi.EventListener.new(on_name)
    listener.register("object:property-change:accessible-name")
    print("listening", flush=True)
    Atspi.event_main()


if __name__ == "__main__":
    sys.exit(main())
