/*
 * Looks up what differs between the kinds of relation list, by parameter name or by number, and
 * picks a button's caption and action from a user's relation. The lookups by number go through
 * getItem(), whose null stands for an unknown type.
 */
#include "pages/Profile/relation/RelationListType.h"

#include "pages/model/RelationUser.h"

namespace vexa::profile {
namespace {

// The lookups search this array, so a new kind must be added here as well as declared.
constexpr const RelationListType::Item* kItems[] = {&RelationListType::fans, &RelationListType::follows,
                                                    &RelationListType::friends};

}  // namespace

int RelationListType::typeNamed(std::string_view name) {
  const auto* found = std::ranges::find(kItems, name, &Item::name);
  return found == std::end(kItems) ? kUnknown : (*found)->type;
}

const RelationListType::Item* RelationListType::getItem(int type) {
  const auto* found = std::ranges::find(kItems, type, &Item::type);
  return found == std::end(kItems) ? nullptr : *found;
}

std::string_view RelationListType::getTitle(int type) {
  const Item* item = getItem(type);
  return item ? item->title : "";
}

std::string_view RelationListType::getSource(int type) {
  const Item* item = getItem(type);
  return item ? item->source : "";
}

std::string_view RelationListType::getOpTitle(int type, std::string_view relation) {
  const Item* item = getItem(type);
  if (!item) return "";
  // Mutual following reads the same in every list. Otherwise the list decides: a user who only
  // follows the viewer gets "回关" among the fans, but "关注" in the other two lists.
  if (relation == Relation::kBoth) return "好友";
  if (relation == Relation::kFollow) return item->following;
  return relation == Relation::kNone || relation == Relation::kFans ? item->toFollow : "";
}

RelationListType::OpAction RelationListType::getOpAction(std::string_view relation) {
  return Relation::viewerFollows(relation) ? &RelationHandle::unfollow : &RelationHandle::follow;
}

}  // namespace vexa::profile
