#!/usr/bin/env python3
"""Writes the golden dump of the schedule, trail and value-result row captions.

Reads the Markdown design notes of the statement layouts (the file given as the
first argument) and prints, one line per entry, tab-separated:

    caption  <list> <layout> <loader> <item> <caption>
    copy     <list> <layout> <loader> <item> <source list> <source item>
    cell     <table> <layout> <writer> <item> <periods> <text>

<layout> is AUS or US, <periods> "1", "2-44" or "1-44". A "copy" entry says
that the caption is the one the source list holds when the loader runs. The
output is committed as testdata/row_captions.tsv; the build never runs this.

    tools/row_captions_golden.py NOTES.md > testdata/row_captions.tsv
"""

import re
import sys

PL = "StatPL_Labels"
AT = "Audit_Labels"
VBAPL = "VBAPL_Labels"
VALREP = "ValRep_Labels"


def sections(text):
    """The text of each top-level heading, by its title."""
    out = {}
    for block in re.split(r"^# ", text, flags=re.M)[1:]:
        title, _, body = block.partition("\n")
        out[title.strip()] = body
    return out


def tables(body):
    """Every Markdown table of a section: a list of rows, each a list of cells
    (header and rule line dropped)."""
    found, current = [], []
    for line in body.splitlines():
        s = line.strip()
        if s.startswith("|"):
            current.append(line)
            continue
        if current:
            found.append(current)
            current = []
    if current:
        found.append(current)
    out = []
    for t in found:
        rows = []
        for line in t[2:]:
            cells = line.strip().strip("|").split("|")
            rows.append([c.strip() for c in cells])
        out.append(rows)
    return out


def quoted(cell):
    m = re.search(r'"(.*)"', cell)
    if not m:
        raise ValueError("no quoted caption in: " + cell)
    return m.group(1)


def find_section(secs, title):
    hits = [b for t, b in secs.items() if t.endswith(title)]
    if len(hits) != 1:
        raise ValueError("section not found once: " + title)
    return hits[0]


def emit_captions(out, lst, layout, loader, rows, item_col=0, caption_col=1):
    for r in rows:
        out.append(("caption", lst, layout, loader, int(r[item_col]), quoted(r[caption_col])))


def pl_schedules(secs, out):
    t = tables(find_section(secs, "Row captions of the P&L schedules"))
    assert len(t) == 12, len(t)
    emit_captions(out, PL, "AUS", "Load_StatPL_OthInc_Labels", t[1])
    emit_captions(out, PL, "US", "Load_StatPL_OthInc_Labels", t[2])
    emit_captions(out, PL, "AUS", "Load_StatPL_Interest_Labels", t[3])
    emit_captions(out, PL, "US", "Load_StatPL_Interest_Labels", t[4])
    emit_captions(out, PL, "AUS", "Load_StatPL_NonOpCost_Labels", t[5], 0, 2)
    emit_captions(out, PL, "US", "Load_StatPL_NonOpCost_Labels", t[5], 1, 2)
    us_only = [
        "Load_StatPL_SellGenAdmin_Labels",
        "Load_StatPL_PenRet_Labels",
        "Load_StatPL_DefComp_Labels",
        "Load_StatPL_UnrealRealLoss_Labels",
        "Load_StatPL_DiscontOper_Labels",
        "Load_StatPL_NetAccumEff_Labels",
    ]
    for k, loader in enumerate(us_only):
        emit_captions(out, PL, "US", loader, t[6 + k])


def numbers(cell):
    return [int(x) for x in re.findall(r"\d+", cell)]


def trail(secs, out):
    t = tables(find_section(secs, "Row captions and separator lines of the audit trail"))
    assert len(t) == 11, len(t)
    groups = {"columns 2 to 44 only": "2-44", "column 1 only": "1", "every column": "1-44"}
    for k, (layout, writer) in enumerate([("AUS", "Initialise_AT_Aust"), ("US", "Initialise_AT_US")]):
        for r in t[1 + k]:
            periods = groups[r[0]]
            for col, text in ((1, "________"), (2, "========")):
                for item in numbers(r[col]):
                    out.append(("cell", "AuditArr", layout, writer, item, periods, text))
    emit_captions(out, AT, "AUS", "Load_AT_FixExp_Labels", t[3])
    emit_captions(out, AT, "US", "Load_AT_FixExp_Labels", t[4])
    emit_captions(out, AT, "US", "Load_AT_VarExp_Labels", t[5])
    for r in t[6]:
        aus = quoted(r[2])
        us = aus if r[3] == "same" else quoted(r[3])
        out.append(("caption", AT, "AUS", "Load_AT_PPE_Prov_Labels", int(r[0]), aus))
        out.append(("caption", AT, "US", "Load_AT_PPE_Prov_Labels", int(r[1]), us))
    emit_captions(out, AT, "AUS", "Load_AT_OthCAAdj_Labels", t[7])
    emit_captions(out, AT, "US", "Load_AT_OthCAAdj_Labels", t[8])
    emit_captions(out, AT, "US", "Load_AT_PenRet_Labels", t[9])
    emit_captions(out, AT, "US", "Load_AT_PoolInt_Labels", t[10])


def value_results(secs, out):
    body = find_section(secs, "Row captions of the value-based P&L and of the value results")
    t = tables(body)
    assert len(t) == 9, len(t)
    other = "Load_VBAPL_Other_Labels"
    # The copies, as the algorithm states them.
    copies = re.findall(r"For i = (\d+) to (\d+)(?:, except (\d+))?: caption (\d+) \+ i := caption i of `StatPL_Labels`", body)
    assert len(copies) == 4, copies
    for first, last, skip, offset in copies:
        for i in range(int(first), int(last) + 1):
            if skip and i == int(skip):
                continue
            out.append(("copy", VBAPL, "US", other, int(offset) + i, PL, i))
    emit_captions(out, VBAPL, "US", other, t[1])

    nopat = "Load_ValRes_Nopat_Labels"
    capital = "Load_ValRes_Capital_Labels"
    for layout in ("US", "AUS"):
        emit_captions(out, VALREP, layout, nopat, t[2])
        emit_captions(out, VALREP, layout, capital, t[3])
    for r in t[4]:
        if r[0]:
            out.append(("caption", VALREP, "US", capital, int(r[0]), quoted(r[1])))
        if r[2]:
            out.append(("caption", VALREP, "AUS", capital, int(r[2]), quoted(r[3])))
    blocks = [
        "Load_ValRes_CapChrg_Labels",
        "Load_ValRes_SVA_Labels",
        "Load_ValRes_EcRoce_Labels",
        "Load_ValRes_Spread_Labels",
    ]
    for k, loader in enumerate(blocks):
        for r in t[5 + k]:
            us_item = int(r[1])
            caption = quoted(r[2])
            out.append(("caption", VALREP, "US", loader, us_item, caption))
            out.append(("caption", VALREP, "AUS", loader, us_item + 2, caption))


def main():
    secs = sections(open(sys.argv[1], encoding="utf-8").read())
    out = []
    pl_schedules(secs, out)
    trail(secs, out)
    value_results(secs, out)
    order = {PL: 0, AT: 1, "AuditArr": 2, VBAPL: 3, VALREP: 4}
    out.sort(key=lambda e: (order[e[1]], e[2], e[4], e[0]))
    sys.stdout.write("# Generated by tools/row_captions_golden.py; do not edit.\n")
    for e in out:
        sys.stdout.write("\t".join(str(x) for x in e) + "\n")


if __name__ == "__main__":
    main()
