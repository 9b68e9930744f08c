/*
 * Mirrors the inherited voice clock onto SDL2_mixer. Play registers a voice with the base class
 * and opens an Out record under the same id; StartOutput then picks the music stream, a mixer
 * channel or silence, and the setters pass later changes on to whichever was chosen. Update lets
 * the clock decide which voices are over and stops their outputs. A voice without an output still
 * keeps its record and runs its time, so a lack of channels changes only what is heard. Channels
 * are reserved through _channelBusy and the single stream through _music, and StopOutput gives
 * both back.
 */
#include "platform/audio/sdl/SdlMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/audio/WavFile.h"
#include "platform/engine/Resources.h"

namespace engine {

// Playing chunks point straight into this buffer, so it must not be resized or freed while a
// channel uses it.
struct SdlMixer::Pcm {
    std::vector<Uint8> bytes;
};

namespace {
constexpr int kFirstChannels = 32;
constexpr int kMostChannels = 128;

// Maps 0..1 to the mixer's 0..128, clamping first: 0.5 gives 64, and 1.7 gives 128.
int DeviceLoudness(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}
}  // namespace

std::unique_ptr<SdlMixer> SdlMixer::Open(std::string& error) {
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no audio driver: ") + SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, SDL_AUDIO_ALLOW_ANY_CHANGE) != 0) {
        error = std::string("no audio device: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The device was allowed to differ from the requested 44100 Hz, 16-bit stereo, so the format
    // actually opened is asked for here; PCM conversion and byte offsets depend on it.
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels) || channels < 1 || frequency < 1) {
        error = std::string("audio device gave no format: ") + Mix_GetError();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<SdlMixer>(new SdlMixer(frequency, format, channels));
}

SdlMixer::SdlMixer(int frequency, unsigned short format, int channels)
    : _frequency(frequency), _format(format), _channels(channels),
      _bytesPerFrame(static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels) {
    // Sized by what the mixer reports it allocated, so that each index is a real channel.
    _channelBusy.assign(static_cast<size_t>(Mix_AllocateChannels(kFirstChannels)), false);
}

SdlMixer::~SdlMixer() {
    // Channels must be halted before the chunks and PCM they read from are destroyed with the
    // members.
    for (auto& [id, out] : _out) StopOutput(out);
    _out.clear();
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<SdlMixer::Pcm> SdlMixer::PcmFor(const AudioClipPtr& clip, float pitch) {
    // Pitch is keyed in thousandths: 1.2 and 1.2004 both become 1200 and share one conversion. The
    // sign is kept, so backwards playback has its own entry.
    const int pitchKey = static_cast<int>(std::lround(pitch * 1000));
    const auto key = std::make_pair(clip.get(), pitchKey);
    if (auto it = _pcmCache.find(key); it != _pcmCache.end()) return it->second.second;

    // Clips loaded without their samples are read again here; clips made in code without data
    // are silence and need no device at all.
    std::vector<float> samples;
    int channels = clip->Channels(), frequency = clip->Frequency();
    if (clip->HasData()) {
        samples = clip->Samples();
    } else if (!clip->Path().empty()) {
        WavFile::Data data;
        std::string error;
        const auto bytes = Resources::ReadText(clip->Path());
        // A failed read returns before the cache is written, so the next request tries the file
        // again.
        if (!bytes || !WavFile::Parse(*bytes, data, error)) return nullptr;
        samples = std::move(data.samples);
        channels = data.channels;
        frequency = data.sampleRate;
    }
    std::shared_ptr<Pcm> pcm;
    if (!samples.empty() && channels >= 1 && channels <= 8 && frequency > 0) {
        if (pitch < 0) {
            // Backwards: frames in reverse order, channels kept in place.
            const size_t frames = samples.size() / static_cast<size_t>(channels);
            for (size_t a = 0, b = frames - 1; a < b; ++a, --b)
                std::swap_ranges(samples.begin() + static_cast<long>(a * channels),
                                 samples.begin() + static_cast<long>((a + 1) * channels),
                                 samples.begin() + static_cast<long>(b * channels));
        }
        // Playing at a pitch is playing faster: the clip is resampled as if it had been recorded at
        // frequency × pitch.
        const int sourceRate =
            std::max(1, static_cast<int>(std::lround(frequency * std::max(0.01f, std::abs(pitch)))));
        // The stream is told the pitched rate as its source: a 44100 Hz clip at pitch 2 counts as
        // 88200 Hz, so a 44100 Hz device gets half as many frames and plays it in half the time.
        SDL_AudioStream* stream =
            SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(channels), sourceRate, _format,
                               static_cast<Uint8>(_channels), _frequency);
        if (stream) {
            pcm = std::make_shared<Pcm>();
            SDL_AudioStreamPut(stream, samples.data(), static_cast<int>(samples.size() * sizeof(float)));
            // Flushing pushes out the tail the resampler still holds back; without it the size
            // asked for next would miss the clip's end.
            SDL_AudioStreamFlush(stream);
            pcm->bytes.resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream)));
            const int got = SDL_AudioStreamGet(stream, pcm->bytes.data(), static_cast<int>(pcm->bytes.size()));
            // An error result of -1 counts as 0, and a partial frame is cut off: with 4-byte
            // frames, 4098 bytes become 4096.
            pcm->bytes.resize(static_cast<size_t>(std::max(0, got) / _bytesPerFrame * _bytesPerFrame));
            SDL_FreeAudioStream(stream);
        }
    }
    // The entry holds the clip pointer next to the PCM because the key is only a bare address. A
    // null PCM is stored too, so a clip that can't be converted isn't tried again.
    _pcmCache[key] = {clip, pcm};
    return pcm;
}

