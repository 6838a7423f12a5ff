#pragma once

// The back-end simulator as a test peer: started with node on a free loopback port in a
// temporary data folder, stopped with the fixture. One per test class keeps suites fast.
//
// A suite that includes this defines RUKVAD_SOURCE_DIR (the repository root), e.g.
//   target_compile_definitions(tst_x PRIVATE RUKVAD_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

#include "settings/appsettings.h"
#include "utils/json.h"

#include <QCoroNetworkReply>
#include <QCoroTask>
#include <QDeadlineTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <QEventLoop>

#include <exception>
#include <optional>

#include "../common/syncawait.h"

class BackendSimulator
{
public:
    // A key of the deployment's shape (171 Base64 characters, "=", 8 digits), test-only.
    static QString apiKey()
    {
        return QString(QStringLiteral("VGVzdEtleUZvclJ1a3ZhZFN1aXRlcw")).repeated(6).left(171)
            + QStringLiteral("=12345678");
    }

    BackendSimulator() = default;
    BackendSimulator(const BackendSimulator &) = delete;
    BackendSimulator &operator=(const BackendSimulator &) = delete;
    ~BackendSimulator() { stop(); }

    // Starts the simulator and waits for its ready line. False with a reason otherwise.
    bool start(QString *error)
    {
        const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
        if (node.isEmpty())
            return fail(error, QStringLiteral("node is not on PATH"));
        if (!m_dir.isValid())
            return fail(error, QStringLiteral("no temporary folder"));
        const QString script = QStringLiteral(RUKVAD_SOURCE_DIR "/tools/backend-sim/server.js");
        m_process.setProgram(node);
        QStringList args{script,
                         QStringLiteral("--port"),
                         QStringLiteral("0"),
                         QStringLiteral("--data"),
                         m_dir.path(),
                         QStringLiteral("--api-key"),
                         apiKey()};
        if (m_logSecrets)
            args << QStringLiteral("--log-secrets");
        m_process.setArguments(args);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        if (!m_process.waitForStarted(10000))
            return fail(error, QStringLiteral("node did not start: ") + m_process.errorString());
        const QDeadlineTimer deadline(20000);
        QByteArray line;
        while (!line.contains('\n') && !deadline.hasExpired()) {
            if (!m_process.waitForReadyRead(int(deadline.remainingTime())))
                break;
            line += m_process.readAllStandardOutput();
        }
        const int at = line.indexOf("http://");
        if (at < 0)
            return fail(error,
                        QStringLiteral("no ready line from the simulator: ")
                            + QString::fromUtf8(line));
        m_baseUrl = QString::fromUtf8(line.mid(at).trimmed());
        return true;
    }

    // The simulator writes "redacted" for passwords, codes and tokens in its request log;
    // suites that compare the secrets the app sends (sign-in, registration, reset) need them
    // in clear, so this harness asks for them unless told otherwise before start().
    void setLogSecrets(bool on) { m_logSecrets = on; }
    [[nodiscard]] bool logSecrets() const { return m_logSecrets; }

