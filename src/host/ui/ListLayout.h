#pragma once

#include <functional>
#include <vector>

namespace vexa {

// Where the items of a list lie along its axis: each goes into the shortest column. Items are placed only
// as far as anyone has asked, so that the length of a list costs nothing.
class ListLayout {
 public:
  static constexpr int kAllColumns = -1;

  struct Item {
    double start = 0;
    // Below 0 until it is known.
    double length = -1;
    int column = 0;
    double end() const { return start + length; }
  };

  // What is known of an item before it has a cell; a length below 0 is not known.
  struct Shape {
    double length = -1;
    bool spansColumns = false;
  };

  explicit ListLayout(std::function<Shape(size_t index)> shapeOf) : shapeOf_(std::move(shapeOf)) {}

  // Lengths that were measured stay, as estimates, so that a reload does not move what is visible.
  void reset(size_t count, int columns, double spacing);
  size_t count() const { return items_.size(); }

  const Item& at(size_t index);
  void setLength(size_t index, double length);
  // The first item that may reach beyond this position; `count()` for an empty list.
  size_t firstReaching(double position);
  // Exact once the last item is placed.
  double totalLength() const;

 private:
  void placeNext();
  void placeAgainFrom(size_t index);
  double farthestEnd() const;

  std::function<Shape(size_t)> shapeOf_;
  std::vector<Item> items_;
  size_t placed_ = 0;
  // Where the next item of each column would start.
  std::vector<double> columnEnds_{0};
  double spacing_ = 0;
};

}  // namespace vexa
