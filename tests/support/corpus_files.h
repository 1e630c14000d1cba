#pragma once

// Finds the compiled scripts of the corpus for the tests that run on real compiler output.
// A missing or empty folder must fail those tests with a message that names the folder, never
// leave them with nothing to check.

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace cnut::testing {

struct CorpusListing {
  std::vector<std::filesystem::path> scripts;  // every ".cnut" file, sorted
  std::string problem;                         // empty when there are scripts to test
};

inline CorpusListing listCorpus(const std::filesystem::path& dir) {
  CorpusListing listing;
  std::error_code error;
  std::filesystem::directory_iterator it(dir, error);
  if (error) {
    listing.problem = "the compiled-script corpus is missing: cannot read the folder " +
                      dir.string() + " (" + error.message() + ")";
    return listing;
  }
  for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
    if (it->path().extension() == ".cnut") listing.scripts.push_back(it->path());
  }
  if (error) {
    listing.problem =
        "cannot list the compiled-script corpus in " + dir.string() + " (" + error.message() + ")";
  } else if (listing.scripts.empty()) {
    listing.problem = "the compiled-script corpus is empty: no .cnut files in " + dir.string();
  }
  std::sort(listing.scripts.begin(), listing.scripts.end());
  return listing;
}

}  // namespace cnut::testing
