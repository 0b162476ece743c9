"""One catalogue row and the comparison of its tabulated values with its geometry."""

import math
from dataclasses import dataclass, field

import geometry
from tables import decimals, number

# Steel of 7850 kg/m3: one square centimetre of section weighs 0.785 kg per metre.
KG_PER_M_PER_CM2 = 0.785

PROPERTY_FIELDS = ["A", "Ix", "Wx", "Sx", "Iy", "Wy", "Sy", "Mass"]


# The catalogue file writes every number with four decimals.
FILE_DECIMALS = 4


def significant(value, digits=4):
    """The value rounded to a number of significant digits, as the tables print,
    but never finer than the file's four decimals: a value below 0.1 rounded
    twice (to 0.04675, then to 0.0467) would lose what the file can hold."""
    if value == 0:
        return 0.0
    exponent = math.floor(math.log10(abs(value)))
    return round(value, min(FILE_DECIMALS, max(0, digits - 1 - exponent)))


@dataclass
class Check:
    field: str
    printed: str  # the table's text, before any correction
    used: float  # the value that went into the catalogue
    computed: float


@dataclass
class Record:
    type_text: str
    table: str
    marka: str
    h: float  # cm
    b: float
    ts: float
    tf: float
    values: dict = field(default_factory=dict)
    sources: dict = field(default_factory=dict)  # field -> "tabulated" / "computed"
    checks: list = field(default_factory=list)


def computed_properties(contours):
    """Section properties in cm units from an outline in mm."""
    p = geometry.properties(contours)
    to_top = max(p.ymax - p.cy, p.cy - p.ymin)
    to_side = max(p.xmax - p.cx, p.cx - p.xmin)
    return {
        "A": p.area / 100,
        "Ix": p.ix / 1e4,
        "Wx": p.ix / to_top / 1e3,
        "Sx": p.sx / 1e3,
        "Iy": p.iy / 1e4,
        "Wy": p.iy / to_side / 1e3,
        "Sy": p.sy / 1e3,
        "Mass": p.area / 100 * KG_PER_M_PER_CM2,
        # Centroid from the back of the web or the heel, as the tables give x0/z0 and y0.
        "x0": (p.cx - p.xmin) / 10,
        "y0": (p.cy - p.ymin) / 10,
    }


def make_record(type_text, table, marka, dims_mm, computed, printed, corrected, compare_only=()):
    """Combine computed and tabulated values.

    printed / corrected map catalogue field names to table texts (before and after
    the corrections); a tabulated value wins over the computed one, except for the
    fields in compare_only, which are only checked against the geometry.
    """
    h, b, ts, tf = (v / 10 for v in dims_mm)
    record = Record(type_text, table, marka, h, b, ts, tf)
    for name in PROPERTY_FIELDS:
        record.values[name] = significant(computed[name])
        record.sources[name] = "computed"
    for name, text in corrected.items():
        value = number(text)
        if value is None:
            continue
        if name not in compare_only:
            record.values[name] = value
            record.sources[name] = "tabulated"
        record.checks.append(Check(name, printed.get(name, text), value, computed[name]))
    return record


def disagreement(check):
    return abs(check.used - check.computed) / abs(check.computed) if check.computed else 0.0


def within_rounding(check):
    """True when the tabulated text cannot come closer to the exact value at the
    number of decimals it is printed with."""
    places = decimals(check.printed)
    if places == 0:
        # A whole number under 50 that is 1 % off is a dropped digit, not rounding.
        return False
    half_unit = 0.5 * 10 ** (-places)
    return abs(check.used - check.computed) <= half_unit * 1.0001
