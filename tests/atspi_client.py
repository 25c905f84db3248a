"""What a screen reader finds in the editor, read through AT-SPI with pyatspi (started by
tests/script_atspi.sh, with Debian's /usr/bin/python3, on a display and a D-Bus session that
carry the accessibility bus). It drives the keys with xdotool, as a person would, and checks:

- the toolbar window reads as a tool bar named by its caption, its readout by a name and with
  its numbers in words and their unit;
- the surface and its items, and a focus event naming each item as Tab walks them, and the
  current item again when the keyboard comes back to the surface after a dialog;
- every control of each property dialog (label, field, frame, form, settings, notes) has a
  name of its own there (the alignment's Left is not the position's Left);
- a closed dialog leaves the application's windows, and the application says so; shown again,
  it is back;
- the check of the mask reads a label's caption as the mask shows it, without the "&".

Every wait polls with a bound; nothing relies on a fixed pause alone.

Usage: atspi_client.py PID CAPTION WM   (WM: "openbox" or "none")
"""

import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PID = int(sys.argv[1])
CAPTION = sys.argv[2]
WM = sys.argv[3]

events = []


def on_event(event):
    try:
        source = event.source
        name = source.name if source is not None else None
        role = source.getRole() if source is not None else None
    except Exception:  # the object went away meanwhile
        name, role = None, None
    events.append({"type": event.type, "source": event.source, "name": name, "role": role,
                   "any_data": event.any_data, "detail1": event.detail1})


class Failure(Exception):
    pass


def step(text):
    print(f"atspi ({WM}): {text}", flush=True)


