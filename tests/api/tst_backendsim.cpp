#include "simulator.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>
#include <QWebSocket>

namespace {

const QString S = QStringLiteral("demo-store-0001");

// CRC-16/CCITT-FALSE, written out here so the check does not share code with any builder.
QString crc16(const QByteArray &bytes)
{
    quint16 crc = 0xFFFF;
    for (const char c : bytes) {
        crc ^= quint16(quint8(c)) << 8;
        for (int i = 0; i < 8; ++i)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return QStringLiteral("%1").arg(crc, 4, 16, QLatin1Char('0')).toUpper();
}

// Top-level tag-length-value fields; lengths count characters.
QMap<QString, QString> tlvFields(const QString &payload)
{
    QMap<QString, QString> out;
    int at = 0;
    while (at + 4 <= payload.size()) {
        const QString tag = payload.mid(at, 2);
        const int len = payload.mid(at + 2, 2).toInt();
        out.insert(tag, payload.mid(at + 4, len));
        at += 4 + len;
    }
    return out;
}

} // namespace

// The simulator's own promises: Lao QR payloads, persistence, the socket side, the key check.
class TestBackendSim : public QObject
{
    Q_OBJECT

private:
    BackendSimulator m_sim;
    QNetworkAccessManager m_nam;

    Json get(const QString &path, const QUrlQuery &query = {}, int *status = nullptr,
             const QString &key = BackendSimulator::apiKey())
    {
        QUrl url(m_sim.baseUrl() + path);
        url.setQuery(query);
        QNetworkRequest request(url);
        if (!key.isEmpty())
            request.setRawHeader("x-api-key", key.toUtf8());
        QNetworkReply *reply = m_nam.get(request);
        QCoro::waitFor(qCoro(reply).waitForFinished());
        if (status)
            *status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray body = reply->readAll();
        reply->deleteLater();
        return Json::parse(body.toStdString(), nullptr, false);
    }

    QString qrPayload(QString *docno)
    {
        QUrlQuery q;
        q.addQueryItem("userid", S);
        q.addQueryItem("amount", "150000");
        q.addQueryItem("lastname", "ຮ້ານ");
        q.addQueryItem("productcount", "3");
        q.addQueryItem("uuid", "T1");
        const Json answer = get("/api/notify/generatelaoqr", q);
        *docno = qstr(answer.value("docno", ""));
        return qstr(answer.value("qrcode", ""));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QString why;
        QVERIFY2(m_sim.start(&why), qPrintable(why));
    }

    void laoQrPayload()
    {
        QString docno;
        const QString payload = qrPayload(&docno);
        QVERIFY(payload.size() > 60);
        QVERIFY(payload.contains(QRegularExpression("6304[0-9A-F]{4}$")));
        QCOMPARE(payload.right(4), crc16(payload.left(payload.size() - 4).toUtf8()));

        const QMap<QString, QString> f = tlvFields(payload);
        QCOMPARE(f.value("00"), QStringLiteral("01"));
        QCOMPARE(f.value("01"), QStringLiteral("12"));
        QVERIFY(f.value("38").startsWith("0016A005266284662577010827710418020300203"));
        QCOMPARE(f.value("53"), QStringLiteral("418"));
        QCOMPARE(f.value("54"), QStringLiteral("150000"));
        QCOMPARE(f.value("58"), QStringLiteral("LA"));
        QCOMPARE(f.value("59"), QStringLiteral("POS01-") + S + QStringLiteral("*BranchA"));
        QCOMPARE(f.value("60"), QStringLiteral("VTE"));
        const QMap<QString, QString> extra = tlvFields(f.value("62"));
        QCOMPARE(extra.value("01"), docno);
        QCOMPARE(extra.value("05"), docno);
        QCOMPARE(extra.value("08"), QStringLiteral("Purchase 3 items"));

        const QString today = QDate::currentDate().toString("yyyy-MM-dd");
        QVERIFY2(docno.startsWith("RUK-" + today + "-"), qPrintable(docno));
        QString next;
        qrPayload(&next);
        QCOMPARE(next.right(4).toInt(), docno.right(4).toInt() + 1);
    }

    void bankConfigRoundTrip()
    {
        QUrlQuery q;
        q.addQueryItem("userid", S);
        const Json config = get("/api/notify/laoqrconfig", q);
        QCOMPARE(config.value("status", false), true);
        QVERIFY(!config.value("mcid", std::string()).empty());
    }

    void apiKeyChecked_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("missing") << "";
        QTest::newRow("wrong") << "abc";
    }

