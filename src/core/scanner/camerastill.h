#pragma once

#include <QObject>
#include <QSize>
#include <QString>

#include <memory>

class QCamera;
class QImageCapture;
class QMediaCaptureSession;

// One photo from the default camera, written as a JPEG of quality 85 into a folder. The
// camera runs only while a photo is being taken.
class CameraStill : public QObject
{
    Q_OBJECT

public:
    explicit CameraStill(QObject *parent = nullptr);
    ~CameraStill() override;

    // A camera is connected to this machine.
    [[nodiscard]] static bool available();

    // Starts the camera and takes a photo into folder; taken() or failed() follows. False,
    // with no signal, when there is no camera or a photo is already being taken. A photo
    // larger than bounds (when given) is scaled down to fit, keeping its proportions.
    bool take(const QString &folder, QSize bounds = {});
    [[nodiscard]] bool busy() const { return m_camera != nullptr; }

Q_SIGNALS:
    void taken(const QString &path);
    void failed(const QString &error);

private:
    void capture();
    void finish();

    QString m_folder;
    QSize m_bounds;
    bool m_requested = false;
    QCamera *m_camera = nullptr;
    QImageCapture *m_capture = nullptr;
    QMediaCaptureSession *m_session = nullptr;
};
