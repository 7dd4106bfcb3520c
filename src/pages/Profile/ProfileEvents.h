#pragma once

// The global events by which the profile's pages and views tell one another of changes.
namespace vexa::profile {

inline constexpr auto kFollowedEvent = "RELATION_FOLLOW_SUCCESS";
inline constexpr auto kUnfollowedEvent = "RELATION_UNFOLLOW_SUCCESS";
inline constexpr auto kBlockedEvent = "ADD_BLACK_LIST";
inline constexpr auto kEnteredRelationListEvent = "ENTER_RELATION_LIST";
inline constexpr auto kPageDisappearedEvent = "ProfilePage_Disappear";

}  // namespace vexa::profile
