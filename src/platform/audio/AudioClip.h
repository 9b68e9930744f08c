#pragma once
// A sound: its length and format, and (when it was read from a file or filled in code) its samples.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
  public:
    // `frames` samples per channel at `frequency` per second; silent until SetData.
    AudioClip(std::string name, int channels, int frequency, int frames);
    // Interleaved samples in -1..1; the frame count follows from their number.
    AudioClip(std::string name, int channels, int frequency, std::vector<float> samples);

    const std::string& Name() const { return _name; }
    int Channels() const { return _channels; }
    int Frequency() const { return _frequency; }
    int Frames() const { return _frames; }
    // Seconds at pitch 1.
    float Length() const {
        return _frequency > 0 ? static_cast<float>(_frames) / static_cast<float>(_frequency) : 0.f;
    }

    bool HasData() const { return !_samples.empty(); }
    const std::vector<float>& Samples() const { return _samples; }
    // Writes interleaved samples from frame `offsetFrames` on; false (nothing written) when they do
    // not fit into the clip.
    bool SetData(const std::vector<float>& samples, int offsetFrames = 0);

    // The content path it was read from ("" for clips made in code).
    const std::string& Path() const { return _path; }
    void SetPath(std::string path) { _path = std::move(path); }

  private:
    std::string _name;
    std::string _path;
    int _channels;
    int _frequency;
    int _frames;
    std::vector<float> _samples;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
