#pragma once

#include "canceltoken.h"
#include "httpcore.h"

class QNetworkAccessManager;

// Profile, cover, bank-QR and chat pictures.
class ServiceImageUpload
{
public:
    explicit ServiceImageUpload(QNetworkAccessManager *manager = nullptr);

    // Sends the file as the part fieldName of a multipart form to
    // BASE_URL + "/api/upload-profile" + pathSuffix. The server's answer whatever its status;
    // {"error": text} and the error toast when the upload failed.
    QCoro::Task<Json> uploadImage(QString filePath, QString userid, QString image, QString type,
                                  QString pathSuffix = {},
                                  QString fieldName = QStringLiteral("profile"),
                                  QPointer<CancelToken> cancel = {},
                                  ProgressCallback progress = {});

private:
    QNetworkAccessManager *m_manager;
};
