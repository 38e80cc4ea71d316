#!/usr/bin/python3
"""Prints what an independent reader sees in a workbook, as JSON, for the tests."""
import datetime
import json
import sys

import openpyxl
from openpyxl.utils import get_column_letter


def color(c):
    if c is None:
        return None
    if c.type == "rgb":
        return c.rgb
    if c.type == "theme":
        return "theme:%d:%g" % (c.theme, c.tint)
    if c.type == "indexed":
        return "indexed:%d" % c.indexed
    return None


def value(v):
    if isinstance(v, (datetime.datetime, datetime.date, datetime.time)):
        return v.isoformat()
    if isinstance(v, datetime.timedelta):
        return v.total_seconds()
    return v


def dump(path):
    wb = openpyxl.load_workbook(path)
    out = {"active": wb.index(wb.active), "sheets": []}
    for ws in wb.worksheets:
        cells = {}
        for row in ws.iter_rows():
            for c in row:
                if c.value is None and not c.has_style:
                    continue
                cells[c.coordinate] = {
                    "value": value(c.value),
                    "type": c.data_type,
                    "format": c.number_format,
                    "pattern": c.fill.fill_type,
                    "fill": color(c.fill.fgColor) if c.fill.fill_type else None,
                    "fontColor": color(c.font.color),
                    "fontName": c.font.name,
                    "fontSize": c.font.sz,
                    "bold": bool(c.font.b),
                    "italic": bool(c.font.i),
                    "strike": bool(c.font.strike),
                    "underline": c.font.u,
                    "horizontal": c.alignment.horizontal,
                    "vertical": c.alignment.vertical,
                    "wrap": bool(c.alignment.wrap_text),
                    "border": c.border.left.style,
                    "locked": c.protection.locked,
                }
        widths = {}
        for key, dim in ws.column_dimensions.items():
            if dim.customWidth:
                for col in range(dim.min or 0, (dim.max or 0) + 1):
                    widths[get_column_letter(col)] = dim.width
        rows = {}
        for key, dim in ws.row_dimensions.items():
            rows[str(key)] = {"height": dim.height, "hidden": bool(dim.hidden)}
        fit = ws.sheet_properties.pageSetUpPr
        out["sheets"].append({
            "name": ws.title,
            "cells": cells,
            "merges": sorted(str(r) for r in ws.merged_cells.ranges),
            "freeze": ws.freeze_panes,
            "protected": bool(ws.protection.sheet),
            "password": ws.protection.password,
            "formatCells": bool(ws.protection.formatCells),
            "autoFilter": ws.auto_filter.ref,
            "printArea": ws.print_area,
            "tabColor": color(ws.sheet_properties.tabColor),
            "widths": widths,
            "rows": rows,
            "showGridLines": ws.sheet_view.showGridLines,
            "printGridLines": bool(ws.print_options.gridLines),
            "hCenter": bool(ws.print_options.horizontalCentered),
            "vCenter": bool(ws.print_options.verticalCentered),
            "orientation": ws.page_setup.orientation,
            "paperSize": ws.page_setup.paperSize,
            "fitToPage": bool(fit.fitToPage) if fit is not None else False,
            "fitToWidth": ws.page_setup.fitToWidth,
            "fitToHeight": ws.page_setup.fitToHeight,
            "margins": {
                "left": ws.page_margins.left, "right": ws.page_margins.right,
                "top": ws.page_margins.top, "bottom": ws.page_margins.bottom,
                "header": ws.page_margins.header, "footer": ws.page_margins.footer,
            },
            "header": [ws.oddHeader.left.text, ws.oddHeader.center.text, ws.oddHeader.right.text],
            "footer": [ws.oddFooter.left.text, ws.oddFooter.center.text, ws.oddFooter.right.text],
        })
    return out


if __name__ == "__main__":
    json.dump(dump(sys.argv[1]), sys.stdout, indent=1, default=str)
