// For scripts/test-windows: starts a program and sends it a console event once a file whose
// name begins with a given prefix holds some bytes in the current folder, then says how the
// program ended. "c" sends Ctrl-C and "break" Ctrl-Break to every process of the console,
// this one ignoring them; "break-group" sends Ctrl-Break to a process group of the
// program's own (a new group ignores Ctrl-C).
//
//   cnut2nut_interrupt.exe c|break|break-group PREFIX PROGRAM ARGUMENTS...
//
// Exits 0 when the program ended with the status of an interrupted console program
// (STATUS_CONTROL_C_EXIT), 2 when it ended otherwise, 3 when the event cannot be sent,
// and 1 when anything else went wrong.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

bool writing(const std::wstring& prefix) {
  WIN32_FIND_DATAW found;
  const HANDLE listing = ::FindFirstFileW((prefix + L"*").c_str(), &found);
  if (listing == INVALID_HANDLE_VALUE) return false;
  bool some = false;
  do {
    some = some || found.nFileSizeLow != 0 || found.nFileSizeHigh != 0;
  } while (!some && ::FindNextFileW(listing, &found));
  ::FindClose(listing);
  return some;
}

BOOL WINAPI ignoreBreak(DWORD event) {
  return event == CTRL_BREAK_EVENT;
}

int fail(const char* what) {
  std::printf("%s (error %lu)\n", what, ::GetLastError());
  return 1;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 4) {
    std::printf("usage: cnut2nut_interrupt c|break|break-group PREFIX PROGRAM ARGUMENTS...\n");
    return 1;
  }
  const std::wstring mode = argv[1];
  const bool breakEvent = mode != L"c";
  const bool ownGroup = mode == L"break-group";
  const std::wstring prefix = argv[2];
  std::wstring commandLine;
  for (int k = 3; k < argc; ++k) {
    if (k > 3) commandLine += L' ';
    commandLine += L'"';
    commandLine += argv[k];
    commandLine += L'"';
  }
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION child{};
  if (!::CreateProcessW(argv[3], commandLine.data(), nullptr, nullptr, FALSE,
                        ownGroup ? CREATE_NEW_PROCESS_GROUP : 0, nullptr, nullptr, &startup,
                        &child)) {
    return fail("cannot start the program");
  }
  // Ignored from here on, so that the child, started before, still takes Ctrl-C.
  if (!breakEvent) ::SetConsoleCtrlHandler(nullptr, TRUE);
  if (breakEvent && !ownGroup) ::SetConsoleCtrlHandler(ignoreBreak, TRUE);
  const ULONGLONG deadline = ::GetTickCount64() + 60000;
  while (!writing(prefix)) {
    if (::WaitForSingleObject(child.hProcess, 1) == WAIT_OBJECT_0) {
      DWORD status = 0;
      ::GetExitCodeProcess(child.hProcess, &status);
      std::printf("ended with 0x%08lX before it wrote the file\n", status);
      return 1;
    }
    if (::GetTickCount64() > deadline) {
      ::TerminateProcess(child.hProcess, 1);
      return fail("the file never appeared");
    }
  }
  if (!::GenerateConsoleCtrlEvent(breakEvent ? CTRL_BREAK_EVENT : CTRL_C_EVENT,
                                  ownGroup ? child.dwProcessId : 0)) {
    fail("cannot send the event");
    ::TerminateProcess(child.hProcess, 1);
    return 3;
  }
  if (::WaitForSingleObject(child.hProcess, 60000) != WAIT_OBJECT_0) {
    ::TerminateProcess(child.hProcess, 1);
    return fail("the program did not end after the event");
  }
  DWORD status = 0;
  ::GetExitCodeProcess(child.hProcess, &status);
  std::printf("ended with 0x%08lX\n", status);
  return status == STATUS_CONTROL_C_EXIT ? 0 : 2;
}
