/*
 * Copies Qt's default TLS settings and adds a file's certificates to the copy.
 */
#include "desktop/TlsTrust.h"

#include "engine/core/Log.h"
#include "engine/data/Files.h"

#include <QSslCertificate>

QSslConfiguration TlsTrusting(const std::string& extraCaFile)
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    if (!extraCaFile.empty()) {
        const auto extra = QSslCertificate::fromData(
            QByteArray::fromStdString(Files::Read(extraCaFile).ValueOr("")));
        // A file that can't be read counts as empty: it is logged, and the default certificates
        // still apply.
        if (extra.isEmpty()) {
            Log::Error("{} holds no readable certificate", extraCaFile);
        }
        tls.addCaCertificates(extra);
    }
    return tls;
}
