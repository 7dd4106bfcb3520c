#pragma once

#include "host/value/Value.h"

namespace vexa {

class PageContext;

// The road to the host's statistics facility: builders that fill a record's defaults, and senders.
class RecordUtils {
 public:
  using Field = const Value&;

  explicit RecordUtils(PageContext& context) : context_(context) {}

  // A field that is absent or false takes its default. A converted `args` loses its source, in place.
  static Table normalExposureParam(Field require_id = {}, Field page = {}, Field action = {},
                                   Field logid = {}, Field args = {});
  static Table recommendExposureParam(Field require_id = {}, Field page = {}, Field action = {},
                                      Field logid = {}, Field args = {});
  static Table clickEventParam(Field require_id = {}, Field page = {}, Field action = {}, Field logid = {},
                               Field args = {});
  static Table pvEnterParam(Field require_id = {}, Field page_id = {}, Field page = {}, Field is_back = {},
                            Field is_container = {}, Field args = {});
  static Table pvExitParam(Field require_id = {}, Field page_id = {}, Field page = {}, Field duration = {},
                           Field is_container = {}, Field args = {});
  static Table produceParam(Field require_id = {}, Field action = {}, Field type = {}, Field pid = {},
                            Field args = {});
  static Table taskParam(Field require_id = {}, Field page = {}, Field action = {}, Field type = {},
                         Field status = {}, Field args = {});
  static Table playParam(Field require_id = {}, Field type = {}, Field duration = {}, Field videoId = {},
                         Field videoTitle = {}, Field args = {});

  // An absent record is skipped; anything else but a table is a wrong call. The host gets them under the
  // kinds "normalExposure", "recommendExposure", "click", "pvEnter", "pvExit", "produce", "task" and "play".
  void handleNormalExposure(const Value& record) const;
  void handleRecommendExposure(const Value& record) const;
  void handleClick(const Value& record) const;
  void handlePVEnter(const Value& record) const;
  void handlePVExit(const Value& record) const;
  void handleProduce(const Value& record) const;
  void handleTask(const Value& record) const;
  void handlePlay(const Value& record) const;

  void clearRecommendExposure(const Value& page) const;
  void uploadLog() const;

 private:
  void send(std::string_view kind, std::string_view sender, const Value& record) const;

  PageContext& context_;
};

}  // namespace vexa
