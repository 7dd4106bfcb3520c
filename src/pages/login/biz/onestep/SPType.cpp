/*
 * Holds the table of known carriers and looks one up by its type.
 */
#include "pages/login/biz/onestep/SPType.h"

#include <algorithm>

namespace vexa::login {
namespace {

// The last column names a `Settings` member, not an address, so the table can be constant while
// the addresses are read at run time.
constexpr SPType kCarriers[] = {
    {1, "《中国移动认证服务条款》", "认证服务由移动统一认证服务", "10086", &Settings::mobileTermsUrl},
    {2, "《天翼数字生活账号认证服务与隐私服务协议》", "认证服务由电信统一认证服务", "10000",
     &Settings::telecomTermsUrl},
    {3, "《联通统一认证服务条款》", "认证服务由联通统一认证服务", "10010", &Settings::unicomTermsUrl},
};

}  // namespace

const SPType* SPType::of(int type) {
  const auto* found = std::ranges::find(kCarriers, type, &SPType::type);
  return found == std::end(kCarriers) ? nullptr : found;
}

}  // namespace vexa::login
