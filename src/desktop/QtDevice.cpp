/*
 * Answers questions about the machine from Qt, sysconf and /proc. The constructor collects once
 * what Info returns, and needs the application object for the screen and the executable's path.
 * Memory and IsNetworkConnected look afresh at each call.
 */
#include "desktop/QtDevice.h"

#include "engine/core/Log.h"
#include "engine/host/Folders.h"
#include "engine/scene/World.h"

#include <QClipboard>
#include <QDateTime>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QNetworkInterface>
#include <QScreen>
#include <QStorageInfo>
#include <QUrl>

#include <algorithm>
#include <fstream>
#include <unistd.h>

namespace {

/// Goes up by one with each release.
constexpr int kVersionCode = 1;

// The second number in statm is the resident set in pages. If the file cannot be read, the result
// stays 0.
std::int64_t ResidentPages()
{
    std::int64_t total = 0;
    std::int64_t resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return resident;
}

// This is the executable's modification time, so a copy that does not keep file times changes it.
std::string BuildTime()
{
    const QFileInfo executable(QCoreApplication::applicationFilePath());
    return executable.lastModified().toUTC().toString(Qt::ISODate).toStdString();
}

} // namespace

QtDevice::QtDevice(std::string launchUrl)
{
    const QScreen& screen = *QGuiApplication::primaryScreen();
    info_ = {
        .model = "Desktop " + QSysInfo::currentCpuArchitecture().toStdString(),
        .operatingSystem = QSysInfo::prettyProductName().toStdString(),
        .packageName = "lumbra",
        .versionName = LUMBRA_VERSION,
        .versionCode = kVersionCode,
        .buildTime = BuildTime(),
        .densityDpi = screen.logicalDotsPerInch() * screen.devicePixelRatio(),
        .launchUrl = std::move(launchUrl),
    };
}

MemoryState QtDevice::Memory() const
{
    // Both counts are in pages: 25600 pages of 4096 bytes are 104857600 bytes.
    const std::int64_t pageSize = sysconf(_SC_PAGESIZE);
    return {
        .usedByApp = ResidentPages() * pageSize,
        .system = sysconf(_SC_PHYS_PAGES) * pageSize,
        .freeStorage =
            QStorageInfo(QString::fromStdString(Service<Folders>().data)).bytesAvailable(),
    };
}

bool QtDevice::IsNetworkConnected() const
{
    // One global address on an interface is enough. Qt counts private LAN addresses as global, but
    // not loopback, so this does not prove that the internet can be reached.
    return std::ranges::any_of(QNetworkInterface::allAddresses(), &QHostAddress::isGlobal);
}

void QtDevice::SetClipboard(const std::string& text)
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void QtDevice::OpenUrl(const std::string& url)
{
    const QUrl target(QString::fromStdString(url));
    if (!QDesktopServices::openUrl(target)) {
        Log::Error("No program opens URLs of the scheme {}", target.scheme().toStdString());
    }
}
