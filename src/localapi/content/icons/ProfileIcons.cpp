/*
 * Supplies the profile pictures: bar buttons, share targets, empty states and the drawings for
 * talking avatars. Two constexpr helpers fill in the look that a family of icons has in common,
 * while the table stays a compile-time constant. Drawings with variants are templates, because
 * Icon::paint takes a plain function with no argument but the painter. Their coordinates are
 * points of the size given in the table.
 */
#include "localapi/content/icons/Icon.h"
#include "localapi/content/icons/Illustrations.h"

namespace vexa::localapi {
namespace {

// Black at about a quarter opacity, 0x40 of 0xff, so what lies behind the button shows through.
constexpr QRgb kGlass = 0x40000000;

constexpr Icon barButton(std::string_view name, std::string_view glyph) {
  // On 48 points this gives corners of 18 points and a glyph of about 25.
  return {.name = name, .glyph = glyph, .colour = kWhite, .ground = kGlass, .corner = 0.375, .fit = 0.52};
}

constexpr Icon shareTarget(std::string_view name, std::string_view glyph, QRgb colour, QRgb ground) {
  // The corner keeps its default of 0.5, so the ground is a disc; the glyph is 58 * 0.48, about 28
  // points.
  return {.name = name, .glyph = glyph, .colour = colour, .ground = ground, .size = {58, 58}, .fit = 0.48};
}

void noFriends(QPainter& painter) {
  stateWithGlyph(painter, "group");
}

void aiMark(QPainter& painter) {
  captionPill(painter, {113, 26}, rgb(0, 0.25), "auto_awesome", "Vexa AI 生成");
}

template <bool available>
void speakEntry(QPainter& painter) {
  // Centres the 39-point pill in the 47-point picture, with 4 points above and below. The shift
  // stays in force for whatever is drawn afterwards.
  painter.translate(0, 4);
  captionPill(painter, {114, 39}, available ? brandGradient({0, 0}, {114, 39}) : rgb(0, 0.35), "mic",
              "头像说话");
}

void speakHint(QPainter& painter) {
  box(painter, {0, 0, 190, 45}, 15, Qt::white);
  // The tail hangs from the bubble, which ends at 45, into the rest of the 54-point height.
  fill(painter, "M123 44 L131 52 Q133 54 135 52 L143 44 Z", Qt::white);
  painter.fillPath(lettering("录段语音，让头像开口说话", {95, 22.5}, 13.5), rgb(kBlack));
}

void guideArrow(QPainter& painter) {
  fill(painter, "M0 9 C6 9 9 0 12.5 0 C16 0 19 9 25 9 Z", Qt::white);
}

// The dome that is held down to record.
template <QRgb colour>
void recordingPad(QPainter& painter) {
  // The curve peaks halfway between its control point and the line joining its ends: (-36 + 36) /
  // 2 = 0, so the dome just touches the top edge.
  fill(painter, "M0 36 Q187.5 -36 375 36 L375 130 L0 130 Z", rgb(colour));
}

// The three stations of a talking avatar: a voice, a picture, a video.
void talkingSteps(QPainter& painter) {
  // The centres fall at 24, 100 and 176, so the last disc ends at 200, the table's width; the
  // signs at 62 and 138 sit halfway between neighbours.
  for (double x = 24; const auto* name : {"mic", "face", "smart_display"}) {
    disc(painter, {x, 24}, 24, Qt::white);
    painter.fillPath(glyph(name, {x, 24}, 26), brandGradient({x - 13, 11}, {x + 13, 37}));
    x += 76;
  }
  painter.fillPath(glyph("add", {62, 24}, 16), rgb(kLightGrey));
  painter.fillPath(glyph("arrow_forward", {138, 24}, 16), rgb(kLightGrey));
}

void synthesisFailed(QPainter& painter) {
  stateWithGlyph(painter, "videocam_off");
}

constexpr Icon kIcons[] = {
    barButton("vexa_p_back", "arrow_back"),
    barButton("vexa_p_more", "more_horiz"),
    barButton("vexa_p_share", "ios_share"),
    barButton("vexa_p_exith", "face_retouching_natural"),
    barButton("vexa_p_editp", "settings"),
    {"profile_chat", "chat_bubble_outline"},
    {.name = "vexa_publish", .glyph = "add", .colour = kWhite, .ground = kBlack, .corner = 0.375},
    {.name = "vexa_no_feed", .size = kStateSize, .paint = emptyAlbum},
    {.name = "vexa_no_friend", .size = kStateSize, .paint = noFriends},
    {.name = "guide_arrow_top", .size = {25, 9}, .paint = guideArrow},

    // The avatar pager.
    {.name = "ai_mark", .size = {113, 26}, .paint = aiMark},
    {"avatar_like", "favorite", kRed},
    {"avatar_unlike", "favorite", kWhite},
    {"vexa_head_tips", "brush", kWhite},
    {"head_lock", "lock", kWhite},
    {.name = "ic_speak_enter", .size = {114, 47}, .paint = speakEntry<true>},
    {.name = "ic_avatar_speak", .size = {114, 47}, .paint = speakEntry<true>},
    {.name = "ic_speak_shadow", .size = {114, 47}, .paint = speakEntry<false>},
    {.name = "ic_speak_tips", .size = {190, 54}, .paint = speakHint},

    // The share panel.
    shareTarget("download", "file_download", kBlack, kPaleGrey),
    shareTarget("wx_line", "camera", kWhite, 0xff5fcf65),
    shareTarget("wx_session", "forum", kWhite, kGreen),
    shareTarget("qq_session", "sms", kWhite, kBlue),
    shareTarget("qq_line", "star", kWhite, 0xffffc233),

    // Talking avatars.
    barButton("playing", "volume_up"),
    barButton("mute", "volume_off"),
    barButton("ic_change", "swap_horiz"),
    {.name = "placeholder", .size = {200, 48}, .paint = talkingSteps},
    {"ic_record", "mic"},
    {.name = "ic_record_bg_white", .size = {375, 130}, .paint = recordingPad<kWhite>},
    {.name = "ic_record_bg_grey", .size = {375, 130}, .paint = recordingPad<0xe2e0ec>},
    {.name = "bg_record_player", .ground = kWhite, .corner = 0.4, .size = {160, 50}},
    {"Group1000002998", "graphic_eq"},
    {"Group1000003158", "auto_awesome", kViolet},
    {.name = "ic_record_fail", .size = kStateSize, .paint = synthesisFailed},
};

}  // namespace

std::span<const Icon> profileIcons() {
  return kIcons;
}

}  // namespace vexa::localapi
