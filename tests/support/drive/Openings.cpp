/*
 * Lists the registered pages and gives for each the address and parameters to open it with.
 * `openingOf` first handles the pages whose parameters take work, such as a request to the API or
 * a media file, and then looks in a table of fixed ones. A page found in neither opens with no
 * parameters. The app passed in must be running on its own settings already, as its hosts and
 * files go into the result.
 */
#include "support/drive/Openings.h"

#include <QImage>

#include "desktop/facilities/DeskAudio.h"
#include "host/services/Url.h"
#include "host/value/Json.h"
#include "pages/catalog/Pages.h"

namespace vexa::test {
namespace {

// What the avatar recorder hands on: a stylising job that the server has begun.
std::string recorderResult(HeadlessApp& app) {
  Value job;
  app.app().web().post(app.phone().settings.apiBaseUrl + "/vexa/shell/create",
                       Map{{"guid", "portrait-2"}, {"scene", "vexa_update_avatar"}},
                       [&](const HttpOutcome& outcome) { job = outcome.answer["data"]; });
  // The answer is written into the local `job` through a reference, so the request has to finish
  // before this function returns. It is also what fills `job` for the line below.
  app.finishWork();
  return toJson(job.map().put("expressionType", 1));
}

std::string chosenPhoto(HeadlessApp& app) {
  const auto path = app.app().files().newMediaPath(".jpg");
  QImage photo(300, 400, QImage::Format_RGB32);
  // A new `QImage` has undefined pixels, so it is filled before it is saved.
  photo.fill(QColor(250, 190, 160));
  photo.save(path.c_str());
  return path;
}

}  // namespace

std::vector<std::string> allPageFiles() {
  // A registry of its own, filled by `registerPages`, lets the pages be listed without an app.
  Registry registry;
  registerPages(registry);
  std::vector<std::string> pages;
  for (const auto& [folder, package] : registry.packages) {
    for (const auto& [file, entry] : package.files) pages.push_back(PageName{folder, file}.toString());
  }
  return pages;
}

Opening openingOf(const std::string& pageFile, HeadlessApp& app) {
  const Map::Entry editing{"scene", "vexa_update_avatar"};
  // This page and the two below are handled apart from the table, whose entries are all built on
  // each call: otherwise opening any page would post the job and write the files.
  if (pageFile == "login/AvatarConfirmPage.lua")
    return {pageFile, {editing, {"result", recorderResult(app)}}};
  if (pageFile == "publish/PublishCommitPage.lua") {
    // One file serves as both the original and the cropped picture.
    const auto photo = chosenPhoto(app);
    return {pageFile, {{"cropOriginPath", photo}, {"cropSourcePath", photo}, {"source", 1}}};
  }

  const auto& settings = app.phone().settings;
  const auto portrait = settings.contentHost + "/samples/portrait/1.jpg";
  if (pageFile == "Profile/AvatarConfirmPage.lua") {
    // The clip is made with the same 4 that is given as `audioDuration`; change them together.
    return {pageFile,
            {{"imageGuid", "portrait-1"},
             {"imageUrl", portrait},
             {"audioPath", desktop::storeToneClip(app.app(), 4)},
             {"audioDuration", 4},
             {"remainTimes", 3}}};
  }

  const Opening openings[] = {
      {"login/PrivacyConfirmPage.lua?gotoType=1"},
      {"login/PrivacyPhoneView.lua?gotoType=1",
       {{"source", "《中国移动认证服务条款》"}, {"link", settings.mobileTermsUrl}}},
      {"login/EditProfileInfoPage.lua", {editing}},
      {"login/ChangeSexPage.lua?gotoType=1"},
      {"login/ModifyNickNamePage.lua?gotoType=1", {editing, {"name", "林小满"}}},
      {"login/ModifySignPage.lua?gotoType=1", {editing, {"sign", "慢慢来"}}},
      {"login/BirthdayEditPage.lua?gotoType=1", {editing, {"year", "2001"}, {"month", "2"}, {"day", "28"}}},
      {"login/HomeTownChoosePage.lua?gotoType=1", {editing, {"homeTownId", "330106"}}},
      {"schoolsearch/indexDral.lua?gotoType=1", {editing, {"schoolId", "1"}, {"name", "北京大学"}}},
      {"publish/PublishTabPage.lua?gotoType=1"},
      {"publish/PublishHintDialogPage.lua?gotoType=1", {{"subTitle", "画面太暗，请再试一次"}}},
      {"feeddetail/FeedDetailPage.lua?postId=20199"},
      {"Profile/index.lua", {{"remoteId", "10001"}}},
      {"Profile/RelationListPage.lua", {{"type", "fans"}}},
      {"Profile/SharePanel.lua?gotoType=1",
       {{"share_param", Map{{"type", "IMAGE"}, {"imageUrl", portrait}, {"url", portrait}}}}},
      {"Profile/AvatarResultPage.lua", {{"videoGuid", "unknown"}}},
      {"matchcard/index.lua?gotoType=1", {{"remoteId", "10002"}, {"source", "main"}}},
      {"matchcard/AvatarErrorCodeConfirmPage.lua?gotoType=1"},
  };
  for (const auto& opening : openings) {
    // The query is left out of the comparison but kept in the result: "login/ChangeSexPage.lua"
    // finds the entry that ends in "?gotoType=1".
    if (withoutQuery(opening.page) == pageFile) return opening;
  }
  return {pageFile};
}

}  // namespace vexa::test
