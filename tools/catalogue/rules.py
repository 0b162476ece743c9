"""Rules every generated type must keep, whatever its tables say.

The list "Марка" shows a type's sizes in file order and the steel check takes
the first record with the chosen designation, so a type must list its sizes
in the standard's order and never repeat a designation.  Rolled beams of one
number share the rolls' inner height, which catches a slip in h or t that the
1 % comparison with the printed properties lets through.
"""

import re
from collections import defaultdict

NUMBER = re.compile(r"\d+(?:[.,]\d+)?")

# Adjacent pairs that the standard itself prints against the ascending order.
PRINTED_OUT_OF_ORDER = {
    ("Двутавры дополнительной серии по ГОСТ 26020-83", "36ДБ1", "35ДБ1"),
}

# Beams of one number and series rolled between the same rolls (h - 2t alike), mm.
INNER_HEIGHT_TABLES = ("gost_26020_83",)
INNER_HEIGHT_SERIES = re.compile(r"(\d+[БШК])\d+$")
INNER_HEIGHT_TOLERANCE_MM = 0.05


def order_key(marka):
    """Sizes ascend by their series (capital letters), then by their numbers in
    the order written, then by a variant's small letter: 50x5 < 50x6 < 56x4,
    12Б2 < 14Б1, 24ДБ1 < 30ДШ1, 6,5У < 8У, 16У < 16аУ < 18У."""
    numbers = tuple(float(n.replace(",", ".")) for n in NUMBER.findall(marka))
    letters = NUMBER.sub("", marka).replace("x", "")
    series = "".join(c for c in letters if not c.islower())
    variant = "".join(c for c in letters if c.islower())
    return series, numbers, variant


def order_faults(type_text, markas):
    """Repeated designations and sizes out of the standard's order, as messages."""
    faults = []
    seen = set()
    for marka in markas:
        if marka in seen:
            faults.append(f"{type_text}: {marka} is listed twice")
        seen.add(marka)
    for before, after in zip(markas, markas[1:]):
        if order_key(after) < order_key(before) and (type_text, before, after) not in PRINTED_OUT_OF_ORDER:
            faults.append(f"{type_text}: {after} stands after {before}")
    return faults


def inner_height_faults(records):
    """Beams of one number whose inner heights h - 2t differ."""
    groups = defaultdict(list)
    for r in records:
        match = INNER_HEIGHT_SERIES.match(r.marka)
        if r.table in INNER_HEIGHT_TABLES and match:
            groups[match.group(1)].append((r.marka, (r.h - 2 * r.tf) * 10))
    faults = []
    for members in groups.values():
        first_marka, first_inner = members[0]
        for marka, inner in members[1:]:
            if abs(inner - first_inner) > INNER_HEIGHT_TOLERANCE_MM:
                faults.append(f"{marka}: h - 2t = {inner:.1f} mm, {first_marka} has {first_inner:.1f} mm")
    return faults


def catalogue_faults(type_list, groups):
    """Every broken rule of the generated catalogue."""
    faults = []
    for type_text, records in zip(type_list, groups):
        faults += order_faults(type_text, [r.marka for r in records])
        faults += inner_height_faults(records)
    return faults
