/*
 * Wraps Qt's WebSocket signals in links that the caller polls. Incoming text waits in a queue
 * until Receive takes it, one message per call in order of arrival. An error, a disconnection or a
 * long silence sets the end reason but neither empties the queue nor closes the socket; destroying
 * the link does the closing.
 */
#include "desktop/QtSockets.h"

#include "desktop/TlsTrust.h"
#include "engine/core/Math.h"

#include <QTimer>
#include <QWebSocket>

#include <deque>

namespace {

// How long a socket lives on after its link.
constexpr int kClosingTimeMs = 2000;

class Link final : public SocketLink {
public:
    explicit Link(QWebSocket& socket) : socket_(socket)
    {
        QObject::connect(&socket, &QWebSocket::textMessageReceived, &silence_,
                         [this](const QString& text) {
                             inbox_.push_back(text.toStdString());
                             // Until SetSilenceLimit starts the timer, silence is unlimited. After
                             // that, each text message begins the wait anew with the same
                             // interval.
                             if (silence_.isActive()) {
                                 silence_.start();
                             }
                         });
        QObject::connect(&socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error),
                         &silence_, [this] { End(socket_.errorString().toStdString()); });
        QObject::connect(&socket, &QWebSocket::sslErrors, &silence_,
                         [this](const QList<QSslError>& errors) {
                             // On an empty list value(0) yields a default error, where first()
                             // would not be allowed.
                             End(errors.value(0).errorString().toStdString());
                         });
        // Queued, so that an error reported along with the disconnection gives the reason.
        QObject::connect(
            &socket, &QWebSocket::disconnected, &silence_, [this] { End("closed by the server"); },
            Qt::QueuedConnection);
        QObject::connect(&silence_, &QTimer::timeout,
                         [this] { End("the server has gone silent"); });
    }

    ~Link() override
    {
        // Comes before close(), so that the disconnection this causes can't call into a link that
        // is being destroyed.
        socket_.disconnect(&silence_);
        socket_.close();
        // The closing handshake needs the event loop, so the socket is deleted later instead of
        // here.
        QTimer::singleShot(kClosingTimeMs, &socket_, &QObject::deleteLater);
    }

    void Send(const std::string& message) override
    {
        socket_.sendTextMessage(QString::fromStdString(message));
    }

    std::optional<std::string> Receive() override
    {
        if (inbox_.empty()) {
            return std::nullopt;
        }
        std::string message = std::move(inbox_.front());
        inbox_.pop_front();
        return message;
    }

    std::optional<std::string> EndReason() const override { return endReason_; }
    // A limit of 30 seconds starts the timer with 30000.
    void SetSilenceLimit(Seconds limit) override { silence_.start(ToInt(limit / 1ms)); }

private:
    // The first reason stays; later ones are dropped.
    void End(const std::string& reason) { endReason_ = endReason_.value_or(reason); }

    QWebSocket& socket_;
    /// Also the context of every connection, so that none outlives this link.
    QTimer silence_;
    std::deque<std::string> inbox_;
    std::optional<std::string> endReason_;
};

} // namespace

std::unique_ptr<SocketLink> QtSockets::Open(const std::string& url)
{
    // The parent deletes the socket if the program ends before its closing time is up.
    auto* socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, &sockets_);
    auto link = std::make_unique<Link>(*socket);
    // Must precede open(), which begins the connection with the settings in place by then.
    socket->setSslConfiguration(TlsTrusting(extraCaFile_));
    socket->open(QUrl(QString::fromStdString(url)));
    return link;
}
