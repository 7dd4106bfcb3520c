#pragma once

#include <chrono>
#include <cstddef>

namespace vexa::localapi::serving {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto kLoopback = "127.0.0.1";
// The connections that the kernel keeps for the server to accept: enough for a burst, so that none waits
// seconds for the kernel to try its handshake again.
constexpr int kBacklog = 1024;
// The connections taken in one go before those taken are read.
constexpr size_t kTakenAtOnce = 64;
// The handlers that run at once.
constexpr size_t kWorkers = 8;
// The connections that are kept at once; a quarter of the open-file limit if that is less, since the app
// needs files and sockets of its own.
constexpr size_t kMostConnections = 512;
constexpr size_t kFewestConnections = 16;
// The most that a request's head, up to and with its blank line, may take; its target; its body.
constexpr size_t kLargestHead = 32 << 10;
constexpr size_t kLongestTarget = 8 << 10;
constexpr size_t kLargestBody = 32 << 20;
// How long a connection may take to send a request's head, from its opening or its previous answer.
constexpr auto kPatience = 5s;
// A body and an answer must move at kLeastRate bytes a second once kGrace has gone since they began.
constexpr auto kGrace = 5s;
constexpr double kLeastRate = 256;
// How soon, and then how often at least, the server looks whether the peer has taken the end of an answer.
constexpr Clock::duration kFirstLook = 2ms;
constexpr Clock::duration kLastLook = 200ms;
// How much of a body is read at a time.
constexpr size_t kReadSize = 64 << 10;
// What the kernel may hold of answers that a connection without the key has not read.
constexpr int kKeylessSendBuffer = 32 << 10;
// When no socket can be had and no connection can make room, accepting rests this long.
constexpr auto kRest = 100ms;

}  // namespace vexa::localapi::serving
