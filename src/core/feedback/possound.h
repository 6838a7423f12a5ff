#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

// Plays one short cue at a time. The real one wraps QSoundEffect; tests record.
class CuePlayer
{
public:
    virtual ~CuePlayer() = default;
    // Stops whatever plays and starts the cue (a file name under the sounds folder).
    virtual void play(const QString &cue, double volume) = 0;
    virtual void stop() = 0;
};

// The sound cues. One player for the whole process; starting a cue cuts the one playing.
// A burst of kitchen tickets makes one cue, 800 ms after the last of them.
class PosSound : public QObject
{
    Q_OBJECT

public:
    static constexpr int kFoodNotifyDebounceMs = 800;

    // Once at start: the player made here lives for the whole process. Without an argument
    // the QSoundEffect player on the app's sound resources is used.
    static void init(std::unique_ptr<CuePlayer> player = {});

    static void playNotify();
    static void playFoodNotifyDebounced();
    static void playloadComplete();
    static void playClickNotify();
    static void playClose();
    static void playCash();
    static void playError();
    static void playRemoveNotify();

    // The cue files, for packaging checks.
    static QStringList cueFiles();

private:
    using QObject::QObject;
    static PosSound *self();
    void play(const QString &cue);
    void playFoodNotifyNow();

    std::unique_ptr<CuePlayer> m_player;
    QTimer m_foodNotify;
};

// The QSoundEffect player: one preloaded effect per cue file under soundsBase (a URL
// folder such as "qrc:/sounds/"). Without an audio output it stays silent and says so once.
std::unique_ptr<CuePlayer> makeSoundEffectPlayer(const QString &soundsBase);
