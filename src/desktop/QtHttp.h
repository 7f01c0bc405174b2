#pragma once

#include "engine/ports/HttpPort.h"

#include <QNetworkAccessManager>

/// HTTP through Qt Network. A redirect to another server is followed as a GET without credentials.
class QtHttp final : public HttpPort {
public:
    explicit QtHttp(std::string extraCaFile = {}) : extraCaFile_(std::move(extraCaFile)) {}

    std::unique_ptr<HttpExchange> Send(const HttpRequest& request) override;

private:
    std::string extraCaFile_;
    QNetworkAccessManager network_;
};
