#pragma once

#include <string>

// How a child's written reading is read, and how it is marked.

// What a pupil wrote in a blank.
struct TReading {
  enum TKind { rkEmpty, rkNumber, rkNotANumber };
  TKind Kind = rkEmpty;
  int Value = 0;  // for rkNumber: the whole degrees
  // For rkNumber: false when a decimal part other than zeros follows the whole degrees.
  bool Whole = true;
  bool operator==(const TReading&) const = default;
};

// Reads a temperature as children write it: half- or full-width digits, with a decimal
// part after "." or "．" if they like; a minus as "-", "−", "－", "ー" or the words
// マイナス, まいなす, れい下, 零下, れいか; with or without 度, ど, ℃, °C or C after it;
// spaces anywhere. A number too long for any scale reads as the largest number of its
// sign that has six digits.
TReading ReadReading(const std::string& text);

// The verdict on an answer; mkNone before it has been marked.
enum TMark { mkNone, mkUnanswered, mkRight, mkWrong, mkNotANumber };

// Marks a written reading against the value the gauge shows.
TMark MarkReading(const std::string& text, int shown);
