#pragma once

#include <QList>
#include <QStringList>
#include <QVariant>

#include <benchmark/benchmark.h>

class DozDatabaseConnection;

// One embedded Firebird database for the whole run, with the tables the benchmarks fill.
DozDatabaseConnection &BenchConnection();
void CloseBenchConnection();

// Rows of 8 columns of the table R, as the record management writes them.
const QStringList &BenchRowFields();
QList<QList<QVariant>> MakeBenchRows(int count);
// Empties R outside the timed part.
void ClearBenchRows(benchmark::State &state);
