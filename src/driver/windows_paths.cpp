#include "driver/windows_paths.h"

#include <algorithm>
#include <iterator>
#include <tuple>
#include <utility>

#include "driver/platform.h"
#include "reader/utf16_text.h"

namespace cnut::win {
namespace {

bool isSeparator(wchar_t c) {
  return c == L'\\' || c == L'/';
}

bool isLetter(wchar_t c) {
  return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
}

wchar_t upperAscii(wchar_t c) {
  return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c;
}

bool startsWith(std::wstring_view text, std::wstring_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// Code units of the character that starts at `at`.
std::size_t characterSize(std::wstring_view text, std::size_t at) {
  return at + 1 < text.size() && isHighSurrogate(text[at]) && isLowSurrogate(text[at + 1]) ? 2 : 1;
}

// `*` and `?` only, without the conventions of `dir`. A `*` that fails is retried one
// character further on; a later `*` makes the earlier ones' choices final.
bool matchesPlain(std::wstring_view pattern, std::wstring_view name) {
  std::size_t p = 0;
  std::size_t n = 0;
  std::size_t starPattern = std::wstring_view::npos;
  std::size_t starName = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == L'*') {
      starPattern = ++p;
      starName = n;
    } else if (p < pattern.size() && pattern[p] == L'?') {
      ++p;
      n += characterSize(name, n);
    } else if (p < pattern.size() && pattern[p] == name[n]) {
      ++p;
      ++n;
    } else if (starPattern != std::wstring_view::npos) {
      p = starPattern;
      starName += characterSize(name, starName);
      n = starName;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == L'*') ++p;
  return p == pattern.size();
}

// The names Windows keeps for devices in every folder; a path ending in one names the device.
bool isReservedDeviceName(std::wstring_view element) {
  const std::size_t end = element.find_first_of(L".:");
  std::wstring base(element.substr(0, end));
  while (!base.empty() && base.back() == L' ') base.pop_back();
  for (wchar_t& c : base) c = upperAscii(c);
  static constexpr std::wstring_view kNames[] = {L"CON", L"PRN",    L"AUX",
                                                 L"NUL", L"CONIN$", L"CONOUT$"};
  if (std::find(std::begin(kNames), std::end(kNames), base) != std::end(kNames)) return true;
  return base.size() == 4 && (startsWith(base, L"COM") || startsWith(base, L"LPT")) &&
         base[3] >= L'1' && base[3] <= L'9';
}

std::wstring withBackslashes(std::wstring_view path) {
  std::wstring text(path);
  std::replace(text.begin(), text.end(), L'/', L'\\');
  return text;
}

// A current directory may itself come in the extended form.
std::wstring plainForm(std::wstring_view dir) {
  std::wstring text = withBackslashes(dir);
  if (startsWith(text, L"\\\\?\\UNC\\")) return L"\\\\" + text.substr(8);
  if (startsWith(text, L"\\\\?\\")) return text.substr(4);
  return text;
}

bool hasDrive(std::wstring_view path) {
  return path.size() >= 2 && isLetter(path[0]) && path[1] == L':';
}

// Length of `\\server\share` at the start of a path with backslashes.
std::size_t shareRootSize(std::wstring_view path) {
  const std::size_t server = path.find(L'\\', 2);
  if (server == std::wstring_view::npos) return path.size();
  const std::size_t share = path.find(L'\\', server + 1);
  return share == std::wstring_view::npos ? path.size() : share;
}

// The absolute path, not yet tidied, that a typed path names.
std::wstring absolutePath(std::wstring_view typed, const CurrentDirectories& dirs) {
  const std::wstring path = withBackslashes(typed);
  const std::wstring current = plainForm(dirs.current);
  if (startsWith(path, L"\\\\")) return path;
  if (hasDrive(path)) {
    if (path.size() > 2 && path[2] == L'\\') return path;
    std::wstring base;
    if (hasDrive(current) && upperAscii(current[0]) == upperAscii(path[0])) {
      base = current;
    } else if (dirs.ofDrive) {
      base = plainForm(dirs.ofDrive(path[0]));
    }
    if (!hasDrive(base) || upperAscii(base[0]) != upperAscii(path[0])) {
      base = path.substr(0, 2) + L"\\";
    }
    return base + L"\\" + path.substr(2);
  }
  if (!path.empty() && path[0] == L'\\') {
    const std::size_t root = startsWith(current, L"\\\\") ? shareRootSize(current) : 2;
    return current.substr(0, root) + path;
  }
  return current + L"\\" + path;
}

}  // namespace

std::size_t lastElementStart(std::wstring_view path) {
  return cnut::lastElementStart(path, kWindowsSeparators);
}

bool isPattern(std::wstring_view argument) {
  return argument.find_first_of(L"*?", lastElementStart(argument)) != std::wstring_view::npos;
}

bool matchesPattern(std::wstring_view pattern, std::wstring_view name) {
  // The `.` before a final `*` also matches the end of the name.
  if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == L".*") {
    return matchesPlain(pattern, name) || matchesPlain(pattern.substr(0, pattern.size() - 2), name);
  }
  if (pattern.empty() || pattern.back() != L'.') return matchesPlain(pattern, name);
  // Names never end in a dot: a final one matches the end of the name, and a `*` before it
  // stops short of the name's last dot, so that `*.` takes the names without one.
  while (!pattern.empty() && pattern.back() == L'.') pattern.remove_suffix(1);
  if (pattern.empty() || pattern.back() != L'*') return matchesPlain(pattern, name);
  pattern.remove_suffix(1);
  const std::size_t lastDot = name.rfind(L'.');
  for (std::size_t end = lastDot == std::wstring_view::npos ? 0 : lastDot + 1; end <= name.size();
       ++end) {
    if (matchesPlain(pattern, name.substr(0, end))) return true;
  }
  return false;
}