// Returns the lowest free channel, growing the pool by 16 when it is full, or -1 at the limit or
// when the mixer grants no more. It doesn't reserve the channel; StartOutput marks it busy once
// playback has begun.
int SdlMixer::FreeChannel() {
    for (size_t i = 0; i < _channelBusy.size(); ++i)
        if (!_channelBusy[i]) return static_cast<int>(i);
    if (_channelBusy.size() >= static_cast<size_t>(kMostChannels)) return -1;
    const size_t first = _channelBusy.size();
    _channelBusy.resize(static_cast<size_t>(Mix_AllocateChannels(static_cast<int>(first) + 16)), false);
    return first < _channelBusy.size() ? static_cast<int>(first) : -1;
}

// Needs an `out` that holds no output, either fresh or just passed through StopOutput. Where
// nothing can be started, the kind stays None and the voice is silent.
void SdlMixer::StartOutput(VoiceId id, Out& out, const Voice& voice, float offsetSeconds) {
    const VoiceSettings& s = voice.settings;
    const AudioClipPtr& clip = voice.clip;
    const bool held = voice.paused || AllPaused();

    // Pitch must be exactly 1 because the file is streamed unaltered, without PcmFor's resampling.
    // While one voice has the stream, another long loop falls through to a channel, as does a file
    // the mixer can't load or play.
    if (s.loop && s.pitch == 1 && !clip->Path().empty() && clip->Length() >= kStreamSeconds && !_music) {
        const std::string file = Resources::FullPath(clip->Path());
        if (Mix_Music* music = file.empty() ? nullptr : Mix_LoadMUS(file.c_str())) {
            if (Mix_PlayMusic(music, -1) == 0) {
                if (offsetSeconds > 0) Mix_SetMusicPosition(offsetSeconds);
                _music = music;
                _musicVoice = id;
                out.kind = Output::Stream;
                // The kind has to be set before this call, since ApplyVolume ignores an output of
                // kind None.
                ApplyVolume(id, out);
                if (held) Mix_PauseMusic();
                return;
            }
            Mix_FreeMusic(music);
        }
    }

    out.pcm = PcmFor(clip, s.pitch);
    if (!out.pcm || out.pcm->bytes.empty()) return;
    const int channel = FreeChannel();
    if (channel < 0) return;  // more voices than the device mixes: this one is silent

    // Clip time becomes device time: at pitch 2, an offset of 3 s lies 1.5 s into the converted
    // PCM. At 44100 Hz with 4-byte frames that is byte 264600. The frame count is truncated before
    // the multiplication, so the chunk starts on a frame boundary.
    const float deviceSeconds = offsetSeconds / std::max(0.01f, std::abs(s.pitch));
    size_t offset = static_cast<size_t>(deviceSeconds * static_cast<float>(_frequency)) *
                    static_cast<size_t>(_bytesPerFrame);
    if (offset >= out.pcm->bytes.size()) offset = 0;
    out.chunk = std::make_unique<Mix_Chunk>();
    // Marks the buffer as not owned by the chunk; it belongs to out.pcm, which has to outlive it.
    out.chunk->allocated = 0;
    out.chunk->abuf = out.pcm->bytes.data() + offset;
    out.chunk->alen = static_cast<Uint32>(out.pcm->bytes.size() - offset);
    out.chunk->volume = MIX_MAX_VOLUME;
    out.restartFromTop = s.loop && offset > 0;
    // The mixer would repeat only the chunk it was given, so a loop starting part-way plays the
    // remainder once and Update then switches to the whole clip. From offset 0 it can loop on the
    // device at once.
    if (Mix_PlayChannel(channel, out.chunk.get(), s.loop && offset == 0 ? -1 : 0) < 0) {
        out.chunk.reset();
        return;
    }
    _channelBusy[static_cast<size_t>(channel)] = true;
    out.kind = Output::Channel;
    out.channel = channel;
    ApplyVolume(id, out);
    if (held) Mix_Pause(channel);
}

