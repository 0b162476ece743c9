#!/usr/bin/env python3
"""Builds data/Sortament.xml and the consistency report from the tables in
tools/catalogue/tables.

    python3 tools/catalogue/generate.py            # writes the catalogue and the report
    python3 tools/catalogue/generate.py --check    # tells whether they are up to date

The program is run by hand when a table changes; the build only copies the
generated file.  It stops with a non-zero status when a tabulated value
disagrees with its geometry by more than 1 % and no correction or accepted
reason for it is recorded in tables/corrections.csv, and when a type breaks
one of the rules in rules.py (sizes in the standard's order, no repeated
designation, one inner height per rolled beam number).
"""

import filecmp
import os
import sys
import tempfile

import bent
import hollow
import rolled
import tees
from record import disagreement, within_rounding
from rules import catalogue_faults
from tables import Corrections

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
OUTPUT = os.path.join(ROOT, "data", "Sortament.xml")
REPORT = os.path.join(HERE, "consistency_report.md")

TOLERANCE = 0.01

TYPE_LIST = [
    "Уголки равнополочные по ГОСТ 8509-93",
    "Уголки неравнополчные по ГОСТ 8510-86",
    "Швеллеры с уклоном полок по ГОСТ 8240-97",
    "Швеллеры с параллельными гранями полок по ГОСТ 8240-97",
    "Швеллеры тонкостенные с узкими полками по ТУ 14-2-204-76",
    "Швеллеры гнутые из стали С235-С245 по ГОСТ 8278-83",
    "Швеллеры гнутые из стали С255-С375 по ГОСТ 8278-83",
    "Двутавры с уклоном полок по ГОСТ 8239-89",
    "Двутавры нормальные (Б) по ГОСТ 26020-83",
    "Двутавры широкополочные по ГОСТ 26020-83",
    "Двутавры колонные по ГОСТ 26020-83",
    "Двутавры дополнительной серии по ГОСТ 26020-83",
    "Двутавры тонкостенные с узкими полками по ТУ 14-2-205-76",
    "Двутавровые балки М для путей подвесного транспорта по ГОСТ 19425-74*",
    "Двутавры нормальные (Б) по СТО АСЧМ 20-93",
    "Двутавры широкополочные по СТО АСЧМ 20-93",
    "Двутавры колонные по СТО АСЧМ 20-93",
    "Тавры с параллельными гранями полок по ТУ 14-2-685-86",
    "Тавры широкополочные по ТУ 14-2-685-86",
    "Тавры колонные по ТУ 14-2-685-86",
    "Гнутые равнополочные С-образные профили по ГОСТ 8282-83* и ТУ 67-559-83",
    "Гнутые равнополочные зетовые профили по ГОСТ 13229-78* из сталей С235-С245",
    "Гнутые равнополочные зетовые профили по ГОСТ 13229-78* из сталей С255-С375",
    "Трубы электросварные по ГОСТ 10704-91",
    "Трубчатые балки круглой формы сечения по EN 10219 <РАУТАРУУККИ>",
    "Трубчатые балки квадратной формы сечения по EN 10219 <РАУТАРУУККИ>",
    "Трубчатые балки прямоугольной формы сечения по EN 10219 <РАУТАРУУККИ>",
    "Гнутые замкнутые сварные профили квадратного сечения по ТУ 36-2287-80",
    "Гнутые замкнутые сварные профили прямоугольного сечения по ТУ 36-2287-80",
    "Гнутые замкнутые сварные профили квадратного сечения по ГОСТ 30245-2003",
    "Гнутые замкнутые сварные профили прямоугольного сечения по ГОСТ 30245-2003",
]

FIELDS = ["Type", "Marka", "h", "b", "Ts", "Tf", "A", "Ix", "Wx", "Sx", "Iy", "Wy", "Sy", "Mass"]


