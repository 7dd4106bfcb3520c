#pragma once

#include "pages/util/BaseClass.h"

namespace vexa {

// A count as a row of character slots. When it rises or falls, the characters that change roll up or down;
// those of a shortened count change at once. Zero shows as the default text.
class CounterLabel : public BaseView {
 public:
  struct Number {
    bool shortened = false;
    std::string text;
  };

  // "999", "1.23k", "1.23w"; in the compact form "9999", "1.2万".
  static Number formatNumber(int64_t num, bool compact = false);

  void autoInit(std::string defaultText = {}, std::string_view fontName = PF_REGULAR, double fontSize = 14);

  std::optional<int64_t> count() const { return count_; }

  // For the slots made from now on.
  Ref<CounterLabel> textColor(std::optional<Color> norColor, std::optional<Color> selColor = {});
  // Without rolling.
  Ref<CounterLabel> setCount(std::optional<int64_t> num);
  Ref<CounterLabel> increase(int64_t cnt = 1);
  // By one, and not below 0.
  Ref<CounterLabel> decrease();
  Ref<CounterLabel> setSelected(bool sel);
  void resetDefaultText(std::string text);

 private:
  class SubLabel;

  Number number() const;
  SubLabel& slot(size_t index);
  void blankFrom(size_t index);

  std::vector<Ref<SubLabel>> list_;
  std::optional<int64_t> count_;
  std::string defaultText_;
  Font font_;
  Color norColor_;
  Color selColor_;
};

}  // namespace vexa
