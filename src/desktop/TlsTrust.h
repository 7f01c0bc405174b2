#pragma once

#include <QSslConfiguration>

#include <string>

/// The system's TLS settings, trusting also the certificates of `extraCaFile` unless it is empty.
QSslConfiguration TlsTrusting(const std::string& extraCaFile);
