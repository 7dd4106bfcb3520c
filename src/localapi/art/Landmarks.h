#pragma once

#include "localapi/art/Drawing.h"

// The things that stand in the scenes. Each is placed by its foot, and is some ten units across at size 1.
namespace vexa::localapi {

void sailingBoat(QPainter& painter, QPointF foot, double size, QRgb hull, QRgb sail);
void balloon(QPainter& painter, QPointF foot, double size, QRgb colour);
void lighthouse(QPainter& painter, QPointF foot, double size);
void cabin(QPainter& painter, QPointF foot, double size, QRgb roof);
void tent(QPainter& painter, QPointF foot, double size);
void pagoda(QPainter& painter, QPointF foot, double size, QRgb colour);
void camel(QPainter& painter, QPointF foot, double size, QRgb colour);
void windmill(QPainter& painter, QPointF foot, double size);

}  // namespace vexa::localapi
