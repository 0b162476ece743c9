"""Cold-bent open profiles (channels, C- and Z-profiles) and the thin-walled
rolled profiles of the ТУ 14-2-204/205 series.  Bent profiles have one
thickness s everywhere and corners bent round an inner radius R; the outer
radius is R + s."""

import shapes
from record import computed_properties, make_record
from tables import number, read_table

BENT_FIELDS = {"A": "A", "Ix": "Ix", "Wx": "Wx", "Sx": "Sx", "Iy": "Iy", "Wy": "Wy", "x0": "x0"}


def _size_text(*values):
    return "x".join(f"{float(v):g}" for v in values)


def _tabulated(row):
    return {target: row[source] for source, target in BENT_FIELDS.items() if (row.get(source) or "").strip()}


def bent_channels(type_text, group, corrections):
    """ГОСТ 8278-83: group1 holds the sizes with the radii of the table for
    С235-С245, group2 those with the larger radii of the table for С255-С375."""
    table = "gost_8278_83"
    records = []
    for printed in read_table(table):
        if "group" + printed["group"] != group:
            continue
        marka = _size_text(printed["h"], printed["b"], printed["s"])
        row = corrections.apply(table, marka, printed)
        h, b, s, radius = (number(row[k]) for k in ("h", "b", "s", "R"))
        computed = computed_properties(shapes.bent_channel(h, b, s, radius))
        records.append(
            make_record(type_text, table, marka, (h, b, s, s), computed, _tabulated(printed), _tabulated(row), compare_only=("x0",))
        )
    return records


def lipped_channels(type_text, corrections):
    """ГОСТ 8282-83: C-profiles h x b x c x s with inward lips c."""
    table = "gost_8282_83"
    records = []
    for printed in read_table(table):
        marka = _size_text(printed["h"], printed["b"], printed["c"], printed["s"])
        row = corrections.apply(table, marka, printed)
        h, b, lip, s, radius = (number(row[k]) for k in ("h", "b", "c", "s", "R"))
        computed = computed_properties(shapes.lipped_channel(h, b, lip, s, radius))
        records.append(
            make_record(type_text, table, marka, (h, b, s, s), computed, _tabulated(printed), _tabulated(row), compare_only=("x0",))
        )
    return records


def zeds(type_text, group, corrections):
    """ГОСТ 13229-78 equal-flange Z-profiles, per steel group like ГОСТ 8278."""
    table = "gost_13229_78"
    records = []
    for printed in read_table(table):
        if "group" + printed["group"] != group:
            continue
        marka = _size_text(printed["h"], printed["b"], printed["s"])
        row = corrections.apply(table, marka, printed)
        h, b, s, radius = (number(row[k]) for k in ("h", "b", "s", "R"))
        computed = computed_properties(shapes.zed(h, b, s, radius))
        records.append(make_record(type_text, table, marka, (h, b, s, s), computed, _tabulated(printed), _tabulated(row)))
    return records


def thin_channels(type_text, corrections):
    """ТУ 14-2-204-76 thin-walled rolled channels (parallel flanges)."""
    table = "tu_14_2_204_76"
    records = []
    for printed in read_table(table):
        row = corrections.apply(table, printed["marka"], printed)
        h, b, s, t, root, toe = (number(row[k]) for k in ("h", "b", "s", "t", "R", "r"))
        computed = computed_properties(shapes.channel(h, b, s, t, root, toe))
        records.append(make_record(type_text, table, row["marka"], (h, b, s, t), computed, _tabulated(printed), _tabulated(row)))
    return records


def thin_i_beams(type_text, corrections):
    """ТУ 14-2-205-76 thin-walled rolled I-beams (parallel flanges)."""
    table = "tu_14_2_205_76"
    records = []
    for printed in read_table(table):
        row = corrections.apply(table, printed["marka"], printed)
        h, b, s, t, root = (number(row[k]) for k in ("h", "b", "s", "t", "r"))
        computed = computed_properties(shapes.i_beam(h, b, s, t, root))
        records.append(make_record(type_text, table, row["marka"], (h, b, s, t), computed, _tabulated(printed), _tabulated(row)))
    return records
