#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "driver/platform.h"
#include "driver/windows_paths.h"

namespace cnut {
namespace {

// ReadFile and WriteFile take 32-bit counts.
constexpr std::size_t kMaxTransfer = std::size_t{1} << 30;

HANDLE handleOf(std::intptr_t handle) {
  return reinterpret_cast<HANDLE>(handle);
}

std::intptr_t fromHandle(HANDLE handle) {
  return reinterpret_cast<std::intptr_t>(handle);
}

const std::intptr_t kNoHandle = fromHandle(INVALID_HANDLE_VALUE);

FileIdentity identityOf(const BY_HANDLE_FILE_INFORMATION& info) {
  return {info.dwVolumeSerialNumber,
          std::uint64_t{info.nFileIndexHigh} << 32 | std::uint64_t{info.nFileIndexLow}};
}

// Other programs may read, write, rename or delete the file while it is open, as they may
// on Linux.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Asks `get` for a text, growing the room while it answers with the size it needs.
template <typename Get>
std::wstring systemText(Get get) {
  std::wstring text(MAX_PATH, L'\0');
  for (;;) {
    const DWORD size = get(static_cast<DWORD>(text.size()), text.data());
    if (size == 0) return {};
    if (size < text.size()) {
      text.resize(size);
      return text;
    }
    text.resize(size);
  }
}

std::wstring currentDirectory() {
  return systemText([](DWORD room, wchar_t* into) { return ::GetCurrentDirectoryW(room, into); });
}

// The system keeps one current directory per drive; "D:" alone asks for it.
std::wstring driveDirectory(wchar_t drive) {
  const wchar_t name[] = {drive, L':', L'\0'};
  return systemText(
      [&](DWORD room, wchar_t* into) { return ::GetFullPathNameW(name, room, into, nullptr); });
}

// The form every path takes to the system, so that no length limit applies.
std::wstring systemPath(std::wstring_view path) {
  return win::extendedPath(path, {currentDirectory(), driveDirectory});
}

// Case as the system folds names: the invariant uppercase table, one code unit for one, so
// that no language's rules (a Turkish dotless i) apply.
std::wstring folded(std::wstring_view text) {
  std::wstring upper(text);
  if (!upper.empty()) {
    const int size = static_cast<int>(upper.size());
    if (::LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, text.data(), size, upper.data(),
                        size, nullptr, nullptr, 0) != size) {
      upper = text;
    }
  }
  return upper;
}

// Steps that make or remove a temporary hold this lock, and so does the console handler,
// which runs on a thread of its own and never lets go: it removes the file on disk and no
// other, and no temporary comes after it.
SRWLOCK temporaryLock = SRWLOCK_INIT;
// The longest path the system takes, with its terminator.
wchar_t temporaryName[32768];
bool temporaryNoted = false;

BOOL WINAPI onConsoleEvent(DWORD event) {
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT && event != CTRL_CLOSE_EVENT) {
    return FALSE;
  }
  ::AcquireSRWLockExclusive(&temporaryLock);
  // The file was opened to allow this; it goes when the process's handles close.
  if (temporaryNoted) ::DeleteFileW(temporaryName);
  // The status the system's own handler ends the process with.
  ::TerminateProcess(::GetCurrentProcess(), STATUS_CONTROL_C_EXIT);
  return TRUE;
}

}  // namespace

TemporarySteps::TemporarySteps() {
  ::AcquireSRWLockExclusive(&temporaryLock);
}

TemporarySteps::~TemporarySteps() {
  ::ReleaseSRWLockExclusive(&temporaryLock);
}

void TemporarySteps::note(const std::filesystem::path& temporary) {
  const std::wstring& name = temporary.native();
  if (name.size() >= std::size(temporaryName)) return;
  std::copy(name.begin(), name.end(), temporaryName);
  temporaryName[name.size()] = L'\0';
  temporaryNoted = true;
}

void TemporarySteps::forget() {
  temporaryNoted = false;
}

// The console handler has a thread of its own.
InterruptsElsewhere::InterruptsElsewhere() = default;
InterruptsElsewhere::~InterruptsElsewhere() = default;
void takeInterrupts() {}

std::vector<std::filesystem::path> expandArgument(const std::wstring& argument) {
  if (!win::isPattern(argument)) return {argument};
  const std::size_t start = win::lastElementStart(argument);
  const std::wstring folder = argument.substr(0, start);
  std::wstring search = systemPath(folder.empty() ? L"." : folder);
  if (!search.empty() && search.back() != L'\\' && search.back() != L'/') search += L'\\';
  search += L'*';
  // The listing asks for no short names: a pattern is matched against the long ones only.
  std::vector<win::FolderEntry> entries;
  WIN32_FIND_DATAW found;
  const HANDLE listing = ::FindFirstFileExW(search.c_str(), FindExInfoBasic, &found,
                                            FindExSearchNameMatch, nullptr, 0);
  if (listing != INVALID_HANDLE_VALUE) {
    do {
      // Folders are not regular files; hidden and system files are left out as `dir` and
      // `copy` leave them out. A link to a file is kept and followed.
      constexpr DWORD kSkipped =
          FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
      if ((found.dwFileAttributes & kSkipped) != 0) continue;
      entries.push_back({found.cFileName, folded(found.cFileName)});
    } while (::FindNextFileW(listing, &found));
    ::FindClose(listing);
  }
  const std::vector<std::wstring> names =
      win::matchingNames(folded(std::wstring_view(argument).substr(start)), std::move(entries));
  if (names.empty()) return {argument};
  std::vector<std::filesystem::path> paths;
  paths.reserve(names.size());
  for (const std::wstring& name : names) paths.emplace_back(folder + name);
  return paths;
}

