/*
 * Covers what the app keeps on disk: preferences, the files that pages may reach, and the
 * remembered answer about the location. The preference tests write through one FilePreferences and
 * usually read through a new one, so the values must have come from the file. The page file tests
 * build a small tree with links leading out of it and try paths against AppFiles. read() finishes
 * the background work before it returns an answer.
 */
#include <sys/stat.h>

#include "../support/DesktopTest.h"
#include "desktop/services/Disk.h"
#include "localapi/store/ReplaceFile.h"
#include "support/files/HeldToFileSize.h"

namespace vexa::desktop {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

using StoredPreferences = DesktopTest;

TEST_F(StoredPreferences, OutlastTheAppAndAreForTheirOwnerOnly) {
  const auto file = folder / "preferences.json";
  FilePreferences(file, {}).save("sign", "你好\n\"");
  // An empty value counts as stored, so reading it later must not give the fallback.
  FilePreferences(file, {}).save("empty", "");

  const FilePreferences reopened(file, {});
  EXPECT_EQ(reopened.get("sign"), "你好\n\"");
  EXPECT_EQ(reopened.get("empty", "fallback"), "");
  EXPECT_EQ(reopened.get("other", "fallback"), "fallback");
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(StoredPreferences, AreReplacedWholeAndNeverWrittenInPlace) {
  FilePreferences preferences(folder / "preferences.json", {});
  preferences.save("key", "old");
  // The second name stays with the file as it is now. Writing in place would change both names;
  // replacing the file leaves "old" under this one.
  fs::create_hard_link(folder / "preferences.json", folder / "before.json");
  preferences.save("key", "new");

  EXPECT_EQ(FilePreferences(folder / "before.json", {}).get("key"), "old");
  // Two entries, the file and its hard link, mean that saving left no draft behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 2);
}

TEST_F(StoredPreferences, KeptThroughALinkAreWrittenWhereItLeadsAndNeverOverWhatIsNoFile) {
  const auto file = folder / "preferences.json";
  fs::create_directory(folder / "elsewhere");
  // The link leads to a file that does not exist yet, so the first save has to create it there
  // without replacing the link.
  fs::create_symlink(folder / "elsewhere/kept.json", file);
  FilePreferences(file, {}).save("key", "value");
  EXPECT_TRUE(fs::is_symlink(file));
  EXPECT_EQ(FilePreferences(folder / "elsewhere/kept.json", {}).get("key"), "value");

  // What the link leads to becomes a pipe while the app runs.
  std::vector<std::string> lines;
  FilePreferences preferences(file, {[&](std::string_view line) { lines.emplace_back(line); }});
  fs::remove(folder / "elsewhere/kept.json");
  // Opening a pipe for writing waits until somebody reads from it, so the save has to recognise it
  // beforehand or the app would hang.
  mkfifo((folder / "elsewhere/kept.json").c_str(), 0600);
  preferences.save("key", "changed");
  EXPECT_THAT(lines, ElementsAre(StartsWith(file.string() + " cannot be written (not a regular file)")));
  EXPECT_TRUE(fs::is_fifo(folder / "elsewhere/kept.json"));
}

TEST_F(StoredPreferences, ThatCannotBeSavedLeaveTheFileAsItWasWithAMessageAndTheNextSaveHoldsThem) {
  const auto file = folder / "preferences.json";
  std::vector<std::string> lines;
  FilePreferences preferences(file, {[&](std::string_view line) { lines.emplace_back(line); }});
  preferences.save("kept", "before");
  const auto before = readFile(file);
  {
    // Room for a part of the new content only.
    const test::HeldToFileSize full(8);
    // The limit ends with this block, so the save further down has room again.
    preferences.save("changed", "while the disk was full");
  }
  EXPECT_EQ(readFile(file), before);
  EXPECT_THAT(lines, ElementsAre(StartsWith(file.string() + " cannot be written (File too large)")));
  // The value stays in memory after the failed write. Each save writes the whole set, which is how
  // the next one also brings this value to the disk.
  EXPECT_EQ(preferences.get("changed"), "while the disk was full");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);

  preferences.save("later", "1");
  const FilePreferences reopened(file, {});
  EXPECT_EQ(reopened.get("changed"), "while the disk was full");
  EXPECT_EQ(reopened.get("later"), "1");
}

TEST_F(StoredPreferences, LeftHalfSavedByAKilledAppGoAtTheNextStartAndNothingElseDoes) {
  // This process's own too: an app that is the first process of a container has the same id in every run.
  const std::vector<std::string> gone = {"preferences.json.4194304-7.new",
                                         fmt::format("preferences.json.{}-0.new", getpid())};
  // These come close to the pattern of a draft: some lack the two numbers, and others have them
  // but belong to a name that the predicate below refuses.
  const std::vector<std::string> kept = {
      "preferences.json",         "notes.new",         "a.b-c.new",     ".1-2.new",
      "preferences.json.1-x.new", "notes.2024-01.new", "photo.1-2.new", "session.json.4194304-7.new"};
  for (const auto& name : gone) writeFile(folder / name, "{\"half");
  for (const auto& name : kept) writeFile(folder / name, "{}");
  // A directory stays even though its name fits the pattern.
  fs::create_directory(folder / "preferences.json.4194304-1.new");

  // The predicate is asked about the name in front of the numbers, here that of the file being
  // saved.
  localapi::removeLeftDrafts(folder, [](std::string_view name) { return name == "preferences.json"; });
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(folder)) left.push_back(entry.path().filename().string());
  EXPECT_THAT(left, testing::UnorderedElementsAreArray([&] {
                auto expected = kept;
                expected.push_back("preferences.json.4194304-1.new");
                return expected;
              }()));
}

