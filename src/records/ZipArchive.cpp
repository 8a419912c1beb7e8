/*
 * Unpacks a zip held in memory into a map of files, or refuses it whole with one line saying why.
 * ReadZip finds the end record at the back, walks the central directory it points to and checks
 * each entry, and only then goes to the data. Sizes, method and CRC-32 come from the central
 * directory; the local header serves only to find where the data starts. Each read through Field
 * relies on an earlier bounds check, mostly by Fits, and that order must hold when a check is
 * added.
 */
#include "ZipArchive.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "OneLine.h"

namespace {

constexpr std::uint32_t kEndSignature = 0x06054b50, kCentralSignature = 0x02014b50,
                        kLocalSignature = 0x04034b50;
// The fixed part of each record, before the name, extra field and comment that vary in length. A
// comment's length is a 16-bit field, hence its maximum.
constexpr std::size_t kEndBytes = 22, kCentralBytes = 46, kLocalBytes = 30, kMaxComment = 0xFFFF;
constexpr unsigned kEncrypted = 1u << 0;
constexpr unsigned kStored = 0, kDeflated = 8;

// One file as the central directory describes it. Packed and Unpacked are claims until the data
// has been cut out and inflated.
struct TEntry {
  std::string Name;
  unsigned Flags = 0, Method = 0;
  std::uint32_t Crc = 0, Packed = 0, Unpacked = 0, LocalOffset = 0;
};

// Little-endian fields at `at`; the caller has checked that they lie inside `bytes`.
std::uint32_t Field(std::string_view bytes, std::size_t at, int width) {
  // Starts at the highest byte and shifts down to the lowest: the bytes 34 12 give 0x1234.
  std::uint32_t value = 0;
  for (int i = width - 1; i >= 0; --i)
    value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}

bool Fits(std::string_view bytes, std::size_t at, std::size_t length) {
  // Subtracts instead of adding `at` and `length`, since a sum could wrap round and seem to fit.
  // The first test keeps the subtraction from going below zero.
  return at <= bytes.size() && length <= bytes.size() - at;
}

// Whether a name stays inside the folder that the zip would be unpacked into.
bool StaysInside(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
      name.find('\0') != std::string_view::npos || (name.size() >= 2 && name[1] == ':'))
    return false;
  // Goes through the parts between slashes. Only a part that is exactly ".." is refused: "a/../b"
  // fails, "a..b" passes. After the last part `stop` is the name's size, so `start` passes it and
  // the loop ends.
  for (std::size_t start = 0; start <= name.size();) {
    const std::size_t stop = std::min(name.find('/', start), name.size());
    if (name.substr(start, stop - start) == "..") return false;
    start = stop + 1;
  }
  return true;
}

std::string Inflated(std::string_view packed, std::size_t unpacked, std::string& why) {
  // Takes the declared size at once, so the caller must have held it to the limits before.
  std::string out(unpacked, '\0');
  z_stream stream{};
  // Negative window bits mean bare deflate data, without the zlib header and checksum, which is
  // how a zip stores it.
  if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) {
    why = "cannot start inflating";
    return {};
  }
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
  stream.avail_in = static_cast<uInt>(packed.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  int status = inflate(&stream, Z_FINISH);
  // A stream that fills the size it declared and still has more to give is longer.
  if (status == Z_BUF_ERROR && stream.avail_out == 0) {
    // One spare byte tells two cases apart. A stream that has given all its bytes may still have
    // its end mark to read, and then leaves the probe untouched; one that writes to it is longer
    // than declared.
    unsigned char probe = 0;
    stream.next_out = &probe;
    stream.avail_out = 1;
    status = inflate(&stream, Z_FINISH);
    if (stream.avail_out == 0) status = Z_DATA_ERROR;
  }
  // Also catches a stream that ends early: 90 bytes where 100 were declared reach Z_STREAM_END,
  // but total_out differs.
  const bool whole = status == Z_STREAM_END && stream.total_out == unpacked;
  inflateEnd(&stream);
  if (!whole) why = "its data is damaged or longer than its size says";
  return whole ? out : std::string();
}

std::string EntryWhy(const TEntry& entry, const std::string& why) {
  return OneLineCut(entry.Name) + " in the zip: " + why;
}

}  // namespace

