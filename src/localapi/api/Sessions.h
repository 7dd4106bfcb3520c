#pragma once

#include <string>

#include "localapi/store/Database.h"

namespace vexa::localapi {

// 128 random bits, in hexadecimal.
std::string randomToken();
// What is stored in place of a secret.
std::string digestOf(std::string_view secret);

// Gives the session id. Signing in withdraws a request to delete the account.
std::string openSession(Database& db, int64_t user);
// Both take an Authorization header. The user is 0 when it names no open session.
int64_t sessionUser(Database& db, std::string_view authorization);
void closeSession(Database& db, std::string_view authorization);

}  // namespace vexa::localapi
