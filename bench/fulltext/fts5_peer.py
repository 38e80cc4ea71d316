#!/usr/bin/python3
"""Peer measurement for the full-text index: the same corpus in SQLite FTS5 (trigram tokenizer,
so that substring queries are served by the index), one row per page."""
import os
import re
import sqlite3
import sys
import tempfile
import time

MARKER = re.compile(r"^\s*nolu_mark_pdf_page_(\d+)\s*$")


def pages(path):
    page, lines = 1, []
    with open(path, encoding="utf-8") as f:
        for line in f:
            m = MARKER.match(line)
            if m:
                if lines:
                    yield page, "".join(lines)
                page, lines = int(m.group(1)), []
            else:
                lines.append(line)
    if lines:
        yield page, "".join(lines)


def main(folder):
    db_path = os.path.join(tempfile.mkdtemp(), "fts5.db")
    db = sqlite3.connect(db_path)
    db.execute("CREATE VIRTUAL TABLE pages USING fts5(file UNINDEXED, page UNINDEXED, body, tokenize='trigram')")
    start = time.perf_counter()
    words = 0
    for name in sorted(os.listdir(folder)):
        rows = list(pages(os.path.join(folder, name)))
        words += sum(len(body.split()) for _, body in rows)
        db.executemany("INSERT INTO pages VALUES (?, ?, ?)", [(name, p, b) for p, b in rows])
    db.commit()
    build = time.perf_counter() - start
    print(f"FTS5 peer: build {build:.1f} s, {words / build:,.0f} words/s")
    queries = {
        "*e*": ("SELECT DISTINCT file FROM pages WHERE body LIKE ?", ("%e%",)),
        "*lärm*": ("SELECT DISTINCT file FROM pages WHERE pages MATCH ?", ('"lärm"',)),
        "*schutz wand* bau*": ("SELECT DISTINCT file FROM pages WHERE pages MATCH ?", ('"schutz wand"',)),
    }
    for label, (sql, args) in queries.items():
        start = time.perf_counter()
        files = db.execute(sql, args).fetchall()
        print(f"FTS5 peer: {label!r}: {(time.perf_counter() - start) * 1000:.0f} ms, {len(files)} files")


if __name__ == "__main__":
    main(sys.argv[1])
