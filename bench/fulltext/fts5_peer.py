#!/usr/bin/python3
"""Peer measurement for the full-text index: the same corpus in SQLite FTS5 (trigram tokenizer,
so that substring queries are served by the index), one row per page. A page's words are stored
between single blanks, so that a fragment at a word's start or end and a phrase across a line break
are expressible; the results are the pages with a hit, compared with the counts given by the caller."""
import os
import re
import sqlite3
import statistics
import sys
import tempfile
import time

MARKER = re.compile(r"^\s*nolu_mark_pdf_page_(\d+)\s*$")
ROUNDS = 7


def pages(path):
    page, words = 1, []
    with open(path, encoding="utf-8") as f:
        for line in f:
            m = MARKER.match(line)
            if m:
                if words:
                    yield page, words
                page, words = int(m.group(1)), []
            else:
                words.extend(line.split())
    if words:
        yield page, words


def main(folder, expected):
    db_path = os.path.join(tempfile.mkdtemp(), "fts5.db")
    db = sqlite3.connect(db_path)
    db.execute("CREATE VIRTUAL TABLE pages USING fts5(file UNINDEXED, page UNINDEXED, body, tokenize='trigram')")
    start = time.perf_counter()
    words = 0
    text_bytes = 0
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        text_bytes += os.path.getsize(path)
        rows = list(pages(path))
        words += sum(len(w) for _, w in rows)
        db.executemany("INSERT INTO pages VALUES (?, ?, ?)", [(name, p, " " + " ".join(w) + " ") for p, w in rows])
    db.commit()
    build = time.perf_counter() - start
    index_bytes = db.execute("SELECT sum(length(block)) FROM pages_data").fetchone()[0]
    db.close()
    db_bytes = os.path.getsize(db_path)
    db = sqlite3.connect(db_path)
    print(f"FTS5 peer: build {build:.1f} s, {words / build:,.0f} words/s; database {db_bytes / 1e6:.1f} MB = "
          f"{db_bytes / text_bytes:.2f}x the text (its trigram index alone {index_bytes / 1e6:.1f} MB = "
          f"{index_bytes / text_bytes:.2f}x)")
    queries = {
        "*schutz*": ("MATCH", '"schutz"'),
        "schutz*": ("MATCH", '" schutz"'),
        "*schutz": ("MATCH", '"schutz "'),
        "*lärm*": ("MATCH", '"lärm"'),
        "*schutz wand*": ("MATCH", '"schutz wand"'),
        "*e*": ("LIKE", "%e%"),
    }
    for label, (operator, pattern) in queries.items():
        sql = f"SELECT file, page FROM pages WHERE {'pages MATCH' if operator == 'MATCH' else 'body LIKE'} ?"
        times = []
        for _ in range(ROUNDS if operator == "MATCH" else 1):
            start = time.perf_counter()
            hits = db.execute(sql, (pattern,)).fetchall()
            times.append((time.perf_counter() - start) * 1000)
        check = ""
        if label in expected:
            check = ", same pages as ours" if expected[label] == len(hits) else \
                f", DIFFERENT from ours ({expected[label]} pages)"
        print(f"FTS5 peer: {label!r}: median {statistics.median(times):.2f} ms, min {min(times):.2f} ms, "
              f"{len(hits)} pages{check}")


if __name__ == "__main__":
    main(sys.argv[1], {k: int(v) for k, v in (a.rsplit("=", 1) for a in sys.argv[2:])})
