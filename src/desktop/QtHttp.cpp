#include "desktop/QtHttp.h"

#include "desktop/TlsTrust.h"
#include "engine/data/Text.h"

#include <QNetworkReply>
#include <QPointer>

#include <cstring>

#include <algorithm>

namespace {

/// Longer than any caller waits. It frees the connection of a request that was let go and never
/// went out, as when the server does not take the connection.
constexpr int kStallLimitMs = 60'000;
constexpr int kFirstErrorStatus = 400;
/// An answer of unknown length counts as half done at this size, so its progress keeps rising.
constexpr qint64 kAssumedHalfSize = 65'536;

struct Outcome {
    float progress = 0;
    std::optional<HttpResponse> response;
    /// The reply under way: after a redirect to another server, the one that followed it.
    QPointer<QNetworkReply> reply;
    bool cancelled = false;
    /// Whether the request has gone out whole. Until then an abort may keep it from the server.
    bool sent = false;
    /// Let go before it went out: it is aborted once it has.
    bool abortsWhenSent = false;
};

class Exchange final : public HttpExchange {
public:
    float Progress() const override { return outcome->progress; }
    std::optional<HttpResponse> TakeResponse() override
    {
        return outcome->cancelled ? std::nullopt : std::exchange(outcome->response, std::nullopt);
    }
    void Cancel() override
    {
        outcome->cancelled = true;
        if (outcome->reply) {
            outcome->reply->abort();
        }
    }
    void LetGo() override
    {
        if (outcome->sent) {
            Cancel();
        } else {
            outcome->cancelled = true;
            outcome->abortsWhenSent = true;
        }
    }

    const std::shared_ptr<Outcome> outcome = std::make_shared<Outcome>();
};

/// A body that can be read only once. The transport sends a request again by itself when its
/// connection closes before the answer, as long as it can read the body again; with this one it
/// cannot, and the request fails instead.
class ReadOnce final : public QIODevice {
public:
    explicit ReadOnce(QByteArray bytes) : bytes_(std::move(bytes)) { open(QIODevice::ReadOnly); }

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    bool atEnd() const override { return read_ == bytes_.size(); }
    qint64 bytesAvailable() const override
    {
        return bytes_.size() - read_ + QIODevice::bytesAvailable();
    }

protected:
    qint64 readData(char* data, qint64 size) override
    {
        const qint64 count = std::min(size, bytes_.size() - read_);
        std::memcpy(data, bytes_.constData() + read_, static_cast<std::size_t>(count));
        read_ += count;
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray bytes_;
    qint64 read_ = 0;
};

HttpResponse ResponseOf(QNetworkReply& reply)
{
    HttpResponse response;
    const int code = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QString reason = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    const std::string status = Trim(std::to_string(code) + " " + reason.toStdString());
    for (const auto& [name, value] : reply.rawHeaderPairs()) {
        response.headers[ToUpper(name.toStdString())] = value.toStdString();
    }
    if (code != 0) {
        response.headers["STATUS"] = "HTTP/1.1 " + status;
    }
    if (code >= kFirstErrorStatus) {
        response.error = status;
    } else if (reply.error() == QNetworkReply::ContentReSendError) {
        response.error = "Connection closed before the answer";
    } else if (reply.error() != QNetworkReply::NoError) {
        response.error = reply.errorString().toStdString();
    }
    if (reply.isOpen()) {
        response.body = reply.readAll().toStdString();
    }
    return response;
}

QNetworkRequest WireRequest(const QUrl& url, const HttpRequest& request,
                            const std::string& extraCaFile)
{
    QNetworkRequest wire(url);
    wire.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    wire.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    wire.setTransferTimeout(kStallLimitMs);
    if (url.scheme() == "https") {
        wire.setSslConfiguration(TlsTrusting(extraCaFile));
    }
    if (request.body) {
        wire.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    }
    for (const auto& [name, value] : request.headers) {
        // A line break in a value, such as a session id from the server, would start a new header.
        const std::string firstLine = value.substr(0, value.find_first_of("\r\n"));
        wire.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(firstLine));
    }
    return wire;
}

QNetworkReply* Send(QNetworkAccessManager& network, QNetworkRequest wire,
                    const HttpRequest& request)
{
    const QByteArray body = QByteArray::fromStdString(request.body.value_or(""));
    if (request.mayResend) {
        return request.body ? network.post(wire, body) : network.get(wire);
    }
    wire.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    wire.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    auto* once = new ReadOnce(body);
    QNetworkReply* reply = network.sendCustomRequest(wire, request.body ? "POST" : "GET", once);
    once->setParent(reply);
    return reply;
}

bool IsCredential(const HttpHeaders::value_type& header)
{
    const std::string name = ToLower(header.first);
    return name == "cookie" || name == "authorization";
}

/// The same host and port, or that host's step up to TLS.
bool IsSameServer(const QUrl& from, const QUrl& to)
{
    return to.host() == from.host() && to.port() == from.port() &&
           (to.scheme() == from.scheme() || to.scheme() == "https");
}

void Begin(QNetworkAccessManager& network, const std::string& extraCaFile,
           const HttpRequest& request, const std::shared_ptr<Outcome>& outcome)
{
    const QUrl url(QString::fromStdString(request.url));
    if (url.scheme() != "http" && url.scheme() != "https") {
        outcome->response = HttpResponse{.error = "not an HTTP address"};
        return;
    }

    QNetworkRequest wire = WireRequest(url, request, extraCaFile);
    const bool hasCredentials = std::ranges::any_of(request.headers, IsCredential);
    if (hasCredentials) {
        // Left to itself, Qt would hand every header to whichever host a redirect names.
        wire.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                          QNetworkRequest::UserVerifiedRedirectPolicy);
    }
    QNetworkReply* reply = Send(network, wire, request);
    outcome->reply = reply;
    QObject::connect(reply, &QNetworkReply::requestSent, [outcome, reply] {
        outcome->sent = true;
        if (outcome->abortsWhenSent) {
            QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
        }
    });
    QObject::connect(
        reply, &QNetworkReply::downloadProgress, [outcome](qint64 received, qint64 total) {
            const qint64 expected =
                total > 0 ? std::max(total, received) : received + kAssumedHalfSize;
            outcome->progress = static_cast<float>(received) / static_cast<float>(expected);
        });
    const auto finishing = QObject::connect(reply, &QNetworkReply::finished, [outcome, reply] {
        outcome->response = ResponseOf(*reply);
        reply->deleteLater();
    });
    if (!hasCredentials) {
        return;
    }
    QObject::connect(reply, &QNetworkReply::redirected, [=, &network](const QUrl& target) {
        if (IsSameServer(url, target)) {
            Q_EMIT reply->redirectAllowed();
            return;
        }
        QObject::disconnect(finishing);
        reply->deleteLater();
        HttpRequest anonymous{target.toEncoded().toStdString(), request.headers};
        std::erase_if(anonymous.headers, IsCredential);
        Begin(network, extraCaFile, anonymous, outcome);
    });
}

} // namespace

std::unique_ptr<HttpExchange> QtHttp::Send(const HttpRequest& request)
{
    auto exchange = std::make_unique<Exchange>();
    Begin(network_, extraCaFile_, request, exchange->outcome);
    return exchange;
}
