#pragma once

#include <array>

namespace vexa::localapi {

// The version of kSchema, which a world carries as its user_version. A world without one is of version 1.
inline constexpr int kSchemaVersion = 1;

// A change of the schema: what brings a world of the version before it up to `version`. The steps run in
// order, each only on a world of an earlier version, all in one transaction with setting the version. Then
// a world of any version gets what it lacks of kSchema (see Upgrade.h). Version 1 is the first, so no step
// is needed yet.
struct Step {
  int version;
  const char* sql;
};
inline constexpr std::array<Step, 0> kSteps{};

// Times are seconds since 1970. Pictures and clips are kept by id, never by address.
inline constexpr const char* kSchema = R"sql(
CREATE TABLE users (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  phone TEXT NOT NULL UNIQUE,
  name TEXT NOT NULL UNIQUE,
  sex TEXT NOT NULL,
  birthday TEXT NOT NULL DEFAULT '2000-01-01',
  sign TEXT NOT NULL DEFAULT '',
  school INTEGER NOT NULL DEFAULT 0,
  hometown INTEGER NOT NULL DEFAULT 0,
  online INTEGER NOT NULL DEFAULT 1,
  avatar TEXT NOT NULL DEFAULT '',          -- the guid of the avatar in use
  avatar_news INTEGER NOT NULL DEFAULT 0,   -- an AvatarNews
  shot_at INTEGER NOT NULL DEFAULT 0,
  asked_for_sex INTEGER NOT NULL DEFAULT 0,
  leaving_since INTEGER
);
CREATE TABLE avatars (
  user INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
  guid TEXT NOT NULL,
  style TEXT NOT NULL,
  picture TEXT NOT NULL,
  clip TEXT,
  status INTEGER NOT NULL,                  -- an AvatarStatus; it holds until ready_at
  ready_at INTEGER NOT NULL,
  PRIMARY KEY (user, guid)
);
CREATE VIEW people AS
  SELECT users.*, picture FROM users JOIN avatars ON user = id AND guid = avatar WHERE leaving_since IS NULL;

-- Session ids and registration tokens are kept as digests.
CREATE TABLE sessions (digest TEXT PRIMARY KEY, user INTEGER NOT NULL REFERENCES users ON DELETE CASCADE);
CREATE TABLE registrations (digest TEXT PRIMARY KEY, phone TEXT NOT NULL, time INTEGER NOT NULL);
CREATE TABLE switches_off (
  user INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
  name TEXT NOT NULL,
  PRIMARY KEY (user, name)
);

CREATE TABLE follows (
  user INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
  target INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
  time INTEGER NOT NULL,
  PRIMARY KEY (user, target)
);
CREATE TABLE blocks (
  user INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
  target INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
  time INTEGER NOT NULL,
  PRIMARY KEY (user, target)
);

CREATE TABLE posts (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  author INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
  text TEXT NOT NULL,
  picture TEXT NOT NULL,
  ratio REAL NOT NULL,
  place TEXT NOT NULL,
  time INTEGER NOT NULL
);
CREATE INDEX posts_by_author ON posts (author);
CREATE TABLE comments (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  post INTEGER NOT NULL REFERENCES posts ON DELETE CASCADE,
  parent INTEGER REFERENCES comments ON DELETE CASCADE,
  author INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
  addressee INTEGER REFERENCES users ON DELETE SET NULL,
  text TEXT NOT NULL,
  time INTEGER NOT NULL
);
CREATE INDEX comments_by_post ON comments (post);
CREATE INDEX comments_by_parent ON comments (parent);

CREATE TABLE post_likes (
  post INTEGER NOT NULL REFERENCES posts ON DELETE CASCADE,
  user INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
  PRIMARY KEY (post, user)
);
CREATE TABLE comment_likes (
  comment INTEGER NOT NULL REFERENCES comments ON DELETE CASCADE,
  user INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
  PRIMARY KEY (comment, user)
);
CREATE TABLE avatar_likes (
  owner INTEGER NOT NULL,
  guid TEXT NOT NULL,
  user INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
  PRIMARY KEY (owner, guid, user),
  FOREIGN KEY (owner, guid) REFERENCES avatars ON DELETE CASCADE
);

CREATE TABLE notices (
  id INTEGER PRIMARY KEY,
  user INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
  actor INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
  type TEXT NOT NULL,
  post INTEGER REFERENCES posts ON DELETE CASCADE,
  comment INTEGER REFERENCES comments ON DELETE CASCADE,
  picture TEXT,
  time INTEGER NOT NULL
);

CREATE TABLE stylings (
  guid TEXT PRIMARY KEY,
  user INTEGER NOT NULL,                    -- 0 before registration
  source TEXT NOT NULL,
  result TEXT,                              -- NULL when the job fails
  polls INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE syntheses (
  guid TEXT PRIMARY KEY,
  user INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
  polls INTEGER NOT NULL DEFAULT 0,
  failed INTEGER NOT NULL DEFAULT 0,
  time INTEGER NOT NULL
);
CREATE TABLE shares (user INTEGER NOT NULL REFERENCES users ON DELETE CASCADE, time INTEGER NOT NULL);
)sql";

}  // namespace vexa::localapi