// Halting comes first because the mixer reads the chunk until then. Does no harm on an output of
// kind None, and leaves the record ready for StartOutput.
void SdlMixer::StopOutput(Out& out) {
    if (out.kind == Output::Channel) {
        Mix_HaltChannel(out.channel);
        _channelBusy[static_cast<size_t>(out.channel)] = false;
    } else if (out.kind == Output::Stream) {
        Mix_HaltMusic();
        Mix_FreeMusic(_music);
        _music = nullptr;
        _musicVoice = 0;
    }
    out.kind = Output::None;
    out.channel = -1;
    out.chunk.reset();
    out.restartFromTop = false;
}

void SdlMixer::ApplyVolume(VoiceId id, const Out& out) {
    const Voice* voice = Find(id);
    if (!voice || out.kind == Output::None) return;
    const HeardAs heard = Hear(voice->settings, ListenerPosition(), ListenerRotation());
    // Hearing and master volume multiply: 0.8 heard at master 0.5 is 0.4, or 51 of 128.
    const int loudness = DeviceLoudness(heard.volume * MasterVolume());
    if (out.kind == Output::Stream) {
        Mix_VolumeMusic(loudness);
        return;
    }
    Mix_Volume(out.channel, loudness);
    const float pan = std::clamp(heard.pan, -1.f, 1.f);
    // Panning only lowers the far side: pan 0.5 gives left 128 and right 255, and the centre
    // leaves both at 255.
    const auto left = static_cast<Uint8>(std::lround(255 * std::min(1.f, 1 - pan)));
    const auto right = static_cast<Uint8>(std::lround(255 * std::min(1.f, 1 + pan)));
    Mix_SetPanning(out.channel, left, right);
}

VoiceId SdlMixer::Play(const AudioClipPtr& clip, const VoiceSettings& settings) {
    const VoiceId id = NullMixer::Play(clip, settings);
    if (id == 0) return 0;
    const Voice* voice = Find(id);
    Out& out = _out[id];
    // Uses the stored time, which the base class has already clamped to the clip, not the raw
    // start time.
    StartOutput(id, out, *voice, voice->time);
    return id;
}

void SdlMixer::Stop(VoiceId voice) {
    if (auto it = _out.find(voice); it != _out.end()) {
        StopOutput(it->second);
        _out.erase(it);
    }
    NullMixer::Stop(voice);
}

void SdlMixer::SetPaused(VoiceId voice, bool paused) {
    NullMixer::SetPaused(voice, paused);
    auto it = _out.find(voice);
    if (it == _out.end()) return;
    // A voice resumed while everything is paused stays held; SetAllPaused releases it later.
    const bool held = paused || AllPaused();
    if (it->second.kind == Output::Channel) {
        if (held)
            Mix_Pause(it->second.channel);
        else
            Mix_Resume(it->second.channel);
    } else if (it->second.kind == Output::Stream) {
        if (held)
            Mix_PauseMusic();
        else
            Mix_ResumeMusic();
    }
}

void SdlMixer::SetTime(VoiceId voice, float seconds) {
    NullMixer::SetTime(voice, seconds);
    auto it = _out.find(voice);
    const Voice* v = Find(voice);
    if (it == _out.end() || !v) return;
    // The stream can seek in place. A channel's position is fixed by where its chunk begins, so it
    // is stopped and rebuilt; this also gives a silent voice another chance at a channel.
    if (it->second.kind == Output::Stream) {
        Mix_SetMusicPosition(v->time);
        return;
    }
    StopOutput(it->second);
    StartOutput(voice, it->second, *v, v->time);
}

