// The window program's command line: --help and --version answer without a window, an unknown
// option or an argument is refused. Qt's own options (-platform, -style, -reverse, ...) pass, for
// QApplication to take.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "ui/translation.h"

namespace humix::ui {

// What to do after the command line was read.
struct TCommandLineOutcome {
  bool OpenWindow = true;             // false: print and exit, no window
  int ExitCode = 0;                   // the process's exit status when OpenWindow is false
  QString Output;                     // for the standard output
  QString Error;                      // for the standard error
  std::optional<TLanguage> Language;  // the window's language that --lang chose
};

// Exit status of a command line that is refused.
inline constexpr int kUsageExitCode = 2;

// Reads arguments (the program name first, as QCoreApplication::arguments() gives them). With an
// application object constructed, the texts come in the language of the installed translation.
// --lang ru|en chooses the window's language (Language; another value is refused);
// --help or -h: the help text on the output, exit 0; --version or -v: "humix VERSION", exit 0; an
// unknown option, a missing value of one of Qt's options or any positional argument: a message
// and a pointer to --help on the error output, exit 2. Otherwise the window opens.
TCommandLineOutcome ReadCommandLine(const QStringList& arguments);

// Before any QApplication exists: reads the process's command line under a QCoreApplication of
// its own (no display needed), in the interface language (InterfaceLanguage), prints what
// ReadCommandLine gives and returns the exit code when the program is to end without a window;
// nullopt when the window is to open, with the language of --lang chosen (ChooseLanguage). The
// application object is gone again on return.
std::optional<int> AnswerCommandLine(int& argc, char** argv);

}  // namespace humix::ui
