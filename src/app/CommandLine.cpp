/*
 * Decides from the first argument whether the program runs a command-line action or starts
 * normally. subcommands() is the one table that runCommandLine dispatches on and usageText lists,
 * so a new entry is both reachable and shown in the usage text.
 */
#include "app/CommandLine.h"

#include "app/BooleanCommand.h"
#include "app/ExportCommand.h"
#include "files/DocumentDump.h"
#include "platform/FileNames.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {

struct Subcommand {
    const char* name;
    const char* synopsis;
    // Runs with its own arguments (after the subcommand's name); returns the exit code.
    std::function<int(int argc, char** argv)> run;
};

// Subcommands are added here as they are built.
const std::vector<Subcommand>& subcommands()
{
    // Built once on first use; the returned reference stays valid for the whole run.
    static const std::vector<Subcommand> list = {
        {"boolean", "boolean union|intersect|exclude CASE.json [--reps N]", runBooleanCommand},
        {"dump", "dump FILE.qcd", runDumpCommand},
        {"export", "export FILE.qcd OUT... [--sizes N,N,...] [--page] [--opaque] [--pages] [--quality Q]",
         runExportCommand},
    };
    return list;
}

} // namespace

QStringList programArguments(int argc, char** argv)
{
    QStringList out;
    // Starts at 1 to skip the program name.
    for (int i = 1; i < argc; ++i)
        out << DecodeFileName(QByteArray(argv[i]));
    return out;
}

QString usageText()
{
    QString text = QStringLiteral(
        "usage: quillcraft [FILE.qcd]\n"
        "       quillcraft --version\n");
    for (const Subcommand& s : subcommands())
        text += QStringLiteral("       quillcraft %1\n").arg(QString::fromLatin1(s.synopsis));
    return text;
}

std::optional<int> runCommandLine(int argc, char** argv)
{
    if (argc < 2)
        return std::nullopt;
    const char* first = argv[1];
    if (std::strcmp(first, "--version") == 0) {
        std::printf("%s\n", QC_VERSION);
        return 0;
    }
    if (std::strcmp(first, "--help") == 0) {
        std::printf("%s", usageText().toLocal8Bit().constData());
        return 0;
    }
    // Tested after "--version" and "--help", so only other options starting with "--" are refused,
    // with exit code 2.
    if (std::strncmp(first, "--", 2) == 0) {
        std::fprintf(stderr, "quillcraft: unknown option '%s'\n%s", first,
                     usageText().toLocal8Bit().constData());
        return 2;
    }
    for (const Subcommand& s : subcommands()) {
        if (std::strcmp(first, s.name) == 0)
            return s.run(argc - 2, argv + 2);
    }
    // Any other first argument is left for the normal start, as a document path.
    return std::nullopt;
}