TZipRead ReadZip(std::string_view bytes, const TZipLimits& limits) {
  TZipRead read;
  const auto refuse = [&read](std::string why) {
    // Drops the files already unpacked, so a refusal at the last entry still hands over none.
    read.Files.clear();
    read.Why = std::move(why);
    return read;
  };
  if (bytes.size() < kEndBytes) return refuse("not a zip (too short)");
  std::size_t end = std::string_view::npos;
  const std::size_t lowest =
      bytes.size() - kEndBytes > kMaxComment ? bytes.size() - kEndBytes - kMaxComment : 0;
  // Searches backwards from the last place where a 22-byte record fits: in 1000 bytes, from 978
  // down to 0. The comment's length must lead exactly to the end of the bytes, so a signature that
  // merely occurs in other data is passed over.
  for (std::size_t at = bytes.size() - kEndBytes + 1; at-- > lowest;)
    if (Field(bytes, at, 4) == kEndSignature && at + kEndBytes + Field(bytes, at + 20, 2) == bytes.size()) {
      end = at;
      break;
    }
  if (end == std::string_view::npos) return refuse("not a zip (no end of its central directory)");
  const std::uint32_t count = Field(bytes, end + 10, 2), size = Field(bytes, end + 12, 4),
                      offset = Field(bytes, end + 16, 4);
  if (Field(bytes, end + 4, 2) != 0 || Field(bytes, end + 6, 2) != 0 || Field(bytes, end + 8, 2) != count)
    return refuse("a zip split over several files");
  // ZIP64 puts the highest value into a field whose real value stands in a larger record.
  if (count == 0xFFFF || size == 0xFFFFFFFF || offset == 0xFFFFFFFF)
    return refuse("a ZIP64 archive, larger than any roster");
  if (count > limits.Entries)
    return refuse("more than " + std::to_string(limits.Entries) + " entries in the zip");
  if (!Fits(bytes, offset, size) || offset + size > end)
    return refuse("the zip's central directory lies outside it");

  std::vector<TEntry> entries;
  std::size_t total = 0;
  // `at` moves on by each entry's own length, so the next record is found only once this one's
  // three variable parts are known to fit.
  for (std::size_t at = offset, i = 0; i < count; ++i) {
    if (!Fits(bytes, at, kCentralBytes) || Field(bytes, at, 4) != kCentralSignature)
      return refuse("the zip's central directory is damaged");
    TEntry entry;
    entry.Flags = Field(bytes, at + 8, 2);
    entry.Method = Field(bytes, at + 10, 2);
    entry.Crc = Field(bytes, at + 16, 4);
    entry.Packed = Field(bytes, at + 20, 4);
    entry.Unpacked = Field(bytes, at + 24, 4);
    const std::size_t nameLength = Field(bytes, at + 28, 2), extra = Field(bytes, at + 30, 2),
                      comment = Field(bytes, at + 32, 2);
    entry.LocalOffset = Field(bytes, at + 42, 4);
    if (!Fits(bytes, at + kCentralBytes, nameLength + extra + comment))
      return refuse("the zip's central directory is damaged");
    entry.Name = std::string(bytes.substr(at + kCentralBytes, nameLength));
    at += kCentralBytes + nameLength + extra + comment;
    // Comes before folders are skipped, so a folder's name can refuse the zip too. It also rules
    // out an empty name, on which back() below would be undefined.
    if (!StaysInside(entry.Name))
      return refuse("an entry named " + QuotedValue(entry.Name) + " would lie outside the zip's folder");
    if (entry.Name.back() == '/') continue;
    if (entry.Flags & kEncrypted) return refuse(EntryWhy(entry, "encrypted"));
    if (entry.Method != kStored && entry.Method != kDeflated)
      return refuse(EntryWhy(entry, "packed by a method other than deflate"));
    if (entry.Unpacked > limits.EntryBytes)
      return refuse(EntryWhy(entry, "larger than " + std::to_string(limits.EntryBytes >> 20) + " MiB"));
    // At a ratio of 100, 50 packed bytes may declare 5000 at most. An entry with no packed bytes
    // counts as one, so that an empty file passes.
    if (static_cast<std::size_t>(entry.Unpacked) >
        static_cast<std::size_t>(std::max<std::uint32_t>(entry.Packed, 1)) * limits.Ratio)
      return refuse(EntryWhy(entry, "packed more than " + std::to_string(limits.Ratio) + " to one"));
    if (entry.Method == kStored && entry.Packed != entry.Unpacked)
      return refuse(EntryWhy(entry, "its sizes disagree"));
    // Adds up declared sizes, so the whole zip is measured before memory is taken for its
    // contents.
    if ((total += entry.Unpacked) > limits.TotalBytes)
      return refuse("the zip's files are larger than " + std::to_string(limits.TotalBytes >> 20) +
                    " MiB together");
    // Without this the second file would vanish silently, as emplace keeps the first of two equal
    // names. The search is linear, which the limit on entries keeps short.
    if (std::any_of(entries.begin(), entries.end(), [&](const TEntry& e) { return e.Name == entry.Name; }))
      return refuse(EntryWhy(entry, "given twice"));
    entries.push_back(std::move(entry));
  }

  for (const TEntry& entry : entries) {
    const std::size_t local = entry.LocalOffset;
    if (!Fits(bytes, local, kLocalBytes) || Field(bytes, local, 4) != kLocalSignature)
      return refuse(EntryWhy(entry, "its header is missing"));
    // The local header has its own name and extra lengths, and the extra field may differ from the
    // one in the central directory, so the lengths read there would not do.
    const std::size_t data = local + kLocalBytes + Field(bytes, local + 26, 2) + Field(bytes, local + 28, 2);
    if (!Fits(bytes, data, entry.Packed)) return refuse(EntryWhy(entry, "cut off"));
    const std::string_view packed = bytes.substr(data, entry.Packed);
    std::string why;
    // Success is told by `why` staying empty, not by the result, since an empty file is a valid
    // one.
    std::string file = entry.Method == kStored ? std::string(packed) : Inflated(packed, entry.Unpacked, why);
    if (!why.empty()) return refuse(EntryWhy(entry, why));
    if (crc32(0, reinterpret_cast<const Bytef*>(file.data()), static_cast<uInt>(file.size())) != entry.Crc)
      return refuse(EntryWhy(entry, "its CRC-32 does not match"));
    read.Files.emplace(entry.Name, std::move(file));
  }
  return read;
}
