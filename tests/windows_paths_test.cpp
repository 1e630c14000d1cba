// Wildcards and extended-length paths as the Windows build handles them; the rules are pure
// string work, so they are checked here on every system.

#include "driver/windows_paths.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace cnut::win {
namespace {

// Shows a wide string in a failure message; the cases are ASCII but for a few marked ones.
std::string shown(std::wstring_view text) {
  std::string out;
  for (const wchar_t c : text) {
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      out += "\\u" + std::to_string(static_cast<unsigned>(c));
    }
  }
  return out;
}

TEST(WindowsPatternTest, OnlyTheLastElementMakesAPattern) {
  const struct {
    const wchar_t* argument;
    bool pattern;
  } cases[] = {
      {L"*.cnut", true},
      {L"a?.cnut", true},
      {L"sub\\*.cnut", true},
      {L"sub/x*", true},
      {L"C:*.cnut", true},
      {L"*\\a.cnut", false},
      {L"d?r/a.cnut", false},
      {L"a.cnut", false},
      {L"sub\\", false},
      {L"\\\\?\\C:\\a.cnut", false},
      {L"\\\\?\\C:\\*.cnut", true},
      {L"", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(isPattern(c.argument), c.pattern) << shown(c.argument);
  }
}

TEST(WindowsPatternTest, MatchesStarsAndQuestionMarks) {
  const std::wstring smile = L"\xD83D\xDE00";
  const struct {
    std::wstring pattern;
    std::wstring name;
    bool matches;
  } cases[] = {
      {L"*.CNUT", L"A.CNUT", true},
      {L"*.CNUT", L".CNUT", true},
      {L"*.CNUT", L"A.CNUTX", false},
      // No short 8.3 alias: a three-letter extension is not the start of a longer one.
      {L"*.CNU", L"A.CNUT", false},
      {L"*.CNUT", L"A.CNUT.BAK", false},
      {L"A?.CNUT", L"AB.CNUT", true},
      {L"A?.CNUT", L"A.CNUT", false},
      {L"A?.CNUT", L"ABC.CNUT", false},
      {L"A*B*C", L"AXXBYYBC", true},
      {L"A*B*C", L"AXXBYYBCD", false},
      {L"*A*", L"BBB", false},
      {L"**", L"", true},
      {L"?", L"", false},
      {L"*X", L"XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXY", false},
      // A character outside the basic plane is one character, as the user sees it.
      {L"?.CNUT", smile + L".CNUT", true},
      {L"??.CNUT", smile + L".CNUT", false},
      {L"*" + smile + L"*", L"A" + smile + L"B", true},
      // The conventions of `dir`: `*.*` is every name, `*.` the names without an extension.
      {L"*.*", L"SCRIPT", true},
      {L"*.*", L"A.CNUT", true},
      {L"A*.*", L"ABC", true},
      {L"A*.*", L"BC", false},
      {L"*X.*", L"A.BX", true},
      {L"A.*", L"AB", false},
      {L"*.", L"SCRIPT", true},
      {L"*.", L"A.CNUT", false},
      {L"A*.", L"ABC", true},
      {L"A*.", L"AB.C", false},
      {L"*X*.", L"A.XB", true},
      {L"*X*.", L"A.B", false},
      {L"S?????.", L"SCRIPT", true},
      {L"*.CNUT.", L"A.CNUT", true},
      {L"*.CNUT..", L"A.CNUT", true},
      // Code units are compared as they are: folding case is the caller's part.
      {L"*.CNUT", L"a.cnut", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(matchesPattern(c.pattern, c.name), c.matches)
        << shown(c.pattern) << " against " << shown(c.name);
  }
}

TEST(WindowsPatternTest, MatchingNamesComeInOrdinalOrderOfTheirFoldedNames) {
  // Folded by hand as the system's uppercase table would.
  std::vector<FolderEntry> entries = {
      {L"b10.cnut", L"B10.CNUT"}, {L"_x.cnut", L"_X.CNUT"},
      {L"B2.cnut", L"B2.CNUT"},   {L"notes.txt", L"NOTES.TXT"},
      {L"a1.cnut", L"A1.CNUT"},   {L"\x00E9t\x00E9.cnut", L"\x00C9T\x00C9.CNUT"},
      {L"Ac.cnut", L"AC.CNUT"},   {L"ab.cnut", L"AB.CNUT"},
      {L"AB.cnut", L"AB.CNUT"},   {L"zz.cnut", L"ZZ.CNUT"},
  };
  // Upper case first would put `AB`, `Ac` and `B2` before `a1`; a locale's collation would
  // put `_x` first and mix the accented name in among the `e`s.
  const std::vector<std::wstring> all = {
      L"a1.cnut", L"AB.cnut",  L"ab.cnut",
      L"Ac.cnut", L"b10.cnut", L"B2.cnut",
      L"zz.cnut", L"_x.cnut",  L"\x00E9t\x00E9.cnut",
  };
  EXPECT_EQ(matchingNames(L"*.CNUT", entries), all);
  EXPECT_EQ(matchingNames(L"A?.CNUT", entries),
            (std::vector<std::wstring>{L"a1.cnut", L"AB.cnut", L"ab.cnut", L"Ac.cnut"}));
  EXPECT_TRUE(matchingNames(L"*.NUT", entries).empty());
}

// A machine whose current directory is C:\work\dir, with D: last left in D:\data.
CurrentDirectories machine(std::wstring current = L"C:\\work\\dir") {
  return {std::move(current), [](wchar_t drive) -> std::wstring {
            if (drive == L'D' || drive == L'd') return L"D:\\data";
            return std::wstring(1, drive) + L":\\";
          }};
}

TEST(WindowsExtendedPathTest, TurnsEveryKindOfPathIntoTheExtendedForm) {
  const struct {
    const wchar_t* typed;
    const wchar_t* extended;
  } cases[] = {
      {L"a.cnut", L"\\\\?\\C:\\work\\dir\\a.cnut"},
      {L"sub\\a.cnut", L"\\\\?\\C:\\work\\dir\\sub\\a.cnut"},
      {L"sub/deeper/a.cnut", L"\\\\?\\C:\\work\\dir\\sub\\deeper\\a.cnut"},
      {L"C:\\games\\mod\\a.cnut", L"\\\\?\\C:\\games\\mod\\a.cnut"},
      {L"c:/games//mod/a.cnut", L"\\\\?\\c:\\games\\mod\\a.cnut"},
      {L"\\games\\a.cnut", L"\\\\?\\C:\\games\\a.cnut"},
      {L"/games/a.cnut", L"\\\\?\\C:\\games\\a.cnut"},
      // Drive-relative: the current directory of that drive.
      {L"C:a.cnut", L"\\\\?\\C:\\work\\dir\\a.cnut"},
      {L"c:sub\\a.cnut", L"\\\\?\\C:\\work\\dir\\sub\\a.cnut"},
      {L"D:a.cnut", L"\\\\?\\D:\\data\\a.cnut"},
      {L"E:a.cnut", L"\\\\?\\E:\\a.cnut"},
      {L"D:", L"\\\\?\\D:\\data"},
      {L"..\\a.cnut", L"\\\\?\\C:\\work\\a.cnut"},
      {L".\\sub\\.\\a.cnut", L"\\\\?\\C:\\work\\dir\\sub\\a.cnut"},
      {L"sub\\..\\..\\other\\a.cnut", L"\\\\?\\C:\\work\\other\\a.cnut"},
      {L"..\\..\\..\\..\\a.cnut", L"\\\\?\\C:\\a.cnut"},
      {L".", L"\\\\?\\C:\\work\\dir"},
      {L"C:\\", L"\\\\?\\C:\\"},
      {L"sub\\", L"\\\\?\\C:\\work\\dir\\sub\\"},
      // What the system drops before it looks: trailing dots and spaces of the last name,
      // one trailing dot of a folder name.
      {L"a.cnut. . ", L"\\\\?\\C:\\work\\dir\\a.cnut"},
      {L"sub.\\a.cnut", L"\\\\?\\C:\\work\\dir\\sub\\a.cnut"},
      {L"...\\a.cnut", L"\\\\?\\C:\\work\\dir\\...\\a.cnut"},
      {L"sub\\...", L"\\\\?\\C:\\work\\dir\\sub"},
      // Shares.
      {L"\\\\server\\share\\mods\\a.cnut", L"\\\\?\\UNC\\server\\share\\mods\\a.cnut"},
      {L"//server/share/mods/../a.cnut", L"\\\\?\\UNC\\server\\share\\a.cnut"},
      {L"\\\\server\\share\\..\\..\\a.cnut", L"\\\\?\\UNC\\server\\share\\a.cnut"},
      // Left as typed.
      {L"\\\\?\\C:\\x\\..\\a.cnut", L"\\\\?\\C:\\x\\..\\a.cnut"},
      {L"\\\\?\\UNC\\server\\share\\a.cnut", L"\\\\?\\UNC\\server\\share\\a.cnut"},
      {L"\\\\.\\COM1", L"\\\\.\\COM1"},
      {L"NUL", L"NUL"},
      {L"sub\\con.cnut", L"sub\\con.cnut"},
      {L"LPT1", L"LPT1"},
      // After a drive, as after a folder: the name starts past the colon, where a pattern's
      // folder ends too.
      {L"C:nul", L"C:nul"},
      {L"d:Con.cnut", L"d:Con.cnut"},
      // Spaces after a device name, before or without an extension, still name the device.
      {L"CON .txt", L"CON .txt"},
      {L"sub\\nul  .cnut", L"sub\\nul  .cnut"},
      {L"com1 ", L"com1 "},
      {L"", L""},
      // Names that only start like a device are files.
      {L"console.cnut", L"\\\\?\\C:\\work\\dir\\console.cnut"},
      {L"COM0.cnut", L"\\\\?\\C:\\work\\dir\\COM0.cnut"},
      {L"nulls\\a.cnut", L"\\\\?\\C:\\work\\dir\\nulls\\a.cnut"},
  };
  const CurrentDirectories dirs = machine();
  for (const auto& c : cases) {
    EXPECT_EQ(shown(extendedPath(c.typed, dirs)), shown(c.extended)) << shown(c.typed);
  }
}

TEST(WindowsExtendedPathTest, CurrentDirectoryOnAShareOrInTheExtendedForm) {
  const struct {
    const wchar_t* current;
    const wchar_t* typed;
    const wchar_t* extended;
  } cases[] = {
      {L"\\\\server\\share\\mods", L"a.cnut", L"\\\\?\\UNC\\server\\share\\mods\\a.cnut"},
      {L"\\\\server\\share\\mods", L"..\\..\\a.cnut", L"\\\\?\\UNC\\server\\share\\a.cnut"},
      {L"\\\\server\\share\\mods", L"\\a.cnut", L"\\\\?\\UNC\\server\\share\\a.cnut"},
      // No current drive on a share: every drive has its own.
      {L"\\\\server\\share\\mods", L"C:a.cnut", L"\\\\?\\C:\\a.cnut"},
      {L"\\\\?\\C:\\deep\\dir", L"..\\a.cnut", L"\\\\?\\C:\\deep\\a.cnut"},
      {L"\\\\?\\UNC\\server\\share\\x", L"a.cnut", L"\\\\?\\UNC\\server\\share\\x\\a.cnut"},
      {L"C:\\", L"a.cnut", L"\\\\?\\C:\\a.cnut"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(shown(extendedPath(c.typed, machine(c.current))), shown(c.extended))
        << shown(c.typed) << " in " << shown(c.current);
  }
}

TEST(WindowsExtendedPathTest, LengthIsNoLimit) {
  std::wstring deep;
  for (int k = 0; k < 40; ++k) deep += L"folder_" + std::to_wstring(k) + L"\\";
  const std::wstring expected = L"\\\\?\\C:\\work\\dir\\" + deep + L"a.cnut";
  ASSERT_GT(expected.size(), 300u);
  EXPECT_EQ(extendedPath(deep + L"a.cnut", machine()), expected);
}

}  // namespace
}  // namespace cnut::win
