/*
 * Fills the database with posts and with the likes, comments and notices around them. seedPosts
 * goes through kAuthors, and one PostSeeder stores each post and hands back its row, which the
 * later calls need for its id, author, time and picture. Texts, visitors and counts follow from
 * ids and positions by arithmetic, not chance. The users must exist already, as their ids are
 * written out here.
 */
#include "localapi/api/Calendar.h"
#include "localapi/art/Scenery.h"
#include "localapi/content/PictureIds.h"
#include "localapi/records/Notices.h"
#include "localapi/world/Seed.h"

namespace vexa::localapi {
namespace {

struct Caption {
  const char* text;
  const char* place;
};

// The nth caption goes with the nth photo.
constexpr Caption kCaptions[] = {
    {"凌晨四点半爬起来，摸黑走了一个多小时山路，本来困得只想回去睡觉。结果太阳从山后面冒出来的那一刻，"
     "整片湖都被染成了金色，所有人都安静了下来。忽然觉得，生活里那些想不通的事，好像也没那么要紧。"
     "下次还要来，带上热豆浆，也带上你们。想一起的在评论区举个手，我来排时间！",
     "千岛湖"},
    {"今天的落日是橘子味的🍊", "环岛路海滩"},
    {"下班路上抬头，城市刚好亮灯", "钱江新城城市阳台"},
    {"坐上热气球，烦恼都变小了", ""},
    {"雾还没散，森林里只有鸟叫", "莫干山"},
    {"春天的份额已到账🌸", "太子湾公园"},
    {"沙子是烫的，风是自由的", "鸣沙山"},
    {"终于等到了极光，许了三个愿", ""},
    {"海风、灯塔，和一整个下午", "花鸟岛"},
    {"一头扎进花田里", "伊犁"},
    {"初雪快乐，记得穿秋裤❄️", "长白山"},
    {"关掉手电之后，银河就出来了", "冷湖"},
    {"山不来见我，我就去见山", "泸沽湖"},
    {"把晚霞寄给你", ""},
    {"天台的风很舒服，适合发呆", "武林广场"},
    {"慢慢升空，慢慢喜欢这个世界", "腾冲"},
    {"吸一口负氧离子，满血复活", "九溪烟树"},
    {"风一吹，就下了一场花瓣雨", "曲院风荷"},
    {"", "沙坡头"},
    {"冷是真的冷，美也是真的美", "漠河"},
    {"想住在能听见浪的地方", "东极岛"},
    {"周末出逃计划，成功", ""},
    {"小木屋的灯亮着，就很安心", "禾木村"},
    {"今晚月色真美", ""},
};

// addBusyThread uses each of these once, the first as the newest comment.
constexpr const char* kComments[] = {
    "这也太好看了吧！",
    "求同款机位📷",
    "已存图当壁纸，谢谢",
    "下次带上我！",
    "看完心情都变好了",
    "这个颜色绝了",
    "是哪里呀？好想去",
    "构图满分💯",
    "像动画电影里的场景",
    "今日份治愈 get",
    "羡慕了，我还在赶论文",
    "你的主页就是我的旅行清单",
    "隔着屏幕都觉得舒服",
    "去年去过，真的值得",
    "举手举手🙋",
    "请问几点去光线最好？",
    "原图直出吗？太厉害了",
    "想辞职的心达到了顶峰",
    "每一张都好喜欢",
    "生活就该这样呀",
    "默默收藏，假期安排上",
    "有被温柔到",
    "好安静的感觉",
    "等一个攻略",
};

// Read as one talk: the known user says the first, visitors the others, and a shorter thread takes
// only the beginning.
constexpr const char* kReplies[] = {
    "哈哈哈谢谢喜欢",
    "同意！",
    "算我一个",
    "周六早上出发怎么样",
    "我负责带吃的",
    "记得多穿一点，山上冷",
    "+1",
    "已经开始期待了",
    "那我带相机",
    "说好了，不许鸽",
    "拉个群吧",
    "我可以开车",
    "冲冲冲",
    "等你们的照片",
};

// Who has how many posts.
constexpr std::pair<int64_t, int> kAuthors[] = {{kKnownUser, 24}, {10002, 4}, {10003, 2}, {10004, 1},
                                                {10006, 22},      {10007, 3}, {10008, 5}, {10009, 3},
                                                {10010, 4},       {10011, 3}, {10012, 6}, {10013, 2}};

// The nth of the users who like and comment: neither the loner 10005, nor 10013, nor anybody blocked.
int64_t visitor(int n) {
  int64_t user = 10002 + n % 34;
  // Must go upwards, as each step moves the later ids: n = 3 gives 10005 and so 10006, n = 10
  // gives 10012, then 10013, then 10014. The last of the 34 is 10037, just before the blocked
  // users.
  for (const int64_t passedOver : {10005, 10013}) user += user >= passedOver;
  return user;
}

class PostSeeder {
 public:
  PostSeeder(Database& db, int64_t now) : db_(db), now_(now) {}

