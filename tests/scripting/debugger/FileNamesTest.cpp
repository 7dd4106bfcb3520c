#include <gtest/gtest.h>

#include "scripting/debugger/FileNames.h"

namespace vexa::debugger {
namespace {

TEST(FileNames, NameChunksRelativeToTheBaseDirectory) {
  FileNames files(false);
  EXPECT_EQ(files.breakpointFile("-"), "-");
  EXPECT_EQ(files.enter("@/app (1)/fx/A.lua"), "/app (1)/fx/A.lua");
  files.setBasedir("/app (1)/fx/");
  const std::pair<const char*, const char*> cases[] = {
      {"@/app (1)/fx/A.lua", "A.lua"},
      {"@.\\lib\\b.lua", "lib/b.lua"},
      {"@../other/c.lua", "/app (1)/other/c.lua"},
      {"@a//b/././c/../d.lua", "a/b/d.lua"},
      {"@/../e.lua", "/e.lua"},
      {"@/../../f.lua", "/f.lua"},
      {"@../../g.lua", "/g.lua"},
      {"@./a/./../b/.//c/..", "b/c/.."},
      {"@x/y/z/../../../h.lua", "h.lua"},
      {"@two\nlines", "two lines"},
      {"x = 1\ny = 2", R"("x = 1\ny = 2")"},
      {"named", "named"},
  };
  for (const auto& [chunk, file] : cases) EXPECT_EQ(files.enter(chunk), file);
  EXPECT_EQ(files.breakpointFile("-"), "named");
}

TEST(FileNames, NormalizeLongRunsOfSeparatorsInOnePass) {
  std::string dotted = "a", doubled = "b", climbing = "c";
  for (int i = 0; i < 50'000; ++i) {
    dotted += "/.";
    doubled += "/";
    climbing += "/x";
  }
  for (int i = 0; i < 50'000; ++i) climbing += "/..";
  EXPECT_EQ(normalize_path(dotted + "/./a"), "a/a");
  EXPECT_EQ(normalize_path(doubled + "/b"), "b/b");
  EXPECT_EQ(normalize_path(climbing + "/c"), "c/c");
}

TEST(FileNames, IgnoreCaseWhereTheFileSystemDoes) {
  FileNames files(true);
  files.setBasedir("c:/app/");
  EXPECT_EQ(files.enter("@C:\\App\\Main.lua"), "main.lua");
  EXPECT_EQ(files.breakpointFile("MAIN.lua"), "main.lua");
  EXPECT_EQ(files.frameSource("@C:\\App\\Main.lua"), "Main.lua");
}

}  // namespace
}  // namespace vexa::debugger
