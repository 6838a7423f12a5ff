/*
 * Plays the till's short sound cues through one shared PosSound and a replaceable CuePlayer. The
 * static play functions go straight to the player, while the food cue first passes a timer that
 * merges bursts of requests. The player is made by init or, failing that, on first use. Playing a
 * cue stops the one before it, so two cues do not overlap.
 */
#include "possound.h"

#include <QAudioDevice>
#include <QDebug>
#include <QHash>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace {

// Each name serves both as the file name below the sounds base and as the key the player looks the
// cue up by.
const QString kNotify = QStringLiteral("notify.wav");
const QString kFoodNotify = QStringLiteral("foodnotify.wav");
const QString kLoadComplete = QStringLiteral("loadcompletion.wav");
const QString kClick = QStringLiteral("clickapp.wav");
const QString kClose = QStringLiteral("closeapp.wav");
const QString kCash = QStringLiteral("cashdrawer.wav");
const QString kError = QStringLiteral("error.wav");
const QString kRemove = QStringLiteral("emptytrash.wav");

class SoundEffectPlayer : public CuePlayer
{
public:
    explicit SoundEffectPlayer(const QString &base)
        : m_silent(QMediaDevices::defaultAudioOutput().isNull())
    {
        // The output is checked once, at construction. Without one no effects are loaded, and play
        // returns at once for the life of this player.
        if (m_silent) {
            qDebug().noquote() << QStringLiteral("[Sound] no audio output, cues are silent");
            return;
        }
        for (const QString &file : PosSound::cueFiles()) {
            // m_owner is the parent of the effects and deletes them together with the player.
            auto *effect = new QSoundEffect(&m_owner);
            effect->setSource(QUrl(base + file));
            m_effects.insert(file, effect);
        }
    }

    void play(const QString &cue, double volume) override
    {
        if (m_silent)
            return;
        // Runs before the lookup, so even an unknown cue silences the one that is playing.
        stop();
        QSoundEffect *effect = m_effects.value(cue);
        if (!effect)
            return;
        effect->setVolume(float(volume));
        effect->play();
        m_current = effect;
    }

    void stop() override
    {
        if (m_current)
            m_current->stop();
        m_current = nullptr;
    }

private:
    bool m_silent;
    QObject m_owner;
    QHash<QString, QSoundEffect *> m_effects;
    QPointer<QSoundEffect> m_current;
};

} // namespace

std::unique_ptr<CuePlayer> makeSoundEffectPlayer(const QString &soundsBase)
{
    return std::make_unique<SoundEffectPlayer>(soundsBase);
}

PosSound *PosSound::self()
{
    // Built once and not deleted, so the timer and its connection last as long as the process.
    static auto *sound = [] {
        auto *s = new PosSound;
        s->m_foodNotify.setSingleShot(true);
        // A coarse timer may fire up to 5 % early; the cue waits the full 800 ms.
        s->m_foodNotify.setTimerType(Qt::PreciseTimer);
        s->m_foodNotify.setInterval(kFoodNotifyDebounceMs);
        QObject::connect(&s->m_foodNotify, &QTimer::timeout, s, &PosSound::playFoodNotifyNow);
        return s;
    }();
    return sound;
}

void PosSound::init(std::unique_ptr<CuePlayer> player)
{
    PosSound *s = self();
    // Drops a food cue still waiting, so that it does not sound on the new player.
    s->m_foodNotify.stop();
    s->m_player
        = player ? std::move(player) : makeSoundEffectPlayer(QStringLiteral("qrc:/sounds/"));
}

QStringList PosSound::cueFiles()
{
    return {kNotify, kFoodNotify, kLoadComplete, kClick, kClose, kCash, kError, kRemove};
}

void PosSound::play(const QString &cue)
{
    // Used before init (a test, a tool): the player is made on first use.
    if (!m_player)
        m_player = makeSoundEffectPlayer(QStringLiteral("qrc:/sounds/"));
    m_player->play(cue, 1.0);
}

void PosSound::playFoodNotifyNow()
{
    // Called from the timer's timeout, where an exception must not escape into Qt's event loop; a
    // failed cue is only logged.
    try {
        if (!m_player)
            m_player = makeSoundEffectPlayer(QStringLiteral("qrc:/sounds/"));
        m_player->stop();
        m_player->play(kFoodNotify, 1.0);
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("Sound play error: ") + QString::fromUtf8(e.what());
    }
}

void PosSound::playNotify()
{
    self()->play(kNotify);
}
void PosSound::playFoodNotifyDebounced()
{
    // start() restarts a running timer, so the wait counts from the last request: calls at 0, 300
    // and 600 ms give one cue at about 1400 ms.
    self()->m_foodNotify.start();
}
void PosSound::playloadComplete()
{
    self()->play(kLoadComplete);
}
void PosSound::playClickNotify()
{
    self()->play(kClick);
}
void PosSound::playClose()
{
    self()->play(kClose);
}
void PosSound::playCash()
{
    self()->play(kCash);
}
void PosSound::playError()
{
    self()->play(kError);
}
void PosSound::playRemoveNotify()
{
    self()->play(kRemove);
}
