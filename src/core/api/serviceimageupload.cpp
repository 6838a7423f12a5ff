/*
 * Sends one picture from disk as a multipart form, with three text fields ahead of it, and returns
 * the server's JSON. Failures go through one helper that logs the reason, shows the toast and
 * builds the error object, so a caller needs to look only at the returned value.
 */
#include "serviceimageupload.h"

#include "feedback/toastui.h"

#include <QDebug>
#include <QFile>
#include <QHttpMultiPart>
#include <QMimeDatabase>

namespace {

QHttpPart textPart(const QString &name, const QString &value)
{
    QHttpPart part;
    part.setRawHeader("Content-Disposition", HttpCore::formDisposition(name));
    part.setBody(value.toUtf8());
    return part;
}

// The technical reason goes to the log and into "error"; the user sees only the general toast.
Json failed(const QString &text)
{
    qDebug().noquote() << text;
    //: Lao original; faithful translation
    showTopCustomToast(QCoreApplication::translate("ServiceImageUpload", "Upload failed!"),
                       QStringLiteral("error"));
    return Json{{"error", sstr(text)}};
}

} // namespace

ServiceImageUpload::ServiceImageUpload(QNetworkAccessManager *manager)
    : m_manager(manager ? manager : HttpCore::defaultManager())
{
}

QCoro::Task<Json> ServiceImageUpload::uploadImage(QString filePath, QString userid, QString image,
                                                  QString type, QString pathSuffix,
                                                  QString fieldName, QPointer<CancelToken> cancel,
                                                  ProgressCallback progress)
{
    auto *form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    form->append(textPart(QStringLiteral("userid"), userid));
    form->append(textPart(QStringLiteral("image"), image));
    form->append(textPart(QStringLiteral("type"), type));
    // The form is the file's parent, so the file lives as long as the form does. The part added
    // below reads from this device during the send and holds no copy of its content.
    auto *file = new QFile(filePath, form);
    if (!file->open(QIODevice::ReadOnly)) {
        delete form;
        co_return failed(QStringLiteral("Cannot read the picture: ") + file->errorString());
    }
    // Section -1 is the text after the last slash: "/a/b/x.png" gives "x.png", and a path without
    // a slash is kept whole.
    const QString fileName = filePath.section(QLatin1Char('/'), -1);
    QHttpPart filePart;
    filePart.setHeader(QNetworkRequest::ContentTypeHeader,
                       QMimeDatabase().mimeTypeForFile(filePath).name());
    filePart.setRawHeader("Content-Disposition", HttpCore::formDisposition(fieldName, fileName));
    filePart.setBodyDevice(file);
    form->append(filePart);

    const QNetworkRequest request = HttpCore::request(
        HttpCore::endpoint(QStringLiteral("/api/upload-profile") + pathSuffix), QByteArray());
    const HttpReply reply
        = co_await HttpCore::sendMultipart(m_manager, request, form, std::move(progress), cancel);
    // Only a missing status counts as a failed upload here. A 4xx or 5xx with a JSON body goes
    // back to the caller as an answer.
    if (!reply.hasStatus())
        co_return failed(reply.errorText);
    const std::optional<Json> body = HttpCore::parse(reply.body);
    if (!body)
        co_return failed(QStringLiteral("Malformed response body (status %1)").arg(reply.status));
    co_return *body;
}
