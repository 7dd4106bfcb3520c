/*
 * Holds a fixed list of places in Hangzhou and hands it out as a view of static data, so that
 * nothing is copied and the span stays valid while the program runs.
 */
#include "localapi/world/Directory.h"

namespace vexa::localapi {
namespace {

constexpr std::string_view kFood = "050000";
constexpr std::string_view kShop = "060000";
constexpr std::string_view kSight = "110000";
constexpr std::string_view kCulture = "140000";

// Nothing sorts this list or works out a distance: callers get the rows in this order, so a new
// place must go where its distance puts it.
constexpr Place kPlaces[] = {
    {"西湖风景名胜区", "西湖区龙井路1号", kSight},
    {"断桥残雪", "西湖区北山街", kSight},
    {"山间咖啡", "西湖区北山街38号", kFood},
    {"湖滨步行街", "上城区湖滨路", kShop},
    {"曲院风荷", "西湖区北山街89号", kSight},
    {"晚风书店", "西湖区曙光路126号", kShop},
    {"浙江图书馆", "西湖区曙光路73号", kCulture},
    {"杭州植物园", "西湖区桃源岭1号", kSight},
    {"拾光咖啡馆", "西湖区青芝坞路21号", kFood},
    {"浙江大学玉泉校区", "西湖区浙大路38号", kCulture},
    {"苏堤春晓", "西湖区苏堤", kSight},
    {"巷口面馆", "上城区中山中路152号", kFood},
    {"柳浪闻莺", "上城区南山路87号", kSight},
    {"中国美术学院南山校区", "上城区南山路218号", kCulture},
    {"浙江美术馆", "上城区南山路138号", kCulture},
    {"雷峰塔", "西湖区南山路15号", kSight},
    {"太子湾公园", "西湖区南山路5-1号", kSight},
    {"河坊街", "上城区河坊街", kShop},
    {"桂花糖水铺", "上城区大井巷16号", kFood},
    {"武林广场", "拱墅区体育场路", kSight},
    {"灵隐寺", "西湖区法云弄1号", kSight},
    {"龙井村", "西湖区龙井路", kSight},
    {"半日闲茶馆", "西湖区满觉陇路77号", kFood},
    {"九溪烟树", "西湖区九溪路", kSight},
    {"小河直街", "拱墅区小河直街", kShop},
    {"运河边咖啡", "拱墅区桥弄街9号", kFood},
    {"西溪国家湿地公园", "西湖区天目山路518号", kSight},
    {"钱江新城城市阳台", "上城区之江路", kSight},
    {"杭州大剧院", "上城区新业路39号", kCulture},
    {"良渚博物院", "余杭区美丽洲路1号", kCulture},
};

}  // namespace

// The span takes its length from the array, so a new row needs no count changed.
std::span<const Place> places() {
  return kPlaces;
}

}  // namespace vexa::localapi
