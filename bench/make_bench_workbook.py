#!/usr/bin/python3
"""Writes the workbook of the workbook-run benchmark (needs python3-xlwt):
sheet 1, row 1 years and row 2 months, then one row per linkable item of the
US layout (242 in all), labels in column A and 44 periods in columns B to AS.
"""
import sys
import xlwt

ROWS = 2 + 242
PERIODS = 44

book = xlwt.Workbook()
sheet = book.add_sheet("Figures")
sheet.write(0, 0, "Year")
sheet.write(1, 0, "Months")
for p in range(PERIODS):
    sheet.write(0, 1 + p, 1980 + p)
    sheet.write(1, 1 + p, 12)
for r in range(2, ROWS):
    sheet.write(r, 0, "F%d" % (r - 1))
    for p in range(PERIODS):
        sheet.write(r, 1 + p, (r - 1) * 10 + p + 0.5)
book.save(sys.argv[1])
