"""Split tees: each tee is one half of a parallel-flange I-beam of ГОСТ 26020-83
cut along the middle of its web, so its flange, web and root radius are the
parent's and its height is half the parent's height."""

import shapes
from record import computed_properties, make_record
from tables import number, read_table

# Parents from which tees are cut, per series (the lighter and middle beams).
PARENT_LIMIT = {"Б": 60, "Ш": 60, "К": 40}


def tee_designation(parent, series):
    """20Б1 -> 10БТ1, 23Ш1 -> 11,5ШТ1: half the parent's number, the series, Т."""
    number_part = parent[: parent.index(series)]
    suffix = parent[parent.index(series) + 1 :]
    half = int(number_part) / 2
    text = f"{half:g}".replace(".", ",")
    return f"{text}{series}Т{suffix}"


def split_tees(type_text, series, corrections):
    records = []
    for printed in read_table("gost_26020_83"):
        if printed["series"] != series:
            continue
        row = corrections.apply("gost_26020_83", printed["marka"], printed)
        parent = row["marka"]
        if int(parent[: parent.index(series)]) > PARENT_LIMIT[series]:
            continue
        h, b, s, t, root = (number(row[k]) for k in ("h", "b", "s", "t", "r"))
        height = h / 2
        computed = computed_properties(shapes.tee(height, b, s, t, root))
        records.append(make_record(type_text, "tees", tee_designation(parent, series), (height, b, s, t), computed, {}, {}))
    return records