    void apiKeyChecked()
    {
        QFETCH(QString, key);
        int status = 0;
        get("/api/rukcustomer/" + S, {}, &status, key);
        QCOMPARE(status, 401);
        const auto entry = m_sim.lastRequest("GET", "/apipos/api/rukcustomer/" + S);
        QCOMPARE(qstr((*entry)["headers"]["x-api-key"]), key.isEmpty() ? "missing" : "mismatched");
    }

    void geolocation()
    {
        QNetworkReply *reply = m_nam.get(QNetworkRequest(QUrl(m_sim.origin() + "/json")));
        QCoro::waitFor(qCoro(reply).waitForFinished());
        QCOMPARE(qstr(Json::parse(reply->readAll().toStdString())["countryCode"]),
                 QStringLiteral("LA"));
        reply->deleteLater();
    }

    void socketSession()
    {
        QUrl url(m_sim.origin().replace("http://", "ws://") + "/apipos/socket.io/");
        url.setQuery("EIO=4&transport=websocket");

        // A wrong token is turned away.
        QWebSocket intruder;
        QStringList refused;
        connect(&intruder, &QWebSocket::textMessageReceived, this, [&](const QString &m) {
            refused << m;
            if (m.startsWith('0'))
                intruder.sendTextMessage(R"(40{"token":"nope"})");
        });
        intruder.open(url);
        QTRY_VERIFY(refused.size() >= 2);
        QVERIFY2(refused.at(1).startsWith("44"), qPrintable(refused.at(1)));

        QWebSocket socket;
        QStringList got;
        connect(&socket, &QWebSocket::textMessageReceived, this, [&](const QString &m) {
            got << m;
            if (m.startsWith('0'))
                socket.sendTextMessage(
                    "40" + qstr(Json{{"token", sstr(BackendSimulator::apiKey())}}.dump()));
            else if (m.startsWith("40"))
                socket.sendTextMessage(R"(42["register","demo-store-0001"])");
        });
        socket.open(url);
        QTRY_VERIFY(got.filter("userStatus").size() == 1);

        QVERIFY(m_sim.emitEvent("privateMessage",
                                {{"notify", "laoqr-bank"}, {"message", {{"amount", "800"}}}}, S));
        QVERIFY(m_sim.emitEvent("forceLogout", {{"reason", "other"}}, "another-store"));
        QTRY_VERIFY(!got.filter("privateMessage").isEmpty());
        QCOMPARE(got.filter("privateMessage").first(),
                 QStringLiteral(
                     R"(42["privateMessage",{"notify":"laoqr-bank","message":{"amount":"800"}}])"));
        QTest::qWait(200);
        QVERIFY(got.filter("forceLogout").isEmpty()); // another store's room

        const QList<Json> log = m_sim.requests();
        QVERIFY(std::any_of(log.cbegin(), log.cend(), [](const Json &e) {
            return e.value("event", "") == "register" && e.value("userId", "") == "demo-store-0001";
        }));
        QVERIFY(std::any_of(log.cbegin(), log.cend(), [](const Json &e) {
            return e.value("event", "") == "connect" && e.value("auth", "") == "mismatched";
        }));
        socket.close();
        intruder.close();
    }

    void statePersists()
    {
        QNetworkRequest request(QUrl(m_sim.baseUrl() + "/api/ruktable/add"));
        request.setRawHeader("x-api-key", BackendSimulator::apiKey().toUtf8());
        request.setRawHeader("Content-Type", "application/json");
        QNetworkReply *reply = m_nam.post(
            request,
            R"({"table":[{"store":"demo-store-0001","id":"42","name":"T42"}],"acction":"add"})");
        QCoro::waitFor(qCoro(reply).waitForFinished());
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        reply->deleteLater();

        QString why;
        QVERIFY2(m_sim.restart(&why), qPrintable(why));
        const Json tables = get("/api/ruktable/" + S);
        QVERIFY(std::any_of(tables["data"].begin(), tables["data"].end(),
                            [](const Json &t) { return t.value("id", "") == "42"; }));
    }

    void seededShop()
    {
        const Json products = get("/api/rukproduct/" + S);
        QCOMPARE(products["items"].size(), size_t(40));
        QVERIFY(QString::fromStdString(products["items"][0]["name"])
                    .contains(QRegularExpression("[\\x{0E80}-\\x{0EFF}]")));
        QCOMPARE(get("/api/rukgroup/" + S)["items"].size(), size_t(2));
        QVERIFY(get("/api/rukcustomer/" + S)["items"].size() >= 3);
    }
};

QTEST_GUILESS_MAIN(TestBackendSim)
#include "tst_backendsim.moc"
