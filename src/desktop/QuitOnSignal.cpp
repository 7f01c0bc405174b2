#include "desktop/QuitOnSignal.h"

#include <QCoreApplication>

#include <array>
#include <csignal>
#include <sys/eventfd.h>

namespace {

constexpr std::array kSignals{SIGTERM, SIGINT, SIGHUP};

/// A signal handler may do little more than write to a descriptor, and can be given no context.
int WakeUpDescriptor()
{
    static const int descriptor = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    return descriptor;
}

} // namespace

QuitOnSignal::QuitOnSignal()
    : notifier_(std::make_unique<QSocketNotifier>(WakeUpDescriptor(), QSocketNotifier::Read))
{
    QObject::connect(notifier_.get(), &QSocketNotifier::activated,
                     [] { QCoreApplication::exit(); });
    struct sigaction action{};
    action.sa_handler = [](int) { eventfd_write(WakeUpDescriptor(), 1); };
    // A second signal ends a game that hangs.
    action.sa_flags = int(SA_RESTART | SA_RESETHAND);
    for (const int signal : kSignals) {
        sigaction(signal, &action, nullptr);
    }
}

QuitOnSignal::~QuitOnSignal()
{
    for (const int signal : kSignals) {
        std::signal(signal, SIG_DFL);
    }
}
