#pragma once
// The command line beyond the one document path: options and subcommands
// that run without a display.

#include <QStringList>
#include <optional>

// Handles `--version`, unknown "--" options and the subcommands. Returns the
// exit code when the arguments were one of those, or nothing when the program
// should start normally (no arguments, or a document path).
std::optional<int> runCommandLine(int argc, char** argv);

// The usage text printed for an unknown option.
QString usageText();
