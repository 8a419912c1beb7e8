/*
 * Undoes a body's content coding in memory, choosing the decoder by the exact coding name; an
 * unknown name gives none. Both decoders work through a 16 KB chunk at a time and accept only a
 * stream that ends exactly where the body does.
 */
#include "Decoded.h"

#include <brotli/decode.h>
#include <zlib.h>

#include <cstdint>

namespace {

std::optional<std::string> Unbrotli(const std::string& body) {
  BrotliDecoderState* state = BrotliDecoderCreateInstance(nullptr, nullptr, nullptr);
  std::string out;
  std::size_t availableIn = body.size();
  const auto* nextIn = reinterpret_cast<const std::uint8_t*>(body.data());
  BrotliDecoderResult result = BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT;
  // All input is offered at the start, so a truncated body ends the loop by asking for more input,
  // which counts as failure below.
  while (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) {
    std::uint8_t chunk[16384];
    std::size_t availableOut = sizeof chunk;
    std::uint8_t* nextOut = chunk;
    result = BrotliDecoderDecompressStream(state, &availableIn, &nextIn, &availableOut, &nextOut, nullptr);
    out.append(reinterpret_cast<const char*>(chunk), sizeof chunk - availableOut);
  }
  BrotliDecoderDestroyInstance(state);
  // Bytes left after the stream's end make the body invalid too.
  if (result != BROTLI_DECODER_RESULT_SUCCESS || availableIn != 0) return std::nullopt;
  return out;
}

std::optional<std::string> Ungzip(const std::string& body) {
  z_stream stream{};
  // 16: gzip's wrapper only, as a browser's "gzip" is.
  if (inflateInit2(&stream, 15 + 16) != Z_OK) return std::nullopt;
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body.data()));
  stream.avail_in = static_cast<uInt>(body.size());
  std::string out;
  int result = Z_OK;
  // Z_OK means progress without the end; a truncated body finally gives Z_BUF_ERROR, which stops
  // the loop.
  while (result == Z_OK) {
    char chunk[16384];
    stream.next_out = reinterpret_cast<Bytef*>(chunk);
    stream.avail_out = sizeof chunk;
    result = inflate(&stream, Z_NO_FLUSH);
    out.append(chunk, sizeof chunk - stream.avail_out);
  }
  // Read before inflateEnd, while the stream still stands; a second gzip member after the first
  // counts as leftover input.
  const bool whole = result == Z_STREAM_END && stream.avail_in == 0;
  inflateEnd(&stream);
  if (!whole) return std::nullopt;
  return out;
}

}  // namespace

std::optional<std::string> Decoded(const std::string& body, const std::string& contentEncoding) {
  if (contentEncoding == "br") return Unbrotli(body);
  if (contentEncoding == "gzip") return Ungzip(body);
  if (contentEncoding.empty()) return body;
  return std::nullopt;
}
