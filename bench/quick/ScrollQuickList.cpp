// ScrollPlainList's comment thread, made in Qt Quick and painted on the CPU at 375 x 812 and 2x: what the
// same scrolling costs in the toolkit that a Qt team would reach for.

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickRenderTarget>
#include <QQuickWindow>

#include "../pages/PageBench.h"

namespace vexa::bench {
namespace {

constexpr int kWidth = 375;
constexpr int kHeight = 812;
constexpr double kPixelRatio = 2;
// The same number and length of steps as in `PageBench::measureScrolling`, so that the frame times
// of the two can be compared.
constexpr int kFrames = 400;
constexpr int kPointsAFrame = 20;

// The rows of ScrollPlainList: an avatar, then a name, one to three sentences and a time, and the likes.
constexpr auto kThread = R"(
import QtQuick
Rectangle {
  property alias rows: list.model
  property alias list: list
  color: "#f5f5f5"
  ListView {
    id: list
    anchors.fill: parent
    reuseItems: true
    delegate: Item {
      required property int index
      width: 375
      height: body.height + 25
      Rectangle {
        x: 15; y: 25; width: 40; height: 40; radius: 20
        color: Qt.rgba((120 + index % 12 * 10) / 255, 170 / 255, 220 / 255, 1)
      }
      Column {
        id: body
        x: 64; y: 25; width: 246; spacing: 4
        Text { text: "膨友" + index; font.family: "Noto Sans CJK SC"; font.pixelSize: 13; color: "#999999" }
        Text {
          width: 246; wrapMode: Text.Wrap; font.family: "Noto Sans CJK SC"; font.pixelSize: 15
          text: "今天的晚霞真好看，下次一起去拍照吧。".repeat(1 + index % 3) + index
        }
        Text { text: index % 59 + "分钟前"; font.family: "Noto Sans CJK SC"; font.pixelSize: 12; color: "#aaaaaa" }
      }
      Text { x: 330; y: 30; text: "♡ " + index % 97; font.family: "Noto Sans CJK SC"; font.pixelSize: 12 }
    }
  }
}
)";

// Renders the QML scene into an image through a render control, with no window on a display, and
// times each step of the scrolling. The objects depend on those declared before them: the window
// on its control and on the image it paints to, the component on its engine. They are destroyed in
// the reverse order.
void ScrollQuickList(benchmark::State& state) {
  // Before the first window, once.
  [[maybe_unused]] static const bool software =
      (QQuickWindow::setGraphicsApi(QSGRendererInterface::Software), true);
  // 750 x 1624 pixels. The ratio is given to the image and to the render target, so that the scene
  // is still laid out in 375 x 812 points.
  QImage screen(static_cast<int>(kWidth * kPixelRatio), static_cast<int>(kHeight * kPixelRatio),
                QImage::Format_RGB32);
  screen.setDevicePixelRatio(kPixelRatio);
  QQuickRenderControl control;
  QQuickWindow window(&control);
  window.resize(kWidth, kHeight);
  auto target = QQuickRenderTarget::fromPaintDevice(&screen);
  target.setDevicePixelRatio(kPixelRatio);
  window.setRenderTarget(target);

  QQmlEngine engine;
  QQmlComponent component(&engine);
  component.setData(kThread, {});
  std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem*>(component.create()));
  // Null when the QML does not compile or its root is not an item; the component's message then
  // says why.
  if (!root) return state.SkipWithError(qPrintable(component.errorString()));
  root->setSize({kWidth, kHeight});
  // An alias of the list's model. A plain number as model makes that many rows, with `index` from
  // 0.
  root->setProperty("rows", static_cast<int>(state.range(0)));
  root->setParentItem(window.contentItem());
  auto* list = root->property("list").value<QQuickItem*>();

  // Input, layout and paint, as in ScrollPlainList.
  size_t stillFrames = 0;
  // The order matters: polishing lays out the items that have changed, `sync` carries their state
  // into the scene graph, and `render` draws that into the image. Rendering before a sync would
  // paint the previous state.
  const auto frame = [&](double offset) {
    list->setProperty("contentY", offset);
    QCoreApplication::processEvents();
    control.polishItems();
    control.beginFrame();
    control.sync();
    control.render();
    control.endFrame();
    // Here a frame counts as still when the list has reached its end, since the position is set
    // directly and not by a wheel.
    stillFrames += list->property("atYEnd").toBool();
  };

  std::vector<double> frames;
  for ([[maybe_unused]] auto iteration : state) {
    // Returns to the top, untimed, so that each iteration scrolls the same 20 to 8000 points.
    frame(0);
    for (int count = 1; count <= kFrames; ++count) {
      frames.push_back(millisecondsOf([&] { frame(count * kPointsAFrame); }));
    }
  }
  // Takes the scene out of the window while the window and its control still exist.
  root->setParentItem(nullptr);

  if (stillFrames > frames.size() / 10) return state.SkipWithError("the list did not scroll");
  // When the variable is set, the last painted frame is saved under that path, to check by eye
  // that the rows look like those of ScrollPlainList.
  if (const char* path = std::getenv("VEXA_QUICK_SHOT")) screen.save(path);
  state.counters["frame_p50_ms"] = percentile(frames, 0.5);
  state.counters["frame_p99_ms"] = percentile(frames, 0.99);
}
BENCHMARK(ScrollQuickList)->Apply(scrollingRuns);

}  // namespace
}  // namespace vexa::bench
