#include "codereader.h"

#include "codedecoder.h"

#include <QVideoFrame>
#include <QtConcurrent/QtConcurrentRun>

CodeReader::CodeReader(QObject *parent)
    : QObject(parent)
{
    connect(&m_watcher, &QFutureWatcher<std::optional<QString>>::finished, this,
            &CodeReader::onDecoded);
}

CodeReader::~CodeReader()
{
    // The worker holds only its own copy of the frame; waiting keeps it from reporting to a
    // reader that is gone.
    m_watcher.waitForFinished();
}

void CodeReader::setVideoSink(QVideoSink *sink)
{
    if (sink == m_sink)
        return;
    disconnect(m_frames);
    m_sink = sink;
    if (sink)
        m_frames = connect(sink, &QVideoSink::videoFrameChanged, this, &CodeReader::onFrame);
    Q_EMIT videoSinkChanged();
}

void CodeReader::setInterval(int ms)
{
    ms = qMax(0, ms);
    if (ms == m_interval)
        return;
    m_interval = ms;
    Q_EMIT intervalChanged();
}

void CodeReader::reset()
{
    m_sinceLast.invalidate();
    if (!m_done)
        return;
    m_done = false;
    Q_EMIT doneChanged();
}

void CodeReader::onFrame(const QVideoFrame &frame)
{
    if (m_done || m_pending || !frame.isValid())
        return;
    if (m_sinceLast.isValid() && m_sinceLast.elapsed() < m_interval)
        return;
    m_sinceLast.start();
    m_pending = true;
    // The frame is shared data: the copy keeps its buffer alive while the worker maps it.
    m_watcher.setFuture(QtConcurrent::run([frame] { return decodeCode(frame.toImage()); }));
}

void CodeReader::onDecoded()
{
    m_pending = false;
    ++m_framesDecoded;
    const std::optional<QString> code = m_watcher.result();
    if (m_done || !code)
        return;
    m_done = true;
    Q_EMIT doneChanged();
    Q_EMIT codeRead(*code);
}
