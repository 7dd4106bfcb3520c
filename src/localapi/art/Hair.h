#pragma once

#include <QColor>
#include <QPainterPath>

class QPainter;

// Hair for a face that spans x 31 to 69 and y 24 to 70 of a picture 100 units square.
namespace vexa::localapi {

enum class HairStyle { Long, Bob, Buns, Ponytail, Waves, Braids, Swept, Fringe, Curls, Parted, Spikes };

bool isWomansStyle(HairStyle style);
// What lies behind the head and the shoulders, and what falls over the face.
void paintBackHair(QPainter& painter, HairStyle style, const QColor& colour);
void paintFrontHair(QPainter& painter, HairStyle style, const QColor& colour);
QPainterPath frontHairOutline(HairStyle style);

}  // namespace vexa::localapi