TEST_F(StoredPreferences, SetACorruptFileAsideWithAMessageAndKeepTheEarlierOnes) {
  // An unfinished object, an empty file, JSON that is no object, and bytes that are not UTF-8.
  const std::vector<std::string> contents = {R"({"key": "val)", "", "[1]", "\xff\xfe"};
  const std::vector<std::string> asides = {"p.json.corrupt", "p.json.corrupt-2", "p.json.corrupt-3",
                                           "p.json.corrupt-4"};
  for (size_t i = 0; i < contents.size(); ++i) {
    // Puts the next broken content over the valid file that the previous round saved. The asides
    // stay, so each round has to find a free name.
    writeFile(folder / "p.json", contents[i]);
    std::vector<std::string> lines;
    FilePreferences preferences(folder / "p.json",
                                {[&](std::string_view line) { lines.emplace_back(line); }});

    EXPECT_THAT(lines, ElementsAre(HasSubstr((folder / asides[i]).string())));
    EXPECT_FALSE(preferences.contains("key"));
    preferences.save("key", "value");
    EXPECT_EQ(FilePreferences(folder / "p.json", {}).get("key"), "value");
  }
  // Checked after the last round, so that an aside overwritten by a later one would be noticed.
  for (size_t i = 0; i < contents.size(); ++i) EXPECT_EQ(readFile(folder / asides[i]), contents[i]);
}

class PageFiles : public DesktopTest {
 protected:
  PageFiles() {
    // Each file contains its own name, so a reading tells which file was reached. "files-2" begins
    // like the root "files" and would pass a mere comparison of prefixes.
    for (const auto* name :
         {"secret", "files-2/a", "files/area.txt", "files/media/a.jpg", "assets/area.txt"}) {
      writeFile(folder / name, name);
    }
    fs::create_symlink(folder / "secret", folder / "files/media/link");
    // This link leads from inside the root back to its parent, so root + "/up/secret" names a file
    // that exists.
    fs::create_directory_symlink(folder, folder / "files/up");
  }

  std::optional<std::string> read(const std::string& path) {
    // Tells a callback that did not run from one that reported nullopt.
    std::optional<std::string> content = "no answer";
    files.read(path, [&](const auto& result) { content = result; });
    background.finish();
    return content;
  }

  Background background;
  // Must come after background, which it is given, and before root, which is read from it.
  AppFiles files{background, folder / "files", folder / "assets"};
  const std::string root = files.rootPath();
};

TEST_F(PageFiles, AreThoseUnderTheRootAndThePackagedOnes) {
  EXPECT_EQ(read(root + "/area.txt"), "files/area.txt");
  EXPECT_EQ(read("assets://area.txt"), "assets/area.txt");
  EXPECT_EQ(read(root + "/missing.txt"), std::nullopt);
  EXPECT_TRUE(files.isMedia(root + "/media/a.jpg"));
  // The file exists under the root, but the path leads out of the media folder again.
  EXPECT_FALSE(files.isMedia(root + "/media/../area.txt"));
  EXPECT_FALSE(files.isMedia(root + "/media"));

  // Removing a packaged file has no effect, unlike removing one under the root.
  files.remove("assets://area.txt");
  files.remove(root + "/area.txt");
  EXPECT_TRUE(files.exists("assets://area.txt"));
  EXPECT_FALSE(files.exists(root + "/area.txt"));
}

TEST_F(PageFiles, HaveNoPathThatLeadsOut) {
  const auto secret = (folder / "secret").string();
  // The suffix s keeps the zero byte within the path. Cut off there, it would name area.txt, which
  // exists.
  for (const auto& path : {secret, root + "/../secret", root + "-2/a", root + "/media/link",
                           root + "/up/secret", root + "/none/../up/secret", root + "/area.txt\0.jpg"s,
                           "assets://../secret"s, "assets://" + secret, "file://" + secret, "secret"s, ""s}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(files.exists(path));
    EXPECT_FALSE(files.isMedia(path));
    EXPECT_EQ(files.confine(path), std::nullopt);
    EXPECT_EQ(read(path), std::nullopt);
    // Removing must be refused as well; the secret is read once more at the end.
    files.remove(path);
  }
  EXPECT_EQ(readFile(secret), "secret");
}

using DeskPosition = DesktopTest;

TEST_F(DeskPosition, AsksOnceAndIsUnknownAfterARefusal) {
  Clock clock(0);
  Background background;
  FilePreferences store(folder / "session.json", {});
  DeskLocation location(background, clock, store);
  int questions = 0;
  location.ask = [&](const auto& answer) { ++questions, answer(false); };
  // Before the user is asked, a position is given; after the refusal it becomes zero.
  EXPECT_NE(location.lastKnown().lat, 0);

  std::vector<bool> answers;
  // The second request gets its answer from the remembered refusal, so the question count stays at
  // 1.
  for (int time = 0; time < 2; ++time)
    location.requestPermission([&](bool granted) { answers.push_back(granted); });
  Map found;
  location.update([&](const Map& result) { found = result; });
  background.finish();

  EXPECT_EQ(questions, 1);
  EXPECT_THAT(answers, ElementsAre(false, false));
  EXPECT_EQ(found["state"], 0);
  EXPECT_EQ(location.lastKnown().lat, 0);
}

}  // namespace
}  // namespace vexa::desktop
