#pragma once

#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QVideoSink>

#include <optional>

// Reads codes from the frames that reach a video sink (the camera's view). Frames are decoded
// on a worker thread, one at a time and at most one every `interval` ms; frames that arrive
// meanwhile are skipped. The first code read is delivered once through codeRead(); the codes
// that follow are ignored until reset().
class CodeReader : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVideoSink *videoSink READ videoSink WRITE setVideoSink NOTIFY videoSinkChanged)
    Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY intervalChanged)
    Q_PROPERTY(bool done READ done NOTIFY doneChanged)

public:
    explicit CodeReader(QObject *parent = nullptr);
    ~CodeReader() override;

    [[nodiscard]] QVideoSink *videoSink() const { return m_sink; }
    void setVideoSink(QVideoSink *sink);
    [[nodiscard]] int interval() const { return m_interval; }
    void setInterval(int ms);
    [[nodiscard]] bool done() const { return m_done; }
    // A frame is being decoded.
    [[nodiscard]] bool busy() const { return m_pending; }
    // How many frames the decoder has gone through so far.
    [[nodiscard]] int framesDecoded() const { return m_framesDecoded; }

    // Ready for the next code (the sheet is opened again).
    Q_INVOKABLE void reset();

Q_SIGNALS:
    void videoSinkChanged();
    void intervalChanged();
    void doneChanged();
    void codeRead(const QString &code);

private:
    void onFrame(const QVideoFrame &frame);
    void onDecoded();

    QPointer<QVideoSink> m_sink;
    QMetaObject::Connection m_frames;
    QFutureWatcher<std::optional<QString>> m_watcher;
    QElapsedTimer m_sinceLast;
    int m_interval = 150;
    int m_framesDecoded = 0;
    bool m_pending = false;
    bool m_done = false;
};
