#pragma once

#include "utils/json.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>
#include <QUrlQuery>

#include <functional>
#include <optional>

class CancelToken;
class QHttpMultiPart;
class QNetworkAccessManager;

// What came back from one request, before any operation's rules are applied.
struct HttpReply
{
    int status = 0; // 0: no HTTP status (refused, dropped, aborted)
    QByteArray body;
    QString errorText; // set when there is no status
    // No answer within the time limit: the request was given up. The server may have carried
    // it out all the same, so a caller treats it as an answer lost, never as a refusal.
    bool timedOut = false;

    [[nodiscard]] bool hasStatus() const { return status > 0; }
    [[nodiscard]] bool isSuccess() const { return status >= 200 && status < 300; }
};

// Which statuses count as an answer: below 500, or 200 to 299 only.
enum class StatusRule { Below500, Success2xx };

using ProgressCallback = std::function<void(double)>;

// The request plumbing every client and service shares: one network access manager for the
// process, the headers every request carries, and the transport rules (certificates are
// verified by Qt and never ignored; plain http only to loopback).
class HttpCore
{
public:
    // main() hands in the one manager; tests hand in theirs. Without one, a manager owned by
    // the application object is made on first use.
    static void setDefaultManager(QNetworkAccessManager *manager);
    static QNetworkAccessManager *defaultManager();

    // BASE_URL + path.
    static QUrl endpoint(const QString &path, const QUrlQuery &query = {});
    // One segment of a request path, percent-encoded: an id from the server, the socket or a
    // person ("7/x", "a b", "?") stays one segment and never reaches another endpoint.
    [[nodiscard]] static QString segment(const QString &text);
    // The Content-Disposition of a multipart form part, as browsers write it (RFC 7578, and
    // the quoting rules RFC 6266 points to): the name and file name inside quotes, UTF-8
    // as it is, with '"', '\\', CR and LF percent-encoded so the header cannot be cut short.
    [[nodiscard]] static QByteArray formDisposition(const QString &name,
                                                    const QString &fileName = {});
    // The error text when this address must not be used: plain http to anything but this
    // machine would put the API key and the session on the wire in the clear.
    static std::optional<QString> refusal(const QUrl &url);

    // "Content-Type" (when given) and "x-api-key" on a request for the url.
    static QNetworkRequest request(const QUrl &url, const QByteArray &contentType);

    static QCoro::Task<HttpReply> send(QNetworkAccessManager *manager, QByteArray verb,
                                       QNetworkRequest request, QByteArray body);
    // Sends a multipart form (which the call takes over); progress reports sent / total.
    static QCoro::Task<HttpReply> sendMultipart(QNetworkAccessManager *manager,
                                                QNetworkRequest request, QHttpMultiPart *form,
                                                ProgressCallback progress,
                                                QPointer<CancelToken> cancel);
    // A body that the app can upload with progress and abort.
    static QCoro::Task<HttpReply> sendWithProgress(QNetworkAccessManager *manager, QByteArray verb,
                                                   QNetworkRequest request, QByteArray body,
                                                   ProgressCallback progress,
                                                   QPointer<CancelToken> cancel);

    // The text of a failed request: the status code when one came back.
    static QString failureText(const HttpReply &reply);
    // The time a request may take (the settings' time limit unless a test set another).
    static int timeLimitMs();
    // Parses a JSON body; nullopt when it is not JSON.
    static std::optional<Json> parse(const QByteArray &body);
};
