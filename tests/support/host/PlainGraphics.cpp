/*
 * Lays out text by arithmetic and plays clips as timed events, so sizes and moments do not depend
 * on fonts or decoding. The constructor of PlainText places the characters once; size, offsetAt
 * and boxesOf then read the result. Pictures and clips are handed over before the load call
 * returns, while a player reports to its listener through the clock.
 */
#include "support/host/PlainGraphics.h"

#include <cmath>

#include "host/services/Utf8.h"

namespace vexa::test {
namespace {

constexpr double kClipSeconds = 1;

bool isMissing(const std::string& address) {
  return address.empty() || address.find("missing") != address.npos;
}

// Breaks lines at any character.
class PlainText : public TextLayout {
 public:
  PlainText(const RichText& text, const TextStyle& style, double maxWidth) {
    double largest = style.font.size;
    for (const auto& run : text) largest = std::max(largest, run.font.value_or(style.font).size);
    // Taking off 1e-9 keeps a product a hair above a whole number from gaining a unit. Size 16
    // gives 22.4, so 23; size 20 gives 28.
    lineHeight_ = std::ceil(largest * 1.4 - 1e-9);
    lineStep_ = lineHeight_ + style.lineSpacing;

    size_t base = 0;
    for (const auto& run : text) {
      const double size = run.font.value_or(style.font).size;
      for (size_t at = 0, next = 0; at < run.text.size() && !cut_; at = next) {
        next = utf8::next(run.text, at);
        // Offsets are bytes into all runs joined, not into the one run.
        add(base + at, base + next, next - at == 1 ? size / 2 : size, run.text[at] == '\n', style, maxWidth);
      }
      base += run.text.size();
    }
  }

  Size size() const override { return {width_, pen_.y + lineHeight_}; }

  size_t offsetAt(Point point) const override {
    for (const auto& glyph : glyphs_) {
      // The last line takes in points below it, and the max with 0 lets the first take in points
      // above it. A glyph lower than the point means that the point lies past the end of its line.
      // With ASCII glyphs 10 wide, x = 12 is past the first centre, 5, but not the second, 15, so
      // the offset is 1.
      const bool onLine = point.y < glyph.box.y + lineStep_ || glyph.box.y == pen_.y;
      if (onLine && (point.x < glyph.box.center().x || glyph.box.y > std::max(point.y, 0.0)))
        return glyph.begin;
    }
    return glyphs_.empty() ? 0 : glyphs_.back().end;
  }

  std::vector<Rect> boxesOf(size_t begin, size_t end) const override {
    std::vector<Rect> boxes;
    for (const auto& [from, to, box] : glyphs_) {
      // An empty range is a caret: a box of no width at the first glyph from there on, or at the
      // pen when there is none.
      if (begin == end && from >= begin) return {{box.x, box.y, 0, lineHeight_}};
      if (from >= end || to <= begin) continue;
      if (boxes.empty() || boxes.back().y != box.y) boxes.push_back(box);
      boxes.back().width = box.right() - boxes.back().x;
    }
    if (begin == end) return {{pen_.x, pen_.y, 0, lineHeight_}};
    return boxes;
  }

 private:
  struct Glyph {
    size_t begin;
    size_t end;
    Rect box;
  };

  void add(size_t begin, size_t end, double width, bool isBreak, const TextStyle& style, double maxWidth) {
    const auto newLine = [&] {
      // A limit of 0 is none. With 2, the second line brings the count to 2 and stays; a third
      // makes it 3 and cuts, leaving the pen on line two, so that size counts just the lines kept.
      cut_ = style.lines > 0 && ++lines_ > style.lines;
      if (!cut_) pen_ = {0, pen_.y + lineStep_};
    };
    // In a text of one line a newline is no break, and takes up room like an ASCII character.
    if (isBreak && style.lines != 1) {
      glyphs_.push_back({begin, end, {pen_.x, pen_.y, 0, lineHeight_}});
      return newLine();
    }
    // A character wider than maxWidth still goes at the start of a line; without the first test it
    // would leave an empty line above it.
    if (pen_.x > 0 && pen_.x + width > maxWidth + 1e-6) newLine();
    if (cut_) return;
    glyphs_.push_back({begin, end, {pen_.x, pen_.y, width, lineHeight_}});
    pen_.x += width;
    width_ = std::max(width_, pen_.x);
  }

  std::vector<Glyph> glyphs_;
  double lineHeight_ = 0;
  double lineStep_ = 0;
  double width_ = 0;
  Point pen_;
  int lines_ = 1;
  bool cut_ = false;
};

struct PlainPicture : Picture {
  Size size() const override { return {100, 100}; }
};

struct PlainClip : VectorClip {
  double duration() const override { return kClipSeconds; }
};

class PlainPlayer : public MediaPlayer {
 public:
  PlainPlayer(Clock& clock, const std::string& address, std::function<void(Event)> listener)
      : clock_(clock),
        playable_(!isMissing(address)),
        stalls_(address.find("slow") != address.npos),
        listener_(std::move(listener)) {}
  ~PlainPlayer() override { clock_.cancelAll(this); }

  void play() override {
    // Reports still due are dropped, so playing after a pause starts over from the beginning.
    clock_.cancelAll(this);
    report(0, playable_ ? Event::Started : Event::Failed);
    if (playable_) report(kClipSeconds, Event::Ended);
    if (!stalls_) return;
    report(kClipSeconds / 4, Event::Stalled);
    report(kClipSeconds / 2, Event::Frame);
  }
  void pause() override { clock_.cancelAll(this); }
  void stop() override { clock_.cancelAll(this); }
  void setMuted(bool) override {}
  Ref<const Picture> frame() const override { return std::make_shared<PlainPicture>(); }

 private:
  void report(double after, Event event) {
    clock_.schedule({this, after, 1, [listener = listener_, event](bool) { listener(event); }});
  }

  Clock& clock_;
  bool playable_;
  bool stalls_;
  std::function<void(Event)> listener_;
};

}  // namespace

Ref<const TextLayout> PlainGraphics::layOut(const RichText& text, const TextStyle& style, double maxWidth) {
  ++textsShaped;
  return std::make_shared<PlainText>(text, style, maxWidth);
}

void PlainGraphics::loadPicture(const std::string& address, Size,
                                std::function<void(Ref<const Picture>)> done) {
  done(isMissing(address) ? nullptr : std::make_shared<PlainPicture>());
}

void PlainGraphics::loadClip(const std::string& address, std::function<void(Ref<const VectorClip>)> done) {
  done(isMissing(address) ? nullptr : std::make_shared<PlainClip>());
}

Ref<MediaPlayer> PlainGraphics::openMedia(const std::string& address,
                                          std::function<void(MediaPlayer::Event)> listener) {
  return std::make_shared<PlainPlayer>(clock_, address, std::move(listener));
}

}  // namespace vexa::test
