"""Hot-rolled profiles: I-beams, channels and angles, whose standards tabulate
most properties; what a table leaves out is computed from its nominal outline."""

import shapes
from record import computed_properties, make_record
from tables import number, read_table

# Table column -> catalogue field, for the properties the rolled tables print.
ROLLED_FIELDS = {"A": "A", "mass": "Mass", "Ix": "Ix", "Wx": "Wx", "Sx": "Sx", "Iy": "Iy", "Wy": "Wy"}


def _tabulated(row, mapping):
    return {target: row[source] for source, target in mapping.items() if row.get(source, "").strip()}


def _rows(table, corrections, marka_of):
    """Rows with their corrections; a correction is keyed by the designation the
    table prints, the record takes the designation of the corrected row."""
    for printed in read_table(table):
        row = corrections.apply(table, marka_of(printed), printed)
        yield marka_of(row), printed, row


def i_beams(type_text, table, corrections, slope=0.0, series=None):
    """ГОСТ 8239, 26020, 19425 and СТО АСЧМ 20-93 I-beams."""
    records = []
    for marka, printed, row in _rows(table, corrections, lambda r: r["marka"]):
        if series is not None and row["series"] != series:
            continue
        h, b, s, t = (number(row[k]) for k in ("h", "b", "s", "t"))
        root = number(row.get("R") or row.get("r"))
        toe = number(row["r"]) if "R" in row else 0.0
        computed = computed_properties(shapes.i_beam(h, b, s, t, root, toe, slope))
        record = make_record(
            type_text, table, marka, (h, b, s, t), computed, _tabulated(printed, ROLLED_FIELDS), _tabulated(row, ROLLED_FIELDS)
        )
        records.append(record)
    return records


def channels(type_text, table, corrections, slope):
    """ГОСТ 8240-97 channels, series У (sloped flanges) and П (parallel flanges)."""
    records = []
    mapping = dict(ROLLED_FIELDS, z0="x0")
    for marka, printed, row in _rows(table, corrections, lambda r: r["marka"]):
        h, b, s, t, root, toe = (number(row[k]) for k in ("h", "b", "s", "t", "R", "r"))
        computed = computed_properties(shapes.channel(h, b, s, t, root, toe, slope))
        records.append(
            make_record(
                type_text,
                table,
                marka,
                (h, b, s, t),
                computed,
                _tabulated(printed, mapping),
                _tabulated(row, mapping),
                compare_only=("x0",),
            )
        )
    return records


def _size_text(value):
    return f"{value:g}"


def equal_angles(type_text, table, corrections):
    """ГОСТ 8509-93: the table gives Ix and Wx about the axes parallel to the legs;
    both axes are alike, so Iy and Wy repeat them."""
    records = []
    mapping = {"A": "A", "mass": "Mass", "Ix": "Ix", "Wx": "Wx", "z0": "x0"}
    marka_of = lambda r: f"{_size_text(float(r['b']))}x{_size_text(float(r['t']))}"  # noqa: E731
    for marka, printed, row in _rows(table, corrections, marka_of):
        b, t, root, toe = (number(row[k]) for k in ("b", "t", "R", "r"))
        computed = computed_properties(shapes.angle(b, b, t, root, toe))
        record = make_record(
            type_text, table, marka, (b, b, t, t), computed, _tabulated(printed, mapping), _tabulated(row, mapping), compare_only=("x0",)
        )
        record.values["Iy"], record.values["Wy"] = record.values["Ix"], record.values["Wx"]
        record.sources["Iy"], record.sources["Wy"] = record.sources["Ix"], record.sources["Wx"]
        records.append(record)
    return records


def unequal_angles(type_text, table, corrections):
    """ГОСТ 8510-86: the long leg B stands along y, so Ix is the larger moment."""
    records = []
    mapping = {"A": "A", "mass": "Mass", "Ix": "Ix", "Wx": "Wx", "Iy": "Iy", "Wy": "Wy", "x0": "x0", "y0": "y0"}
    marka_of = lambda r: "x".join(_size_text(float(r[k])) for k in ("B", "b", "t"))  # noqa: E731
    for marka, printed, row in _rows(table, corrections, marka_of):
        long_leg, short_leg, t, root, toe = (number(row[k]) for k in ("B", "b", "t", "R", "r"))
        computed = computed_properties(shapes.angle(long_leg, short_leg, t, root, toe))
        records.append(
            make_record(
                type_text,
                table,
                marka,
                (long_leg, short_leg, t, t),
                computed,
                _tabulated(printed, mapping),
                _tabulated(row, mapping),
                compare_only=("x0", "y0"),
            )
        )
    return records
