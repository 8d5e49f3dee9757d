#!/usr/bin/python3
"""A window a user types in: a text view that writes its text to FILE at
every change. Usage: text_sink.py FILE"""

import sys

import gi

gi.require_version("Gtk", "3.0")
from gi.repository import Gtk  # noqa: E402


def main():
    out = sys.argv[1]
    window = Gtk.Window(title="typing")
    view = Gtk.TextView()
    window.add(view)
    window.set_default_size(600, 400)

    def changed(buffer):
        with open(out, "w", encoding="utf-8") as f:
            f.write(buffer.get_text(buffer.get_start_iter(),
                                    buffer.get_end_iter(), True))

    view.get_buffer().connect("changed", changed)
    window.connect("destroy", Gtk.main_quit)
    window.show_all()
    Gtk.main()


main()
