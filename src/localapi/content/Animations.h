#pragma once

#include <string>

namespace vexa::localapi {

// A vector animation as SVG, moved by `animateTransform` alone; empty for an unknown name.
std::string animation(std::string_view name);

}  // namespace vexa::localapi
