// The error tone through ALSA, played on a thread of its own.
#include "calculator/platform/tone.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <numbers>
#include <thread>
#include <utility>

namespace pennaru {

namespace {

constexpr unsigned kWantedRate = 48000;
constexpr unsigned kLatencyUs = 200000;  // room for the whole tone in the device's buffer
constexpr double kAmplitude = 0.4 * 32767.0;
constexpr int kFadeMs = 5;
constexpr std::size_t kMaxWaiting = 3;
constexpr auto kPlayLimit = std::chrono::milliseconds(1000);

// ALSA reports its errors (no card, no such device, no sound server) on
// stderr unless a handler takes them; the tone says nothing when it cannot
// sound.
extern "C" void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void silenceAlsa() {
  static std::once_flag once;
  std::call_once(once, [] { snd_lib_error_set_handler(ignoreAlsaError); });
}

struct OpenDevice {
  snd_pcm_t* pcm = nullptr;
  unsigned rate = 0;
};

// Opens the device for 16-bit mono playback, or returns a null pcm. The open
// itself does not wait for a busy device.
OpenDevice openDevice(const std::string& name) {
  silenceAlsa();
  snd_pcm_t* pcm = nullptr;
  if (snd_pcm_open(&pcm, name.c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) return {};
  if (snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1, kWantedRate, 1,
                         kLatencyUs) < 0) {
    snd_pcm_close(pcm);
    return {};
  }
  unsigned rate = kWantedRate;
  snd_pcm_hw_params_t* hw = nullptr;
  if (snd_pcm_hw_params_malloc(&hw) == 0) {
    int dir = 0;
    if (snd_pcm_hw_params_current(pcm, hw) < 0 || snd_pcm_hw_params_get_rate(hw, &rate, &dir) < 0) {
      rate = kWantedRate;
    }
    snd_pcm_hw_params_free(hw);
  }
  return {pcm, rate};
}

// Writes the tone and waits until the device has played it, or until the
// time limit has passed; then closes the device.
void play(OpenDevice device) {
  const auto deadline = std::chrono::steady_clock::now() + kPlayLimit;
  const std::vector<std::int16_t> samples = toneSamples(device.rate);
  std::size_t done = 0;
  while (done < samples.size() && std::chrono::steady_clock::now() < deadline) {
    const snd_pcm_sframes_t written =
        snd_pcm_writei(device.pcm, samples.data() + done, samples.size() - done);
    if (written >= 0) {
      done += static_cast<std::size_t>(written);
    } else if (written == -EAGAIN) {
      snd_pcm_wait(device.pcm, 20);
    } else if (snd_pcm_recover(device.pcm, static_cast<int>(written), 1) < 0) {
      break;
    }
  }
  if (snd_pcm_state(device.pcm) == SND_PCM_STATE_PREPARED) snd_pcm_start(device.pcm);
  while (snd_pcm_state(device.pcm) == SND_PCM_STATE_RUNNING &&
         std::chrono::steady_clock::now() < deadline) {
    snd_pcm_sframes_t delay = 0;
    if (snd_pcm_delay(device.pcm, &delay) < 0 || delay <= 0) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  snd_pcm_close(device.pcm);
}

}  // namespace

std::vector<std::int16_t> toneSamples(unsigned rate) {
  const std::size_t count = static_cast<std::size_t>(rate) * kToneDurationMs / 1000;
  const std::size_t fade = static_cast<std::size_t>(rate) * kFadeMs / 1000;
  std::vector<std::int16_t> samples(count);
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / rate;
    double level = std::sin(2.0 * std::numbers::pi * kToneFrequencyHz * t);
    // A raised-cosine fade over the first and last few milliseconds.
    const std::size_t fromEdge = std::min(i, count - 1 - i);
    if (fromEdge < fade) {
      level *= 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(fromEdge) / fade);
    }
    samples[i] = static_cast<std::int16_t>(std::lround(kAmplitude * level));
  }
  return samples;
}

// The player thread and the tones waiting for it. Started with the first
// tone that finds a device.
struct AlsaTone::Player {
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<OpenDevice> waiting;
  bool playing = false;
  bool stopping = false;
  std::thread thread;

  Player() : thread([this] { run(); }) {}

  ~Player() {
    {
      std::lock_guard lock(mutex);
      stopping = true;
    }
    changed.notify_all();
    thread.join();
  }

  void run() {
    std::unique_lock lock(mutex);
    for (;;) {
      changed.wait(lock, [this] { return stopping || !waiting.empty(); });
      if (waiting.empty()) return;  // stopping, and nothing left to play
      OpenDevice device = waiting.front();
      waiting.pop_front();
      playing = true;
      lock.unlock();
      play(device);
      lock.lock();
      playing = false;
      changed.notify_all();
    }
  }

  void finish() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return waiting.empty() && !playing; });
  }
};

AlsaTone::AlsaTone(std::string device, std::function<void()> fallback)
    : device_(std::move(device)), fallback_(std::move(fallback)) {}

AlsaTone::~AlsaTone() = default;  // the player plays what is waiting, then stops

void AlsaTone::setFallback(std::function<void()> fallback) {
  fallback_ = std::move(fallback);
}

void AlsaTone::sound() {
  const OpenDevice device = openDevice(device_);
  if (device.pcm == nullptr) {
    if (fallback_) fallback_();
    return;
  }
  if (!player_) player_ = std::make_unique<Player>();
  {
    std::lock_guard lock(player_->mutex);
    if (player_->waiting.size() < kMaxWaiting) {
      player_->waiting.push_back(device);
      player_->changed.notify_all();
      return;
    }
  }
  snd_pcm_close(device.pcm);
}

void AlsaTone::finish() {
  if (player_) player_->finish();
}

}  // namespace pennaru