  // A user's newest post has an id ending in 99; `age` counts back from there.
  Map addPost(int64_t author, int age) {
    // Each author starts five photos after the one before: the known user's newest post has photo
    // 1, that of 10002 photo 6. With 24 posts and 24 captions, the known user shows each photo
    // once.
    const auto photo = static_cast<int>((author - kKnownUser) * 5 + age) % std::ssize(kCaptions) + 1;
    const QSizeF size = photoSize(photo);
    const auto& [text, place] = kCaptions[photo - 1];
    // The known user's posts count down from 20199, those of 10002 from 20299, so an author has
    // room for 100 before meeting the ids of another. The newest is 20 hours old, each older one
    // two days more.
    return *db_.row("INSERT INTO posts VALUES (?, ?, ?, ?, ?, ?, ?) RETURNING *",
                    {20099 + (author - 10000) * 100 - age, author, text, photoId(photo),
                     size.width() / size.height(), place, now_ - 20 * kHour - age * 2 * kDay});
  }

  void addLikes(const Map& post, int count) {
    // The count must stay within visitor's 34 users, or the same user would like a post twice.
    for (int n = 0; n < count; ++n) db_.run("INSERT INTO post_likes VALUES (?, ?)", {post["id"], visitor(n)});
    if (count == 0) return;
    // One notice stands for all the likes and names the last visitor. For a newest post, 20 hours
    // old, it is 25 minutes old.
    const auto time = std::min(post["time"].whole() + 19 * kHour + 35 * kMinute, now_);
    notify(db_, {"like", post["author"], visitor(count - 1), post["id"], {}, post["picture"]}, time);
  }

  // A reply when `answered` is a comment.
  Map addComment(const Map& post, int64_t author, const char* text, int64_t time, const Map& answered = {}) {
    const auto comment = *db_.row(
        "INSERT INTO comments (post, parent, author, addressee, text, time) VALUES (?, ?, ?, ?, ?, ?) "
        "RETURNING *",
        {post["id"], answered["id"], author, answered["author"], text, time});
    // A reply notifies the author of the comment it answers, not the author of the post.
    const bool isReply = !answered.empty();
    notify(db_,
           {isReply ? "comment_comment" : "comment", (isReply ? answered : post)["author"], author,
            post["id"], comment["id"], post["picture"]},
           time);
    return comment;
  }

  void addCommentLikes(const Map& comment, int count) {
    for (int n = 0; n < count; ++n)
      db_.run("INSERT INTO comment_likes VALUES (?, ?)", {comment["id"], visitor(n)});
  }

  // More than a page of comments. The newest has fourteen replies, the one before it three.
  void addBusyThread(const Map& post) {
    constexpr int kCount = std::size(kComments);
    // Goes from the oldest to the newest, so that the comments are stored in the order of their
    // times. The oldest is 17 hours and 55 minutes old, still younger than its post.
    for (int n = kCount - 1; n >= 0; --n) {
      const auto time = now_ - 40 * kMinute - n * 45 * kMinute;
      const auto comment = addComment(post, visitor(n), kComments[n], time);
      // The newest comment gets 12 likes, the next 11, and every third none.
      addCommentLikes(comment, n % 3 == 2 ? 0 : (kCount - n) / 2);
      // Beyond the first two, the comparison itself is the count: one reply for n = 3, 8, 13 and
      // so on, otherwise none.
      const int replies = n == 0 ? std::ssize(kReplies) : n == 1 ? 3 : n % 5 == 3;
      for (int r = 0; r < replies; ++r)
        addComment(post, r == 0 ? kKnownUser : visitor(r + 1), kReplies[r], time + (r + 1) * kMinute,
                   comment);
    }
  }

  // The known user's comment under somebody else's post, answered and liked.
  void addConversation(const Map& post) {
    const auto comment = addComment(post, kKnownUser, "好喜欢这一张的光", now_ - 3 * kHour);
    addComment(post, post["author"].whole(), "下次一起去拍呀", now_ - 15 * kMinute, comment);
    addCommentLikes(comment, 3);
    // addCommentLikes sends no notice, so this one is sent here; visitor(2) is the last of the
    // three who liked.
    notify(db_, {"like_comment", kKnownUser, visitor(2), post["id"], comment["id"], post["picture"]},
           now_ - 55 * kMinute);
  }

  void addFewComments(const Map& post, int count) {
    // Spreads visitors and texts over the posts. Post 20297 gives 142079: its first comment is by
    // 10031 with the last text, and the second wraps round to the first text.
    const auto first = static_cast<int>(post["id"].whole() * 7);
    for (int n = 0; n < count; ++n) {
      addComment(post, visitor(first + n * 3), kComments[(first + n) % std::size(kComments)],
                 post["time"].whole() + (n + 1) * kHour);
    }
  }

 private:
  Database& db_;
  const int64_t now_;
};

}  // namespace

void seedPosts(Database& db, int64_t now) {
  PostSeeder seeder(db, now);
  for (const auto& [author, count] : kAuthors) {
    for (int age = 0; age < count; ++age) {
      const auto post = seeder.addPost(author, age);
      const bool isBusy = author == kKnownUser && age == 0;
      // At most 12 likes for an ordinary post; both this and 32 stay below the 34 visitors.
      seeder.addLikes(post, isBusy ? 32 : (author + age * 5) % 13);
      if (isBusy) seeder.addBusyThread(post);
      // Ages 0, 2 and 3 get two, two and one comments; ages 1 and 4 get none.
      if (!isBusy && age % 3 != 1) seeder.addFewComments(post, 2 - age % 2);
      if (author == 10002 && age == 0) seeder.addConversation(post);
    }
  }
}

}  // namespace vexa::localapi
