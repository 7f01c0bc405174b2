/*
 * Plays one movie at a time in a widget on the sheet stack. QtMovies::Play ends the movie under
 * way and starts a new MovieSheet, whose player sends frames to a video sink; ShowFrame keeps the
 * latest one as an image and paintEvent draws it. The end of the media, an error, a stall and
 * permitted input lead to End, which posts the callback once and then removes the sheet.
 */
#include "desktop/QtMovies.h"

#include "desktop/SheetStack.h"
#include "engine/core/Log.h"
#include "engine/host/Folders.h"
#include "engine/scene/World.h"

#include <QAudioOutput>
#include <QDir>
#include <QMediaPlayer>
#include <QPainter>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>

using namespace std::chrono_literals;

namespace {

/// A movie that cannot be skipped must not hold the game for good when its source dries up.
constexpr auto kStallLimit = 15s;

QUrl Locate(const std::string& source)
{
    const QString text = QString::fromStdString(source);
    if (text.startsWith("http://") || text.startsWith("https://")) {
        return {text};
    }
    const QDir builtin(QString::fromStdString(Service<Folders>().builtin));
    // An absolute path is kept as it is, and fromLocalFile escapes characters such as # that a URL
    // would treat as syntax.
    return QUrl::fromLocalFile(builtin.absoluteFilePath(text));
}

// For a 1200x600 picture in an 800x600 widget, AspectFit gives 800x400, AspectFill 1200x600 with
// the sides cut off, and Fill 800x600.
Qt::AspectRatioMode AspectOf(MovieScalingMode mode)
{
    switch (mode) {
    case MovieScalingMode::AspectFit:
        return Qt::KeepAspectRatio;
    case MovieScalingMode::AspectFill:
        return Qt::KeepAspectRatioByExpanding;
    case MovieScalingMode::Fill:
        break;
    }
    return Qt::IgnoreAspectRatio;
}

} // namespace

/// One playing movie. It paints the frames itself, since Qt's video widget is a native window that
/// would stand above the alerts.
class MovieSheet : public QWidget {
public:
    MovieSheet(Movie movie, std::function<void()> onEnded)
        : movie_(std::move(movie)), onEnded_(std::move(onEnded))
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        player_.setAudioOutput(&audio_);
        player_.setVideoSink(&video_);
        connect(&video_, &QVideoSink::videoFrameChanged, this, &MovieSheet::ShowFrame);
        connect(&player_, &QMediaPlayer::mediaStatusChanged, this, [this](auto status) {
            if (status == QMediaPlayer::EndOfMedia) {
                End();
            }
        });
        connect(&player_, &QMediaPlayer::errorOccurred, this,
                [this](auto, const QString& reason) { Fail(reason.toStdString()); });
        connect(&stall_, &QTimer::timeout, this, [this] { Fail("it stands still"); });
    }

    // A status or error that the player sends while it is being destroyed would otherwise reach
    // End or Fail on a half-destroyed sheet.
    ~MovieSheet() override { player_.disconnect(this); }

    void Start()
    {
        show();
        // Runs before the source is set, so a movie that never delivers a first frame is caught
        // too.
        stall_.start(kStallLimit);
        player_.setSource(Locate(movie_.source));
        player_.play();
    }

    void End()
    {
        if (onEnded_) {
            // Emptying onEnded_ makes a later cause, such as an error after a skip, do nothing.
            // The sheet is deleted later because End can run inside a signal of its own player.
            World::Current().Post(std::exchange(onEnded_, nullptr));
            hide();
            deleteLater();
        }
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const Color& background = movie_.background;
        painter.fillRect(rect(), QColor::fromRgbF(background.r, background.g, background.b));
        QRect target({}, picture_.size().scaled(size(), AspectOf(movie_.scalingMode)));
        target.moveCenter(rect().center());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Until the first frame arrives the picture is null, and only the background shows.
        painter.drawImage(target, picture_);
    }

    void mousePressEvent(QMouseEvent*) override { Skip(); }
    void keyPressEvent(QKeyEvent*) override { Skip(); }

private:
    void ShowFrame(const QVideoFrame& frame)
    {
        if (frame.isValid()) {
            picture_ = frame.toImage();
            // Restarts the full 15 seconds, so the limit applies to the gap between frames and not
            // to the movie's length.
            stall_.start();
            update();
        }
    }

    void Skip()
    {
        if (movie_.controlMode == MovieControlMode::CancelOnInput) {
            End();
        }
    }

    void Fail(const std::string& reason)
    {
        if (onEnded_) {
            Log::Error("Cannot play the movie {}: {}", movie_.source, reason);
            End();
        }
    }

    Movie movie_;
    // Also marks the movie as still running, so it must not be empty at the start.
    std::function<void()> onEnded_;
    QImage picture_;
    QTimer stall_;
    QAudioOutput audio_;
    QVideoSink video_;
    // Declared after the outputs it uses, so that it is destroyed before them.
    QMediaPlayer player_;
};

QtMovies::QtMovies(SheetStack& stack) : stack_(stack) {}

QtMovies::~QtMovies()
{
    // Does not go through End, so the callback of a movie still playing is not posted.
    delete playing_;
}

void QtMovies::Play(Movie movie, std::function<void()> onEnded)
{
    if (playing_) {
        playing_->End();
    }
    playing_ = new MovieSheet(std::move(movie), std::move(onEnded));
    stack_.Place(*playing_, SheetStack::Level::Movie);
    playing_->Start();
}
