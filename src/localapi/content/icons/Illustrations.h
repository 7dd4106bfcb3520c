#pragma once

#include "localapi/art/Drawing.h"

// What the icons of several packages are made of.
namespace vexa::localapi {

// The pictures of empty and failed states are 120 points square, on this backdrop.
inline constexpr QSize kStateSize{120, 120};
void stateBackdrop(QPainter& painter);
void stateWithGlyph(QPainter& painter, std::string_view name);
void emptyAlbum(QPainter& painter);
void sadCloud(QPainter& painter);

QBrush brandGradient(QPointF from, QPointF to);
// 96 points square.
void logoMark(QPainter& painter);
// 130 by 84 points.
void wordMark(QPainter& painter);
// A capsule of that size, with a glyph and a caption in white.
void captionPill(QPainter& painter, QSizeF size, const QBrush& ground, std::string_view glyphName,
                 std::string_view caption);

}  // namespace vexa::localapi
