#pragma once

#include "session/sessioncontroller.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QVariantList>

#include <memory>

class CameraStill;
class CancelToken;
class QTemporaryDir;

// The account screen: the signed-in shop's profile as LogicBloc holds it, its five editable
// fields, and the replacement of its pictures (avatar "profile", cover "cover", bank QR
// "qrbank") through a multipart upload that shows its progress and can be cancelled. A file
// that is not a picture is refused before anything is sent; a failed upload changes nothing.
class AccountController : public SessionController
{
    Q_OBJECT
    Q_PROPERTY(QString userId READ userId NOTIFY userChanged)
    Q_PROPERTY(QString username READ username NOTIFY userChanged)
    Q_PROPERTY(QString shopName READ shopName NOTIFY userChanged)
    Q_PROPERTY(QString avatar READ avatar NOTIFY userChanged)
    Q_PROPERTY(QString cover READ cover NOTIFY userChanged)
    Q_PROPERTY(QString bankQrPicture READ bankQrPicture NOTIFY userChanged)
    // The editable fields in screen order: column, label, value, icon.
    Q_PROPERTY(QVariantList fields READ fields NOTIFY userChanged)
    Q_PROPERTY(bool uploading READ uploading NOTIFY uploadChanged)
    Q_PROPERTY(QString uploadError READ uploadError NOTIFY uploadChanged)

public:
    explicit AccountController(QObject *parent = nullptr);
    explicit AccountController(Session &session, QObject *parent = nullptr);
    ~AccountController() override;

    [[nodiscard]] QString userId() const;
    [[nodiscard]] QString username() const;
    [[nodiscard]] QString shopName() const;
    [[nodiscard]] QString avatar() const;
    [[nodiscard]] QString cover() const;
    [[nodiscard]] QString bankQrPicture() const;
    [[nodiscard]] QVariantList fields() const;
    [[nodiscard]] bool uploading() const { return m_uploading; }
    [[nodiscard]] QString uploadError() const { return m_uploadError; }

    // The label of a column's tile, in the active language.
    [[nodiscard]] static QString labelOf(const QString &column);

    // Replaces the picture of the kind with the file (a path or a file:// address). True when
    // the server took it and the held user shows it.
    Q_INVOKABLE void replacePicture(const QString &kind, const QString &file)
    {
        uploadPicture(kind, file);
    }
    QCoro::Task<bool> uploadPicture(QString kind, QString file);
    // "ກ້ອງຖ່າຍພາບ": a photo from the camera (JPEG of quality 85, at most 1920 by 1920) goes up
    // as the picture of the kind; without a camera a toast says so and nothing changes.
    Q_INVOKABLE void takePhoto(const QString &kind);
    // A photo the camera took for the kind: uploaded as a picked file is.
    QCoro::Task<bool> uploadPhoto(QString kind, QString path);
    // Aborts the upload under way; nothing changes.
    Q_INVOKABLE void cancelUpload();

Q_SIGNALS:
    void userChanged();
    void uploadChanged();
    // The picture went up and the profile shows it; the picture sheet closes.
    void pictureReplaced(const QString &kind);

protected:
    void sessionBound() override;

private:
    void setUpload(bool uploading, const QString &error);

    bool m_uploading = false;
    QString m_uploadError;
    QPointer<CancelToken> m_cancel;
    // The camera while a photo is taken, the kind it is for, and the folder its photos stay
    // in until the screen closes.
    CameraStill *m_camera = nullptr;
    QString m_photoKind;
    std::unique_ptr<QTemporaryDir> m_photos;
};
