#pragma once

#include "preferencesstore.h"

#include <QDateTime>

#include <functional>

// The day's document numbers: "RUK-" + local date "yyyy-MM-dd-" + a per-day counter of at
// least four digits, restarting at 0001 each calendar day.
class AutoIdGenerator
{
public:
    using Clock = std::function<QDateTime()>;

    explicit AutoIdGenerator(PreferencesStore *prefs, Clock clock = {});

    QString generateId();

private:
    PreferencesStore *m_prefs;
    Clock m_clock;
};
