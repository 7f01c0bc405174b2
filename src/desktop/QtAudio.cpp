/*
 * Plays stereo sound as 16-bit samples on the default output. OpenDefaultOutput runs at
 * construction and whenever the outputs change, and renews device_, sink_ and stream_ together.
 * SampleRate doubles as the test for a working output: FramesWanted and Write use the sink and the
 * stream directly, so call them only while it is above zero.
 */
#include "desktop/QtAudio.h"

#include "engine/core/Math.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace {

constexpr int kSampleRate = 44100;
/// Enough to last three frames of the game, and little enough that a tap still sounds at once.
constexpr qint64 kBufferMicroseconds = 100'000;

QAudioFormat OutputFormat()
{
    QAudioFormat format;
    format.setSampleRate(kSampleRate);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

std::int16_t ToSample(float level)
{
    return static_cast<std::int16_t>(ToInt(level * std::numeric_limits<std::int16_t>::max()));
}

} // namespace

QtAudio::QtAudio()
{
    QObject::connect(&devices_, &QMediaDevices::audioOutputsChanged, &devices_,
                     [this] { OpenDefaultOutput(); });
    OpenDefaultOutput();
}

void QtAudio::OpenDefaultOutput()
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    // An unchanged default keeps its running sink, but a stopped sink is opened anew even on the
    // same device.
    if (device == device_ && SampleRate() > 0) {
        return;
    }
    device_ = device;
    stream_ = nullptr;
    sink_.reset();
    if (!device_.isNull()) {
        sink_ = std::make_unique<QAudioSink>(device_, OutputFormat());
        // At 44100 Hz, 100 ms are 4410 frames of 4 bytes, so 17640 bytes.
        sink_->setBufferSize(OutputFormat().bytesForDuration(kBufferMicroseconds));
        stream_ = sink_->start();
    }
}

int QtAudio::SampleRate()
{
    return stream_ && sink_->state() != QAudio::StoppedState ? kSampleRate : 0;
}

int QtAudio::FramesWanted()
{
    return OutputFormat().framesForBytes(static_cast<qint32>(sink_->bytesFree()));
}

void QtAudio::Write(std::span<const AudioFrame> frames)
{
    std::vector<std::int16_t> samples;
    samples.reserve(2 * frames.size());
    for (const AudioFrame& frame : frames) {
        samples.insert(samples.end(), {ToSample(frame.left), ToSample(frame.right)});
    }
    const auto bytes = std::as_bytes(std::span(samples));
    stream_->write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
}