std::vector<std::wstring> matchingNames(std::wstring_view foldedPattern,
                                        std::vector<FolderEntry> entries) {
  entries.erase(std::remove_if(entries.begin(), entries.end(),
                               [&](const FolderEntry& entry) {
                                 return !matchesPattern(foldedPattern, entry.folded);
                               }),
                entries.end());
  std::sort(entries.begin(), entries.end(), [](const FolderEntry& a, const FolderEntry& b) {
    return std::tie(a.folded, a.name) < std::tie(b.folded, b.name);
  });
  std::vector<std::wstring> names;
  names.reserve(entries.size());
  for (FolderEntry& entry : entries) names.push_back(std::move(entry.name));
  return names;
}

std::wstring extendedPath(std::wstring_view path, const CurrentDirectories& dirs) {
  if (path.empty() || startsWith(path, L"\\\\?\\")) return std::wstring(path);
  if (path.size() >= 3 && isSeparator(path[0]) && isSeparator(path[1]) &&
      (path[2] == L'.' || path[2] == L'?') && (path.size() == 3 || isSeparator(path[3]))) {
    return std::wstring(path);
  }
  if (isReservedDeviceName(path.substr(lastElementStart(path)))) return std::wstring(path);

  const std::wstring full = absolutePath(path, dirs);
  std::wstring result;
  std::size_t rest;
  if (startsWith(full, L"\\\\")) {
    rest = shareRootSize(full);
    result = L"\\\\?\\UNC\\" + full.substr(2, rest - 2);
  } else {
    rest = 2;
    result = L"\\\\?\\" + full.substr(0, 2);
  }
  const std::size_t rootSize = result.size();

  // Elements are taken apart and put back: empty and `.` ones vanish, `..` takes the one
  // before it, never the root.
  std::vector<std::wstring_view> elements;
  const std::wstring_view tail = std::wstring_view(full).substr(rest);
  const bool endsInSeparator = isSeparator(path.back());
  std::size_t start = 0;
  while (start <= tail.size()) {
    std::size_t end = tail.find(L'\\', start);
    if (end == std::wstring_view::npos) end = tail.size();
    std::wstring_view element = tail.substr(start, end - start);
    const bool last = end == tail.size();
    start = end + 1;
    if (element.empty() || element == L".") continue;
    if (element == L"..") {
      if (!elements.empty()) elements.pop_back();
      continue;
    }
    // The system drops any dots and spaces from the end of the last name, and one dot from
    // the end of a folder name that has more than dots.
    if (last) {
      while (!element.empty() && (element.back() == L'.' || element.back() == L' ')) {
        element.remove_suffix(1);
      }
      if (element.empty()) continue;
    } else if (element.back() == L'.' &&
               element.find_first_not_of(L'.') != std::wstring_view::npos) {
      element.remove_suffix(1);
    }
    elements.push_back(element);
  }
  for (const std::wstring_view element : elements) {
    result += L'\\';
    result += element;
  }
  if (result.size() == rootSize || endsInSeparator) result += L'\\';
  return result;
}

}  // namespace cnut::win
