/*
 * Connects the mixer to SDL's audio output. open() starts the audio subsystem and a device whose
 * callback pulls float stereo from the mixer on SDL's own thread, while clips, channels and music
 * are created through the other methods and handed to that same mixer. The device must be closed
 * before the mixer is released, because the callback holds only a raw pointer to it.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>

#include "platform/AudioDecode.h"
#include "platform/Paths.h"
#include "platform/sdl/SdlMusic.h"

namespace platform {

SdlAudio::SdlAudio(EventQueue& queue, std::filesystem::path dataDir)
    : mQueue(queue), mDataDir(std::move(dataDir)), mMixer(Mixer::create(queue, SAMPLE_RATE)) {}

std::unique_ptr<SdlAudio> SdlAudio::open(EventQueue& queue, std::filesystem::path dataDir,
                                         std::string& reason) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        reason = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlAudio> audio(new SdlAudio(queue, std::move(dataDir)));
    SDL_AudioSpec want{};
    want.freq = SAMPLE_RATE;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudio::callback;
    want.userdata = audio->mMixer.get();
    // SDL converts to whatever the device takes, so the mixer always runs at one known rate.
    SDL_AudioSpec have{};
    audio->mDevice = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (audio->mDevice == 0) {
        reason = SDL_GetError();
        // mDevice is still 0 here, so the destructor of the discarded object does not quit the
        // subsystem a second time.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens a device paused; the callback starts to run from here.
    SDL_PauseAudioDevice(audio->mDevice, 0);
    return audio;
}

SdlAudio::~SdlAudio() {
    if (mDevice != 0) {
        // Closing the device ends the callback, so stopAll() below no longer runs alongside mix().
        SDL_CloseAudioDevice(mDevice);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    mMixer->stopAll();
}

void SdlAudio::callback(void* mixer, uint8_t* stream, int bytes) {
    // A frame is two floats, 8 bytes, so a buffer of 8192 bytes asks for 1024 frames.
    static_cast<Mixer*>(mixer)->mix(reinterpret_cast<float*>(stream),
                                    static_cast<size_t>(bytes) / (2 * sizeof(float)));
}

std::shared_ptr<SoundClip> SdlAudio::createSound(std::span<const uint8_t> bytes, const std::string& label) {
    return std::make_shared<MixerClip>(decodeSound(bytes, label), SAMPLE_RATE, label);
}

std::shared_ptr<AudioChannel> SdlAudio::play(const std::shared_ptr<SoundClip>& clip, double startMs,
                                             int loops, double volume) {
    return mMixer->play(std::dynamic_pointer_cast<const MixerClip>(clip), startMs, loops, volume);
}

std::shared_ptr<MusicStream> SdlAudio::openMusic(const std::string& path, double bufferMs) {
    return SdlMusic::open(mMixer, mQueue, resolveInside(mDataDir, path), path, bufferMs);
}

void SdlAudio::pump() {
    mMixer->pump();
}

} // namespace platform