def pump(seconds=0.0):
    """Delivers the events that arrived, for up to `seconds`."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.iteration(False):
            pass
        if time.monotonic() >= end:
            return
        time.sleep(0.02)


def app_running():
    try:
        os.kill(PID, 0)
        return True
    except OSError:
        return False


def wait_for(what, condition, timeout=15.0):
    """The first true value of condition() within timeout seconds, polling every 50 ms."""
    end = time.monotonic() + timeout
    last_error = None
    while time.monotonic() < end:
        pump()
        try:
            value = condition()
        except Exception as error:  # an object that is not there yet, or gone
            value, last_error = None, error
        if value:
            return value
        if not app_running():
            raise Failure(f"the editor ended while waiting for {what}")
        time.sleep(0.05)
    raise Failure(f"timed out waiting for {what}" + (f" (last error: {last_error})" if last_error else ""))


def holds_within(what, condition, timeout=15.0):
    """A check that must come true within timeout seconds: as wait_for, but a failure is
    reported and the client goes on."""
    try:
        return wait_for(what, condition, timeout)
    except Failure as failure:
        expect(False, str(failure))
        return None


def xdo(*arguments):
    subprocess.run(["xdotool", *arguments], check=False, stderr=subprocess.DEVNULL)


def give_keyboard(caption):
    """Gives the keyboard to the program's window of that caption, as a click into it would:
    through the window manager, or straight without one."""
    found = subprocess.run(["xdotool", "search", "--all", "--sync", "--onlyvisible", "--pid", str(PID), "--name",
                            f"^{re.escape(caption)}$"], capture_output=True, text=True, timeout=20).stdout.split()
    if not found:
        raise Failure(f"no window captioned {caption!r} is shown")
    xdo("windowfocus" if WM == "none" else "windowactivate", "--sync", found[0])


def children(accessible):
    return [accessible.getChildAtIndex(i) for i in range(accessible.childCount)]


def descendants(accessible):
    found = []
    for child in children(accessible):
        if child is not None:
            found.append(child)
            found.extend(descendants(child))
    return found


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def focused(accessible):
    return accessible.getState().contains(pyatspi.STATE_FOCUSED)


failures = []


def expect(condition, text):
    """A check that does not hold is reported, and the client goes on to the next ones."""
    if not condition:
        failures.append(text)
        print(f"atspi ({WM}): FAIL: {text}", flush=True)
    return condition


def find_application():
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.get_process_id() == PID:
            return application
    return None


def window_of(application, role, name):
    for window in children(application):
        if window is not None and window.getRole() == role and window.name == name:
            return window
    return None


def window_of_any(application, name):
    return next((w for w in children(application) if w is not None and w.name == name), None)


def focus_event_named(name, since):
    """The first focus event from `since` on whose source has that name."""
    for event in events[since:]:
        if event["type"].startswith("focus") and event["name"] == name:
            return event
    return None


# The units a readout may name, in pixels: a dialog unit is two.
PIXELS_PER_UNIT = {"dialog units": 2, "pixels": 1}


def read_numbers(text, pattern):
    """The numbers the readout reads ("Position 54, 12; size 50 × 10 dialog units"), each in
    pixels whatever unit it names; None when it does not read so."""
    match = re.fullmatch(pattern, text or "")
    if not expect(match and match.group("unit") in PIXELS_PER_UNIT, f"the readout reads {text!r}"):
        return None
    return [int(n) * PIXELS_PER_UNIT[match.group("unit")] for n in match.groups()[:-1]]


def describe(value):
    try:
        return f"{value.getRoleName()} {value.name!r} at {value.path}"
    except Exception:
        return repr(value)


def read_dialog(application, surface, key, caption):
    """Opens a dialog with its key from the surface and checks that each of its controls has a
    name of its own; returns the controls by their names."""
    step(f"{caption}: every control has a name of its own")
    wait_for("the surface to have the keyboard", lambda: focused(surface) or focused_item(surface))
    xdo("key", key)
    dialog = wait_for(f"{caption} among the application's windows",
                      lambda: window_of(application, pyatspi.ROLE_DIALOG, caption))
    wait_for(f"{caption} to show", lambda: showing(dialog))
    named = {}
    for control in descendants(dialog):
        relations = [r.getRelationType() for r in control.getRelationSet()]
        if control.getRole() == pyatspi.ROLE_LABEL and pyatspi.RELATION_LABEL_FOR in relations:
            continue  # a caption, read as the box it names
        if not control.name:
            expect(not control.getState().contains(pyatspi.STATE_FOCUSABLE),
                   f"a {control.getRoleName()} of {caption} takes the focus but has no name")
            continue
        if control.name in named:
            expect(False, f"two controls of {caption} are named {control.name!r}: a "
                          f"{named[control.name].getRoleName()} and a {control.getRoleName()}")
            continue
        named[control.name] = control
    expect("Ok" in named and "Cancel" in named, f"the controls of {caption} are {sorted(named)}")
    return named


def close_dialog(application, caption, cancel):
    """Presses Cancel through AT-SPI, and checks that the dialog leaves the application's
    windows and that the application says so. Gives the keyboard back to the main window."""
    step(f"{caption}, closed, leaves the application's windows, and the application says so")
    dialog = window_of(application, pyatspi.ROLE_DIALOG, caption)
    since = len(events)
    action = cancel.queryAction()
    action.doAction(next(i for i in range(action.nActions) if action.getName(i) == "Press"))
    wait_for(f"{caption} to close", lambda: not showing(dialog))
    holds_within(f"the application to report {caption} removed",
                 lambda: any(e["type"] == "object:children-changed:remove" and e["any_data"] == dialog
                             for e in events[since:]), 10)
    windows = [w.name for w in children(application) if w is not None]
    expect(caption not in windows and CAPTION in windows, f"the application lists {windows}")
    expect(dialog.getIndexInParent() == -1, f"{caption} still has a place among the windows")
    # Without a window manager nothing gives the keyboard back when a window goes.
    if WM == "none":
        give_keyboard(CAPTION)


def focused_item(surface):
    return any(focused(item) for item in children(surface))


def main():
    # As a screen reader listens (Qt tells of a window that leaves only to a listener of state
    # changes too).
    pyatspi.Registry.registerEventListener(on_event, "focus:", "object:children-changed", "object:state-changed",
                                           "window:activate")

    step("the editor appears on the accessibility bus")
    application = wait_for("the editor's application on the bus", find_application, 30)
    main_window = wait_for(f"the main window {CAPTION!r}",
                           lambda: window_of(application, pyatspi.ROLE_FRAME, CAPTION), 20)
    # The window manager activates the new window; without one nothing does, and the toolbar
    # waits for the program to be active.
    if WM == "none":
        give_keyboard(CAPTION)
    surface = wait_for("the surface", lambda: next((c for c in children(main_window)
                                                   if c.getRole() == pyatspi.ROLE_CANVAS), None))
    expect(surface.name == f'Mask "{CAPTION}"', f"the surface is named {surface.name!r}")

    step("the toolbar reads as a tool bar, its readout as a place and a size")
    toolbar = wait_for("the toolbar among the application's windows",
                       lambda: next((w for w in children(application)
                                     if w is not None and w.name == "Brixon KVF Editor" and showing(w)), None))
    expect(toolbar.getRole() == pyatspi.ROLE_TOOL_BAR,
           f"the toolbar's role is {toolbar.getRoleName()!r}, not 'tool bar'")
    parts = children(toolbar)
    buttons = [p.name for p in parts if p.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    expect(len(buttons) == 12 and buttons[:3] == ["New", "Open", "Save"] and buttons[-1] == "Delete",
           f"the toolbar's buttons are {buttons}")
    separators = [p for p in parts if p.getRole() == pyatspi.ROLE_SEPARATOR]
    expect(len(separators) == 3, f"the toolbar has {len(separators)} separators, not 3")
    readout = next((p for p in parts if p.getRole() == pyatspi.ROLE_LABEL), None)
    expect(readout.name == "Position and size", f"the readout is named {readout.name!r}")
    # With nothing selected it reads the form's size: 200 × 140 dialog units.
    size = read_numbers(readout.description, r"Size (\d+) × (\d+) (?P<unit>.+)")
    expect(size in (None, [400, 280]), f"the readout reads the form's size as {readout.description!r}")

    step("the surface names its items as the mask shows them")
    items = children(surface)
    names = [item.name for item in items]
    expected = ['Label "Country:" at 10, 10', "Field COUNTRY at 54, 10", 'Label "City:" at 10, 26',
                "Field CITY at 54, 26", 'Label "Zip & code" at 10, 42', "Field ZIP at 54, 42",
                'Frame "Address" at 4, 2']
    expect(names == expected, f"the items read {names}")
    roles = [item.getRole() for item in items]
    expect(roles == [pyatspi.ROLE_LABEL, pyatspi.ROLE_TEXT] * 3 + [pyatspi.ROLE_PANEL],
           f"the items' roles are {[item.getRoleName() for item in items]}")

    step("Tab walks the items, and each is announced by a focus event naming it")
    wait_for("the surface to have the keyboard", lambda: focused(surface), 20)
    for name in expected[:3]:
        since = len(events)
        xdo("key", "Tab")
        event = holds_within(f"a focus event naming {name!r}", lambda: focus_event_named(name, since), 10)
        if not event:
            continue
        expect(event["role"] in (pyatspi.ROLE_LABEL, pyatspi.ROLE_TEXT), f"{name!r} came with role {event['role']}")
        expect(event["source"].parent.name == surface.name, f"{name!r} is not an item of the surface")
        if name.startswith("Field"):
            # The readout follows the current item: its place in the item's name, its size in the
            # item's description, both in dialog units.
            place = [int(n) for n in re.search(r"at (-?\d+), (-?\d+)$", name).groups()]
            extent = [int(n) for n in re.fullmatch(r"(\d+) × (\d+)", event["source"].description).groups()]
            spoken = holds_within("the readout to follow the current item",
                                  lambda: readout.description.startswith("Position") and readout.description, 5)
            numbers = read_numbers(spoken, r"Position (-?\d+), (-?\d+); size (\d+) × (\d+) (?P<unit>.+)")
            expect(numbers in (None, [2 * n for n in place + extent]),
                   f"the readout reads {spoken!r} for {name!r} of size {extent}")
    current = expected[2]

    # Each property dialog in turn, opened by its key on the item it is for, and closed with
    # its Cancel button through AT-SPI.
    current = expected[2]
    named = read_dialog(application, surface, "shift+F10", "Label properties")
    roles = {name: control.getRoleName() for name, control in named.items()}
    expect(roles.get("Left") == "text", f"the position's Left is a {roles.get('Left')}")
    alignment = named.get("Left alignment")
    expect(alignment is not None and alignment.getRole() == pyatspi.ROLE_RADIO_BUTTON
           and alignment.parent.name == "Alignment", f"the controls of Label properties are {roles}")
    since = len(events)
    close_dialog(application, "Label properties", named["Cancel"])
    step("with the keyboard back, the surface announces its current item")
    wait_for("the surface to have the keyboard again", lambda: focus_event_named(surface.name, since), 10)
    holds_within(f"a focus event naming {current!r}", lambda: focus_event_named(current, since), 10)

    xdo("key", "Tab")  # the field CITY
    close_dialog(application, "Edit field properties",
                 read_dialog(application, surface, "shift+F10", "Edit field properties")["Cancel"])
    for _ in range(3):  # the label and field of the zip code, then the frame
        xdo("key", "Tab")
    close_dialog(application, "Edit frame properties",
                 read_dialog(application, surface, "shift+F10", "Edit frame properties")["Cancel"])
    xdo("key", "Escape")  # nothing selected: the form's properties
    close_dialog(application, "Form properties",
                 read_dialog(application, surface, "shift+F10", "Form properties")["Cancel"])
    close_dialog(application, "Settings", read_dialog(application, surface, "F12", "Settings")["Cancel"])
    notes = read_dialog(application, surface, "F10", "Notes")
    expect(notes["Notes"].getRole() == pyatspi.ROLE_TEXT, f"the notes' box is a {notes['Notes'].getRoleName()}")
    close_dialog(application, "Notes", notes["Cancel"])
    # Shown again, a dialog is back among the windows, the same object with the same controls.
    settings = window_of_any(application, "Settings")
    expect(settings is None, "Settings is listed while it is closed")
    step("Settings again: back among the application's windows")
    since = len(events)
    again = read_dialog(application, surface, "F12", "Settings")
    holds_within("the application to report Settings added",
                 lambda: any(e["type"] == "object:children-changed:add" and e["any_data"]
                             and e["any_data"].name == "Settings" for e in events[since:]), 10)
    close_dialog(application, "Settings", again["Cancel"])

    step("the check of the mask reads a caption as the mask shows it")
    since = len(events)
    xdo("key", "ctrl+k")
    check = wait_for("the check's window", lambda: window_of(application, pyatspi.ROLE_DIALOG, "Check mask"))
    findings = wait_for("the findings' list",
                        lambda: next((c for c in descendants(check) if c.name == "Findings of the check"), None))
    table = findings.queryTable()
    rows = wait_for("a finding", lambda: table.nRows)
    read = [(table.getAccessibleAt(row, 0).name, table.getAccessibleAt(row, 1).name) for row in range(rows)]
    expect(("Same access key", 'Label "City:"') in read, f"the findings read {read}")
    expect(not any("&" in item for _, item in read), f"a finding's item reads an access key's mark: {read}")

    step("closed with Escape, the check's window leaves the application's windows too")
    give_keyboard("Check mask")
    wait_for("the check's window to be active", lambda: check.getState().contains(pyatspi.STATE_ACTIVE))
    xdo("key", "Escape")
    wait_for("the check's window to close", lambda: not showing(check))
    holds_within("the application to report the check's window removed",
                 lambda: any(e["type"] == "object:children-changed:remove" and e["any_data"] == check
                             for e in events[since:]), 10)
    windows = [w.name for w in children(application) if w is not None]
    expect("Check mask" not in windows, f"the application lists {windows}")


if __name__ == "__main__":
    try:
        main()
    except Exception as error:  # a wait that timed out, or what a failed check left behind
        failures.append(str(error))
        print(f"atspi ({WM}): FAIL: {error}", flush=True)
        print("--- the last events the client received")
        for event in events[-20:]:
            print(f"{event['type']} from {event['name']!r}, detail {event['detail1']}, data {describe(event['any_data'])}")
    if failures:
        sys.exit(1)
    step("ok")
