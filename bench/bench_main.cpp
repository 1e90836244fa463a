#include "bench_sections.h"
#include "probe/open_file_limit.h"
#include <QApplication>
#include <cstdio>

// vigilo_bench [--sizes 100,1000,10000] [--checks 30000] [section …]
// Runs the named sections (all when none is named) and prints one table per section. --sizes
// replaces every section's own service counts.
int main(int argc, char** argv) {
    // The application root and its window run offscreen unless a platform is named.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    struct Section {
        const char* name;
        void (*run)(const BenchConfig&);
    };
    const Section sections[] = {
        {"probe", probeBench}, {"engine", engineBench}, {"stall", stallBench},
        {"store", storeBench}, {"round", roundBench},   {"page", servicesPageBench},
    };

    BenchConfig config;
    QStringList wanted;
    const QStringList args = app.arguments().mid(1);
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--sizes") && i + 1 < args.size()) {
            config.sizes.clear();
            for (const QString& n : args[++i].split(QLatin1Char(',')))
                config.sizes.push_back(n.toInt());
        } else if (args[i] == QLatin1String("--checks") && i + 1 < args.size()) {
            config.minChecks = args[++i].toInt();
        } else {
            wanted << args[i];
        }
    }

    const int fileLimit = raiseOpenFileLimit();
    std::printf("open-files limit %d; CPU = user + system time of this process (getrusage); "
                "listeners run in a child process\n",
                fileLimit);
    for (const Section& section : sections) {
        if (!wanted.isEmpty() && !wanted.contains(QLatin1String(section.name)))
            continue;
        std::printf("\n== %s ==\n", section.name);
        section.run(config);
    }
    return 0;
}
