/*
 * Builds small HTML pages from Chinese text held in the program. webPage looks a name up in
 * kPages, a table of name, title and body, and puts title and body into one shared frame. An
 * unknown name gives an empty string, which ContentHost answers with 404.
 */
#include "localapi/content/WebPages.h"

#include <fmt/format.h>

namespace vexa::localapi {
namespace {

constexpr std::string_view kAgreement = R"(<p>欢迎使用Vexa。请在使用前仔细阅读本协议。</p>
<h3>一、账号</h3><p>年满18周岁即可使用手机号注册。请妥善保管验证码，不要将账号转让或借给他人。</p>
<h3>二、内容</h3><p>你发布的照片、文字和语音归你所有。请只发布你有权分享的内容，不得发布违法、侵权或骚扰他人的信息。</p>
<h3>三、AI形象</h3><p>头像与动态图片由你上传的照片生成，仅用于在Vexa内展示和由你主动分享。</p>
<h3>四、注销</h3><p>你可以随时在“设置-隐私设置-注销账号”中申请注销，14日内重新登录即可撤销申请。</p>)";

constexpr std::string_view kPrivacy = R"(<p>我们只收集提供服务所必需的信息。</p>
<h3>一、我们收集什么</h3><p>用于登录的手机号，你填写的资料，你发布的内容，以及在你授权后用于添加位置的定位信息。</p>
<h3>二、谁可以看到</h3><p>昵称、头像、年龄、签名、学校和常住地会展示在你的主页。手机号和出生日期不会公开。</p>
<h3>三、信息保存在哪里</h3><p>使用本地服务时，所有信息都只保存在这台设备的数据目录中。</p>
<h3>四、你的权利</h3><p>你可以随时修改资料、删除动态和评论、管理黑名单，或注销账号。</p>)";

// The upper limit of 15 seconds named here is also where encodeClip cuts a clip, so the two belong
// together.
constexpr std::string_view kHelp =
    R"(<h3>如何更换头像？</h3><p>在主页点击右上角的编辑按钮，选择喜欢的风格，或点击“重拍”。</p>
<h3>如何解锁新的头像风格？</h3><p>每天会自动解锁一个风格，分享已有形象可以立刻解锁。</p>
<h3>如何让头像说话？</h3><p>在主页点击头像上的说话按钮，长按录制3到15秒语音。每天可以合成3次。</p>
<h3>不想再被某人打扰？</h3><p>在对方主页点击右上角的更多按钮，选择“加入黑名单”。</p>)";

constexpr std::string_view kReport = R"(<p>感谢你帮助维护友善的社区。以下内容可以举报：</p>
<ul><li>骚扰、辱骂或人身攻击</li><li>色情低俗内容</li><li>诈骗或垃圾广告</li><li>冒用他人的照片或身份</li></ul>
<p>本地服务没有审核人员，不会受理举报。你可以将对方加入黑名单，不再受到打扰。</p>)";

// One text for three carriers; in kPages only the name and title differ.
constexpr std::string_view kCarrierTerms = R"(<p>一键登录由你的运营商提供号码认证。</p>
<h3>一、服务内容</h3><p>经你同意后，运营商会确认本机号码，并将其提供给Vexa用于登录或注册。</p>
<h3>二、信息保护</h3><p>登录页面只显示隐去中间四位的号码。未经你的确认，不会进行认证。</p>
<h3>三、其他方式</h3><p>如不同意本条款，你可以点击“更换手机号”，使用短信验证码登录。</p>)";

struct WebPage {
  // Matched whole against the file name without its extension, or the folder's name for an index
  // page.
  std::string_view name;
  std::string_view title;
  std::string_view body;
};

constexpr WebPage kPages[] = {
    {"agreement", "用户协议", kAgreement},
    {"privacy", "隐私政策", kPrivacy},
    {"help", "帮助与反馈", kHelp},
    {"report", "举报", kReport},
    {"terms-mobile", "中国移动认证服务条款", kCarrierTerms},
    {"terms-telecom", "天翼数字生活账号认证服务与隐私服务协议", kCarrierTerms},
    {"terms-unicom", "联通统一认证服务条款", kCarrierTerms},
};

}  // namespace

std::string webPage(std::string_view name) {
  for (const auto& page : kPages) {
    if (page.name != name) continue;
    // Title and body go in unescaped, which lets the bodies hold tags.
    return fmt::format(
        "<!DOCTYPE html>\n<html lang=\"zh\"><head><meta charset=\"utf-8\"><title>{0}</title></head>\n"
        "<body><h2>{0}</h2>\n{1}\n</body></html>\n",
        page.title, page.body);
  }
  return {};
}

}  // namespace vexa::localapi
