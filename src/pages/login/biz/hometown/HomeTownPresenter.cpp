#include "pages/login/biz/hometown/HomeTownPresenter.h"

#include "host/navigation/Phone.h"
#include "host/value/Json.h"

namespace vexa::login {
namespace {

// The version becomes part of a path.
bool isSafeInFileName(std::string_view version) {
  constexpr std::string_view kAllowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-_";
  return !version.empty() && version.find_first_not_of(kAllowed) == version.npos;
}

}  // namespace

void HomeTownPresenter::startRequest() {
  http().post(context().extensionUrl("/vexa/user/profile/allHomeTown"), {},
              bound([this](const Answer& answer) {
                if (answer.success) find(answer.data()["version"].toText(), answer.data()["url"].text());
              }));
}

void HomeTownPresenter::find(const std::string& version, const std::string& url) {
  if (!isSafeInFileName(version)) return giveUp();
  const auto name = version + "AppArea.txt";
  const auto path =
      context().phone.services.files.rootPath() + (context().IS_IOS ? "/Documents/" : "/") + name;
  show("assets://" + name, bound([this, path, url] { readCache(path, url); }));
}

void HomeTownPresenter::readCache(const std::string& path, const std::string& url) {
  if (!context().phone.services.files.exists(path)) return download(path, url);
  show(path, bound([this, path, url] {
         context().phone.services.files.remove(path);
         download(path, url);
       }));
}

void HomeTownPresenter::download(const std::string& path, const std::string& url) {
  if (url.empty()) return giveUp();
  http().initHttp().download(
      url, path, bound([this, path](bool ok) { ok ? show(path, bound([this] { giveUp(); })) : giveUp(); }));
}

void HomeTownPresenter::show(const std::string& path, Action otherwise) {
  const auto read = [this, otherwise](const std::optional<std::string>& content) {
    const Value areas = content ? Value(parseJson(*content)) : Value();
    areas["provinces"].isArray() ? view_->setData(areas) : otherwise();
  };
  context().phone.services.files.read(path, scope().guard(bound(read)));
}

void HomeTownPresenter::giveUp() const {
  context().Toast("数据解析失败");
}

}  // namespace vexa::login