def build_records(corrections):
    t = TYPE_LIST
    builders = [
        lambda: rolled.equal_angles(t[0], "gost_8509_93", corrections),
        lambda: rolled.unequal_angles(t[1], "gost_8510_86", corrections),
        lambda: rolled.channels(t[2], "gost_8240_97_u", corrections, slope=0.10),
        lambda: rolled.channels(t[3], "gost_8240_97_p", corrections, slope=0.0),
        lambda: bent.thin_channels(t[4], corrections),
        lambda: bent.bent_channels(t[5], "group1", corrections),
        lambda: bent.bent_channels(t[6], "group2", corrections),
        lambda: rolled.i_beams(t[7], "gost_8239_89", corrections, slope=0.12),
        lambda: rolled.i_beams(t[8], "gost_26020_83", corrections, series="Б"),
        lambda: rolled.i_beams(t[9], "gost_26020_83", corrections, series="Ш"),
        lambda: rolled.i_beams(t[10], "gost_26020_83", corrections, series="К"),
        lambda: rolled.i_beams(t[11], "gost_26020_83", corrections, series="Д"),
        lambda: bent.thin_i_beams(t[12], corrections),
        lambda: rolled.i_beams(t[13], "gost_19425_74_m", corrections, slope=0.12),
        lambda: rolled.i_beams(t[14], "sto_aschm_20_93", corrections, series="Б"),
        lambda: rolled.i_beams(t[15], "sto_aschm_20_93", corrections, series="Ш"),
        lambda: rolled.i_beams(t[16], "sto_aschm_20_93", corrections, series="К"),
        lambda: tees.split_tees(t[17], "Б", corrections),
        lambda: tees.split_tees(t[18], "Ш", corrections),
        lambda: tees.split_tees(t[19], "К", corrections),
        lambda: bent.lipped_channels(t[20], corrections),
        lambda: bent.zeds(t[21], "group1", corrections),
        lambda: bent.zeds(t[22], "group2", corrections),
        lambda: hollow.gost_10704_tubes(t[23]),
        lambda: hollow.en_10219_circular(t[24]),
        lambda: hollow.en_10219_boxes(t[25], square=True),
        lambda: hollow.en_10219_boxes(t[26], square=False),
        lambda: hollow.tu_36_2287_boxes(t[27], square=True, corrections=corrections),
        lambda: hollow.tu_36_2287_boxes(t[28], square=False, corrections=corrections),
        lambda: hollow.gost_30245_boxes(t[29], square=True),
        lambda: hollow.gost_30245_boxes(t[30], square=False),
    ]
    return [builder() for builder in builders]


def fixed4(value):
    text = f"{value:.4f}"
    return "0.0000" if text == "-0.0000" else text


def escape(text):
    return text.replace("&", "&amp;").replace('"', "&quot;").replace("<", "&lt;").replace(">", "&gt;")


def write_xml(groups, path):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', '<DATAPACKET Version="2.0">', "<METADATA>", "<FIELDS>"]
    for name in FIELDS:
        if name in ("Type", "Marka"):
            width = 100 if name == "Type" else 30
            lines.append(f'<FIELD attrname="{name}" fieldtype="string" WIDTH="{width}"/>')
        else:
            lines.append(f'<FIELD attrname="{name}" fieldtype="r8"/>')
    lines += ["</FIELDS>", "<PARAMS/>", "</METADATA>", "<ROWDATA>"]
    for records in groups:
        for r in records:
            v = r.values
            numbers = [r.h, r.b, r.ts, r.tf] + [v[k] for k in ("A", "Ix", "Wx", "Sx", "Iy", "Wy", "Sy", "Mass")]
            attrs = [f'Type="{escape(r.type_text)}"', f'Marka="{escape(r.marka)}"']
            attrs += [f'{name}="{fixed4(value)}"' for name, value in zip(FIELDS[2:], numbers)]
            lines.append("<ROW " + " ".join(attrs) + "/>")
    lines += ["</ROWDATA>", "</DATAPACKET>", ""]
    with open(path, "w", encoding="utf-8", newline="\n") as handle:
        handle.write("\n".join(lines))


