#pragma once

#include "pages/Profile/BaseHandle.h"

namespace vexa::profile {

// The requests of the relation lists.
class RelationHandle : public BaseHandle {
 public:
  static constexpr int relationCount = 10;

  // For an unknown type nothing is sent, and `complete` does not run.
  void getRelationList(int type, size_t start, Completion complete) const;
  // `done` runs on success only, before the other pages hear of it.
  void follow(const std::string& userId, std::string_view source, Completion done) const;
  void unfollow(const std::string& userId, std::string_view source, Completion done) const;

 private:
  void changeRelation(bool isFollow, const std::string& userId, std::string_view source,
                      Completion done) const;
  void showFailure(const Answer& answer) const;
};

}  // namespace vexa::profile
