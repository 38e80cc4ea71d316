#!/usr/bin/python3
"""Writes a workbook in the 1904 date system: a date and a date-time in date formats, and a plain
number, which must not move."""
import datetime
import sys

import openpyxl
from openpyxl.utils.datetime import CALENDAR_MAC_1904

wb = openpyxl.Workbook()
wb.epoch = CALENDAR_MAC_1904
ws = wb.active
ws["A1"] = datetime.datetime(2023, 3, 15)
ws["A1"].number_format = "d.mm.yyyy"
ws["A2"] = datetime.datetime(2020, 1, 31, 12, 0, 0)
ws["A2"].number_format = "yyyy-mm-dd hh:mm"
ws["A3"] = 100
wb.save(sys.argv[1])
