#include <fstream>

#include "ServedWorld.h"

namespace vexa::localapi {
namespace {

namespace fs = std::filesystem;
using namespace testing;

class StoredWorld : public ServedWorld {
 protected:
  void write(const fs::path& name, const std::string& content) const {
    std::ofstream(server / name, std::ios::binary) << content;
  }

  void reopen() {
    api.reset();
    api = std::make_unique<LocalApi>(LocalApi::Options{
        .dataFolder = folder, .log = [this](std::string_view line) { messages.emplace_back(line); }});
  }

  const fs::path server = folder / "server";
  std::vector<std::string> messages;
};

TEST_F(StoredWorld, IsKeptOrMadeWithoutAWordWhenItCanBeRead) {
  api->openSession("10001");
  reopen();
  EXPECT_FALSE(api->isNewWorld());

  api.reset();
  write("world.sqlite", "");
  reopen();
  EXPECT_TRUE(api->isNewWorld());
  EXPECT_NO_THROW(api->openSession("10001"));

  EXPECT_THAT(messages, IsEmpty());
  EXPECT_FALSE(fs::exists(server / "world.sqlite.corrupt"));
}

TEST_F(StoredWorld, ThatCannotBeOpenedForAnotherReasonStaysWhereItIs) {
  api.reset();
  fs::remove(server / "world.sqlite");
  fs::create_directory(server / "world.sqlite");
  EXPECT_THROW(reopen(), std::runtime_error);
  EXPECT_TRUE(fs::is_directory(server / "world.sqlite"));
  EXPECT_THAT(messages, IsEmpty());
}

}  // namespace
}  // namespace vexa::localapi
