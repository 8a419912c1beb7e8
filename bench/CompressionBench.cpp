// A sitting's answer compressed as it goes to a pupil's browser: each coding and level,
// the time to compress one answer and what it comes to (the counter "bytes"), on the
// answers of a reading round, a setting round and a day's round with the sheet's settings.
// The server's choice is the ServersChoice line. Not a test.
#include <benchmark/benchmark.h>
#include <brotli/encode.h>
#include <zlib.h>

#include <map>
#include <string>

#include "ClassProtocol.h"
#include "Classroom.h"
#include "Compression.h"
#include "UnitVennicort03.h"

namespace {

// The answer that a pupil who has just joined is shown, for each exercise.
const std::string& Answer(TExercise exercise) {
  static const std::map<TExercise, std::string> answers = [] {
    std::map<TExercise, std::string> made;
    std::uint64_t seed = 0;
    int passes = 0;
    TClassroom classroom("k7m2p9x3", {},
                         {[&] { return ++seed; }, [] { return std::string("2026-12-17T10:00:00+09:00"); },
                          [&] { return "pass" + std::to_string(++passes); }});
    // The settings of a new sheet, as a class served from it starts with.
    const TFormVennicort02 sheet(nullptr);
    classroom.SetSettings(sheet.SheetSettings());
    for (const TExercise each : {exRead, exSet, exDay}) {
      classroom.SetExercise(each);
      THttpRequest join;
      join.Method = "POST";
      join.Target = "/k7m2p9x3/api/join";
      join.ContentType = "application/json";
      join.Body = "{\"seat\":" + std::to_string(1 + static_cast<int>(each)) + "}";
      THttpRequest sitting;
      sitting.Method = "GET";
      sitting.Target = "/k7m2p9x3/api/sitting";
      sitting.Pupil = "pass" + std::to_string(1 + static_cast<int>(each));
      TClassProtocol protocol(classroom);
      protocol.Answer(join);
      made[each] = protocol.Answer(sitting).Body;
    }
    return made;
  }();
  return answers.at(exercise);
}

void Report(benchmark::State& state, const std::string& answer, std::size_t bytes) {
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["of"] = static_cast<double>(answer.size());
  state.SetLabel(std::to_string(answer.size() / static_cast<double>(bytes)).substr(0, 5) + "x");
}

void Brotli(benchmark::State& state) {
  const std::string& answer = Answer(static_cast<TExercise>(state.range(0)));
  const int quality = static_cast<int>(state.range(1));
  std::string out(BrotliEncoderMaxCompressedSize(answer.size()), '\0');
  std::size_t size = 0;
  for (auto _ : state) {
    size = out.size();
    BrotliEncoderCompress(quality, 22, BROTLI_MODE_TEXT, answer.size(),
                          reinterpret_cast<const std::uint8_t*>(answer.data()), &size,
                          reinterpret_cast<std::uint8_t*>(out.data()));
    benchmark::DoNotOptimize(out.data());
  }
  Report(state, answer, size);
}
BENCHMARK(Brotli)
    ->ArgsProduct({{exRead, exSet, exDay}, {1, 3, 4, 5, 6, 7, 9, 11}})
    ->Unit(benchmark::kMillisecond);

void Gzip(benchmark::State& state) {
  const std::string& answer = Answer(static_cast<TExercise>(state.range(0)));
  std::string out(compressBound(static_cast<uLong>(answer.size())) + 32, '\0');
  std::size_t size = 0;
  for (auto _ : state) {
    z_stream stream{};
    deflateInit2(&stream, static_cast<int>(state.range(1)), Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(answer.data()));
    stream.avail_in = static_cast<uInt>(answer.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    size = stream.total_out;
    deflateEnd(&stream);
  }
  Report(state, answer, size);
}
BENCHMARK(Gzip)->ArgsProduct({{exRead, exSet, exDay}, {1, 3, 4, 5, 6, 9}})->Unit(benchmark::kMillisecond);

void ServersChoice(benchmark::State& state) {
  const std::string& answer = Answer(static_cast<TExercise>(state.range(0)));
  THttpRequest request;
  request.Method = "GET";
  request.AcceptEncoding = "gzip, deflate, br, zstd";
  std::size_t size = 0;
  for (auto _ : state)
    size = Delivered({200, "application/json; charset=utf-8", answer}, request).Body.size();
  Report(state, answer, size);
}
BENCHMARK(ServersChoice)->Arg(exRead)->Arg(exSet)->Arg(exDay)->Unit(benchmark::kMillisecond);

}  // namespace
