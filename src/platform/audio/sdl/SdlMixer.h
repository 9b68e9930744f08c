#pragma once
// The sound device, through SDL2_mixer. Voices keep the NullMixer's clock (a voice ends one clip
// length after it started, at its pitch, loops go on), so the game hears nothing different in its
// logic whether a device plays or not; the device only follows what that clock says. Effects play
// as chunks on mixer channels; a long looping clip read from a file (the music) streams from that
// file instead of being decoded whole.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/NullMixer.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class SdlMixer : public NullMixer {
  public:
    // Opens the audio device SDL picks (SDL_AUDIODRIVER chooses the driver; "dummy" plays into
    // nothing at the device's pace). Null, with the reason in `error`, when no device opens.
    static std::unique_ptr<SdlMixer> Open(std::string& error);
    ~SdlMixer() override;
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    VoiceId Play(const AudioClipPtr& clip, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetTime(VoiceId voice, float seconds) override;
    void SetSettings(VoiceId voice, const VoiceSettings& settings) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetListener(const Vec3& position, const Quat& rotation) override;
    void SetMasterVolume(float volume) override;
    void SetAllPaused(bool paused) override;
    void Update(float realDelta) override;

    // Clips longer than this that loop and come from a file are streamed.
    static constexpr float kStreamSeconds = 4;

    // What the device does for a voice, for tests and diagnostics.
    enum class Output { None, Channel, Stream };
    Output OutputOf(VoiceId voice) const;
    // Whether the device is sounding the voice right now (its channel or the stream is playing).
    bool DeviceIsPlaying(VoiceId voice) const;
    // Loudness 0..128 the device gives the voice (after master volume and 3D hearing).
    int DeviceVolume(VoiceId voice) const;
    int ChannelsInUse() const;
    int DeviceFrequency() const { return _frequency; }
    int DeviceChannels() const { return _channels; }

  private:
    SdlMixer(int frequency, unsigned short format, int channels);

    struct Pcm;  // one clip converted to the device format at one playback speed
    struct Out {
        Output kind = Output::None;
        int channel = -1;
        std::shared_ptr<Pcm> pcm;
        std::unique_ptr<Mix_Chunk> chunk;  // points into pcm, from the voice's current offset
        bool restartFromTop = false;       // a loop started part-way: next pass plays the whole clip
    };

    std::shared_ptr<Pcm> PcmFor(const AudioClipPtr& clip, float pitch);
    void StartOutput(VoiceId id, Out& out, const Voice& voice, float offsetSeconds);
    void StopOutput(Out& out);
    void ApplyVolume(VoiceId id, const Out& out);
    int FreeChannel();

    int _frequency;
    unsigned short _format;
    int _channels;
    int _bytesPerFrame;
    std::map<VoiceId, Out> _out;
    std::vector<bool> _channelBusy;
    std::map<std::pair<const AudioClip*, int>, std::pair<AudioClipPtr, std::shared_ptr<Pcm>>> _pcmCache;
    Mix_Music* _music = nullptr;  // the one stream; SDL2_mixer plays a single music at a time
    VoiceId _musicVoice = 0;
};

}  // namespace engine
