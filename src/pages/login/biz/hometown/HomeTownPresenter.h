#pragma once

#include "pages/login/biz/hometown/HomeTownMainView.h"

namespace vexa::login {

// Finds the area file of the version that the server names: among the packaged assets, else in the cache,
// else by downloading it there.
class HomeTownPresenter : public BaseClass {
 public:
  void autoInit(Ref<HomeTownMainView> view) { view_ = std::move(view); }
  void startRequest();

 private:
  void find(const std::string& version, const std::string& url);
  void readCache(const std::string& path, const std::string& url);
  void download(const std::string& path, const std::string& url);
  // Hands the file to the view, or runs `otherwise` when it cannot be read or holds no areas.
  void show(const std::string& path, Action otherwise);
  void giveUp() const;

  Ref<HomeTownMainView> view_;
};

}  // namespace vexa::login
