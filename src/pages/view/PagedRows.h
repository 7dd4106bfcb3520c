#pragma once

#include "host/ui/ListView.h"
#include "pages/model/Reading.h"

namespace vexa {

// The rows of a list that is loaded page by page, from answers of the form {"list": [...], "remain": 0 or 1}.
template <typename Row>
struct PagedRows {
  std::vector<Row> rows;
  // The "start" of the next page: how many rows have been received, whether they were kept or not.
  size_t start = 0;
  bool remain = false;

  // Appends the rows of an answer's data, or those of them that `keep` accepts.
  void append(const Value& data, const std::function<bool(const Row&)>& keep = {}) {
    for (auto& row : readList<Row>(data["list"])) {
      ++start;
      if (!keep || keep(row)) rows.push_back(std::move(row));
    }
    remain = readFlag(data["remain"]);
  }

  // After a good answer: shows the rows, ends both indicators, and lets the list ask on while more remain.
  void showIn(ListView& list) const {
    list.reloadData();
    list.stopRefreshing();
    remain ? list.resetLoading() : list.noMoreData();
  }

  // After a failure: ends both indicators. The list asks again once the user scrolls.
  static void failIn(ListView& list) {
    list.stopRefreshing();
    list.stopLoading();
  }
};

}  // namespace vexa
