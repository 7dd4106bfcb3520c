#pragma once

#include "pages/util/PageContext.h"

namespace vexa::profile {

// A preference of which each account on the phone has its own: its key ends in the signed-in user's id.
struct UserPreference {
  std::string_view prefix;

  std::string key(const PageContext& context) const { return std::string(prefix) + context.session.userId(); }
  std::string get(const PageContext& context) const { return context.preferences.get(key(context), "0"); }
  void save(const PageContext& context, std::string_view value) const {
    context.preferences.save(key(context), value);
  }

  // For those that remember that something has happened.
  bool isMarked(const PageContext& context) const { return get(context) == "1"; }
  void mark(const PageContext& context) const { save(context, "1"); }
};

inline constexpr UserPreference kAiAvatarAnswered{"KMyHomePageGuide_updateAiAvatar"};
inline constexpr UserPreference kShareUnlockShown{"KMyHomePageGuide_shareAvatar"};
inline constexpr UserPreference kSpeakHintShown{"KEY_SPEAK_TIPS"};
inline constexpr UserPreference kShareForTimesShown{"KMyHomePageGuide_shareAvatarSpeak"};
inline constexpr UserPreference kSpeakEntryTapped{"key_first_click_speak"};
// In epoch seconds.
inline constexpr UserPreference kLastGuideTime{"KHASSHOWTIPSTODAY"};
// The local block record: a JSON array of user ids.
inline constexpr UserPreference KReviewReportRecordUserId{"KReviewReportRecordUserId_"};

}  // namespace vexa::profile
