#pragma once

// How Windows users type paths: wildcard patterns that the program expands itself, and the
// extended-length form (`\\?\`) that lifts the 260-character limit. Pure string work, built
// on every system so that it is tested everywhere; platform_windows.cpp asks the system for
// folder listings, case folding and current directories.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace cnut::win {

// Where the last element of a typed path begins: after its last `\`, `/` or drive colon.
std::size_t lastElementStart(std::wstring_view path);

// An argument stands for files in a folder when its last element holds `*` or `?`.
bool isPattern(std::wstring_view argument);

// Whether `name` matches `pattern`: `*` stands for any run of characters, `?` for exactly
// one (a surrogate pair is one character). Other code units must be equal, so the caller
// folds the case of both first. As in `dir`, the `.` of a final `.*` also matches the end
// of the name (`*.*` matches every name), and a final `.` only the end of the name, with a
// `*` before it stopping short of the name's last dot (`*.` matches the names without an
// extension).
bool matchesPattern(std::wstring_view pattern, std::wstring_view name);

struct FolderEntry {
  std::wstring name;
  // The name as the system compares names: in upper case.
  std::wstring folded;
};

// The names of `entries` that match `foldedPattern`, ordered by their folded names code unit
// by code unit (names equal but for case by their own code units), so that every file
// system gives the same run.
std::vector<std::wstring> matchingNames(std::wstring_view foldedPattern,
                                        std::vector<FolderEntry> entries);

struct CurrentDirectories {
  // The process's current directory, absolute.
  std::wstring current;
  // The current directory of another drive (`D:` in `D:name`), absolute.
  std::function<std::wstring(wchar_t drive)> ofDrive;
};

// The extended-length form of a typed path: absolute, with `.` and `..` elements resolved,
// both slashes as `\`, and trailing dots and spaces of the last element dropped, as the
// system would before the `\\?\` prefix switches all of that off. A share becomes
// `\\?\UNC\server\share\...`. Left as typed: a path already in that form, a device path
// (`\\.\COM1`), a reserved device name (`NUL`, `con.txt`) and the empty path.
std::wstring extendedPath(std::wstring_view path, const CurrentDirectories& dirs);

}  // namespace cnut::win
