#include "pages/login/biz/birthday/Constellation.h"

namespace vexa::login {
namespace {

constexpr Constellation kSigns[] = {
    {1, "摩羯座", "mojie.png"},     {2, "水瓶座", "shuiping.png"}, {3, "双鱼座", "shuangyu.png"},
    {4, "白羊座", "baiyang.png"},   {5, "金牛座", "jinniu.png"},   {6, "双子座", "shuangzi.png"},
    {7, "巨蟹座", "juxie.png"},     {8, "狮子座", "shizi.png"},    {9, "处女座", "chunv.png"},
    {10, "天秤座", "tianping.png"}, {11, "天蝎座", "tianxie.png"}, {12, "射手座", "sheshou.png"},
};

// The days of a month before `divide` have the sign `pre`, and the others `next`.
struct MonthSigns {
  const Constellation& pre;
  int divide;
  const Constellation& next;
};

constexpr MonthSigns CONSTELLATION_MAP[] = {
    {kSigns[0], 20, kSigns[1]},  {kSigns[1], 19, kSigns[2]},   {kSigns[2], 21, kSigns[3]},
    {kSigns[3], 20, kSigns[4]},  {kSigns[4], 21, kSigns[5]},   {kSigns[5], 22, kSigns[6]},
    {kSigns[6], 23, kSigns[7]},  {kSigns[7], 23, kSigns[8]},   {kSigns[8], 23, kSigns[9]},
    {kSigns[9], 24, kSigns[10]}, {kSigns[10], 23, kSigns[11]}, {kSigns[11], 22, kSigns[0]},
};

}  // namespace

const Constellation& Constellation::of(const Date& birthday) {
  const auto& month = CONSTELLATION_MAP[birthday.month - 1];
  return birthday.day < month.divide ? month.pre : month.next;
}

}  // namespace vexa::login
