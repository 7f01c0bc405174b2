/*
 * Reads the wall clock in UTC and the current offset from it, positive to the east.
 */
#include "desktop/SystemClock.h"

#include <QDateTime>

std::int64_t SystemClock::UnixMilliseconds() const
{
    return QDateTime::currentMSecsSinceEpoch();
}

Seconds SystemClock::LocalOffset() const
{
    return Seconds(QDateTime::currentDateTime().offsetFromUtc());
}