def review(groups, corrections):
    """Every tabulated value more than 1 % away from its geometry, with its resolution."""
    findings, unresolved, worst = [], [], {}
    for records in groups:
        for r in records:
            for check in r.checks:
                diff = disagreement(check)
                key = r.type_text
                if diff > worst.get(key, (0.0, ""))[0]:
                    worst[key] = (diff, f"{r.marka} {check.field}")
                printed_diff = abs(float(check.printed.replace(",", ".").rstrip(",")) - check.computed) / abs(check.computed)
                entry = corrections.reason(r.table, r.marka, check.field, check.printed)
                if printed_diff <= TOLERANCE and entry is None:
                    continue
                if entry is not None:
                    resolution = f"{entry['reason']} (catalogue: {entry['value']})"
                elif within_rounding(check):
                    resolution = "kept: the table's rounding (the printed decimals cannot come closer)"
                else:
                    resolution = "UNRESOLVED"
                    unresolved.append((r, check))
                findings.append((r, check, printed_diff, resolution))
    return findings, unresolved, worst


def corrections_section(corrections):
    out = ["", "## Corrections applied to the printed tables", ""]
    out.append("| Table | Marka | Column | Printed | Catalogue | Reason |")
    out.append("|---|---|---|---|---|---|")
    for (table, marka, column), entry in sorted(corrections.rows.items()):
        out.append(f"| {table} | {marka} | {column} | {entry['printed']} | {entry['value']} | {entry['reason']} |")
    return out


def write_report(groups, findings, worst, corrections, path):
    out = ["# Consistency of the tabulated values with their geometry", ""]
    out.append("Generated by generate.py. Every tabulated value that differs from the value computed")
    out.append("from its nominal outline by more than 1 %, and how it was resolved.")
    out.append("")
    out.append("| Type | Marka | Field | Printed | Computed | Difference | Resolution |")
    out.append("|---|---|---|---|---|---|---|")
    for r, check, diff, resolution in findings:
        out.append(
            f"| {r.type_text} | {r.marka} | {check.field} | {check.printed} | {check.computed:.4g} | {diff * 100:.1f} % | {resolution} |"
        )
    out += ["", "## Worst remaining disagreement per type (catalogue value against geometry)", ""]
    out.append("| Type | Sizes | Worst | Where |")
    out.append("|---|---|---|---|")
    for type_text, records in zip(TYPE_LIST, groups):
        diff, where = worst.get(type_text, (0.0, "all values computed"))
        out.append(f"| {type_text} | {len(records)} | {diff * 100:.2f} % | {where} |")
    out += corrections_section(corrections)
    with open(path, "w", encoding="utf-8", newline="\n") as handle:
        handle.write("\n".join(out) + "\n")


def main(argv):
    """With --check, only tell whether the committed files match the tables."""
    check_only = "--check" in argv
    corrections = Corrections()
    groups = build_records(corrections)
    findings, unresolved, worst = review(groups, corrections)
    broken = catalogue_faults(TYPE_LIST, groups)
    for fault in broken:
        print(f"rule broken: {fault}", file=sys.stderr)
    if check_only:
        with tempfile.TemporaryDirectory() as scratch:
            xml, report = os.path.join(scratch, "Sortament.xml"), os.path.join(scratch, "report.md")
            write_xml(groups, xml)
            write_report(groups, findings, worst, corrections, report)
            stale = [p for p, fresh in ((OUTPUT, xml), (REPORT, report)) if not filecmp.cmp(p, fresh, shallow=False)]
        for path in stale:
            print(f"out of date: {path}", file=sys.stderr)
        return 1 if stale or unresolved or broken else 0
    write_xml(groups, OUTPUT)
    write_report(groups, findings, worst, corrections, REPORT)
    for r, check in unresolved:
        print(f"unresolved: {r.type_text} {r.marka} {check.field}: {check.printed} vs {check.computed:.4g}", file=sys.stderr)
    for key in corrections.unused():
        print(f"correction never applied: {key}", file=sys.stderr)
    total = sum(len(g) for g in groups)
    print(f"{total} profiles written to {OUTPUT}")
    return 1 if unresolved or broken or corrections.unused() else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
