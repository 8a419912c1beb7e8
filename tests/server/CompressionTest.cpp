/*
 * Checks which coding a response body gets for a given Accept-Encoding, and what happens to the
 * response's headers on the way out. The first two suites feed AcceptedCodings into ChosenCoding
 * and vary the header, then the type and size. The later ones pass whole responses through
 * Delivered and undo the coding with Decoded to compare bodies, covering tags, 304 answers and
 * caching headers. The last test wraps a handler with Delivering and answers it late, to show that
 * the same treatment applies when the answer is finally given.
 */
#include "Compression.h"

#include <gtest/gtest.h>

#include <random>

#include "Decoded.h"
#include "PageFiles.h"

namespace {

constexpr const char* kJson = "application/json; charset=utf-8";

// What browsers send today, Chromium's and Firefox's.
constexpr const char* kBrowser = "gzip, deflate, br, zstd";

// Sets just the fields that these tests vary; Target and Body keep their defaults unless a test
// fills them in. With the default arguments it is a GET that carries no tag to revalidate.
THttpRequest Asked(const std::string& acceptEncoding, const std::string& ifNoneMatch = {},
                   const std::string& method = "GET") {
  THttpRequest request;
  request.Method = method;
  request.AcceptEncoding = acceptEncoding;
  request.IfNoneMatch = ifNoneMatch;
  return request;
}

// Gives text that compresses well and is exactly the asked length. The piece is 27 bytes, so for
// 2000 the loop stops at 75 pieces, 2025 bytes, and the resize cuts the last 25. The cut can fall
// inside a piece, so the result is not meant to be parsed as JSON.
std::string Repeated(std::size_t bytes) {
  std::string text;
  while (text.size() < bytes) text += "{\"state\":\"open\",\"mark\":\"\"},";
  text.resize(bytes);
  return text;
}

struct TAcceptCase {
  const char* AcceptEncoding;
  TContentCoding Chosen;
};

class AcceptEncodingTest : public ::testing::TestWithParam<TAcceptCase> {};

TEST_P(AcceptEncodingTest, ChoosesTheHeaviestCodingTheBrowserTakes) {
  // A JSON body of 10,000 bytes is worth compressing by both type and size, so the header alone
  // decides the outcome here.
  EXPECT_EQ(ChosenCoding(AcceptedCodings(GetParam().AcceptEncoding), kJson, 10'000), GetParam().Chosen)
      << "Accept-Encoding: " << GetParam().AcceptEncoding;
}

// The heavier weight wins, so "BR;Q=0.5, GZip;q=0.8" gives gzip, while a tie at 0.8 goes to
// brotli. A coding refused by name stays refused beside "*": "*;q=0.5, br;q=0" leaves gzip. Where
// a coding is named twice the first mention counts, and identity remains the answer even when it
// is itself refused.
INSTANTIATE_TEST_SUITE_P(
    Values, AcceptEncodingTest,
    ::testing::Values(TAcceptCase{kBrowser, ccBrotli}, TAcceptCase{"gzip, deflate", ccGzip},
                      TAcceptCase{"x-gzip", ccGzip}, TAcceptCase{"", ccIdentity},
                      TAcceptCase{"identity", ccIdentity}, TAcceptCase{"deflate, zstd", ccIdentity},
                      // Weights, their case and the spaces around them.
                      TAcceptCase{"br;q=0, gzip", ccGzip}, TAcceptCase{"BR;Q=0.5, GZip;q=0.8", ccGzip},
                      TAcceptCase{"br ; q=0.9 , gzip;q=0.1", ccBrotli},
                      TAcceptCase{"br;q=0.8, gzip;q=0.8", ccBrotli}, TAcceptCase{"gzip;q=1.000", ccGzip},
                      TAcceptCase{"br;q=0.001", ccBrotli},
                      // "*" stands for every coding not named.
                      TAcceptCase{"*", ccBrotli}, TAcceptCase{"*;q=0.5, br;q=0", ccGzip},
                      TAcceptCase{"*;q=0", ccIdentity}, TAcceptCase{"identity;q=0, *;q=0", ccIdentity},
                      // Identity weighed against the others only where it is named.
                      TAcceptCase{"identity;q=1, br;q=0.5", ccIdentity},
                      TAcceptCase{"identity;q=0.5, br", ccBrotli}, TAcceptCase{"br;q=0.5", ccBrotli},
                      // A malformed weight drops its element, not the header.
                      TAcceptCase{"br;q=1.5, gzip", ccGzip}, TAcceptCase{"br;q=0.0001", ccIdentity},
                      TAcceptCase{"br;q=", ccIdentity}, TAcceptCase{"br;q=1.001", ccIdentity},
                      TAcceptCase{"br;level=5", ccIdentity}, TAcceptCase{"br;q=-1, gzip", ccGzip},
                      TAcceptCase{",, ;;,", ccIdentity}, TAcceptCase{"br, br;q=0", ccBrotli}));

struct TTypeCase {
  const char* Type;
  std::size_t Bytes;
  TContentCoding Chosen;
};

class BodyTypeTest : public ::testing::TestWithParam<TTypeCase> {};

TEST_P(BodyTypeTest, CompressesOnlyTextOfAKilobyteOrMore) {
  // The browser's header takes both brotli and gzip, so an identity result can come only from the
  // type or the size.
  EXPECT_EQ(ChosenCoding(AcceptedCodings(kBrowser), GetParam().Type, GetParam().Bytes), GetParam().Chosen)
      << GetParam().Type << ", " << GetParam().Bytes << " bytes";
}

// The bound lies between 1023 and 1024 bytes. Types match whatever their case, SVG counts as text
// although it is an image, and "text/" without a subtype does not count.
INSTANTIATE_TEST_SUITE_P(
    Values, BodyTypeTest,
    ::testing::Values(TTypeCase{kJson, 1023, ccIdentity}, TTypeCase{kJson, 1024, ccBrotli},
                      TTypeCase{kJson, 0, ccIdentity},
                      TTypeCase{"text/javascript; charset=utf-8", 36'000, ccBrotli},
                      TTypeCase{"TEXT/CSS", 10'000, ccBrotli}, TTypeCase{"image/svg+xml", 36'000, ccBrotli},
                      TTypeCase{"image/png", 36'000, ccIdentity}, TTypeCase{"font/woff2", 36'000, ccIdentity},
                      TTypeCase{"application/octet-stream", 36'000, ccIdentity},
                      TTypeCase{"text/", 36'000, ccIdentity}, TTypeCase{"", 36'000, ccIdentity}));

TEST(DeliveredTest, AnAnswerComesBackWholeInEachCodingWithItsHeaders) {
  for (const auto& [accepted, coding] :
       {std::pair{kBrowser, "br"}, std::pair{"gzip", "gzip"}, std::pair{"identity", ""}}) {
    const THttpResponse page = PageResponse(crScript);
    const THttpResponse delivered = Delivered(page, Asked(accepted));
    EXPECT_EQ(delivered.Status, 200);
    EXPECT_EQ(delivered.ContentEncoding, coding);
    EXPECT_EQ(delivered.Vary, "Accept-Encoding");
    EXPECT_EQ(delivered.CacheControl, "private, no-cache");
    EXPECT_EQ(Decoded(delivered.Body, delivered.ContentEncoding), page.Body) << accepted;
    // An empty name stands for identity, whose body is not expected to shrink.
    if (*coding) {
      EXPECT_LT(delivered.Body.size(), page.Body.size() / 3) << accepted;
    }
    // Each coding its own strong tag: a cache never mixes up their bytes.
    const std::string tag =
        page.ETag.substr(0, page.ETag.size() - 1) + (*coding ? "-" + std::string(coding) : "") + "\"";
    // The coding goes inside the closing quote: a page tag "abc" becomes "abc-br" for brotli, and
    // identity keeps the page's own tag.
    EXPECT_EQ(delivered.ETag, tag);
  }
}

TEST(DeliveredTest, WhatCompressionCannotHelpIsLeftAsItIs) {
  // Noise gains nothing in any coding.
  std::mt19937 noise(7);
  // 4096 bytes of text/plain pass both the type and the size test, so it is the lack of gain that
  // leaves this body uncoded. The fixed seed repeats the same bytes on every run.
  std::string random(4096, '\0');
  for (char& c : random) c = static_cast<char>(noise());
  THttpResponse noisy{200, "text/plain; charset=utf-8", random};
  noisy.ETag = "\"noise\"";
  const THttpResponse sent = Delivered(noisy, Asked(kBrowser));
  EXPECT_EQ(sent.ContentEncoding, "");
  EXPECT_EQ(sent.Body, random);
  EXPECT_EQ(sent.ETag, "\"noise\"");
  // Vary is still sent for a type that can be compressed, even when this body was not; the picture
  // below has none.
  EXPECT_EQ(sent.Vary, "Accept-Encoding");

  // The bytes would compress well, so the image type is what holds compression back.
  const THttpResponse picture = Delivered({200, "image/png", Repeated(4096)}, Asked(kBrowser));
  EXPECT_EQ(picture.ContentEncoding, "");
  EXPECT_EQ(picture.Vary, "");

  // The body is not real gzip, so it is compared as it stands: a response that already names a
  // coding must pass through unchanged.
  THttpResponse coded{200, kJson, "already"};
  coded.ContentEncoding = "gzip";
  const THttpResponse again = Delivered(coded, Asked(kBrowser));
  EXPECT_EQ(again.Body, "already");
  EXPECT_EQ(again.ContentEncoding, "gzip");

  // A refusal is answered like any other answer.
  const THttpResponse refusal = Delivered({400, kJson, Repeated(2000)}, Asked(kBrowser));
  EXPECT_EQ(refusal.Status, 400);
  EXPECT_EQ(Decoded(refusal.Body, refusal.ContentEncoding), Repeated(2000));
}

struct TRevalidateCase {
  const char* Name;
  // The If-None-Match value, where "TAG" stands for the file's identity tag.
  const char* IfNoneMatch;
  const char* AcceptEncoding;
  const char* Method;
  int Status;
};

class RevalidateTest : public ::testing::TestWithParam<TRevalidateCase> {};

TEST_P(RevalidateTest, TheBrowsersCopyIsAnsweredNotModified) {
  const TRevalidateCase& given = GetParam();
  const THttpResponse style = PageResponse(crStyle);
  // Drops the two quotes, so that a case can add a suffix or a weak mark around the bare tag.
  const std::string bare = style.ETag.substr(1, style.ETag.size() - 2);
  std::string ifNoneMatch = given.IfNoneMatch;
  // Replaces every "TAG" in turn. Each search starts again from the front, so the loop ends only
  // because the inserted tag does not itself contain "TAG".
  for (std::size_t at; (at = ifNoneMatch.find("TAG")) != std::string::npos;) ifNoneMatch.replace(at, 3, bare);
  const THttpResponse sent = Delivered(style, Asked(given.AcceptEncoding, ifNoneMatch, given.Method));
  EXPECT_EQ(sent.Status, given.Status) << given.Name << ": If-None-Match: " << ifNoneMatch;
  EXPECT_EQ(sent.CacheControl, "private, no-cache");
  EXPECT_FALSE(sent.ETag.empty());
  // A 304 has no body and so names no coding, but it keeps the tag, Vary and Cache-Control.
  if (sent.Status == 304) {
    EXPECT_EQ(sent.Body, "");
    EXPECT_EQ(sent.ContentEncoding, "");
    EXPECT_EQ(sent.Vary, "Accept-Encoding");
  } else {
    EXPECT_EQ(Decoded(sent.Body, sent.ContentEncoding), style.Body);
  }
}

// A plain copy is still current when brotli would now be chosen, so the tag of another coding of
// the same file also matches. The match is on whole quoted tags: "TAG-b" must not pass for
// "TAG-br", nor may an unquoted one. A POST gets the full answer even with a matching tag.
INSTANTIATE_TEST_SUITE_P(
    Values, RevalidateTest,
    ::testing::Values(TRevalidateCase{"the brotli copy", "\"TAG-br\"", kBrowser, "GET", 304},
                      TRevalidateCase{"the gzip copy", "\"TAG-gzip\"", "gzip", "GET", 304},
                      TRevalidateCase{"the plain copy", "\"TAG\"", "", "GET", 304},
                      TRevalidateCase{"a plain copy, now taking brotli", "\"TAG\"", kBrowser, "GET", 304},
                      TRevalidateCase{"weakly compared", "W/\"TAG-br\"", kBrowser, "GET", 304},
                      TRevalidateCase{"among others", "\"old\", \"TAG-br\" ,\"older\"", kBrowser, "GET", 304},
                      TRevalidateCase{"any", "*", kBrowser, "GET", 304},
                      TRevalidateCase{"none", "", kBrowser, "GET", 200},
                      TRevalidateCase{"an older file", "\"0123456789abcdef-br\"", kBrowser, "GET", 200},
                      TRevalidateCase{"a tag's prefix", "\"TAG-b\"", kBrowser, "GET", 200},
                      TRevalidateCase{"unquoted", "TAG-br", kBrowser, "GET", 200},
                      TRevalidateCase{"garbage", ",,\"", kBrowser, "GET", 200},
                      TRevalidateCase{"not a read", "\"TAG-br\"", kBrowser, "POST", 200}));

TEST(PageFilesTest, EachFileHasATagOfItsOwnContent) {
  const THttpResponse html = PageResponse(crPage), script = PageResponse(crScript),
                      style = PageResponse(crStyle);
  EXPECT_EQ(script.ETag, PageResponse(crScript).ETag);
  EXPECT_NE(html.ETag, script.ETag);
  EXPECT_NE(script.ETag, style.ETag);
  for (const THttpResponse* file : {&html, &script, &style}) {
    // Sixteen characters and the two quotes.
    EXPECT_EQ(file->ETag.size(), 18u) << file->ETag;
    EXPECT_EQ(file->ETag.front(), '"');
    EXPECT_EQ(file->ETag.back(), '"');
    EXPECT_EQ(file->CacheControl, "private, no-cache");
  }
  // Answers other than the page's files are never kept by anything.
  EXPECT_EQ(Delivered({200, kJson, Repeated(5000)}, Asked(kBrowser)).CacheControl, "no-store");
}

TEST(DeliveringTest, TheHandlerGetsTheRequestAndEachAnswerIsDeliveredWhenItComes) {
  THttpRespond later;
  std::string handed;
  // Keeps the respond callback instead of calling it, so that the test can answer after the
  // handler has returned.
  const THttpHandler handler = Delivering([&](THttpRequest request, THttpRespond respond) {
    handed = request.Target + " " + request.Body;
    later = std::move(respond);
  });
  THttpRequest request = Asked("gzip", "\"x\"", "POST");
  request.Target = "/k7m2p9x3/api/mark";
  request.Body = "{\"step\":0}";
  std::optional<THttpResponse> sent;
  handler(std::move(request), [&](THttpResponse response) { sent = std::move(response); });
  EXPECT_EQ(handed, "/k7m2p9x3/api/mark {\"step\":0}");
  // Nothing may be sent before the handler answers.
  ASSERT_FALSE(sent);
  later({200, kJson, Repeated(3000)});
  // Must stop the test on failure, since the lines below read through the optional.
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->ContentEncoding, "gzip");
  EXPECT_EQ(Decoded(sent->Body, "gzip"), Repeated(3000));
}

}  // namespace
