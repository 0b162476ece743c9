"""Reading the per-standard dimension tables and the list of corrections."""

import csv
import os

HERE = os.path.dirname(os.path.abspath(__file__))
TABLE_DIR = os.path.join(HERE, "tables")


def read_table(name):
    """Rows of tables/<name>.csv as dicts of texts; lines starting with # are notes."""
    path = os.path.join(TABLE_DIR, name + ".csv")
    with open(path, encoding="utf-8", newline="") as handle:
        lines = [line for line in handle if not line.startswith("#") and line.strip()]
    return [dict(row) for row in csv.DictReader(lines)]


def number(text):
    """A table cell as a number, None when the cell is empty."""
    text = (text or "").strip()
    if not text:
        return None
    return float(text)


def decimals(text):
    """How many digits the table prints after the point."""
    text = (text or "").strip()
    return len(text.split(".")[1]) if "." in text else 0


class Corrections:
    """tables/corrections.csv: slips of the printed tables, one per row.

    Columns: table, marka, field, printed, value, reason.  A row whose value equals
    the printed text keeps the printed figure and only records why a disagreement
    with the geometry is accepted.
    """

    def __init__(self):
        self.rows = {}
        self.used = set()
        for row in read_table("corrections"):
            key = (row["table"], row["marka"], row["field"])
            self.rows[key] = row

    def apply(self, table, marka, row):
        """Return the row with corrected cells (dimensions and tabulated values)."""
        fixed = dict(row)
        for field in row:
            key = (table, marka, field)
            entry = self.rows.get(key)
            if entry is None:
                continue
            if entry["printed"].strip() != (row[field] or "").strip():
                raise ValueError(f"correction {key}: printed {entry['printed']!r} but the table has {row[field]!r}")
            fixed[field] = entry["value"]
            self.used.add(key)
        return fixed

    def reason(self, table, marka, field, printed):
        """The entry that speaks for a catalogue field, whatever the table calls its column."""
        for column in (field, field.lower(), "z0"):
            for key, entry in self.rows.items():
                if key[0] == table and key[2] == column and entry["printed"] == printed:
                    if key[1] == marka or key in self.used:
                        return entry
        return None

    def unused(self):
        return sorted(set(self.rows) - self.used)
