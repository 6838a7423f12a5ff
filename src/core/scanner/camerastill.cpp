/*
 * Takes a single photo by building a capture session on demand, waiting for the camera to be
 * ready, saving the image and taking the session down again. take() wires the signals, capture()
 * fires once, and finish() is the common end for success, error and destruction. A non-null
 * m_camera is what marks the object as busy.
 */
#include "camerastill.h"

#include <QCamera>
#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>

CameraStill::CameraStill(QObject *parent)
    : QObject(parent)
{
}

CameraStill::~CameraStill()
{
    finish();
}

bool CameraStill::available()
{
    return !QMediaDevices::videoInputs().isEmpty();
}

bool CameraStill::take(const QString &folder, QSize bounds)
{
    if (busy() || !available())
        return false;
    m_folder = folder;
    m_bounds = bounds;
    m_requested = false;
    m_session = new QMediaCaptureSession(this);
    m_camera = new QCamera(QMediaDevices::defaultVideoInput(), this);
    m_capture = new QImageCapture(this);
    m_session->setCamera(m_camera);
    m_session->setImageCapture(m_capture);

    connect(m_camera, &QCamera::errorOccurred, this,
            [this](QCamera::Error error, const QString &text) {
                if (error == QCamera::NoError)
                    return;
                // Finished before the signal, so busy() is already false and a handler may call
                // take() again.
                finish();
                Q_EMIT failed(text);
            });
    connect(m_capture, &QImageCapture::errorOccurred, this,
            [this](int, QImageCapture::Error, const QString &text) {
                finish();
                Q_EMIT failed(text);
            });
    // The photo is taken once the camera is ready for it, and saved here rather than by the
    // backend so that the quality is the one the server expects.
    connect(m_capture, &QImageCapture::readyForCaptureChanged, this, [this](bool ready) {
        if (ready)
            capture();
    });
    connect(m_capture, &QImageCapture::imageCaptured, this, [this](int, const QImage &shot) {
        QImage image = shot;
        // The default QSize is invalid and means no limit. With bounds of 1600 × 1600, a 4000 ×
        // 3000 shot becomes 1600 × 1200.
        if (m_bounds.isValid() && !image.isNull()
            && (image.width() > m_bounds.width() || image.height() > m_bounds.height()))
            image = image.scaled(m_bounds, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QDir().mkpath(m_folder);
        const QString path = QDir(m_folder).filePath(
            QStringLiteral("photo_%1.jpg").arg(QDateTime::currentMSecsSinceEpoch()));
        const bool saved = !image.isNull() && image.save(path, "JPEG", 85);
        finish();
        if (saved)
            Q_EMIT taken(path);
        else
            Q_EMIT failed(QStringLiteral("the photo could not be saved"));
    });
    m_camera->start();
    // A camera that is ready already may send no further change signal, so it is asked directly;
    // m_requested stops a second shot if both happen.
    if (m_capture->isReadyForCapture())
        capture();
    return true;
}

void CameraStill::capture()
{
    // Readiness comes back after each photo; one photo is asked for.
    if (m_requested || !m_capture || !m_capture->isReadyForCapture())
        return;
    m_requested = true;
    m_capture->capture();
}

void CameraStill::finish()
{
    // Makes repeated calls harmless, such as the destructor's after a completed photo.
    if (!m_camera)
        return;
    m_camera->stop();
    // Deleted later: this may run inside one of their own signals.
    m_capture->deleteLater();
    m_camera->deleteLater();
    m_session->deleteLater();
    m_capture = nullptr;
    m_camera = nullptr;
    m_session = nullptr;
}
