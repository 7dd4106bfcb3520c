/*
 * Shows a sheet in which the user searches for a school, picks a result and confirms it. `init_0`
 * creates the views, and `build_0` then assembles and seeds them. A changed text goes through
 * `editTextViewDidEndChange_0`, which drops the selection and searches, unless the text is the
 * selected school's name. Answers land in `schoolList_`, which the list's callbacks read, and
 * `textVersion_` ties each answer to the text it was asked for. Confirming posts
 * `selectedSchoolModel_` as an event, in the edit scene only after a successful save.
 */
#include "pages/schoolsearch/search/SearchSchoolPage.h"

#include "host/navigation/Phone.h"
#include "host/ui/ListView.h"
#include "host/ui/TextField.h"
#include "pages/schoolsearch/search/SchoolCell.h"

namespace vexa::schoolsearch {
namespace {

constexpr char TYPE_SCHOOL[] = "type_school";
constexpr char searchSchoolUrl[] = "/vexa/user/profile/schoolSearch";
constexpr char kEditProfileUrl[] = "/vexa/user/profile/edit";
constexpr char kEditScene[] = "vexa_update_avatar";

constexpr char kMedium[] = "PingFangSC-Medium";
constexpr Color kWhite = Color::grey(255);
constexpr Color kGround = Color::grey(245);
constexpr Color kHint = Color::grey(153);
constexpr Color kDim = Color::grey(0, 0.3);
constexpr double kSheetShare = 0.8;
constexpr double kSheetHeightWithoutScreen = 650;
constexpr double kRadius = 25;
constexpr double kSide = 20;
constexpr double kRowHeight = 50;
constexpr double kControlHeight = 56;

const dral::Module SearchSchoolPageDral{"SearchSchoolPage.dral", "search"};
const dral::Module CurrentHalfViewManagerDral{"CurrentHalfViewManager.dral"};

// Stands for the host's half-sheet host, which the calls go to.
struct CurrentHalfViewManager : dral::Instance {
  static const dral::Module kClass;
  void setScrollView_0(Window& window, Scroller& list) const { window.bridgeScroll(list); }
};

// `build_0` fetches this instance on Android, so the module has to be loaded before the page is
// built.
const dral::Module CurrentHalfViewManager::kClass{
    .sourceFile = "CurrentHalfViewManager.dral",
    .sourceName = "CurrentHalfViewManager",
    .onLoad = [](dral::DVM& dvm) { dvm.setStatic(kClass, "instance", dvm.create<CurrentHalfViewManager>()); },
};

void importModules(dral::DVM& dvm) {
  for (const auto* module : {&SearchSchoolPageDral, &SchoolCell::kClass, &CurrentHalfViewManager::kClass,
                             &CurrentHalfViewManagerDral}) {
    dvm.import(*module);
  }
}

}  // namespace

const dral::Module SearchSchoolPage::kClass{
    .sourceFile = "SearchSchoolPage.dral",
    .sourcePackage = "search",
    .sourceName = "SearchSchoolPage",
    .functions = {{"__init_0", 10},
                  {"build_0", 84},
                  {"editTextViewDidEndChange_0", 118},
                  {"searchSchool_0", 136},
                  {"resetListViewToDefault_0", 162},
                  {"changeSaveBtn_0", 170},
                  {"trySave_0", 178},
                  {"postSaveCompleteNotification_0", 182},
                  {"didClickReturn_0", 210},
                  {"buildAdapter_0", 214}},
    .onLoad = importModules,
};

Ref<SearchSchoolPage> SearchSchoolPage::init_0(Window& window) {
  const auto frame = enter("__init_0");
  // Set first, since `icon` and `confirmButton` read it below. Only the address is taken, so the
  // window has to outlive the page.
  window_ = &window;
  httpClient_.emplace(window.httpClient(window.phone().settings.extensionHost));
  const Ui& ui = window.ui();
  // `editText_` is read when the callback runs, so it may be created further down.
  const auto dismissKeyboard = bound([this] { editText_->dismissKeyboard(); });

  // A screen 800 high gives a sheet of 640; a height of 0 falls back to 650.
  const double screenHeight = window.phone().device.screenHeight;
  contentView_ = ui.column()
                     ->size(kMatch, screenHeight > 0 ? screenHeight * kSheetShare : kSheetHeightWithoutScreen)
                     ->gravity(Gravity::Bottom)
                     ->corners(Corners::top(kRadius))
                     ->bgColor(kGround)
                     ->onClick(dismissKeyboard);
  const auto fade = ui.image(icon("login_white_gradient3.png"))->contentMode(ContentMode::Stretch);
  fade->size(kMatch, 130)->gravity(Gravity::Bottom)->touchable(false);
  root_ = ui.view()->fillParent()->bgColor(kDim)->addViews({contentView_, fade, confirmButton()});

  editText_ = ui.textField()->placeholder("请输入关键词搜索你的学校")->font("", 16);
  // The text is set before `onChange` is attached, so this seeding starts no search.
  editText_->text(window.extras()["urlParams"]["_schoolName"].text())
      ->onChange(bound([this](const std::string& text) { editTextViewDidEndChange_0(text); }))
      ->onReturn(bound([this] { didClickReturn_0(); }));
  ivClear_ = ui.image(icon("vexa_input_clear.png"))->hidden(editText_->text().empty());
  ivClear_->onClick(bound([this] { editText_->text(""); }));

  bottomContainer_ = ui.view();
  // The bottom padding of 200 exceeds both the fade's 130 and the button's 56 plus its margin of
  // at most 40, so the last row can scroll clear of them.
  tableView_ = ui.list()
                   ->fillParent()
                   ->padding({.top = 10, .bottom = 200})
                   ->hidden(true)
                   ->onDragBegin(dismissKeyboard);
  noDataLabel_ = ui.label("请根据搜索结果选择学校，手动填写无效")->textColor(kHint)->hidden(true);
  return refTo(this);
}

void SearchSchoolPage::build_0() {
  const auto frame = enter("build_0");
  buildAdapter_0();
  bottomContainer_->fillParent()
      ->corners(Corners::top(kRadius))
      ->bgColor(kWhite)
      ->addViews({
          tableView_,
          noDataLabel_->gravity(Gravity::CenterX)->marginTop(40),
      });
  contentView_->addViews({titleBlock(), searchBlock(), bottomContainer_});
  if (window_->phone().device.isAndroid()) {
    const Value halfSheetHost = dvm().staticValue(CurrentHalfViewManager::kClass, "instance");
    halfSheetHost.object<CurrentHalfViewManager>()->setScrollView_0(*window_, *tableView_);
  }
  // Closing here posts no event, so leaving the sheet this way reports no choice.
  window_->addView(root_->onClick(bound([this] { window_->close(Transition::Default); })));

  const auto name = parameters()["name"].toText();
  const Value id = parameters()["schoolId"];
  // Stands before the text is set, because the change handler keeps the selection only if its name
  // matches. With name "A" and id 7 the handler finds "A" and returns without a search; an empty
  // name makes it drop the selection, id included.
  selectedSchoolModel_ = {{"id", id.isPresent() ? id : ""}, {"name", name}};
  // A field reports only a text that differs.
  if (editText_->text() == name) editTextViewDidEndChange_0(name);
  editText_->text(name);
}

Ref<View> SearchSchoolPage::titleBlock() const {
  const Ui& ui = window_->ui();
  return ui.column()
      ->gravity(Gravity::CenterX)
      ->margin({30, kSide, 24, kSide})
      ->addViews({
          ui.label("你的学校是？")->font(kMedium, 20)->gravity(Gravity::CenterX),
          ui.label("没准能遇到你的校友")->textColor(kHint)->gravity(Gravity::CenterX)->marginTop(6),
      });
}

Ref<View> SearchSchoolPage::searchBlock() const {
  return window_->ui()
      .view()
      ->size(kMatch, kControlHeight)
      ->margin({0, kSide, 16, kSide})
      ->addViews({
          // The right padding equals the clear icon's width of 48, so the text does not run under
          // it.
          editText_->fillParent()->padding({.right = 48, .left = 16})->cornerRadius(20)->bgColor(kWhite),
          ivClear_->size(48, 48)->padding(Insets::all(15))->gravity(Gravity::Right | Gravity::CenterY),
      });
}

Ref<View> SearchSchoolPage::confirmButton() {
  const double above = window_->phone().device.homeIndicatorHeight > 0 ? 40 : 20;
  return window_->ui()
      .label("确认")
      ->font(kMedium, 16)
      ->textColor(kWhite)
      ->textAlign(TextAlign::Center)
      ->size(kMatch, kControlHeight)
      ->margin({0, kSide, above, kSide})
      ->gravity(Gravity::Bottom)
      ->cornerRadius(20)
      ->bgColor(Color::grey(0))
      ->onClick(bound([this] { trySave_0(); }));
}

std::string SearchSchoolPage::icon(std::string_view name) const {
  return window_->phone().settings.contentHost + "/icons/" + std::string(name);
}

void SearchSchoolPage::buildAdapter_0() {
  const auto frame = enter("buildAdapter_0");
  const auto makeCell = [this] {
    const auto cell = dvm().create<SchoolCell>()->init_0(window_->ui());
    cell->build_0(window_->ui().view());
    return cell;
  };
  const auto fillCell = [this](SchoolCell& cell, IndexPath at) {
    cell.fillData_0(schoolList_[at.row].map());
  };
  // The callbacks read `schoolList_` when they are called, so new results need only an assignment
  // followed by `reloadData`. `reuseId` and `cell` must name the same type.
  tableView_->rowCount(bound([this](size_t) { return schoolList_.size(); }))
      ->reuseId([](IndexPath) { return TYPE_SCHOOL; })
      ->rowLength([](IndexPath) { return kRowHeight; })
      ->cell<SchoolCell>(TYPE_SCHOOL, bound(makeCell), bound(fillCell))
      ->onSelect(bound([this](IndexPath at) { pick(schoolList_[at.row].map()); }));
}

// Searching.

void SearchSchoolPage::editTextViewDidEndChange_0(const std::string& text) {
  const auto frame = enter("editTextViewDidEndChange_0");
  // Puts answers still on their way for the earlier text out of date.
  ++textVersion_;
  changeSaveBtn_0(!text.empty());
  ivClear_->hidden(text.empty());
  // Without the check for empty text, a selection with an empty name would match an emptied field,
  // and the old results would stay on show.
  if (!text.empty() && text == selectedSchoolModel_["name"].toText()) return;

  // Any other text voids the earlier pick, so typed text alone does not count as a school.
  selectedSchoolModel_ = Map();
  if (text.empty()) return resetListViewToDefault_0();
  searchSchool_0(text);
}

void SearchSchoolPage::searchSchool_0(const std::string& keyword) {
  const auto frame = enter("searchSchool_0");
  const auto apply = [this, version = textVersion_](const HttpOutcome& outcome) {
    // If "a" is sent at version 1 and "ab" at version 2, a late answer to "a" still carries 1 and
    // is dropped. A failed search leaves the earlier results standing.
    if (!outcome.success || version != textVersion_) return;
    showSchools(outcome.answer["data"]["list"].array());
    noDataLabel_->hidden(!schoolList_.empty());
  };
  httpClient_->post(searchSchoolUrl, Map{{"keyword", keyword}}, bound(apply));
}

void SearchSchoolPage::resetListViewToDefault_0() {
  const auto frame = enter("resetListViewToDefault_0");
  // Matters for `pick`: if the field already holds the picked name, no change is reported, and
  // only this step keeps a pending answer from filling the list again.
  ++textVersion_;
  showSchools({});
  noDataLabel_->hidden(true);
}

void SearchSchoolPage::showSchools(const Array& schools) {
  schoolList_ = schools;
  tableView_->hidden(schools.empty())->reloadData();
  tableView_->scrollTo(0);
}

void SearchSchoolPage::changeSaveBtn_0(bool hasText) {
  const auto frame = enter("changeSaveBtn_0");
  // Changes the container's background, not the confirm button; without text it takes the same
  // grey as the sheet around it.
  bottomContainer_->bgColor(hasText ? kWhite : kGround);
}

void SearchSchoolPage::didClickReturn_0() {
  const auto frame = enter("didClickReturn_0");
  // Starts no search, as the text was already handled when it changed.
  editText_->dismissKeyboard();
}

void SearchSchoolPage::pick(const Map& school) {
  const auto name = school["name"].toText();
  // A school without a name or an id is refused before anything changes, so the earlier selection
  // and results stay.
  if (name.empty() || school["id"].toText().empty())
    return window_->phone().overlays.toast({"发生错误，请重新搜索"});

  // Comes before the new text, or the change handler would see a foreign name, drop the selection
  // and search again.
  selectedSchoolModel_ = school;
  editText_->dismissKeyboard();
  editText_->text(name);
  resetListViewToDefault_0();
  // Comes last, as the change handler may just have turned the container white.
  changeSaveBtn_0(false);
}

// Confirming.

void SearchSchoolPage::trySave_0() {
  const auto frame = enter("trySave_0");
  postSaveCompleteNotification_0();
}

void SearchSchoolPage::postSaveCompleteNotification_0() {
  const auto frame = enter("postSaveCompleteNotification_0");
  // Outside the edit scene nothing is saved here: the selection goes straight back, empty if no
  // school was picked.
  if (parameters()["scene"].toText() != kEditScene) return answerWith(selectedSchoolModel_);
  // A second tap during a save finds `true` and returns, so only one save is under way at a time.
  if (std::exchange(saving_, true)) return;

  // The answer names the school that was saved, whatever has been typed since.
  const Map selection = selectedSchoolModel_.put("scene", kEditScene);
  const Value id = selection["id"];
  const auto saved = [this, selection](const HttpOutcome& outcome) {
    // Cleared on failure too, so that the page, which then stays open, accepts another try.
    saving_ = false;
    if (outcome.success) answerWith(selection);
  };
  httpClient_->post(kEditProfileUrl, Map{{"schoolId", id.isPresent() ? id : ""}}, bound(saved));
}

// Both ways of confirming end here, and the event is posted before the window is told to close.
void SearchSchoolPage::answerWith(const Map& selection) {
  window_->phone().events.post("SCHOOL_UPDATE_COMPLETE",
                               {{"dst_l_evn", "lua|native"}, {"event_msg", selection}});
  window_->close(Transition::None);
}

}  // namespace vexa::schoolsearch
