/*
 * Checks the two decisions that tell where a request ends: the length of its head, and whether its
 * Transfer-Encoding fields can frame a body. Both functions are called directly on text, without a
 * socket. A head length of 0 means that more bytes are needed, and a refusal of 0 that the request
 * may go on.
 */
#include "RequestFraming.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(RequestFraming, TheHeadEndsAtItsEmptyLineHoweverItsBytesCame) {
  EXPECT_EQ(HeadLength("GET / HTTP/1.1\r\nHost: x\r\n\r\nbody"), 27u);
  EXPECT_EQ(HeadLength("GET / HTTP/1.1\r\nHost: x\r\n"), 0u);
  EXPECT_EQ(HeadLength("GET / HTTP/1.1\r\na:\r\na:\r\n"), 0u) << "lines with empty values are lines";
  // The empty line split over two reads is found when the second one is searched.
  const std::string head = "GET / HTTP/1.1\r\nHost: x\r\n\r\n";
  // The search starts at 25, yet the four-byte ending starts at 23, so HeadLength has to look back
  // before the given offset.
  EXPECT_EQ(HeadLength(head, head.size() - 2), head.size());
}

struct TCodingCase {
  const char* Name;
  std::vector<std::string_view> Fields;
  bool Http10;
  int Refusal;
};

TEST(RequestFraming, OnlyASingleFinalChunkedFramesABody) {
  // 501 is for a well-formed list that ends in its only chunked but names another coding first;
  // other bad lists get 400. Several fields count as one joined list. No field at all is fine,
  // while a field without any coding is refused.
  const TCodingCase cases[] = {
      {"none", {}, false, 0},
      {"chunked", {"chunked"}, false, 0},
      {"chunked in capitals, with spaces", {" Chunked "}, false, 0},
      {"chunked among empty list elements", {", chunked,"}, false, 0},
      {"chunked in HTTP/1.0", {"chunked"}, true, 400},
      {"a name that only contains chunked", {"xchunked"}, false, 400},
      {"chunked, then identity", {"chunked, identity"}, false, 400},
      {"chunked then identity on two lines", {"chunked", "identity"}, false, 400},
      {"gzip alone", {"gzip"}, false, 400},
      {"chunked twice", {"chunked, chunked"}, false, 400},
      {"chunked twice on two lines", {"chunked", "chunked"}, false, 400},
      {"gzip, then chunked", {"gzip, chunked"}, false, 501},
      {"gzip then chunked on two lines", {"gzip", "chunked"}, false, 501},
      {"a coding with a parameter", {"gzip;q=1, chunked"}, false, 400},
      {"empty", {""}, false, 400},
      {"only commas", {" , ,"}, false, 400},
  };
  for (const TCodingCase& c : cases)
    EXPECT_EQ(TransferCodingRefusal(c.Fields, c.Http10), c.Refusal) << c.Name;
}

}  // namespace
