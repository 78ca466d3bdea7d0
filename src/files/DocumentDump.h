#pragma once
// `quillcraft dump FILE.qcd`: the document file as JSON on standard output,
// without a display.

#include "files/DocumentFileFormat.h"

#include <QJsonObject>

// The document's view, page, layers, every path and region with its fields,
// and the guides. Pictures are given by their size in bytes.
QJsonObject documentToJson(const docfile::DocumentFile& doc);

// The subcommand: exit 0 with the JSON, or 1 with the reason on stderr.
int runDumpCommand(int argc, char** argv);
