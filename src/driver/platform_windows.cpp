#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <string>

#include "driver/platform.h"

namespace cnut {
namespace {

// Leaves room for the leading "." and the suffix of process and sequence numbers within
// the 255-character limit of a name.
constexpr std::size_t kMaxBaseLength = 230;
// Names left behind by an earlier process with the same number are stepped over.
constexpr int kNameAttempts = 100;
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

}  // namespace

std::optional<FileIdentity> entryIdentity(const std::filesystem::path& path) {
  // No access asked: only the attributes are read. A link is looked at itself, and a
  // folder opens too, so that every kind of entry has an identity.
  const HANDLE handle =
      ::CreateFileW(path.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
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
    : handle_(fromHandle(::CreateFileW(path.c_str(), GENERIC_READ, kShareAll, nullptr,
                                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))) {}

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
PageBuffer::PageBuffer(std::size_t size) : data_(new char[size]), size_(size) {}

PageBuffer::~PageBuffer() {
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

OutputFile::OutputFile(std::filesystem::path target)
    : target_(std::move(target)), handle_(kNoHandle) {
  static const unsigned long processId = ::GetCurrentProcessId();
  static unsigned long sequence = 0;
  const std::filesystem::path dir = target_.parent_path();
  // The same folder keeps the final move on one volume, where it replaces the target at
  // once. The name is shortened so that it fits whenever the target's name does.
  std::wstring base = target_.filename().native();
  if (base.size() > kMaxBaseLength) base.resize(kMaxBaseLength);
  for (int attempt = 0; attempt < kNameAttempts && handle_ == kNoHandle; ++attempt) {
    const std::wstring name =
        L"." + base + L"." + std::to_wstring(processId) + L"-" + std::to_wstring(sequence++);
    tempPath_ = dir / name;
    handle_ = fromHandle(::CreateFileW(tempPath_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                       FILE_ATTRIBUTE_NORMAL, nullptr));
    if (handle_ == kNoHandle && ::GetLastError() != ERROR_FILE_EXISTS) break;
  }
}

OutputFile::~OutputFile() {
  discard();
}

bool OutputFile::isOpen() const {
  return handle_ != kNoHandle;
}

void OutputFile::discard() {
  if (handle_ == kNoHandle) return;
  ::CloseHandle(handleOf(handle_));
  ::DeleteFileW(tempPath_.c_str());
  handle_ = kNoHandle;
}

bool OutputFile::write(std::string_view bytes) {
  if (handle_ == kNoHandle) return false;
  while (ok_ && !bytes.empty()) {
    DWORD written = 0;
    const DWORD size = static_cast<DWORD>(std::min(bytes.size(), kMaxTransfer));
    if (!::WriteFile(handleOf(handle_), bytes.data(), size, &written, nullptr) || written == 0) {
      ok_ = false;
    } else {
      bytes.remove_prefix(written);
    }
  }
  return ok_;
}

bool OutputFile::commit() {
  if (handle_ == kNoHandle || !ok_) return false;
  const HANDLE handle = handleOf(handle_);
  handle_ = kNoHandle;
  if (!::CloseHandle(handle) ||
      !::MoveFileExW(tempPath_.c_str(), target_.c_str(), MOVEFILE_REPLACE_EXISTING)) {
    ::DeleteFileW(tempPath_.c_str());
    return false;
  }
  return true;
}

void prepareProcess() {
  // A drive without its medium fails the open instead of waiting for someone to click.
  ::SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  // The text already carries its CR LF; a text-mode stream would add a second CR.
  _setmode(_fileno(stdout), _O_BINARY);
}

// UTF-8, which a console shows as it is meant (the console lines go out through
// WriteConsoleW there) and which spells any name, unlike the ANSI code page.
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
