/*
 * Reads the version and single pages of an SQLite database straight from its bytes. pagesInTheWal
 * replays the journal beside the file in memory, and storedVersion and storedPages take a page
 * from there before the same page in the main file, which may be older. refuseAnUnknownVersion
 * touches no file; it only judges a version read before.
 */
#include "localapi/store/StoredVersion.h"

#include <array>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace vexa::localapi {
namespace {

namespace fs = std::filesystem;

uint32_t bigEndian(const unsigned char* bytes) {
  return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | bytes[3];
}

uint32_t littleEndian(const unsigned char* bytes) {
  return uint32_t{bytes[3]} << 24 | uint32_t{bytes[2]} << 16 | uint32_t{bytes[1]} << 8 | bytes[0];
}

template <size_t size>
bool readInto(std::ifstream& stream, std::array<unsigned char, size>& bytes) {
  // A short read fails too, so a header or frame that is cut off counts as absent.
  return static_cast<bool>(stream.read(reinterpret_cast<char*>(bytes.data()), size));
}

// The pages of those numbers as the last transaction in the -wal left them; none that no transaction there
// changed. A frame counts as SQLite's recovery counts it: while its salts and running checksum hold.
std::map<uint32_t, std::string> pagesInTheWal(const fs::path& wal, const std::set<uint32_t>& numbers) {
  constexpr uint32_t kMagic = 0x377f0682;  // + 1 when the checksums read words big-endian
  std::error_code failed;
  if (!fs::is_regular_file(wal, failed)) return {};
  std::ifstream stream(wal, std::ios::binary);
  std::array<unsigned char, 32> header{};
  if (!readInto(stream, header) || (bigEndian(header.data()) & ~1u) != kMagic) return {};
  const bool bigEndianWords = bigEndian(header.data()) & 1;
  const auto pageSize = bigEndian(&header[8]);
  // Only a power of two shares no bit with the number below it: 4096 & 4095 is 0, 5000 & 4999 is
  // not.
  if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0) return {};

  // Runs on from the header through each frame, so the calls to sum must follow the order of the
  // file, and one bad frame ends the reading.
  std::array<uint32_t, 2> sums{};
  const auto sum = [&](const unsigned char* bytes, size_t size) {
    for (size_t at = 0; at + 8 <= size; at += 8) {
      const auto word = bigEndianWords ? bigEndian : littleEndian;
      sums[0] += word(bytes + at) + sums[1];
      sums[1] += word(bytes + at + 4) + sums[0];
    }
    return sums;
  };
  if (sum(header.data(), 24) != std::array{bigEndian(&header[24]), bigEndian(&header[28])}) return {};

  std::map<uint32_t, std::string> committed, latest;
  std::array<unsigned char, 24> frame{};
  std::string page(pageSize, '\0');
  while (readInto(stream, frame) && stream.read(page.data(), pageSize)) {
    // Frames left from an earlier use of the -wal carry other salts than its header.
    if (std::memcmp(&frame[8], &header[16], 8) != 0) break;
    // Of the frame's own header only the page number and the database size enter the checksum,
    // before the page.
    sum(frame.data(), 8);
    if (sum(reinterpret_cast<const unsigned char*>(page.data()), pageSize) !=
        std::array{bigEndian(&frame[16]), bigEndian(&frame[20])})
      break;
    // Kept apart until the transaction's last frame is read; if the journal breaks off before it,
    // these pages are dropped.
    if (numbers.contains(bigEndian(frame.data()))) latest[bigEndian(frame.data())] = page;
    // The last frame of a transaction gives the size of the database after it.
    if (bigEndian(&frame[4]) != 0) {
      for (auto& [number, bytes] : latest) committed[number] = std::move(bytes);
      latest.clear();
    }
  }
  return committed;
}

}  // namespace

std::optional<int> storedVersion(const fs::path& file) {
  constexpr std::string_view kMagic("SQLite format 3\0", 16);
  constexpr size_t kVersionAt = 60;
  // Only a regular file is read: opening a pipe would wait for a writer.
  std::error_code failed;
  if (!fs::is_regular_file(file, failed)) return {};
  std::ifstream stream(file, std::ios::binary);
  std::array<unsigned char, kVersionAt + 4> header{};
  if (!readInto(stream, header) ||
      std::string_view(reinterpret_cast<const char*>(header.data()), kMagic.size()) != kMagic)
    return {};
  // The version lies in page 1, whose copy in the journal wins. `pages` must outlive `first`,
  // which may point into it.
  const auto pages = pagesInTheWal(file.string() + "-wal", {1});
  const auto* first =
      pages.empty() ? header.data() : reinterpret_cast<const unsigned char*>(pages.begin()->second.data());
  // Signed, so that four bytes of 0xff give -1, which refuseAnUnknownVersion turns down.
  return static_cast<int32_t>(bigEndian(first + kVersionAt));
}

std::map<uint32_t, std::string> storedPages(const fs::path& file, const std::set<uint32_t>& numbers) {
  std::error_code failed;
  if (!fs::is_regular_file(file, failed)) return {};
  std::ifstream stream(file, std::ios::binary);
  std::array<unsigned char, 18> header{};
  if (!readInto(stream, header)) return {};
  // 1 stands for 65536, which two bytes cannot hold.
  const uint32_t pageSize = header[16] << 8 | header[17];
  const auto size = pageSize == 1 ? 65536 : pageSize;
  auto pages = pagesInTheWal(file.string() + "-wal", numbers);
  for (const auto number : numbers) {
    if (number == 0 || pages.contains(number)) continue;
    std::string page(size, '\0');
    // A read past the end leaves the stream failed, and without this the pages after it would be
    // missed too.
    stream.clear();
    // Pages count from 1: with 4096 bytes each, page 3 starts at 8192.
    stream.seekg(std::streamoff{number - 1} * size);
    if (stream.read(page.data(), size)) pages[number] = std::move(page);
  }
  return pages;
}

void refuseAnUnknownVersion(const fs::path& file, int version, int known) {
  if (version >= 0 && version <= known) return;
  throw std::runtime_error(
      fmt::format("{} is a world of version {}, and this app knows versions up to {}; "
                  "it was left as it is",
                  file.string(), version, known));
}

}  // namespace vexa::localapi
