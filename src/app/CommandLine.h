#pragma once
// The command line beyond the one document path: options and subcommands
// that run without a display.

#include <QStringList>
#include <optional>

// Handles `--version`, unknown "--" options and the subcommands. Returns the
// exit code when the arguments were one of those, or nothing when the program
// should start normally (no arguments, or a document path).
std::optional<int> runCommandLine(int argc, char** argv);

// The program's arguments after the program name (argv as QApplication left
// it), each decoded as a file name is (platform/FileNames.h): a document path
// in another encoding than UTF-8 still names its file.
QStringList programArguments(int argc, char** argv);

// The usage text printed for an unknown option.
QString usageText();
