#!/usr/bin/python3
# Prints what the windows of one process show, as assistive technology reads
# them over AT-SPI: one JSON record per window ({"window": title, "texts":
# [...]}), the texts being the names and text contents of the accessible
# objects of its web page in document order (the menu bar is left out). A
# test reads a screen through this the way a screen reader would, without
# any hook in the page.
import json
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

MAX_NODES = 5000


def texts_of(root):
    out = []
    stack = [(root, False)]
    seen = 0
    while stack and seen < MAX_NODES:
        node, in_page = stack.pop()
        seen += 1
        try:
            in_page = in_page or node.get_role() == Atspi.Role.DOCUMENT_WEB
            if in_page:
                name = (node.get_name() or "").strip()
                if name:
                    out.append(name)
                if "Text" in node.get_interfaces():
                    content = Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node)) or ""
                    # Embedded objects show up as U+FFFC in their parent's text.
                    content = content.replace("\ufffc", "").strip()
                    if content and content != name:
                        out.append(content)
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
    return out


def main():
    pid = int(sys.argv[1])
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
            print(json.dumps({"window": window.get_name() or "", "texts": texts_of(window)}))


if __name__ == "__main__":
    main()