void SdlMixer::SetSettings(VoiceId voice, const VoiceSettings& settings) {
    const Voice* before = Find(voice);
    if (!before) return;
    // Compared before the base call, because `before` points at the live voice and would show the
    // new settings afterwards. Pitch is baked into the PCM and looping into the play call, so
    // those two need a restart; other changes only need the loudness and pan worked out again.
    const bool restart = before->settings.pitch != settings.pitch || before->settings.loop != settings.loop;
    NullMixer::SetSettings(voice, settings);
    auto it = _out.find(voice);
    if (it == _out.end()) return;
    if (restart) {
        StopOutput(it->second);
        const Voice* v = Find(voice);
        StartOutput(voice, it->second, *v, v->time);
    } else {
        ApplyVolume(voice, it->second);
    }
}

void SdlMixer::SetVolume(VoiceId voice, float volume) {
    NullMixer::SetVolume(voice, volume);
    if (auto it = _out.find(voice); it != _out.end()) ApplyVolume(voice, it->second);
}

void SdlMixer::SetListener(const Vec3& position, const Quat& rotation) {
    NullMixer::SetListener(position, rotation);
    for (auto& [id, out] : _out) ApplyVolume(id, out);
}

void SdlMixer::SetMasterVolume(float volume) {
    NullMixer::SetMasterVolume(volume);
    for (auto& [id, out] : _out) ApplyVolume(id, out);
}

void SdlMixer::SetAllPaused(bool paused) {
    NullMixer::SetAllPaused(paused);
    for (auto& [id, out] : _out) {
        const Voice* v = Find(id);
        // Lifting the global pause must not wake voices that were paused on their own.
        const bool held = paused || (v && v->paused);
        if (out.kind == Output::Channel) {
            if (held)
                Mix_Pause(out.channel);
            else
                Mix_Resume(out.channel);
        } else if (out.kind == Output::Stream) {
            if (held)
                Mix_PauseMusic();
            else
                Mix_ResumeMusic();
        }
    }
}

void SdlMixer::Update(float realDelta) {
    // The clock goes first, so that voices it has just ended are already missing from Find below
    // and lose their output in the same update.
    NullMixer::Update(realDelta);
    for (auto it = _out.begin(); it != _out.end();) {
        const Voice* v = Find(it->first);
        Out& out = it->second;
        if (!v) {  // the clip's time is up (or it was stopped): the device stops with it
            StopOutput(out);
            it = _out.erase(it);
            continue;
        }
        // A loop that began part-way through ends its first pass on the device; from then on it
        // loops the whole clip.
        if (out.kind == Output::Channel && out.restartFromTop && !Mix_Playing(out.channel) && !v->paused &&
            !AllPaused()) {
            out.chunk->abuf = out.pcm->bytes.data();
            out.chunk->alen = static_cast<Uint32>(out.pcm->bytes.size());
            out.restartFromTop = false;
            Mix_PlayChannel(out.channel, out.chunk.get(), -1);
            // The mixer drops a channel's effects when its chunk finishes, panning among them, so
            // it is set again for the new pass.
            ApplyVolume(it->first, out);
        }
        ++it;
    }
}

SdlMixer::Output SdlMixer::OutputOf(VoiceId voice) const {
    auto it = _out.find(voice);
    return it == _out.end() ? Output::None : it->second.kind;
}

bool SdlMixer::DeviceIsPlaying(VoiceId voice) const {
    auto it = _out.find(voice);
    if (it == _out.end()) return false;
    // Mix_Playing also counts a paused channel as playing, hence the second test.
    if (it->second.kind == Output::Channel)
        return Mix_Playing(it->second.channel) && !Mix_Paused(it->second.channel);
    if (it->second.kind == Output::Stream) return Mix_PlayingMusic() && !Mix_PausedMusic();
    return false;
}

int SdlMixer::DeviceVolume(VoiceId voice) const {
    auto it = _out.find(voice);
    if (it == _out.end()) return 0;
    // A volume of -1 asks for the current value without changing it.
    if (it->second.kind == Output::Channel) return Mix_Volume(it->second.channel, -1);
    if (it->second.kind == Output::Stream) return Mix_VolumeMusic(-1);
    return 0;
}

int SdlMixer::ChannelsInUse() const {
    return static_cast<int>(std::count(_channelBusy.begin(), _channelBusy.end(), true));
}

}  // namespace engine
