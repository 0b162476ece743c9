"""Closed sections: round tubes and square or rectangular hollow sections.
None of their tables gives the half-section static moment, and the size lists
carry dimensions only, so every property is computed from the outline."""

import shapes
from record import computed_properties, make_record
from tables import number, read_table


def _size_text(*values):
    return "x".join(f"{v:g}" for v in values)


def _tube_record(type_text, table, d, t):
    """A ring is alike about every axis: y takes the x values, so that a
    rounding tie cannot make Sy differ from Sx in the last digit."""
    computed = computed_properties(shapes.round_tube(d, t))
    for x_name, y_name in (("Ix", "Iy"), ("Wx", "Wy"), ("Sx", "Sy")):
        computed[y_name] = computed[x_name]
    return make_record(type_text, table, _size_text(d, t), (d, d, t, t), computed, {}, {})


def _box_record(type_text, table, h, b, t, outer_radius, printed=None):
    """The larger side stands upright, so x is the strong axis of a rectangle.
    printed holds the properties a maker's table gives for the size, if any."""
    h, b = max(h, b), min(h, b)
    computed = computed_properties(shapes.box(h, b, t, outer_radius, max(0.0, outer_radius - t)))
    printed = printed or {}
    return make_record(type_text, table, _size_text(h, b, t), (h, b, t, t), computed, printed, printed)


def en_10219_corner(t):
    """Outer corner radius of EN 10219-2 for the calculation of properties."""
    if t <= 6:
        return 2.0 * t
    if t <= 10:
        return 2.5 * t
    return 3.0 * t


def gost_10704_tubes(type_text):
    table = "gost_10704_91"
    return [_tube_record(type_text, table, number(r["D"]), number(r["t"])) for r in read_table(table)]


def en_10219_circular(type_text):
    table = "en_10219"
    rows = [r for r in read_table(table) if r["shape"] == "circular"]
    return [_tube_record(type_text, table, number(r["h"]), number(r["t"])) for r in rows]


def en_10219_boxes(type_text, square):
    table = "en_10219"
    wanted = "square" if square else "rectangular"
    records = []
    for r in read_table(table):
        if r["shape"] != wanted:
            continue
        h, b, t = number(r["h"]), number(r["b"]), number(r["t"])
        printed = {k: r[k] for k in ("A", "Ix", "Wx") if (r.get(k) or "").strip()}
        records.append(_box_record(type_text, table, h, b, t, en_10219_corner(t), printed))
    return records


def _boxes_from(table, type_text, square):
    wanted = "square" if square else "rect"
    records = []
    for r in read_table(table):
        if r["shape"] != wanted:
            continue
        h, b, t, radius = (number(r[k]) for k in ("h", "b", "t", "R"))
        records.append(_box_record(type_text, table, h, b, t, radius))
    return records


def gost_30245_boxes(type_text, square):
    return _boxes_from("gost_30245_2003", type_text, square)


TABULATED_BOX_FIELDS = ("A", "Ix", "Wx", "Iy", "Wy")


def tu_36_2287_boxes(type_text, square, corrections):
    """The ТУ's list prints A, I and W, worked out for sharp corners, so the
    outline is drawn with R = 0 and the printed values are checked against it."""
    table = "tu_36_2287_80"
    wanted = "square" if square else "rect"
    records = []
    for printed in read_table(table):
        if printed["shape"] != wanted:
            continue
        marka = _size_text(*(number(printed[k]) for k in ("h", "b", "t")))
        row = corrections.apply(table, marka, printed)
        h, b, t, radius = (number(row[k]) for k in ("h", "b", "t", "R"))
        computed = computed_properties(shapes.box(h, b, t, radius, max(0.0, radius - t)))
        tabulated = {k: printed[k] for k in TABULATED_BOX_FIELDS if (printed.get(k) or "").strip()}
        corrected = {k: row[k] for k in TABULATED_BOX_FIELDS if (row.get(k) or "").strip()}
        records.append(make_record(type_text, table, marka, (h, b, t, t), computed, tabulated, corrected))
    return records
