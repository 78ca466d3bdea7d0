#pragma once
// `quillcraft boolean OP CASE.json [--reps N]`: combines the two regions of a
// JSON case file with the boolean engine and prints the result and the
// engine's median time as one JSON object. Runs without a display.

// argv holds the arguments after "boolean"; returns the exit code.
int runBooleanCommand(int argc, char** argv);
