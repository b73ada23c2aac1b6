#!/usr/bin/python3
# Prints what the windows of one process show, as assistive technology reads
# them over AT-SPI: one JSON record per window ({"window": title, "texts":
# [...]}), the texts being the names and text contents of the accessible
# objects of its web page in document order (the menu bar is left out). A
# test reads a screen through this the way a screen reader would, without
# any hook in the page. With --focused it prints, per window whose page has
# the keyboard focus, the focused element's name ({"window", "focused"}).
import json
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

MAX_NODES = 5000


def page_nodes(root):
    """The accessible objects of the web page under `root`, in document
    order, each with whether it is the page itself."""
    stack = [(root, False)]
    seen = 0
    while stack and seen < MAX_NODES:
        node, in_page = stack.pop()
        seen += 1
        try:
            is_page = node.get_role() == Atspi.Role.DOCUMENT_WEB
            in_page = in_page or is_page
            if in_page:
                yield node, is_page
            count = node.get_child_count()
        except Exception:  # a node that went away while walking
            continue
        for i in reversed(range(count)):
            try:
                child = node.get_child_at_index(i)
            except Exception:
                child = None
            if child is not None:
                stack.append((child, in_page))


def texts_of(root):
    out = []
    for node, _ in page_nodes(root):
        try:
            name = (node.get_name() or "").strip()
            if name:
                out.append(name)
            if "Text" in node.get_interfaces():
                content = Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node)) or ""
                # Embedded objects show up as U+FFFC in their parent's text.
                content = content.replace("\ufffc", "").strip()
                if content and content != name:
                    out.append(content)
        except Exception:  # a node that went away while reading it
            continue
    return out


def focused_of(root):
    """The name of the focused element of the page; the page itself counts
    as focused while an element inside it has the focus, so it is the answer
    only when nothing inside is."""
    page = None
    for node, is_page in page_nodes(root):
        try:
            if not node.get_state_set().contains(Atspi.StateType.FOCUSED):
                continue
            name = (node.get_name() or "").strip()
        except Exception:
            continue
        if not is_page:
            return name
        page = name
    return page


def main():
    pid = int(sys.argv[1])
    focused = "--focused" in sys.argv[2:]
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is None:
            continue
        try:
            if app.get_process_id() != pid:
                continue
        except Exception:
            continue
        for j in range(app.get_child_count()):
            window = app.get_child_at_index(j)
            if window is None:
                continue
            if focused:
                name = focused_of(window)
                if name is not None:
                    print(json.dumps({"window": window.get_name() or "", "focused": name}))
            else:
                print(json.dumps({"window": window.get_name() or "", "texts": texts_of(window)}))


if __name__ == "__main__":
    main()
