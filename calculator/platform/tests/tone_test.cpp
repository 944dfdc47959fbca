// The error tone: its samples, and the ALSA player on devices that are there
// and on one that is not.
#include "calculator/platform/tone.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Runs `body` with stderr going to a temporary file and returns what was
// written there.
template <typename Body>
std::string capturedStderr(Body body) {
  std::fflush(stderr);
  FILE* sink = std::tmpfile();
  if (sink == nullptr) return "<no temporary file>";
  const int saved = dup(STDERR_FILENO);
  dup2(fileno(sink), STDERR_FILENO);
  body();
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  std::string text;
  std::rewind(sink);
  for (int c; (c = std::fgetc(sink)) != EOF;) text.push_back(static_cast<char>(c));
  std::fclose(sink);
  return text;
}

// The number of half waves: runs of samples of one sign, zeros skipped.
int halfWaves(const std::vector<std::int16_t>& samples) {
  int runs = 0;
  int lastSign = 0;
  for (std::int16_t s : samples) {
    const int sign = (s > 0) - (s < 0);
    if (sign != 0 && sign != lastSign) {
      ++runs;
      lastSign = sign;
    }
  }
  return runs;
}

int peak(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
  int highest = 0;
  for (std::size_t i = from; i < to; ++i) highest = std::max(highest, std::abs(int{samples[i]}));
  return highest;
}

class ToneSamplesTest : public testing::TestWithParam<unsigned> {};

// 100 ms at the device's rate, 12 whole periods of 120 Hz.
TEST_P(ToneSamplesTest, HundredMillisecondsOfTwelvePeriods) {
  const unsigned rate = GetParam();
  const std::vector<std::int16_t> samples = pennaru::toneSamples(rate);
  ASSERT_EQ(samples.size(), rate / 10);
  EXPECT_EQ(halfWaves(samples), 24);
  // A loud, unclipped tone.
  const int highest = peak(samples, 0, samples.size());
  EXPECT_GT(highest, 8000);
  EXPECT_LT(highest, 32767);
}

// The tone fades in and out: the first and last millisecond stay far below
// full level and the very ends are silent, so neither end clicks.
TEST_P(ToneSamplesTest, StartsAndEndsWithoutAClick) {
  const unsigned rate = GetParam();
  const std::vector<std::int16_t> samples = pennaru::toneSamples(rate);
  const std::size_t n = samples.size();
  const std::size_t ms = rate / 1000;
  const int highest = peak(samples, 0, n);
  EXPECT_EQ(samples.front(), 0);
  EXPECT_LE(std::abs(int{samples.back()}), highest / 100);
  EXPECT_LT(peak(samples, 0, ms), highest / 10);
  EXPECT_LT(peak(samples, n - ms, n), highest / 10);
  // Level rises steadily over the fade: no step larger than the largest step
  // of the steady middle part.
  int middleStep = 0;
  for (std::size_t i = n / 3; i + 1 < 2 * n / 3; ++i) {
    middleStep = std::max(middleStep, std::abs(samples[i + 1] - samples[i]));
  }
  for (std::size_t i = 0; i + 1 < n; ++i) {
    ASSERT_LE(std::abs(samples[i + 1] - samples[i]), middleStep) << "at sample " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(DeviceRates, ToneSamplesTest,
                         testing::Values(8000u, 22050u, 44100u, 48000u, 96000u));

TEST(ToneSamples, NoRateNoSamples) {
  EXPECT_TRUE(pennaru::toneSamples(0).empty());
}

// A device that cannot be opened: the fallback (the bell) sounds instead,
// once a tone, and ALSA prints nothing.
TEST(AlsaTone, MissingDeviceCallsTheFallbackSilently) {
  int bells = 0;
  const std::string printed = capturedStderr([&] {
    pennaru::AlsaTone tone("pennaru_no_such_device", [&] { ++bells; });
    tone.sound();
    tone.sound();
    tone.finish();
  });
  EXPECT_EQ(bells, 2);
  EXPECT_EQ(printed, "");
}

TEST(AlsaTone, MissingDeviceWithoutFallbackIsQuiet) {
  const std::string printed = capturedStderr([] {
    pennaru::AlsaTone tone("pennaru_no_such_device");
    tone.sound();
  });
  EXPECT_EQ(printed, "");
}

// ALSA's "null" device takes the samples and discards them: the player
// thread plays every tone handed to it, finish waits for them, and the
// fallback is not called.
TEST(AlsaTone, PlaysOnAnOpenDevice) {
  int bells = 0;
  const std::string printed = capturedStderr([&] {
    pennaru::AlsaTone tone("null", [&] { ++bells; });
    for (int i = 0; i < 5; ++i) tone.sound();
    tone.finish();
    tone.sound();  // left for the destructor to finish
  });
  EXPECT_EQ(bells, 0);
  EXPECT_EQ(printed, "");
}

}  // namespace
