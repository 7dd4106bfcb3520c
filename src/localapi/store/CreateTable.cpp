/*
 * Reads the columns out of a CREATE TABLE statement in one pass over its characters.
 * columnDefinitions follows the depth of parentheses and cuts the list at commas of depth 1;
 * columnNameOf then tells each piece's name, or that it is a constraint. Comments and quoted text
 * are stepped over whole, so that commas and parentheses within them cut nothing.
 */
#include "localapi/store/CreateTable.h"

#include <algorithm>
#include <array>
#include <optional>

namespace vexa::localapi {
namespace {

// The name that a column's definition begins with, unquoted; nothing for a table's constraint.
std::optional<std::string> columnNameOf(std::string_view definition) {
  // Only an unquoted word can be a keyword, so a column named "check" in quotes stays a column.
  if (definition.empty() || std::string_view("\"`[").find(definition.front()) == std::string_view::npos) {
    // The word also ends at a parenthesis, so that CHECK(a > 0) is known without a space.
    const auto word = definition.substr(0, definition.find_first_of(" \t\r\n("));
    const bool constraint =
        std::ranges::any_of(std::array{"CONSTRAINT", "PRIMARY", "UNIQUE", "CHECK", "FOREIGN"},
                            [&](const char* keyword) { return sameName(word, keyword); });
    if (constraint) return {};
    return std::string(word);
  }
  const char close = definition.front() == '[' ? ']' : definition.front();
  std::string name;
  for (size_t at = 1; at < definition.size(); ++at) {
    if (definition[at] == close) {
      // A quote is doubled within the name; a bracket is not.
      if (close == ']' || at + 1 == definition.size() || definition[at + 1] != close) break;
      // Skips the first of a doubled pair, so that "a""b" gives a"b.
      ++at;
    }
    name += definition[at];
  }
  return name;
}

}  // namespace

bool sameName(std::string_view one, std::string_view other) {
  const auto folded = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
  return std::ranges::equal(one, other, [&](char a, char b) { return folded(a) == folded(b); });
}

std::vector<std::pair<std::string, std::string>> columnDefinitions(std::string_view create) {
  std::vector<std::pair<std::string, std::string>> found;
  std::string piece;
  const auto finish = [&] {
    const auto begins = piece.find_first_not_of(" \t\r\n");
    if (begins == std::string::npos) return piece.clear();
    piece = piece.substr(begins, piece.find_last_not_of(" \t\r\n") - begins + 1);
    if (auto name = columnNameOf(piece)) found.emplace_back(std::move(*name), piece);
    piece.clear();
  };
  int depth = 0;
  for (size_t at = 0; at < create.size(); ++at) {
    const char c = create[at];
    const auto rest = create.substr(at);
    if (rest.starts_with("--") || rest.starts_with("/*")) {
      const auto end = create.find(rest.starts_with("--") ? "\n" : "*/", at + 2);
      // Stops on the comment's last character, which the loop then steps past; an unclosed comment
      // ends the scan. The space added next keeps the words on either side apart.
      at = end == std::string_view::npos ? create.size() : end + (rest.starts_with("--") ? 0 : 1);
      piece += ' ';
      continue;
    }
    if (std::string_view("'\"`[").find(c) != std::string_view::npos) {
      // A doubled quote needs no case of its own: 'it''s' is read as two quoted texts in a row,
      // and both are kept.
      const auto end = create.find(c == '[' ? ']' : c, at + 1);
      const auto quoted = create.substr(at, end == std::string_view::npos ? end : end - at + 1);
      if (depth > 0) piece += quoted;
      at += quoted.size() - 1;
      continue;
    }
    // The list's own parentheses are dropped and deeper ones kept: in DECIMAL(10,2) the comma is
    // at depth 2 and does not cut.
    if (c == '(' && depth++ == 0) continue;
    if (c == ')' && --depth == 0) return finish(), found;
    if (c == ',' && depth == 1) {
      finish();
      continue;
    }
    if (depth > 0) piece += c;
  }
  return found;
}

}  // namespace vexa::localapi
