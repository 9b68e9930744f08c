/*
 * Keeps a clip's format and sample buffer consistent: the constructors force at least one channel
 * and no negative sizes, which keeps the divisions and products by channel count valid.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>

namespace engine {

AudioClip::AudioClip(std::string name, int channels, int frequency, int frames)
    : _name(std::move(name)),
      _channels(std::max(1, channels)),
      _frequency(std::max(0, frequency)),
      _frames(std::max(0, frames)) {}

// The frame count is taken from `samples` before the move empties it; this relies on _frames being
// declared ahead of _samples.
AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> samples)
    : _name(std::move(name)),
      _channels(std::max(1, channels)),
      _frequency(std::max(0, frequency)),
      _frames(static_cast<int>(samples.size() / static_cast<size_t>(std::max(1, channels)))),
      _samples(std::move(samples)) {
    // Drops an incomplete last frame: 7 stereo samples give 3 frames, so 6 remain.
    _samples.resize(static_cast<size_t>(_frames) * static_cast<size_t>(_channels));
}

bool AudioClip::SetData(const std::vector<float>& samples, int offsetFrames) {
    const size_t total = static_cast<size_t>(_frames) * static_cast<size_t>(_channels);
    const size_t start = static_cast<size_t>(std::max(0, offsetFrames)) * static_cast<size_t>(_channels);
    if (offsetFrames < 0 || start + samples.size() > total) return false;
    // A clip made by length alone gets its silent buffer on the first write.
    if (_samples.size() != total) _samples.assign(total, 0.f);
    std::copy(samples.begin(), samples.end(), _samples.begin() + static_cast<std::ptrdiff_t>(start));
    return true;
}

}  // namespace engine
