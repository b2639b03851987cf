// Cutting the word lists of the data files (item geometry, level files).
#pragma once

#include <string>
#include <vector>

namespace Plix {

// The words of a text separated by white space (blank, tab, CR, LF) and,
// when `commas` is set, by commas too; empty words are skipped.
std::vector<std::string> SplitWordList(const std::string& text, bool commas);

} // namespace Plix
