/*
 * Carries out HTTP requests and turns each outcome into an HttpReply, without judging what a
 * status means. A request is built by endpoint() and request(), then passes the address and cancel
 * checks in sendWithProgress() or sendMultipart(), and ends in finish(), which waits for it under
 * a time limit. Failures do not throw here: they come back with status 0 and an error text. The
 * default manager is the state shared across the process.
 */
#include "httpcore.h"

#include "canceltoken.h"
#include "settings/appsettings.h"
#include "utils/serveraddress.h"

#include <QCoreApplication>
#include <QCoroNetworkReply>
#include <QDebug>
#include <QHostAddress>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace {

// A QPointer does not own the manager and turns null when it is destroyed, so defaultManager()
// then makes a new one instead of returning a dangling pointer.
QPointer<QNetworkAccessManager> &storedManager()
{
    static QPointer<QNetworkAccessManager> manager;
    return manager;
}

bool isLoopbackHost(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    // QHostAddress only parses literal addresses and does no DNS lookup, so any name other than
    // localhost gives a null address and is not loopback.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

QCoro::Task<HttpReply> finish(QNetworkReply *reply, ProgressCallback progress,
                              QPointer<CancelToken> cancel)
{
    // deleteLater() is used because the coroutine may resume inside a signal of this very reply,
    // where deleting it at once would be unsafe.
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> owner(
        reply, [](QNetworkReply *r) { r->deleteLater(); });
    if (progress) {
        QObject::connect(reply, &QNetworkReply::uploadProgress, reply,
                         [progress](qint64 sent, qint64 total) {
                             // Qt reports a total of -1 when the size is unknown, hence the test.
                             // 512 of 2048 bytes reports 0.25.
                             if (total > 0)
                                 progress(double(sent) / double(total));
                         });
    }
    if (cancel) {
        QObject::connect(cancel.data(), &CancelToken::cancelled, reply, &QNetworkReply::abort);
        if (cancel->isCancelled())
            reply->abort();
    }
    // The limit runs from the start, and for an upload from the last byte that moved: a
    // large picture on a slow line may take long, a line where nothing moves may not.
    bool timedOut = false;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, reply, [reply, &timedOut] {
        timedOut = true;
        reply->abort();
    });
    // Each start() restarts the full interval, so only a standstill times out. Without a progress
    // callback nothing restarts it, and the limit covers the whole request.
    if (progress) {
        QObject::connect(reply, &QNetworkReply::uploadProgress, &limit,
                         [&limit](qint64, qint64) { limit.start(); });
        QObject::connect(reply, &QNetworkReply::downloadProgress, &limit,
                         [&limit](qint64, qint64) { limit.start(); });
    }
    limit.start(HttpCore::timeLimitMs());
    // An abort above may have finished the reply already, and then there is nothing left to wait
    // for.
    if (!reply->isFinished())
        co_await reply;
    limit.stop();

    HttpReply out;
    // This comes first because the timer also ends the request with abort(): the reply's error
    // would otherwise read as a cancel by the user.
    if (timedOut) {
        out.timedOut = true;
        out.errorText = QStringLiteral("Request timed out after %1 ms").arg(limit.interval());
        qDebug().noquote() << QStringLiteral("[Api] no answer within %1 ms: ").arg(limit.interval())
                + reply->request().url().path();
        co_return out;
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Qt reports an error for a 404 or 500 too, so a valid status decides and the body is kept. An
    // aborted reply can have a status but only part of its body, so it counts as cancelled.
    if (status.isValid() && reply->error() != QNetworkReply::OperationCanceledError) {
        out.status = status.toInt();
        out.body = reply->readAll();
    } else if (reply->error() == QNetworkReply::OperationCanceledError) {
        out.errorText = QStringLiteral("Request cancelled");
    } else {
        out.errorText = QStringLiteral("Connection error: ") + reply->errorString();
    }
    co_return out;
}

// Gives the result of a request that was not sent: status 0, as after a connection error, so
// callers need no separate case.
HttpReply refused(const QString &text, bool log = true)
{
    // The address only; the key and the session never reach the log.
    if (log)
        qDebug().noquote() << QStringLiteral("[Api] ") + text;
    HttpReply r;
    r.errorText = text;
    return r;
}

} // namespace

void HttpCore::setDefaultManager(QNetworkAccessManager *manager)
{
    storedManager() = manager;
}

QNetworkAccessManager *HttpCore::defaultManager()
{
    if (!storedManager())
        storedManager() = new QNetworkAccessManager(QCoreApplication::instance());
    return storedManager();
}

