#include "platform/console.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <sys/ioctl.h>
#include <unistd.h>
#endif

#include <cstdlib>

namespace humix::platform {

#ifdef _WIN32

namespace {

HANDLE HandleOf(std::FILE* stream) {
  return reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
}

UINT originalOutputCodePage = 0;  // the console's, before PrepareStandardStreams; 0: unchanged

void RestoreOutputCodePage() {
  if (originalOutputCodePage != 0) SetConsoleOutputCP(originalOutputCodePage);
}

}  // namespace

void PrepareStandardStreams() {
  for (std::FILE* stream : {stdin, stdout, stderr}) _setmode(_fileno(stream), _O_BINARY);
  DWORD mode = 0;
  const HANDLE err = HandleOf(stderr);
  if (GetConsoleMode(err, &mode) == 0) return;  // not a console
  SetConsoleMode(err, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
  const UINT codePage = GetConsoleOutputCP();
  if (codePage != CP_UTF8 && SetConsoleOutputCP(CP_UTF8) != 0) {
    originalOutputCodePage = codePage;
    std::atexit(RestoreOutputCodePage);
  }
}

std::optional<std::size_t> TerminalColumns(std::FILE* stream) {
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (GetConsoleScreenBufferInfo(HandleOf(stream), &info) == 0) return std::nullopt;
  const long columns = static_cast<long>(info.srWindow.Right) - info.srWindow.Left + 1;
  if (columns <= 0) return std::nullopt;
  return static_cast<std::size_t>(columns);
}

bool IsTerminal(std::FILE* stream) {
  DWORD mode = 0;
  return GetConsoleMode(HandleOf(stream), &mode) != 0;
}

#else

void PrepareStandardStreams() {}

std::optional<std::size_t> TerminalColumns(std::FILE* stream) {
  struct winsize size {};
  if (ioctl(fileno(stream), TIOCGWINSZ, &size) != 0 || size.ws_col == 0) return std::nullopt;
  return size.ws_col;
}

bool IsTerminal(std::FILE* stream) {
  return isatty(fileno(stream)) != 0;
}

#endif

}  // namespace humix::platform
