/*
 * Seeds a temporary folder with a file, its "-wal" companion and the leavings of two earlier
 * calls, then checks which name setAside picks and that the companions move under that name.
 */
#include <QTemporaryDir>
#include <fstream>
#include <set>
#include <sstream>

#include <gmock/gmock.h>

#include "localapi/store/SetAside.h"

namespace vexa::localapi {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

TEST(SettingAside, KeepsEveryEarlierFileAndTakesTheCompanionsAlong) {
  QTemporaryDir temporary;
  const fs::path folder = temporary.path().toStdString();
  const auto write = [&](const char* name) { std::ofstream(folder / name) << name; };
  for (const auto* name : {"a", "a-wal", "a.corrupt", "a.corrupt-2-wal"}) write(name);

  // The lone a.corrupt-2-wal is enough to use up the number 2, so the next free name is
  // a.corrupt-3. The companion a-shm is not there and is passed over.
  EXPECT_EQ(setAside(folder / "a", {"-wal", "-shm"}), folder / "a.corrupt-3");

  std::set<std::string> names;
  for (const auto& file : fs::directory_iterator(folder)) names.insert(file.path().filename());
  EXPECT_THAT(names, ElementsAre("a.corrupt", "a.corrupt-2-wal", "a.corrupt-3", "a.corrupt-3-wal"));
  std::stringstream moved;
  moved << std::ifstream(folder / "a.corrupt-3-wal").rdbuf();
  EXPECT_EQ(moved.str(), "a-wal");
  // The first call moved the file away, so this one finds nothing to move.
  EXPECT_THROW(setAside(folder / "a"), fs::filesystem_error);
}

}  // namespace
}  // namespace vexa::localapi
