// The database benchmarks share one embedded engine, which must be ended before its lock folder goes.
#include "benchdatabase.h"
#include "fbengine.h"

#include <QCoreApplication>
#include <QTemporaryDir>

int main(int argc, char **argv)
{
    QTemporaryDir lockFolder;
    if (qEnvironmentVariableIsEmpty("FIREBIRD_LOCK"))
        qputenv("FIREBIRD_LOCK", lockFolder.path().toUtf8());
    {
        QCoreApplication app(argc, argv);
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv))
            return 1;
        benchmark::RunSpecifiedBenchmarks();
        CloseBenchConnection();
    }
    Fb::Shutdown();
    return 0;
}
