/*
 * Sends the requests for pages of relation lists and for follows and unfollows, and shows their
 * failures as toasts. Following and unfollowing share one path, where a flag picks the address and
 * the success text. A list request hands its caller both good and failed answers, a relation
 * change only a good one.
 */
#include "pages/Profile/relation/RelationHandle.h"

#include "pages/Profile/relation/RelationListType.h"

namespace vexa::profile {

void RelationHandle::getRelationList(int type, size_t start, Completion complete) const {
  const auto* kind = RelationListType::getItem(type);
  if (!kind) return context().Toast("参数错误", 1);

  http().post(context().extensionUrl(kind->path),
              withVersion({{"start", std::to_string(start)}, {"count", std::to_string(relationCount)}}),
              bound([this, complete](const Answer& answer) {
                // The failed answer is still passed on, because the caller has its own loading
                // state to settle.
                if (!answer.success) showFailure(answer);
                complete(answer);
              }));
}

void RelationHandle::follow(const std::string& userId, std::string_view source, Completion done) const {
  changeRelation(true, userId, source, std::move(done));
}

void RelationHandle::unfollow(const std::string& userId, std::string_view source, Completion done) const {
  changeRelation(false, userId, source, std::move(done));
}

void RelationHandle::changeRelation(bool isFollow, const std::string& userId, std::string_view source,
                                    Completion done) const {
  http().post(context().extensionUrl(isFollow ? "/vexa/relation/follow" : "/vexa/relation/unfollow"),
              {{"remoteId", userId}, {"source", source}},
              bound([this, isFollow, userId, done](const Answer& answer) {
                // After a failure neither `done` nor the event runs, so the lists and pages keep
                // the old relation.
                if (!answer.success) return showFailure(answer);
                context().Toast(isFollow ? "关注成功" : "取消关注成功", 1);
                done(answer);
                relationChangeEvent(userId, isFollow);
              }));
}

void RelationHandle::showFailure(const Answer& answer) const {
  if (const auto message = answer.errmsg(); !message.empty()) context().Toast(message);
}

}  // namespace vexa::profile
