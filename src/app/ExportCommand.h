#pragma once
// `quillcraft export FILE.qcd OUT... [--sizes N,N,...] [--page] [--opaque]
// [--pages] [--quality Q]`: writes the document's pictures without a display.
//
// Each OUT's format comes from its extension (any case). Defaults are the
// export dialog's first state: the drawing's extent, smoothed, transparent,
// JPEG quality 90. One line per file written ("OUT: ico 256,48,32,16");
// errors on stderr as "quillcraft export: WHAT: WHY". Exit 2 for a usage
// error, 1 when the document cannot be used or an output was not written
// (every output is still attempted), 0 otherwise.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct ExportCommandArgs {
    QString document;
    QStringList outputs;
    std::vector<int> sizes;        // empty: the size set of the picture
    bool page = false;
    bool opaque = false;
    bool pages = false;
    int quality = 90;
};

// The arguments after "export"; nothing with `why` set on a usage error.
std::optional<ExportCommandArgs> parseExportArgs(const QStringList& args, QString* why);

int runExportCommand(int argc, char** argv);