    // Stops and starts again on the same data folder (a new port).
    bool restart(QString *error)
    {
        stop();
        return start(error);
    }

    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }

    // http://127.0.0.1:PORT/apipos
    [[nodiscard]] QString baseUrl() const { return m_baseUrl; }
    // http://127.0.0.1:PORT
    [[nodiscard]] QString origin() const { return m_baseUrl.left(m_baseUrl.lastIndexOf('/')); }
    [[nodiscard]] QString dataDir() const { return m_dir.path(); }

    // Points the app's settings at the simulator.
    void applySettings() const
    {
        AppSettings s = AppSettings::current();
        s.baseUrl = m_baseUrl;
        s.apiKey = apiKey();
        AppSettings::setCurrent(s);
    }

    // Every logged request and socket event, oldest first.
    [[nodiscard]] QList<Json> requests() const
    {
        return readLines(QStringLiteral("requests.jsonl"));
    }
    [[nodiscard]] QList<Json> outbox() const { return readLines(QStringLiteral("outbox.jsonl")); }

    [[nodiscard]] std::optional<Json> lastRequest(const QString &method, const QString &path) const
    {
        const QList<Json> all = requests();
        for (auto it = all.crbegin(); it != all.crend(); ++it) {
            if (it->value("method", "") == sstr(method) && it->value("path", "") == sstr(path))
                return *it;
        }
        return std::nullopt;
    }

    [[nodiscard]] qsizetype requestCount() const { return requests().size(); }

    // The next `count` requests to path answer as the fault says: mode "status" (with
    // "status" and an optional "body"), "malformed", "close", "stall" (with "ms") or "lost"
    // (carried out, then the connection drops before the answer).
    bool fault(Json what) { return hook(QStringLiteral("/__sim/fault"), std::move(what)); }
    bool clearFaults() { return hook(QStringLiteral("/__sim/clear-faults"), Json::object()); }
    bool dropSockets() { return hook(QStringLiteral("/__sim/drop"), Json::object()); }
    // The server disconnects every socket on purpose (not a network loss).
    bool kickSockets() { return hook(QStringLiteral("/__sim/kick"), Json::object()); }
    bool emitEvent(const QString &event, Json payload, const QString &to = {})
    {
        Json body = {{"event", sstr(event)}, {"payload", std::move(payload)}};
        if (!to.isEmpty())
            body["to"] = sstr(to);
        return hook(QStringLiteral("/__sim/emit"), std::move(body));
    }

    // The customer pays a Lao QR code (see docs/backend-sim.md): the newest unpaid one, or the
    // one what["docno"] names; the shop's room gets the bank's "privateMessage".
    bool payLaoQr(Json what = Json::object())
    {
        return hook(QStringLiteral("/__sim/laoqr-pay"), std::move(what));
    }
    // A confirmation sent before goes out again (the newest, or what["index"]), with
    // what["uuid"] or to what["to"] if given; nothing is paid.
    bool replayLaoQr(Json what = Json::object())
    {
        return hook(QStringLiteral("/__sim/laoqr-replay"), std::move(what));
    }
    // The last Lao QR confirmation the simulator sent ("message" as it went out), empty
    // when none.
    [[nodiscard]] Json lastLaoQrConfirmation() const
    {
        const QList<Json> all = requests();
        for (auto it = all.crbegin(); it != all.crend(); ++it) {
            if (it->value("event", "") == "laoqr-bank")
                return (*it)["message"];
        }
        return Json::object();
    }
    // The bank confirms every code by itself this many seconds after it is issued; 0: never.
    bool autoConfirmLaoQr(double seconds)
    {
        return hook(QStringLiteral("/__sim/laoqr-auto"), Json{{"seconds", seconds}});
    }
    // A customer at table 4 calls the staff this many seconds after a till first registers on
    // the socket; 0: never.
    bool autoTableCall(double seconds)
    {
        return hook(QStringLiteral("/__sim/table-call-auto"), Json{{"seconds", seconds}});
    }

private:
    static bool fail(QString *error, const QString &why)
    {
        if (error)
            *error = why;
        return false;
    }

    [[nodiscard]] QList<Json> readLines(const QString &name) const
    {
        QList<Json> out;
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            return out;
        while (!file.atEnd()) {
            const QByteArray line = file.readLine().trimmed();
            if (!line.isEmpty())
                out.append(Json::parse(line.toStdString()));
        }
        return out;
    }

    bool hook(const QString &path, Json body)
    {
        QNetworkRequest request(QUrl(origin() + path));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        QNetworkReply *reply = m_hooks.post(request, QByteArray::fromStdString(body.dump()));
        QCoro::waitFor(qCoro(reply).waitForFinished());
        const bool ok = reply->error() == QNetworkReply::NoError;
        reply->deleteLater();
        return ok;
    }

    QTemporaryDir m_dir;
    QProcess m_process;
    QString m_baseUrl;
    QNetworkAccessManager m_hooks;
    bool m_logSecrets = true;
};
