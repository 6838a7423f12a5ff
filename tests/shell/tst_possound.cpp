/*
 * Gives PosSound a player that logs instead of making sound, then checks which cue files are asked
 * for and when. The log and clock belong to the test object. Each test starts with a fresh
 * recording player, calls a PosSound function and reads the log. The kitchen cue is delayed, so
 * its tests keep the event loop running while they wait.
 */
#include "feedback/possound.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTest>

namespace {

struct Played
{
    QString what; // "stop" or the cue file
    // Milliseconds since init() started the clock, so it compares directly with m_clock.elapsed()
    // read in a test.
    qint64 atMs;
};

class RecordingPlayer : public CuePlayer
{
public:
    RecordingPlayer(QList<Played> &log, const QElapsedTimer &clock)
        : m_log(log)
        , m_clock(clock)
    {
    }
    void play(const QString &cue, double volume) override
    {
        m_log.append({cue, m_clock.elapsed()});
        m_lastVolume = volume;
    }
    void stop() override { m_log.append({QStringLiteral("stop"), m_clock.elapsed()}); }

    double m_lastVolume = -1;

private:
    QList<Played> &m_log;
    const QElapsedTimer &m_clock;
};

} // namespace

class TestPosSound : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Qt Test runs this before every test function and data row, so log sizes count from zero.
        // The clock has to run before a player reads it.
        m_log.clear();
        m_clock.start();
        PosSound::init(std::make_unique<RecordingPlayer>(m_log, m_clock));
    }

    void cues_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("file");
        QTest::newRow("notify") << 0 << "notify.wav";
        QTest::newRow("load complete") << 1 << "loadcompletion.wav";
        QTest::newRow("click") << 2 << "clickapp.wav";
        QTest::newRow("close") << 3 << "closeapp.wav";
        QTest::newRow("cash") << 4 << "cashdrawer.wav";
        QTest::newRow("error") << 5 << "error.wav";
        QTest::newRow("remove") << 6 << "emptytrash.wav";
    }

    void cues()
    {
        QFETCH(int, which);
        QFETCH(QString, file);
        void (*const plays[])()
            = {&PosSound::playNotify,      &PosSound::playloadComplete, &PosSound::playClickNotify,
               &PosSound::playClose,       &PosSound::playCash,         &PosSound::playError,
               &PosSound::playRemoveNotify};
        // The row's number indexes the table above, so rows and table must keep one order: 4 is
        // playCash and cashdrawer.wav. The log is read at once, so these cues must play without a
        // delay or a preceding stop.
        plays[which]();
        QCOMPARE(m_log.size(), 1);
        QCOMPARE(m_log.first().what, file);
        QVERIFY(QFileInfo::exists(QDir(QStringLiteral(RUKVAD_SOUNDS_DIR)).filePath(file)));
    }

    void everyCueShipsAsAFile()
    {
        for (const QString &file : PosSound::cueFiles()) {
            const QFileInfo info(QDir(QStringLiteral(RUKVAD_SOUNDS_DIR)).filePath(file));
            QVERIFY2(info.exists() && info.size() > 44, qPrintable(file)); // more than a header
        }
    }

    // Five kitchen tickets 100 ms apart: one cue, a full debounce after the fifth.
    void foodNotifyBurstPlaysOnceAfterTheLast()
    {
        qint64 lastCall = 0;
        for (int i = 0; i < 5; ++i) {
            if (i > 0)
                QTest::qWait(100);
            // Overwritten on each pass, so it ends as the time just before the fifth call.
            lastCall = m_clock.elapsed();
            PosSound::playFoodNotifyDebounced();
        }
        QVERIFY(m_log.isEmpty());
        // One kitchen cue makes two entries, a stop and then the file.
        QTRY_VERIFY_WITH_TIMEOUT(m_log.size() == 2, 5000);
        QCOMPARE(m_log.at(0).what, QStringLiteral("stop"));
        QCOMPARE(m_log.at(1).what, QStringLiteral("foodnotify.wav"));
        QVERIFY2(m_log.at(1).atMs - lastCall >= PosSound::kFoodNotifyDebounceMs,
                 qPrintable(QString::number(m_log.at(1).atMs - lastCall)));
        // Nothing more follows the burst.
        QTest::qWait(PosSound::kFoodNotifyDebounceMs + 200);
        // A timer left over from one of the first four calls would have fired during this wait and
        // added entries.
        QCOMPARE(m_log.size(), 2);
    }

    void separateBurstsPlayEach()
    {
        PosSound::playFoodNotifyDebounced();
        // Waiting for the first pair puts the next call outside the first debounce, so the second
        // cue lands at indexes 2 and 3.
        QTRY_VERIFY_WITH_TIMEOUT(m_log.size() == 2, 5000);
        PosSound::playFoodNotifyDebounced();
        QTRY_VERIFY_WITH_TIMEOUT(m_log.size() == 4, 5000);
        QCOMPARE(m_log.at(3).what, QStringLiteral("foodnotify.wav"));
    }

    // A new player (a restart of the sound system) drops a pending kitchen cue with the old one.
    void reinitCancelsPendingCue()
    {
        PosSound::playFoodNotifyDebounced();
        QList<Played> other;
        PosSound::init(std::make_unique<RecordingPlayer>(other, m_clock));
        // Longer than the debounce, so a surviving cue would have reached one of the two logs.
        QTest::qWait(PosSound::kFoodNotifyDebounceMs + 300);
        QVERIFY(m_log.isEmpty());
        QVERIFY(other.isEmpty());
    }

private:
    QList<Played> m_log;
    QElapsedTimer m_clock;
};

QTEST_GUILESS_MAIN(TestPosSound)
#include "tst_possound.moc"
