/*
 * Issues bearer tokens and maps them back to users. The table holds a token's SHA-256 digest, so
 * the plain token leaves only through openSession's result, and later lookups or deletions hash
 * the header again to find the row.
 */
#include "localapi/api/Sessions.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

#include <fmt/format.h>

namespace vexa::localapi {
namespace {

// The scheme is matched with its exact case, and everything after its one space is hashed.
std::string sessionDigest(std::string_view authorization) {
  constexpr std::string_view kScheme = "Bearer ";
  return authorization.starts_with(kScheme) ? digestOf(authorization.substr(kScheme.size())) : "";
}

}  // namespace

// Each 64-bit draw is padded to 16 digits, so the length stays 32.
std::string randomToken() {
  auto* source = QRandomGenerator::system();
  return fmt::format("{:016x}{:016x}", source->generate64(), source->generate64());
}

std::string digestOf(std::string_view secret) {
  return QCryptographicHash::hash(QByteArrayView(secret), QCryptographicHash::Sha256).toHex().toStdString();
}

std::string openSession(Database& db, int64_t user) {
  auto session = randomToken();
  db.run("INSERT INTO sessions VALUES (?, ?)", {digestOf(session), user});
  db.run("UPDATE users SET leaving_since = NULL WHERE id = ?", {user});
  return session;
}

int64_t sessionUser(Database& db, std::string_view authorization) {
  return db.number("SELECT user FROM sessions WHERE digest = ?", {sessionDigest(authorization)});
}

void closeSession(Database& db, std::string_view authorization) {
  db.run("DELETE FROM sessions WHERE digest = ?", {sessionDigest(authorization)});
}

}  // namespace vexa::localapi
