#!/usr/bin/python3
"""Writes link_fixture.xls, the workbook of the link tests (needs python3-xlwt).

Sheet 1: row 2 years, row 3 months, row 4 sales, row 5 text cells, in
columns B to D with labels in column A. Sheet 2: labels in A5:A9.
"""
import sys
import xlwt

book = xlwt.Workbook()
one = book.add_sheet("Figures")
one.write(1, 0, "Year")
one.write(2, 0, "Months")
one.write(3, 0, "Sales")
one.write(4, 0, "Txt")
for i, year in enumerate((2001, 2002, 2003)):
    one.write(1, 1 + i, year)
    one.write(2, 1 + i, 12)
    one.write(3, 1 + i, 1000 + 100 * i)
one.write(4, 1, "12abc")
one.write(4, 3, "x")
two = book.add_sheet("Labels")
for i, label in enumerate(("Cash", "Debtors", "Stock", "Creditors", "Loans")):
    two.write(4 + i, 0, label)
book.save(sys.argv[1] if len(sys.argv) > 1 else "link_fixture.xls")
