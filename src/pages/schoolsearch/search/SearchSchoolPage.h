#pragma once

#include "host/navigation/Window.h"
#include "pages/schoolsearch/dral-basics/DVM.h"

namespace vexa::schoolsearch {

// The sheet in which the user finds their school. It answers with the event "SCHOOL_UPDATE_COMPLETE"; when
// a signed-in user edits their profile, it saves the school first.
class SearchSchoolPage : public dral::Instance {
 public:
  static const dral::Module kClass;

  Ref<SearchSchoolPage> init_0(Window& window);
  void build_0();

 private:
  void editTextViewDidEndChange_0(const std::string& text);
  void searchSchool_0(const std::string& keyword);
  void resetListViewToDefault_0();
  void changeSaveBtn_0(bool hasText);
  void trySave_0();
  void postSaveCompleteNotification_0();
  void didClickReturn_0();
  void buildAdapter_0();

  Ref<View> titleBlock() const;
  Ref<View> searchBlock() const;
  Ref<View> confirmButton();
  void showSchools(const Array& schools);
  void pick(const Map& school);
  void answerWith(const Map& selection);
  Map parameters() const { return window_->extras()["vexa_lua_params"].map(); }
  std::string icon(std::string_view name) const;

  Window* window_ = nullptr;
  std::optional<HttpClient> httpClient_;
  Array schoolList_;
  Map selectedSchoolModel_;
  // Counts the changes that make a search under way pointless.
  int textVersion_ = 0;
  bool saving_ = false;

  Ref<View> root_;
  Ref<View> contentView_;
  Ref<TextField> editText_;
  Ref<View> ivClear_;
  Ref<View> bottomContainer_;
  Ref<ListView> tableView_;
  Ref<View> noDataLabel_;
};

}  // namespace vexa::schoolsearch
