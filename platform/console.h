// The standard streams and the terminal, in one form on Linux and on Windows.
#pragma once

#include <cstddef>
#include <cstdio>
#include <optional>

namespace humix::platform {

// Prepares a command-line program's standard streams, once at its start. Linux: nothing to do.
// Windows: standard input, output and error in binary mode (no LF to CR LF, no end at Ctrl+Z,
// as on Linux); where standard error is a console, its output code page UTF-8 (restored at the
// program's exit) and its virtual-terminal processing on, so that UTF-8 texts and the progress
// bar's escape sequences show as on a Linux terminal.
void PrepareStandardStreams();

// The width in columns of the terminal that stream writes to; no value when it is none, or it
// does not say.
std::optional<std::size_t> TerminalColumns(std::FILE* stream);

// Whether stream writes to or reads from a terminal (a Windows console).
bool IsTerminal(std::FILE* stream);

}  // namespace humix::platform
