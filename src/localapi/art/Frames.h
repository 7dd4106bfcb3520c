#pragma once

#include <QImage>
#include <vector>

// The frames of the generated clips.
namespace vexa::localapi {

inline constexpr int kFramesPerSecond = 15;
using Frames = std::vector<QImage>;

// A loop in which a face nods and changes between its two pictures, beside a bubble of sound bars.
Frames talkingFrames(const QImage& silent, const QImage& speaking);
// A portrait that comes into being: outlines in step 1, colours in step 2, the finish in step 3.
Frames drawingFrames(const QImage& portrait, int step);
// A slow zoom into a photo.
Frames panningFrames(const QImage& photo);

}  // namespace vexa::localapi
