#!/usr/bin/python3
"""Writes the import fixture: shared strings with a rich-text run, theme and
indexed fills, a struck-out font, dates, blanks and a second sheet.

This openpyxl writes texts inline and no rich text, so after saving the texts
of the first sheet move into a shared-string part and one of them becomes
runs; the second sheet keeps its inline text."""
import datetime
import re
import sys
import zipfile

import openpyxl
from openpyxl.styles import Font, PatternFill
from openpyxl.styles.colors import Color

path = sys.argv[1]
wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Objections"
ws["A1"] = "Name"
ws["B1"] = "Date"
ws["C1"] = "Count"
ws["D1"] = "Done"
ws["A2"] = "  Meier  "
ws["B2"] = datetime.datetime(2023, 3, 15)
ws["C2"] = 42
ws["D2"] = True
ws["A3"] = "RICHTEXT"
ws["B3"] = datetime.datetime(2020, 1, 31, 13, 5, 9)
ws["C3"] = 2.5
ws["D3"] = False
ws["A4"] = "   "
ws["D4"] = "Name"
ws["A2"].fill = PatternFill("solid", fgColor=Color(theme=4, tint=0.3999755851924192))
ws["A3"].fill = PatternFill("solid", fgColor=Color(indexed=10))
ws["C2"].fill = PatternFill("solid", fgColor="FF00B050")
ws["A3"].font = Font(strike=True)
ws["B2"].number_format = "d.mm.yyyy"
second = wb.create_sheet("Second")
second["C5"] = "last"
wb.active = 0
wb.save(path)

with zipfile.ZipFile(path) as source:
    parts = {name: source.read(name) for name in source.namelist()}

sheet = parts["xl/worksheets/sheet1.xml"].decode("utf-8")
shared = []


def to_shared(match):
    shared.append(match.group(2))
    return '<c%st="s"><v>%d</v></c>' % (match.group(1), len(shared) - 1)


sheet = re.sub(r'<c([^>]*?)t="inlineStr"><is>(<t[^>]*>[^<]*</t>)</is></c>', to_shared, sheet)
parts["xl/worksheets/sheet1.xml"] = sheet.encode("utf-8")
items = []
for text in shared:
    if text == "<t>RICHTEXT</t>":
        items.append('<si><r><rPr><b/><sz val="11"/></rPr><t xml:space="preserve">Bold </t></r>'
                     '<r><t>and plain</t></r><rPh sb="0" eb="1"><t>HINT</t></rPh></si>')
    else:
        items.append("<si>%s</si>" % text)
parts["xl/sharedStrings.xml"] = (
    '<?xml version="1.0" encoding="UTF-8"?>'
    '<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="%d" uniqueCount="%d">'
    '%s</sst>' % (len(items), len(items), "".join(items))).encode("utf-8")
rels = parts["xl/_rels/workbook.xml.rels"].decode("utf-8")
parts["xl/_rels/workbook.xml.rels"] = rels.replace(
    "</Relationships>",
    '<Relationship Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings"'
    ' Target="sharedStrings.xml" Id="rId99"/></Relationships>').encode("utf-8")
types = parts["[Content_Types].xml"].decode("utf-8")
parts["[Content_Types].xml"] = types.replace(
    "</Types>",
    '<Override PartName="/xl/sharedStrings.xml" ContentType="application/'
    'vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/></Types>').encode("utf-8")
with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as target:
    for name, data in parts.items():
        target.writestr(name, data)
