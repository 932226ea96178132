#!/usr/bin/python3
"""Prints the accessibility tree that an application shows through AT-SPI.

Run inside a desktop session (a D-Bus session bus with the AT-SPI bus started); see
atspi-dump.sh, which makes one under Xvfb. Usage: atspi-dump.py APP-NAME [MAX-CHILDREN]
"""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def describe(node):
    role = node.get_role_name()
    name = node.get_name() or ""
    extra = []
    description = node.get_description()
    if description:
        extra.append("description=%r" % description)
    states = node.get_state_set()
    for state in (Atspi.StateType.FOCUSED, Atspi.StateType.SELECTED):
        if states.contains(state):
            extra.append(Atspi.StateType(state).value_nick)
    try:
        action = node.get_action_iface()
        if action is not None and action.get_n_actions() > 0:
            extra.append("actions=" + ",".join(
                action.get_action_name(i) for i in range(action.get_n_actions())))
    except Exception:  # not every object has actions
        pass
    return "%s %r %s" % (role, name, " ".join(extra))


def dump(node, depth, max_children):
    print("  " * depth + describe(node))
    count = node.get_child_count()
    for i in range(count):
        if i == max_children and count > max_children + 1:
            print("  " * (depth + 1) + "... %d more, the last:" % (count - max_children - 1))
            dump(node.get_child_at_index(count - 1), depth + 1, max_children)
            break
        child = node.get_child_at_index(i)
        if child is not None:
            dump(child, depth + 1, max_children)


def main():
    wanted = sys.argv[1]
    max_children = int(sys.argv[2]) if len(sys.argv) > 2 else 4
    desktop = Atspi.get_desktop(0)
    for _ in range(50):
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name().lower() == wanted.lower():
                dump(app, 0, max_children)
                return 0
        time.sleep(0.2)
    names = [desktop.get_child_at_index(i).get_name() for i in range(desktop.get_child_count())]
    print("no application named %r on the AT-SPI bus, only %r" % (wanted, names), file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