QUrl HttpCore::endpoint(const QString &path, const QUrlQuery &query)
{
    QUrl url(ServerAddress::baseUrl() + path);
    if (!query.isEmpty())
        url.setQuery(query);
    return url;
}

QString HttpCore::segment(const QString &text)
{
    // "7/x" becomes 7%2Fx and "a b" becomes a%20b. The encoded text is plain ASCII, so Latin-1
    // loses nothing.
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QByteArray HttpCore::formDisposition(const QString &name, const QString &fileName)
{
    const auto quoted = [](const QString &text) {
        QByteArray out;
        for (const char c : text.toUtf8()) {
            switch (c) {
            case '"':
                out += "%22";
                break;
            case '\\':
                out += "%5C";
                break;
            case '\r':
                out += "%0D";
                break;
            case '\n':
                out += "%0A";
                break;
            default:
                out += c;
            }
        }
        return '"' + out + '"';
    };
    QByteArray header = "form-data; name=" + quoted(name);
    // A null file name leaves the parameter out, as for text fields; an empty one that is not null
    // still writes filename="".
    if (!fileName.isNull())
        header += "; filename=" + quoted(fileName);
    return header;
}

// nullopt means the address may be used. A url without a scheme is refused as well, and the text
// leaves out user info, path and query because it gets logged.
std::optional<QString> HttpCore::refusal(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return std::nullopt;
    if (scheme == QLatin1String("http") && isLoopbackHost(url.host()))
        return std::nullopt;
    return QStringLiteral("Refused to send to %1: only https is allowed beyond this machine")
        .arg(url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemovePath));
}

QNetworkRequest HttpCore::request(const QUrl &url, const QByteArray &contentType)
{
    QNetworkRequest req(url);
    if (!contentType.isEmpty())
        req.setRawHeader("Content-Type", contentType);
    req.setRawHeader("x-api-key", AppSettings::current().apiKey.toUtf8());
    // Answers are read whole once; nothing is cached between operations.
    req.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    return req;
}

QCoro::Task<HttpReply> HttpCore::send(QNetworkAccessManager *manager, QByteArray verb,
                                      QNetworkRequest request, QByteArray body)
{
    // With no progress callback and no token, finish() applies one limit to the whole request.
    co_return co_await sendWithProgress(manager, verb, request, body, {}, {});
}

QCoro::Task<HttpReply> HttpCore::sendWithProgress(QNetworkAccessManager *manager, QByteArray verb,
                                                  QNetworkRequest request, QByteArray body,
                                                  ProgressCallback progress,
                                                  QPointer<CancelToken> cancel)
{
    if (const auto why = refusal(request.url()))
        co_return refused(*why);
    if (cancel && cancel->isCancelled())
        co_return refused(QStringLiteral("Request cancelled"), false);
    QNetworkReply *reply = nullptr;
    // A GET drops the body. A DELETE with a body needs sendCustomRequest(), since deleteResource()
    // takes none.
    if (verb == "GET")
        reply = manager->get(request);
    else if (body.isEmpty() && verb == "DELETE")
        reply = manager->deleteResource(request);
    else
        reply = manager->sendCustomRequest(request, verb, body);
    co_return co_await finish(reply, std::move(progress), std::move(cancel));
}

QCoro::Task<HttpReply> HttpCore::sendMultipart(QNetworkAccessManager *manager,
                                               QNetworkRequest request, QHttpMultiPart *form,
                                               ProgressCallback progress,
                                               QPointer<CancelToken> cancel)
{
    // The form belongs to this call from the start, so both early exits must delete it.
    if (const auto why = refusal(request.url())) {
        delete form;
        co_return refused(*why);
    }
    if (cancel && cancel->isCancelled()) {
        delete form;
        co_return refused(QStringLiteral("Request cancelled"), false);
    }
    QNetworkReply *reply = manager->post(request, form);
    // The reply reads the form during the upload. As its child, the form and the files it owns
    // live exactly as long as the reply.
    form->setParent(reply);
    co_return co_await finish(reply, std::move(progress), std::move(cancel));
}

int HttpCore::timeLimitMs()
{
    return AppSettings::current().timeLimitMs();
}

QString HttpCore::failureText(const HttpReply &reply)
{
    if (!reply.hasStatus())
        return reply.errorText;
    return QStringLiteral("Request failed with status code %1").arg(reply.status);
}

std::optional<Json> HttpCore::parse(const QByteArray &body)
{
    // The last argument turns exceptions off: bad input, an empty body included, gives a discarded
    // value. The JSON text null is valid and returns a null Json, not nullopt.
    Json j = Json::parse(body.constData(), body.constData() + body.size(), nullptr, false);
    if (j.is_discarded())
        return std::nullopt;
    return j;
}
