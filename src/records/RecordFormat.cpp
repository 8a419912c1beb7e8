#include "RecordFormat.h"

#include <charconv>
#include <string_view>
#include <utility>
#include <vector>

#include "Utf8.h"

// The text, line by line:
//   vennicort02 round 2
//   pupil<TAB>…  time<TAB>…  machine<TAB>…  exercise<TAB>read|set|day  settings<TAB>…
//   scale<TAB>min<TAB>max<TAB>line interval<TAB>number interval
//   question<TAB>asked<TAB>written<TAB>mark<TAB>chosen     (one a question, in order)
//   aim<TAB>misreading  gone<TAB>misreading                 (each at most once)
//   end
// Version 1 had no chosen field: a chosen answer stood as its number in the written one.
// Version 3 added the misreadings that practice aimed at and found gone; a record without
// them is written as version 2, which earlier programs read too.
// Text fields escape backslash, tab, CR, LF and NUL, so that every field is one line and
// the text holds no NUL.

namespace {

constexpr std::string_view kFormatName = "vennicort02 round ";
constexpr int kFormatVersion = 3;
constexpr int kFirstChosenFieldVersion = 2;
constexpr int kFirstMisreadingVersion = 3;

// The misreadings that practice aims at, as the file names them.
constexpr std::pair<TMistake, std::string_view> kMisreadingWords[] = {{msEachLineOne, "eachline"},
                                                                      {msNearestNumber, "nearestnumber"},
                                                                      {msBelowZeroWrongEnd, "belowzero"},
                                                                      {msSignMissed, "sign"},
                                                                      {msOneLineOff, "lineoff"}};

std::optional<TMistake> MisreadingOfWord(std::string_view word) {
  for (const auto& [kind, name] : kMisreadingWords)
    if (word == name) return kind;
  return std::nullopt;
}

std::string_view MisreadingWord(TMistake kind) {
  for (const auto& [misreading, name] : kMisreadingWords)
    if (misreading == kind) return name;
  return {};
}

// A character escaped, and the letter that stands for it after a backslash.
constexpr std::string_view kEscaped{"\\\t\r\n\0", 5};
constexpr std::string_view kEscapeLetters = "\\trn0";

void AppendEscaped(std::string& out, std::string_view text) {
  for (const char c : text) {
    const std::size_t escape = kEscaped.find(c);
    if (escape == std::string_view::npos) {
      out += c;
    } else {
      out += '\\';
      out += kEscapeLetters[escape];
    }
  }
}

std::optional<std::string> Unescaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '\\') {
      out += text[at];
      continue;
    }
    if (++at == text.size()) return std::nullopt;
    const std::size_t escape = kEscapeLetters.find(text[at]);
    if (escape == std::string_view::npos) return std::nullopt;
    out += kEscaped[escape];
  }
  return out;
}

// A decimal int as the writer writes it: an optional minus and digits, nothing else.
std::optional<int> RecordInt(std::string_view text) {
  if (text.empty() || text[0] == '+') return std::nullopt;
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

const char* MarkWord(TMark mark) {
  switch (mark) {
    case mkUnanswered:
      return "unanswered";
    case mkRight:
      return "right";
    case mkWrong:
      return "wrong";
    case mkNotANumber:
      return "notanumber";
    case mkNone:
      break;
  }
  return "none";
}

std::optional<TMark> MarkOfWord(std::string_view word) {
  for (const TMark mark : {mkNone, mkUnanswered, mkRight, mkWrong, mkNotANumber})
    if (word == MarkWord(mark)) return mark;
  return std::nullopt;
}

std::vector<std::string_view> SplitOn(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    const std::size_t stop = text.find(separator);
    parts.push_back(text.substr(0, stop));
    if (stop == std::string_view::npos) return parts;
    text.remove_prefix(stop + 1);
  }
}

// The version of a file that this program reads; none for another program's file or a
// later version.
std::optional<int> ReadVersionLine(std::string_view line) {
  if (!line.starts_with(kFormatName)) return std::nullopt;
  const std::optional<int> version = RecordInt(line.substr(kFormatName.size()));
  if (!version || *version < 1 || *version > kFormatVersion) return std::nullopt;
  return version;
}

