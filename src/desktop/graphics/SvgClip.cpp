/*
 * Plays an SVG file by writing a separate still document for each moment. Parsing builds a tree in
 * which animations are taken out of the children and attached to the element they change. Drawing
 * walks that tree, applies the animations to copies of the attributes and has Qt render the
 * resulting XML. The tree is not changed after parsing, so frames can be drawn in any order.
 */
#include "desktop/graphics/SvgClip.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "desktop/graphics/SvgAnimation.h"

namespace vexa::desktop {

struct SvgClip::Element {
  QString name;
  QMap<QString, QString> attributes;
  QString text;
  std::vector<SvgAnimation> animations;
  std::vector<Element> children;
};

namespace {

constexpr int kDeepestNesting = 64;
// For a file in which nothing moves.
constexpr double kStillDuration = 1;

// The reader must stand on a start tag and is left on the matching end tag. The duration is raised
// to the latest end of any animation met.
SvgClip::Element readElement(QXmlStreamReader& reader, int depth, double& duration) {
  SvgClip::Element element{.name = reader.name().toString()};
  for (const auto& attribute : reader.attributes()) {
    element.attributes[attribute.qualifiedName().toString()] = attribute.value().toString();
  }
  // The error ends the loops at every level, and parse then returns null.
  if (depth > kDeepestNesting) reader.raiseError();

  // Each child consumes its own end tag, so the one seen here closes this element.
  while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::EndElement) {
    if (reader.isCharacters() && !reader.isWhitespace()) element.text += reader.text();
    if (!reader.isStartElement()) continue;

    auto child = readElement(reader, depth + 1, duration);
    if (child.name.startsWith(u"animate")) {
      duration = std::max(duration, element.animations.emplace_back(child.attributes).end());
    } else if (child.name != u"image") {  // It could name any file.
      element.children.push_back(std::move(child));
    }
  }
  return element;
}

void writeStill(QXmlStreamWriter& writer, const SvgClip::Element& element, double time) {
  auto attributes = element.attributes;
  for (const auto& animation : element.animations) animation.apply(attributes, time);

  writer.writeStartElement(element.name);
  for (const auto& [name, value] : attributes.asKeyValueRange()) writer.writeAttribute(name, value);
  if (!element.text.isEmpty()) writer.writeCharacters(element.text);
  for (const auto& child : element.children) writeStill(writer, child, time);
  writer.writeEndElement();
}

}  // namespace

Ref<const SvgClip> SvgClip::parse(const QByteArray& bytes) {
  QXmlStreamReader reader(bytes);
  // Prefixed names and namespace declarations then come through as plain names and attributes, and
  // can be written back unchanged.
  reader.setNamespaceProcessing(false);
  if (!reader.readNextStartElement() || reader.name() != u"svg") return nullptr;

  const auto clip = std::make_shared<SvgClip>();
  clip->root_ = std::make_shared<Element>(readElement(reader, 0, clip->duration_));
  if (clip->duration_ <= 0) clip->duration_ = kStillDuration;
  return reader.hasError() ? nullptr : clip;
}

void SvgClip::draw(QPainter& painter, double time, const QRectF& target) const {
  QByteArray still;
  QXmlStreamWriter writer(&still);
  writeStill(writer, *root_, time);

  QSvgRenderer renderer(still);
  // A view box of 100 by 50 in a target of 200 by 200 becomes 200 by 100, centred.
  QRectF fitted({}, renderer.viewBoxF().size().scaled(target.size(), Qt::KeepAspectRatio));
  fitted.moveCenter(target.center());
  renderer.render(&painter, fitted);
}

}  // namespace vexa::desktop
