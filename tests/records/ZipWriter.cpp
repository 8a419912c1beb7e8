/*
 * Writes zip archives into a string, and loads roster folders as lists of files that can be
 * zipped. `ZipOf` makes one pass over the files, appending each header and its data to the archive
 * while it gathers the central directory separately; the directory and the end record follow last.
 */
#include "ZipWriter.h"

#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// Writes the lowest byte first, as zip wants: 0x04034b50 in 4 bytes becomes 50 4B 03 04, which
// begins with "PK".
void Put(std::string& out, unsigned long value, int width) {
  for (int i = 0; i < width; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::string Deflated(const std::string& bytes) {
  z_stream stream{};
  // Negative window bits give raw deflate data without zlib's own header and checksum, the form
  // that a zip entry holds.
  deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  // Room for the worst case lets a single `deflate` call with `Z_FINISH` complete the stream; the
  // string is cut to the real length afterwards.
  std::string out(deflateBound(&stream, bytes.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

}  // namespace

std::string ZipOf(const std::vector<TZipFile>& files) {
  std::string zip, directory;
  for (const TZipFile& file : files) {
    const std::string packed = file.Deflate ? Deflated(file.Bytes) : file.Bytes;
    const unsigned long crc =
        crc32(0, reinterpret_cast<const Bytef*>(file.Bytes.data()), static_cast<uInt>(file.Bytes.size()));
    // Taken before the local header is appended, because the directory entry must point at that
    // header.
    const unsigned long offset = zip.size();
    // The run of fields that the local header and the directory entry have in common, written by
    // one function so that both state the same sizes and checksum.
    const auto common = [&](std::string& out) {
      Put(out, 20, 2);
      Put(out, file.Flags, 2);
      Put(out, file.Deflate ? 8 : 0, 2);
      Put(out, 0, 4);  // time and date
      Put(out, crc, 4);
      Put(out, packed.size(), 4);
      Put(out, file.Bytes.size(), 4);
      Put(out, file.Name.size(), 2);
      Put(out, 0, 2);
    };
    Put(zip, 0x04034b50, 4);
    common(zip);
    zip += file.Name + packed;
    Put(directory, 0x02014b50, 4);
    Put(directory, 20, 2);
    common(directory);
    for (const int width : {2, 2, 2, 4}) Put(directory, 0, width);  // comment, disk, attributes
    Put(directory, offset, 4);
    directory += file.Name;
  }
  const unsigned long start = zip.size();
  zip += directory;
  Put(zip, 0x06054b50, 4);
  // Two 2-byte disk numbers, both zero, written as one value.
  Put(zip, 0, 4);
  Put(zip, files.size(), 2);
  Put(zip, files.size(), 2);
  Put(zip, directory.size(), 4);
  Put(zip, start, 4);
  Put(zip, 0, 2);
  return zip;
}

std::vector<TZipFile> RosterFixture(const std::string& name) {
  std::vector<TZipFile> files;
  const std::filesystem::path folder = std::filesystem::path(VENNICORT_ROSTERS) / name;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    files.push_back({entry.path().filename().string(), std::string(std::istreambuf_iterator<char>(in), {})});
  }
  // A directory is listed in no fixed order; sorting gives each run the same sequence.
  std::sort(files.begin(), files.end(), [](const TZipFile& a, const TZipFile& b) { return a.Name < b.Name; });
  return files;
}