// The exercises as the file names them.
constexpr std::pair<TExercise, std::string_view> kExerciseWords[] = {{exRead, "read"}, {exSet, "set"}, {exDay, "day"}};

// The fields that a record holds exactly once.
enum TSingleField : unsigned {
  sfPupil = 1,
  sfTime = 2,
  sfMachine = 4,
  sfExercise = 8,
  sfSettings = 16,
  sfScale = 32,
  sfAim = 64,
  sfGone = 128,
};
constexpr unsigned kAllSingleFields = 63;

class TRecordReader {
 public:
  explicit TRecordReader(int version) : FVersion(version) {}

  // False for a line that is not a field of this version, or repeats one.
  bool ReadField(std::string_view line) {
    const std::vector<std::string_view> parts = SplitOn(line, '\t');
    const std::string_view key = parts[0];
    if (key == "question") return parts.size() == (FVersion < kFirstChosenFieldVersion ? 4u : 5u) && ReadQuestion(parts);
    if (key == "pupil") return ReadText(parts, sfPupil, FRecord.Pupil);
    if (key == "time") return ReadText(parts, sfTime, FRecord.Time);
    if (key == "machine") return ReadText(parts, sfMachine, FRecord.Machine);
    if (key == "settings") return ReadText(parts, sfSettings, FRecord.Settings);
    if (key == "exercise") return parts.size() == 2 && Once(sfExercise) && ReadExercise(parts[1]);
    if (key == "scale") return parts.size() == 5 && Once(sfScale) && ReadScale(parts);
    if (FVersion < kFirstMisreadingVersion || parts.size() != 2) return false;
    if (key == "aim") return Once(sfAim) && ReadMisreading(parts[1], FRecord.Aim);
    if (key == "gone") return Once(sfGone) && ReadMisreading(parts[1], FRecord.Gone);
    return false;
  }

  std::optional<TRoundRecord> Record() const {
    if ((FSeen & kAllSingleFields) != kAllSingleFields) return std::nullopt;
    TRoundRecord record = FRecord;
    if (FVersion < kFirstChosenFieldVersion) TakeChosenFromWritten(record);
    return record;
  }

 private:
  bool Once(TSingleField field) {
    if (FSeen & field) return false;
    FSeen |= field;
    return true;
  }

  bool ReadText(const std::vector<std::string_view>& parts, TSingleField field, std::string& into) {
    if (parts.size() != 2 || !Once(field)) return false;
    std::optional<std::string> text = Unescaped(parts[1]);
    if (!text) return false;
    into = RepairedUtf8(*text);
    return true;
  }

  static bool ReadMisreading(std::string_view word, std::optional<TMistake>& into) {
    into = MisreadingOfWord(word);
    return into.has_value();
  }

  bool ReadExercise(std::string_view word) {
    for (const auto& [exercise, name] : kExerciseWords)
      if (word == name) {
        FRecord.Exercise = exercise;
        return true;
      }
    return false;
  }

  bool ReadScale(const std::vector<std::string_view>& parts) {
    const std::optional<int> min = RecordInt(parts[1]), max = RecordInt(parts[2]);
    const std::optional<int> lines = RecordInt(parts[3]), numbers = RecordInt(parts[4]);
    if (!min || !max || !lines || !numbers) return false;
    FRecord.Scale = {*min, *max, *lines, *numbers};
    return true;
  }

  bool ReadQuestion(const std::vector<std::string_view>& parts) {
    if (FRecord.Answers.size() >= static_cast<std::size_t>(kMaxRecordQuestions)) return false;
    const std::optional<int> asked = RecordInt(parts[1]);
    std::optional<std::string> response = Unescaped(parts[2]);
    const std::optional<TMark> mark = MarkOfWord(parts[3]);
    if (!asked || !response || !mark) return false;
    std::optional<int> chosen;
    if (parts.size() > 4 && !parts[4].empty()) {
      chosen = RecordInt(parts[4]);
      if (!chosen) return false;
    }
    FRecord.Answers.push_back({*asked, RepairedUtf8(*response), *mark, chosen});
    return true;
  }

