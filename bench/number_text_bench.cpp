// Reading a typed number and writing the result text, per call, with the C library's strtold
// and snprintf("%.15Lg") as yardsticks: they are no replacements (the locale, the separator, the
// rounding to 18 digits first and the notation rules differ), only a known cost to compare with.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "bench/figures.h"
#include "calc/number_text.h"
#include "calc/parse_decimal.h"

namespace humix::bench {

namespace {

// Texts as typed into a field, with the point as separator for strtold.
constexpr std::array<std::string_view, 8> kTypedTexts = {
    "0", "05", "12.5", "-20.0006", "1013.246", "1234567890123456", "1e-5", " 7 "};

// Results as Recalculate leaves them: multiples of 0.001.
constexpr std::array<long double, 8> kResults = {9.271L, 50.0L,     11681.705L,          -22.276L,
                                                 0.001L, 1013.246L, 1234567890123456.0L, 0.0L};

void BenchParseDecimal(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    long double value = calc::ParseDecimal(kTypedTexts[i++ % kTypedTexts.size()], ",");
    benchmark::DoNotOptimize(value);
  }
}

void BenchStrtold(benchmark::State& state) {
  // strtold needs terminated texts.
  std::array<std::string, kTypedTexts.size()> texts;
  for (std::size_t k = 0; k < texts.size(); ++k) texts[k] = kTypedTexts[k];
  std::size_t i = 0;
  for (auto _ : state) {
    long double value = std::strtold(texts[i++ % texts.size()].c_str(), nullptr);
    benchmark::DoNotOptimize(value);
  }
}

void BenchFormatGeneral15(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    std::string text = calc::FormatGeneral15(kResults[i++ % kResults.size()], ",");
    benchmark::DoNotOptimize(text);
  }
}

void BenchSnprintf(benchmark::State& state) {
  std::size_t i = 0;
  char buffer[64];
  for (auto _ : state) {
    int length = std::snprintf(buffer, sizeof buffer, "%.15Lg", kResults[i++ % kResults.size()]);
    benchmark::DoNotOptimize(length);
    benchmark::DoNotOptimize(buffer);
  }
}

bool RegisterNumberTextBenchmarks() {
  benchmark::RegisterBenchmark("ParseDecimal", BenchParseDecimal);
  benchmark::RegisterBenchmark("ParseDecimal/strtold", BenchStrtold);
  benchmark::RegisterBenchmark("FormatGeneral15", BenchFormatGeneral15);
  benchmark::RegisterBenchmark("FormatGeneral15/snprintf", BenchSnprintf);
  AddFigure({"text/parse", "ParseDecimal", "ParseDecimal/strtold", 1, 0,
             "ParseDecimal / strtold (yardstick)"});
  AddFigure({"text/format", "FormatGeneral15", "FormatGeneral15/snprintf", 1, 0,
             "FormatGeneral15 / snprintf %.15Lg (yardstick)"});
  return true;
}

const bool kRegistered = RegisterNumberTextBenchmarks();

}  // namespace

}  // namespace humix::bench
