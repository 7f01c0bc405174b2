#pragma once

#include "engine/ports/AudioPort.h"

#include <QAudioSink>
#include <QMediaDevices>

#include <memory>

/// The system's default sound output, followed as devices come and go.
class QtAudio final : public AudioPort {
public:
    QtAudio();

    int SampleRate() override;
    int FramesWanted() override;
    void Write(std::span<const AudioFrame> frames) override;

private:
    void OpenDefaultOutput();

    QMediaDevices devices_;
    QAudioDevice device_;
    std::unique_ptr<QAudioSink> sink_;
    /// The sink's own; null while there is no working device.
    QIODevice* stream_ = nullptr;
};