  // An answer that the exercise has chosen, written by version 1 as its number.
  static void TakeChosenFromWritten(TRoundRecord& record) {
    for (std::size_t at = 0; at < record.Answers.size(); ++at) {
      TAnswerRecord& answer = record.Answers[at];
      if (AnswerKindOf(record.Exercise, static_cast<int>(at) + 1) != akChosen) continue;
      answer.Chosen = RecordInt(answer.Response);
      if (answer.Chosen || answer.Response.empty()) answer.Response.clear();
    }
  }

  int FVersion;
  TRoundRecord FRecord;
  unsigned FSeen = 0;
};

}  // namespace

std::string WriteRecord(const TRoundRecord& record) {
  // Only a misreading that practice aims at has a word; another is not kept.
  const auto word = [](const std::optional<TMistake>& kind) {
    return kind ? MisreadingWord(*kind) : std::string_view();
  };
  const bool misreadings = !word(record.Aim).empty() || !word(record.Gone).empty();
  std::string text{kFormatName};
  text += std::to_string(misreadings ? kFormatVersion : kFirstChosenFieldVersion) + '\n';
  const auto field = [&text](const char* key, std::string_view value) {
    text += key;
    text += '\t';
    AppendEscaped(text, value);
    text += '\n';
  };
  field("pupil", record.Pupil);
  field("time", record.Time);
  field("machine", record.Machine);
  for (const auto& [exercise, name] : kExerciseWords)
    if (record.Exercise == exercise) text += "exercise\t" + std::string(name) + '\n';
  field("settings", record.Settings);
  const TRecordedScale& scale = record.Scale;
  text += "scale\t" + std::to_string(scale.Min) + '\t' + std::to_string(scale.Max) + '\t' +
          std::to_string(scale.LineInterval) + '\t' + std::to_string(scale.NumberInterval) + '\n';
  for (const TAnswerRecord& answer : record.Answers) {
    text += "question\t" + std::to_string(answer.Asked) + '\t';
    AppendEscaped(text, answer.Response);
    text += '\t';
    text += MarkWord(answer.Mark);
    text += '\t';
    if (answer.Chosen) text += std::to_string(*answer.Chosen);
    text += '\n';
  }
  if (!word(record.Aim).empty()) text += "aim\t" + std::string(word(record.Aim)) + '\n';
  if (!word(record.Gone).empty()) text += "gone\t" + std::string(word(record.Gone)) + '\n';
  text += "end\n";
  return text;
}

std::optional<TRoundRecord> ReadRecord(const std::string& text) {
  // Only a whole text ends with the end line and its line feed.
  constexpr std::string_view kEndLine = "\nend\n";
  // The writer escapes both; either raw is damage, a CRLF conversion say.
  if (text.find_first_of(std::string_view("\0\r", 2)) != std::string::npos) return std::nullopt;
  if (text.size() < kEndLine.size() ||
      text.compare(text.size() - kEndLine.size(), kEndLine.size(), kEndLine) != 0)
    return std::nullopt;
  const std::string_view body{text.data(), text.size() - kEndLine.size()};
  const std::vector<std::string_view> lines = SplitOn(body, '\n');
  const std::optional<int> version = ReadVersionLine(lines[0]);
  if (!version) return std::nullopt;
  TRecordReader reader(*version);
  for (std::size_t at = 1; at < lines.size(); ++at)
    if (!reader.ReadField(lines[at])) return std::nullopt;
  return reader.Record();
}

std::optional<std::string> PupilOfRecordStart(std::string_view text) {
  constexpr std::string_view kPupilKey = "pupil\t";
  const std::size_t versionEnd = text.find('\n');
  if (versionEnd == std::string_view::npos || !ReadVersionLine(text.substr(0, versionEnd)))
    return std::nullopt;
  const std::string_view rest = text.substr(versionEnd + 1);
  const std::size_t pupilEnd = rest.find('\n');
  // A name cut off would pass for another pupil's.
  if (pupilEnd == std::string_view::npos || !rest.starts_with(kPupilKey)) return std::nullopt;
  std::optional<std::string> pupil = Unescaped(rest.substr(kPupilKey.size(), pupilEnd - kPupilKey.size()));
  if (!pupil) return std::nullopt;
  return RepairedUtf8(*pupil);
}