std::optional<FileIdentity> entryIdentity(const std::filesystem::path& path) {
  // No access asked: only the attributes are read. A link is looked at itself, and a
  // folder opens too, so that every kind of entry has an identity.
  const HANDLE handle =
      ::CreateFileW(systemPath(path.native()).c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                    FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION info{};
  const bool known = ::GetFileInformationByHandle(handle, &info) != 0;
  ::CloseHandle(handle);
  if (!known) return std::nullopt;
  return identityOf(info);
}

// A folder does not open without FILE_FLAG_BACKUP_SEMANTICS, so it fails here; devices
// (NUL, CON, COM1) open and are told apart by their type below.
InputFile::InputFile(const std::filesystem::path& path)
    : handle_(fromHandle(::CreateFileW(systemPath(path.native()).c_str(), GENERIC_READ, kShareAll,
                                       nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))) {}

InputFile::~InputFile() {
  if (handle_ != kNoHandle) ::CloseHandle(handleOf(handle_));
}

std::optional<InputFile::Regular> InputFile::regular() const {
  if (handle_ == kNoHandle || ::GetFileType(handleOf(handle_)) != FILE_TYPE_DISK) {
    return std::nullopt;
  }
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(handleOf(handle_), &info) ||
      (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) != 0) {
    return std::nullopt;
  }
  const std::uint64_t size =
      std::uint64_t{info.nFileSizeHigh} << 32 | std::uint64_t{info.nFileSizeLow};
  if (size == 0) return std::nullopt;
  return Regular{identityOf(info), size};
}

// Huge pages need a privilege that ordinary accounts lack; the heap serves.
RawMemory::RawMemory(std::size_t size) : data_(new char[size]), size_(size) {}

RawMemory::~RawMemory() {
  delete[] data_;
}

std::optional<std::size_t> InputFile::readSome(char* into, std::size_t most) const {
  DWORD got = 0;
  if (!::ReadFile(handleOf(handle_), into, static_cast<DWORD>(std::min(most, kMaxTransfer)), &got,
                  nullptr)) {
    return std::nullopt;
  }
  return got;
}

OutputFile::OutputFile(std::filesystem::path target) : target_(systemPath(target.native())) {
  static const unsigned long processId = ::GetCurrentProcessId();
  const TemporarySteps steps;
  // The same folder keeps the final move on one volume, where it replaces the target at once.
  // Shared for deletion only, so that an interrupt can remove it while it is being written.
  const std::optional<std::wstring> made =
      makeFileBeside(target_.native(), processId, [&](const std::wstring& name) {
        handle_ = fromHandle(::CreateFileW(name.c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr,
                                           CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (handle_ != kNoHandle) return Creation::Made;
        return ::GetLastError() == ERROR_FILE_EXISTS ? Creation::NameTaken : Creation::Failed;
      });
  if (made) {
    tempPath_ = *made;
    TemporarySteps::note(tempPath_);
  }
}

std::optional<std::size_t> OutputFile::writeSome(std::intptr_t handle, std::string_view bytes) {
  DWORD written = 0;
  if (!::WriteFile(handleOf(handle), bytes.data(),
                   static_cast<DWORD>(std::min(bytes.size(), kMaxTransfer)), &written, nullptr)) {
    return std::nullopt;
  }
  return written;
}

bool OutputFile::closeHandle(std::intptr_t handle) {
  return ::CloseHandle(handleOf(handle)) != 0;
}

bool OutputFile::moveOver(const std::filesystem::path& from, const std::filesystem::path& to) {
  return ::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}

void OutputFile::removeFile(const std::filesystem::path& path) {
  ::DeleteFileW(path.c_str());
}

void prepareProcess() {
  // A drive without its medium fails the open instead of waiting for someone to click.
  ::SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  // The text already carries its CR LF; a text-mode stream would add a second CR.
  _setmode(_fileno(stdout), _O_BINARY);
  ::SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

// UTF-8, which spells any name, unlike the ANSI code page. The bytes go out as they are,
// so a console shows them as meant where its code page is UTF-8 (65001).
std::string consoleText(const std::filesystem::path::string_type& name) {
  if (name.empty()) return {};
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, name.data(), static_cast<int>(name.size()),
                                         nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
  if (size > 0) {
    ::WideCharToMultiByte(CP_UTF8, 0, name.data(), static_cast<int>(name.size()), text.data(), size,
                          nullptr, nullptr);
  }
  return text;
}

}  // namespace cnut
