#pragma once

#include "host/services/Audio.h"
#include "pages/util/BaseClass.h"

// What the pages of the talking-avatar flow share: introduction, recording, confirmation and result.
namespace vexa::profile {

inline constexpr auto kTalkingTitle = "头像说话功能";
inline constexpr int kLongestClipSeconds = 15;
inline constexpr double kGapUnderBar = 8;

// The title bar of every page but the introduction.
Child talkingBar(PageContext& context);

// Null on a host without the audio facility.
Ref<AudioObject> makeAudioObject(PageContext& context);

// The introduction and the recording page stay in the stack until a synthesis has begun. Each calls
// `closeWithFlow` and hands its `ownAddress` on, so that the confirm page can `closeFlow` on either platform.
std::string ownAddress(const PageContext& context);
void closeWithFlow(PageContext& context);
void closeFlow(PageContext& context, const std::vector<std::string>& addresses);

}  // namespace vexa::profile
