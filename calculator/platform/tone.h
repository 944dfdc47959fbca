// The calculator's error tone: 120 Hz for 100 ms.
//
// The window asks for the tone through the small `Tone` interface, so tests
// can count tones without a sound device. `AlsaTone` plays it through ALSA's
// "default" device (which reaches PulseAudio or PipeWire where they run) on a
// thread of its own, so the window's event loop goes on at once; when no
// device can be opened it calls a fallback instead (the window system's bell).
// ALSA's own error lines are silenced: a machine without sound stays quiet.
#ifndef PENNARU_CALCULATOR_PLATFORM_TONE_H_
#define PENNARU_CALCULATOR_PLATFORM_TONE_H_

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pennaru {

inline constexpr int kToneFrequencyHz = 120;
inline constexpr int kToneDurationMs = 100;

class Tone {
 public:
  virtual ~Tone() = default;
  // Sounds the tone once. Returns without waiting for it to end.
  virtual void sound() = 0;
};

// The tone as 16-bit mono samples at `rate` samples a second: rate / 10
// samples (100 ms) of a 120 Hz sine, 12 whole periods, with a short fade at
// each end so that it starts and stops without a click. Empty when rate is 0.
std::vector<std::int16_t> toneSamples(unsigned rate);

class AlsaTone final : public Tone {
 public:
  // `device` is the ALSA device name; `fallback`, if set, is called on the
  // caller's thread whenever that device cannot be opened.
  explicit AlsaTone(std::string device = "default", std::function<void()> fallback = {});
  ~AlsaTone() override;  // waits for the tones still playing (finish)

  AlsaTone(const AlsaTone&) = delete;
  AlsaTone& operator=(const AlsaTone&) = delete;

  void setFallback(std::function<void()> fallback);

  // Opens the device and hands the tone to the player thread; calls the
  // fallback when the device cannot be opened. While a few tones are already
  // waiting to be played, further ones are dropped.
  void sound() override;

  // Waits until every tone handed over has been played (at most about a
  // second per tone, should a device stall).
  void finish();

 private:
  struct Player;
  std::string device_;
  std::function<void()> fallback_;
  std::unique_ptr<Player> player_;
};

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_PLATFORM_TONE_H_
