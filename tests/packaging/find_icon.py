"""Looks an icon up by name as GTK does, in the icon theme of the data
folders XDG_DATA_DIRS names; prints, for each size asked, the size and the
file found (or "none").

Usage: find_icon.py NAME SIZE...
"""
import sys

import gi

gi.require_version("Gtk", "3.0")
from gi.repository import Gtk  # noqa: E402


def main():
    name, sizes = sys.argv[1], sys.argv[2:]
    theme = Gtk.IconTheme.new()
    for size in sizes:
        info = theme.lookup_icon(name, int(size), 0)
        print(size, info.get_filename() if info else "none")


main()
