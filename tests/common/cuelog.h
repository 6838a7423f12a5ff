#pragma once

#include "feedback/possound.h"

#include <QStringList>

// Keeps the cue files a test's code played, in order, instead of sounding them.
class CueLog : public CuePlayer
{
public:
    explicit CueLog(QStringList &played)
        : m_played(played)
    {
    }
    void play(const QString &cue, double) override { m_played << cue; }
    void stop() override { }

private:
    QStringList &m_played;
};
