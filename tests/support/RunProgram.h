#pragma once
// Runs the built program as its own process without any display, as the
// command-line subcommands must work.

#include <QByteArray>
#include <QStringList>

struct ProgramRun {
    int code = -1;
    QByteArray out;
    QByteArray err;
};

ProgramRun runProgram(const QStringList& arguments, int timeoutMs = 20000);
