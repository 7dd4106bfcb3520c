/*
 * Records a notice with one statement that both looks for an equal one and inserts.
 */
#include "localapi/records/Notices.h"

namespace vexa::localapi {

void notify(Database& db, const Notice& notice, int64_t time) {
  if (notice.user == notice.actor) return;
  // IS treats two nulls as equal, where = would not, so notices without a post or comment are also
  // recognised as repeats. The time isn't compared.
  db.run(
      "INSERT INTO notices (user, actor, type, post, comment, picture, time) "
      "SELECT ?1, ?2, ?3, ?4, ?5, ?6, ?7 WHERE NOT EXISTS (SELECT 1 FROM notices "
      "  WHERE (user, actor, type, post, comment, picture) IS (?1, ?2, ?3, ?4, ?5, ?6))",
      {notice.user, notice.actor, notice.type, notice.post, notice.comment, notice.picture, time});
}

}  // namespace vexa::localapi
