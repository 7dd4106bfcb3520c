/*
 * Reads the page sources line by line, picks out the names of pictures and animations, and checks
 * that the local server's content has something for each.
 */
#include <QRegularExpression>
#include <fstream>

#include "../desktop/support/DesktopTest.h"
#include "localapi/content/Animations.h"
#include "localapi/content/icons/Icon.h"

namespace vexa::test {
namespace {

using ContentHost = desktop::DesktopTest;

// Also those of states that no journey passes through.
TEST_F(ContentHost, ServesEveryPictureAndAnimationThatAPageNames) {
  // The name must follow a quote or a slash directly: "/net_error.png" yields net_error. Names put
  // together at run time escape the pattern.
  const QRegularExpression named(R"re(["/]([\w@-]+)\.(png|svga)")re");
  int found = 0;
  for (const auto& file : std::filesystem::recursive_directory_iterator(VEXA_SOURCE_DIR "/src/pages")) {
    std::ifstream source(file.path());
    // The file check comes first, so directories are passed over without a read.
    for (std::string line; file.is_regular_file() && std::getline(source, line);) {
      for (const auto& match : named.globalMatch(QString::fromStdString(line))) {
        const auto name = match.captured(1).toStdString();
        const bool served = match.captured(2) == u"png" ? localapi::findIcon(name) != nullptr
                                                        : !localapi::animation(name).empty();
        EXPECT_TRUE(served) << file.path() << " names " << name;
        ++found;
      }
    }
  }
  // A wrong folder or pattern would find no names and otherwise pass unnoticed.
  EXPECT_GT(found, 0);
}

}  // namespace
}  // namespace vexa::test
