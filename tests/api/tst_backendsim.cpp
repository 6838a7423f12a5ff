/*
 * Drives a BackendSimulator over real HTTP and WebSocket connections and checks both its answers
 * and its request log. The test methods share one simulator and one network manager, so sales,
 * orders and tables left by one test are still there for the next, and several tests compare
 * counts taken before and after instead of fixed totals. Small builders make the JSON bodies,
 * get() and send() block until the reply is finished, and logSince() picks out the log entries
 * made after a mark. The redaction test starts a simulator of its own, because it reads the log
 * from its very first entry.
 */
#include "simulator.h"

#include <QDir>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>
#include <QWebSocket>

namespace {

// The same id is also written out inside several raw JSON strings and in the socket register
// message, so a change here has to be made there as well.
const QString S = QStringLiteral("demo-store-0001");

// CRC-16/CCITT-FALSE, written out here so the check does not share code with any builder.
QString crc16(const QByteArray &bytes)
{
    // The register starts with all bits set, so leading zero bytes also change the result.
    quint16 crc = 0xFFFF;
    for (const char c : bytes) {
        // The byte goes into the upper half of the register, because the loop below shifts bits
        // out from the top and applies the polynomial whenever a 1 leaves.
        crc ^= quint16(quint8(c)) << 8;
        for (int i = 0; i < 8; ++i)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    // Padding to four digits matters: 0x0A3F must give "0A3F", since the caller compares the
    // result with exactly the last four characters of the payload.
    return QStringLiteral("%1").arg(crc, 4, 16, QLatin1Char('0')).toUpper();
}

// Top-level tag-length-value fields; lengths count characters.
QMap<QString, QString> tlvFields(const QString &payload)
{
    // For "5303418" the tag is "53", the length "03" and the value "418", and the next field
    // starts 7 characters further on. A tag that occurs twice keeps its later value, a length that
    // is not a number reads as 0, and a tail shorter than 4 characters is ignored. Nested fields
    // stay inside their parent's value and need a second call.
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

// A sign-in body cut short after the password (it is not JSON). Written with escapes, as
// moc loses its way in a raw string with an unmatched brace.
QByteArray brokenSignIn(const char *password)
{
    // The result ends straight after the password, with neither closing quote nor brace. The hex
    // escape stops at the backslash that follows it, so it yields one character.
    return QByteArray("\x7b\"username\":\"demo@rukvad.la\",\"password\":\"") + password;
}

} // namespace

// The simulator's own promises: Lao QR payloads, persistence, the socket side, the key check.
class TestBackendSim : public QObject
{
    Q_OBJECT

private:
    // Qt Test runs the slots in the order they are declared and this object lives through all of
    // them, so moving a test changes the stored data that later ones start from.
    BackendSimulator m_sim;
    QNetworkAccessManager m_nam;

    // Fetches a path below the API base with the right key by default. An empty key sends no
    // header at all, which is how the "missing" row of apiKeyChecked differs from a wrong key.
    Json get(const QString &path, const QUrlQuery &query = {}, int *status = nullptr,
             const QString &key = BackendSimulator::apiKey())
    {
        QUrl url(m_sim.baseUrl() + path);
        url.setQuery(query);
        QNetworkRequest request(url);
        if (!key.isEmpty())
            request.setRawHeader("x-api-key", key.toUtf8());
        QNetworkReply *reply = m_nam.get(request);
        // Runs the event loop until the reply has finished; the network manager makes no progress
        // without one.
        QCoro::waitFor(qCoro(reply).waitForFinished());
        if (status)
            *status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray body = reply->readAll();
        reply->deleteLater();
        // With exceptions turned off, a body that is not JSON comes back as a discarded value
        // instead of throwing here.
        return Json::parse(body.toStdString(), nullptr, false);
    }

    // What one request came to. The status stays 0 when the connection ended without an HTTP
    // answer, and answerLost() relies on that.
    struct Answer
    {
        int status = 0;
        QNetworkReply::NetworkError error = QNetworkReply::NoError;
        Json body;
    };

    // The simulator is a parameter so that secretsAreRedacted() can aim at its own instance. The
    // body is taken as raw bytes, which lets a test send text that is not valid JSON.
    Answer send(BackendSimulator &sim, const QByteArray &verb, const QString &path,
                const QByteArray &body)
    {
        QNetworkRequest request(QUrl(sim.baseUrl() + path));
        request.setRawHeader("x-api-key", BackendSimulator::apiKey().toUtf8());
        request.setRawHeader("Content-Type", "application/json");
        QNetworkReply *reply = m_nam.sendCustomRequest(request, verb, body);
        QCoro::waitFor(qCoro(reply).waitForFinished());
        Answer a;
        a.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Qt also reports an error for HTTP statuses such as 400, so the error alone does not tell
        // a refused request from a dropped line; the status is needed too.
        a.error = reply->error();
        a.body = Json::parse(reply->readAll().toStdString(), nullptr, false);
        reply->deleteLater();
        return a;
    }
    Answer post(const QString &path, const Json &body)
    {
        return send(m_sim, "POST", path, QByteArray::fromStdString(body.dump()));
    }

    // A settled sale of one document for a table, as the till posts it.
    static Json saleBody(const QString &table, const QString &docsale, double total)
    {
        // Json::array is spelled out because a braced list of pairs that each start with a string
        // would otherwise become an object. The docsale value is what the simulator recognises a
        // repeated settlement by; "pay" is a fixed text whatever the total.
        return {{"orders",
                 Json::array({{{"id", "doc"},
                               {"table", sstr(table)},
                               {"docno", ""},
                               {"total", total},
                               {"productorders",
                                Json::array({{{"uid", "L1"}, {"id", "P001"}, {"qty", 1}}})},
                               {"store", sstr(S)},
                               {"docsale", sstr(docsale)},
                               {"cashtype", "01"},
                               {"pay", "100"},
                               {"change", 0}}})}};
    }
    static Json orderBody(const QString &table, const Json &lines)
    {
        // Table, lines and store vary or matter to the tests; docno and total are sent empty and 0
        // for every order.
        return {{"orders",
                 Json::array({{{"table", sstr(table)},
                               {"docno", ""},
                               {"total", 0},
                               {"productorders", lines},
                               {"store", sstr(S)}}})}};
    }
    static Json line(const QString &uid, const QString &id, int qty)
    {
        // The line total follows the quantity, so qty 2 gives 20 at the fixed price of 10. The uid
        // is the key by which a resent line replaces the stored one; an empty uid makes a line
        // that is always added.
        return {{"uid", sstr(uid)}, {"id", sstr(id)},    {"name", "x"},    {"qty", qty},
                {"sale", 10},       {"total", 10 * qty}, {"status", "new"}};
    }
    // Receipts of the demo store settled today.
    int salesToday()
    {
        // Both ends of the range are today, so the result includes sales made by earlier tests.
        // Callers therefore take the number first and check for before + 1 or before + 2.
        const QString today = QDate::currentDate().toString("yyyy-MM-dd");
        return int(
            post("/api/ruksale/saledoc",
                 {{"values", {{"date1", sstr(today)}, {"date2", sstr(today)}, {"store", sstr(S)}}}})
                .body["items"]
                .size());
    }
    QList<Json> logSince(qsizetype mark, const QString &path)
    {
        // The mark is a requestCount() taken earlier, so mid() leaves just the later entries.
        // Paths must match in full: "/api/ruksale" does not pick up the "/api/ruksale/saledoc"
        // posts that salesToday() makes in between.
        QList<Json> out;
        for (const Json &e : m_sim.requests().mid(mark)) {
            if (e.value("path", "") == sstr("/apipos" + path))
                out << e;
        }
        return out;
    }

    QString qrPayload(QString *docno)
    {
        // These values are looked for again later: the amount in field 54 and in the payment
        // record, the product count in the purchase text, and the uuid as the record's ticket.
        // Each call draws a new document number.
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
        // When this fails, Qt Test runs none of the tests, so they can count on a started
        // simulator.
        QString why;
        QVERIFY2(m_sim.start(&why), qPrintable(why));
    }

    void laoQrPayload()
    {
        QString docno;
        const QString payload = qrPayload(&docno);
        QVERIFY(payload.size() > 60);
        // The checksum field must come last: tag 63, length 04, then four upper-case hex digits.
        QVERIFY(payload.contains(QRegularExpression("6304[0-9A-F]{4}$")));
        // Only the four digits are cut off before the checksum is worked out, so it covers its own
        // tag and length "6304" as well.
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
        // Field 62 is itself a list of tag-length-value fields, hence the second pass over its
        // value.
        const QMap<QString, QString> extra = tlvFields(f.value("62"));
        QCOMPARE(extra.value("01"), docno);
        QCOMPARE(extra.value("05"), docno);
        QCOMPARE(extra.value("08"), QStringLiteral("Purchase 3 items"));

        const QString today = QDate::currentDate().toString("yyyy-MM-dd");
        QVERIFY2(docno.startsWith("RUK-" + today + "-"), qPrintable(docno));
        // The number at the end must go up by one for each code, for example from 0007 to 0008.
        // toInt() reads decimal, so leading zeros do no harm.
        QString next;
        qrPayload(&next);
        QCOMPARE(next.right(4).toInt(), docno.right(4).toInt() + 1);
    }

    // A code paid through the hook is recorded once, with the bank's time, and listed for its
    // day; a settlement's number request (no amount) is no code to pay.
    void laoQrPaymentRecorded()
    {
        // Checks the list before paying, after paying and after paying again, so the same lookup
        // shows that the record appears and then does not change.
        QString docno;
        qrPayload(&docno);
        const QString today = QDate::currentDate().toString("yyyy-MM-dd");
        // Asks for the whole of today and keeps just the records of this document number, as the
        // day's list may hold payments of other codes. It sends a new request on every call.
        const auto paid = [&] {
            const Answer a = post("/api/notify/laoqrload",
                                  {{"store", sstr(S)},
                                   {"datestart", sstr(today + " 00:00:00.000")},
                                   {"dateend", sstr(today + " 23:59:59.999")}});
            QList<Json> out;
            for (const Json &r : a.body["message"])
                if (r.value("docno", "") == sstr(docno))
                    out << r;
            return out;
        };
        QVERIFY(paid().isEmpty());
        QVERIFY(m_sim.payLaoQr(Json{{"docno", sstr(docno)}}));
        QList<Json> records = paid();
        QCOMPARE(records.size(), 1);
        // Reading the amount as std::string also checks its type, because a JSON number would
        // throw here.
        QCOMPARE(qstr(records.first()["amount"].get<std::string>()), QStringLiteral("150000"));
        QCOMPARE(qstr(records.first()["ticket"].get<std::string>()), QStringLiteral("T1"));
        QCOMPARE(records.first()["compelete"].get<bool>(), true);
        // Kept for the comparison after the second payment, which must leave this time as it is.
        const QString callback = qstr(records.first()["datecallback"].get<std::string>());
        QVERIFY(!callback.isEmpty());
        // The bank's retry: sent again, recorded once, its time kept.
        QVERIFY(m_sim.payLaoQr(Json{{"docno", sstr(docno)}}));
        records = paid();
        QCOMPARE(records.size(), 1);
        QCOMPARE(qstr(records.first()["datecallback"].get<std::string>()), callback);

        // With an empty amount the request still succeeds and hands out a document number, but
        // payLaoQr() must refuse that number because nothing was asked to be paid.
        QUrlQuery number;
        number.addQueryItem("userid", S);
        number.addQueryItem("amount", "");
        number.addQueryItem("uuid", "T1");
        const Json answer = get("/api/notify/generatelaoqr", number);
        QCOMPARE(answer.value("status", false), true);
        QVERIFY(!m_sim.payLaoQr(Json{{"docno", answer["docno"]}}));
    }

    void bankConfigRoundTrip()
    {
        // Reads the configuration and checks that mcid holds some text. The empty default makes an
        // absent key fail the same way as an empty one.
        QUrlQuery q;
        q.addQueryItem("userid", S);
        const Json config = get("/api/notify/laoqrconfig", q);
        QCOMPARE(config.value("status", false), true);
        QVERIFY(!config.value("mcid", std::string()).empty());
    }

    void apiKeyChecked_data()
    {
        // The column name must be the same as the variable in QFETCH below. The empty string
        // stands for a request without the header.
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
        // A refused request is logged too, with a word in place of the key: "missing" or
        // "mismatched".
        const auto entry = m_sim.lastRequest("GET", "/apipos/api/rukcustomer/" + S);
        QCOMPARE(qstr((*entry)["headers"]["x-api-key"]), key.isEmpty() ? "missing" : "mismatched");
    }

    void geolocation()
    {
        // This address hangs off origin(), outside the "/apipos" base that the other calls use,
        // and it is asked without a key.
        QNetworkReply *reply = m_nam.get(QNetworkRequest(QUrl(m_sim.origin() + "/json")));
        QCoro::waitFor(qCoro(reply).waitForFinished());
        QCOMPARE(qstr(Json::parse(reply->readAll().toStdString())["countryCode"]),
                 QStringLiteral("LA"));
        reply->deleteLater();
    }

    void socketSession()
    {
        // The socket shares host and port with the HTTP side, so only the scheme changes. The
        // query asks for Engine.IO protocol 4 directly over WebSocket, with no polling first.
        QUrl url(m_sim.origin().replace("http://", "ws://") + "/apipos/socket.io/");
        url.setQuery("EIO=4&transport=websocket");

        // A wrong token is turned away.
        QWebSocket intruder;
        QStringList refused;
        // The server speaks first with an open packet "0"; the client answers with "40" and its
        // token. The reply to a wrong token is a connect error, "44".
        connect(&intruder, &QWebSocket::textMessageReceived, this, [&](const QString &m) {
            refused << m;
            if (m.startsWith('0'))
                intruder.sendTextMessage(R"(40{"token":"nope"})");
        });
        intruder.open(url);
        // Two messages are needed before the check: the first is the open packet, the second the
        // refusal.
        QTRY_VERIFY(refused.size() >= 2);
        QVERIFY2(refused.at(1).startsWith("44"), qPrintable(refused.at(1)));

        QWebSocket socket;
        QStringList got;
        // Each step waits for the server's previous message: "0" is answered with the token, the
        // "40" that confirms the connection with the register event. The order of the branches is
        // free, since "40" does not start with '0'.
        connect(&socket, &QWebSocket::textMessageReceived, this, [&](const QString &m) {
            got << m;
            if (m.startsWith('0'))
                socket.sendTextMessage(
                    "40" + qstr(Json{{"token", sstr(BackendSimulator::apiKey())}}.dump()));
            else if (m.startsWith("40"))
                socket.sendTextMessage(R"(42["register","demo-store-0001"])");
        });
        socket.open(url);
        // The userStatus message shows that the registration was handled. Events for the store are
        // sent only after it, so that the socket is already listening for that store.
        QTRY_VERIFY(got.filter("userStatus").size() == 1);

        QVERIFY(m_sim.emitEvent("privateMessage",
                                {{"notify", "laoqr-bank"}, {"message", {{"amount", "800"}}}}, S));
        // Sending to a store with nobody connected still counts as success; what matters is that
        // this socket does not receive it.
        QVERIFY(m_sim.emitEvent("forceLogout", {{"reason", "other"}}, "another-store"));
        QTRY_VERIFY(!got.filter("privateMessage").isEmpty());
        // The whole text is compared, so the keys must go out in the order given, with notify
        // before message, and not sorted by name.
        QCOMPARE(got.filter("privateMessage").first(),
                 QStringLiteral(
                     R"(42["privateMessage",{"notify":"laoqr-bank","message":{"amount":"800"}}])"));
        // A message that should not come cannot be waited for, so a short pause gives a stray one
        // time to arrive before the check.
        QTest::qWait(200);
        QVERIFY(got.filter("forceLogout").isEmpty()); // another store's room

        // Socket events are kept in the same log as HTTP requests. The defaults in value() let
        // entries without an "event" key pass through the search.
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
        // Table 42 is added first and looked up after the restart, so finding it means it came
        // back from stored data and not from memory.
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
        // get() asks for the base address anew on each call, so it also works if the restart
        // changed it.
        const Json tables = get("/api/ruktable/" + S);
        QVERIFY(std::any_of(tables["data"].begin(), tables["data"].end(),
                            [](const Json &t) { return t.value("id", "") == "42"; }));
    }

    // Passwords, sign-in and reset codes and tokens never reach the request log; product and
    // customer codes do.
    void secretsAreRedacted()
    {
        // A separate instance, so that the first log entry is this test's own sign-in. Hiding
        // secrets is switched on before start(), ahead of the first request.
        BackendSimulator sim;
        sim.setLogSecrets(false);
        QString why;
        QVERIFY2(sim.start(&why), qPrintable(why));
        auto postTo = [&](const QString &path, const QByteArray &body) {
            return send(sim, "POST", path, body);
        };
        const Answer login
            = postTo("/api/users/login", R"({"username":"demo@rukvad.la","password":"demo1234"})");
        QCOMPARE(qstr(login.body["status"]), QStringLiteral("success"));
        postTo(
            "/api/users/send-email",
            R"({"to":"demo@rukvad.la","subject":"OTP Code ລະຫັດ ແອັບ Ruk","message":"482915","title":"Ruk"})");
        postTo("/api/users/password-reset",
               R"({"users":{"username":"nobody@x.la","password":"730114"}})");
        postTo(
            "/api/users/password-change",
            R"({"users":{"username":"demo@rukvad.la","password":"wrong-old-1","newpassword":"fresh-new-2"}})");
        postTo("/api/users/check-username", R"({"username":"demo@rukvad.la","code":"551177"})");
        // A sign-in that cannot be parsed: the password has to be found in plain text, as there is
        // no JSON field to replace.
        postTo("/api/users/login", brokenSignIn("cut-sh"));
        postTo("/api/rukproduct/checksku/", R"({"store":"demo-store-0001","sku":"P001"})");
        postTo(
            "/api/rukorder",
            R"({"orders":[{"table":"7","custcode":"CU0001","productorders":[],"store":"demo-store-0001"}]})");
        // One query holds both cases: access_token must be hidden, while "code" on a customer path
        // is an ordinary value and must stay readable.
        QNetworkRequest get(
            QUrl(sim.baseUrl() + "/api/rukcustomer/" + S + "?access_token=tok-in-query-9&code=C9"));
        get.setRawHeader("x-api-key", BackendSimulator::apiKey().toUtf8());
        get.setRawHeader("Authorization", "Bearer " + qstr(login.body["token"]).toUtf8());
        QNetworkReply *reply = m_nam.get(get);
        QCoro::waitFor(qCoro(reply).waitForFinished());
        reply->deleteLater();
        // A multipart form with a secret field.
        auto *form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        QHttpPart userid;
        userid.setHeader(QNetworkRequest::ContentDispositionHeader, R"(form-data; name="userid")");
        userid.setBody("demo-store-0001");
        QHttpPart pass;
        pass.setHeader(QNetworkRequest::ContentDispositionHeader, R"(form-data; name="password")");
        pass.setBody("multi-secret-3");
        QHttpPart file;
        file.setHeader(QNetworkRequest::ContentDispositionHeader,
                       R"(form-data; name="image"; filename="a.png")");
        file.setHeader(QNetworkRequest::ContentTypeHeader, "image/png");
        file.setBody("not really a png");
        // The order of these calls fixes the indexes used further down: 0 for userid, 1 for the
        // password, 2 for the image.
        form->append(userid);
        form->append(pass);
        form->append(file);
        QNetworkRequest upload(QUrl(sim.baseUrl() + "/api/upload-profile"));
        upload.setRawHeader("x-api-key", BackendSimulator::apiKey().toUtf8());
        reply = m_nam.post(upload, form);
        // The form must live until the upload is done. As a child of the reply it is deleted
        // together with it.
        form->setParent(reply);
        QCoro::waitFor(qCoro(reply).waitForFinished());
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        reply->deleteLater();

        QFile file2(sim.dataDir() + "/requests.jsonl");
        QVERIFY(file2.open(QIODevice::ReadOnly));
        // The file is searched as plain text, so a value left behind in a raw body, a header or
        // the query would show up as well, not only in the fields checked one by one below.
        const QByteArray text = file2.readAll();
        for (const char *secret :
             {"demo1234", "482915", "730114", "wrong-old-1", "fresh-new-2", "551177", "cut-sh",
              "tok-in-query-9", "multi-secret-3", qPrintable(qstr(login.body["token"]))}) {
            QVERIFY2(!text.contains(secret), secret);
        }
        const auto entry
            = [&](const QString &path) { return *sim.lastRequest("POST", "/apipos" + path); };
        // Taken from the front of the log, because lastRequest() for this path would give the
        // later sign-in with the broken body.
        const Json signIn = sim.requests().front();
        QCOMPARE(qstr(signIn["body"]["password"]), QStringLiteral("redacted"));
        QCOMPARE(qstr(signIn["body"]["username"]), QStringLiteral("demo@rukvad.la"));
        // bodyRaw keeps the key order as sent.
        QCOMPARE(qstr(signIn["bodyRaw"]),
                 QStringLiteral(R"({"username":"demo@rukvad.la","password":"redacted"})"));
        const Json mail = entry("/api/users/send-email");
        QCOMPARE(qstr(mail["body"]["message"]), QStringLiteral("redacted"));
        QCOMPARE(qstr(mail["body"]["to"]), QStringLiteral("demo@rukvad.la"));
        QCOMPARE(qstr(entry("/api/users/password-reset")["body"]["users"]["password"]),
                 QStringLiteral("redacted"));
        const Json change = entry("/api/users/password-change")["body"]["users"];
        QCOMPARE(qstr(change["password"]), QStringLiteral("redacted"));
        QCOMPARE(qstr(change["newpassword"]), QStringLiteral("redacted"));
        QCOMPARE(qstr(entry("/api/users/check-username")["body"]["code"]),
                 QStringLiteral("redacted"));
        QCOMPARE(qstr(entry("/api/rukproduct/checksku/")["body"]["sku"]), QStringLiteral("P001"));
        QCOMPARE(qstr(entry("/api/rukorder")["body"]["orders"][0]["custcode"]),
                 QStringLiteral("CU0001"));
        const Json query = (*sim.lastRequest("GET", "/apipos/api/rukcustomer/" + S))["query"];
        QCOMPARE(qstr(query["access_token"]), QStringLiteral("redacted"));
        QCOMPARE(qstr(query["code"]), QStringLiteral("C9")); // not an account endpoint
        const Json parts = entry("/api/upload-profile")["parts"];
        QCOMPARE(qstr(parts[0]["value"]), QStringLiteral("demo-store-0001"));
        QCOMPARE(qstr(parts[1]["value"]), QStringLiteral("redacted"));
        QCOMPARE(qstr(parts[2]["filename"]), QStringLiteral("a.png"));
        // The sign-in with a broken body is logged with its text, the password cut out.
        const QList<Json> all = sim.requests();
        // The request is answered with 400 but still logged. The text sent ended in an open
        // string, "password":"cut-sh, and the logged text ends with "redacted" and a closing
        // quote, which is why a quote is added to the expected value.
        QVERIFY(std::any_of(all.cbegin(), all.cend(), [](const Json &e) {
            return e.value("status", 0) == 400
                && e.value("bodyRaw", "") == (brokenSignIn("redacted") + '"').toStdString();
        }));
    }

    // A settlement posted again with the same document number (its answer was lost) answers
    // as the first time and records nothing more, even after the table was seated again.
    void repeatedDocsaleIsOneSale()
    {
        const int before = salesToday();
        QVERIFY(post("/api/rukorder", orderBody("4", Json::array({line("A1", "P001", 1)})))
                    .body["success"]
                == Json(true));
        // The clock makes the number a new one; a number already on record would be answered as a
        // repeat.
        const QString docsale = "RUK-TEST-" + QString::number(QDateTime::currentMSecsSinceEpoch());
        const Answer first = post("/api/ruksale", saleBody("4", docsale, 10));
        QCOMPARE(first.status, 200);
        QVERIFY(first.body["success"] == Json(true));
        QVERIFY(!qstr(first.body["id"]).isEmpty());
        QCOMPARE(salesToday(), before + 1);
        // Settling clears the table's open order, so its data is null until somebody orders again.
        QVERIFY(get("/api/rukorder/4/" + S)["data"].is_null());

        // New guests at table 4, then the lost answer's retry.
        post("/api/rukorder", orderBody("4", Json::array({line("B1", "P002", 2)})));
        // Taken after the new guests' order and just before the retry, so exactly one ruksale
        // entry should follow.
        const qsizetype mark = m_sim.requestCount();
        const Answer again = post("/api/ruksale", saleBody("4", docsale, 10));
        QCOMPARE(again.status, first.status);
        // Comparing the complete body shows that the repeat returns the first sale's id and does
        // not create one.
        QCOMPARE(qstr(again.body.dump()), qstr(first.body.dump()));
        QCOMPARE(salesToday(), before + 1);
        QVERIFY(!get("/api/rukorder/4/" + S)["data"].is_null()); // the new guests' order stays
        const QList<Json> log = logSince(mark, "/api/ruksale");
        QCOMPARE(log.size(), 1);
        // The log marks a repeat with the document number it matched.
        QCOMPARE(qstr(log[0]["repeated"]["docsale"]), docsale);

        // Another document number is another sale; so is a post without one.
        QVERIFY(qstr(post("/api/ruksale", saleBody("4", docsale + "-2", 10)).body["id"])
                != qstr(first.body["id"]));
        // One sale from the first number and its retry together, and one from the number ending in
        // "-2".
        QCOMPARE(salesToday(), before + 2);
        // The reprint finds the sale once.
        QCOMPARE(post("/api/ruksale/reprint",
                      {{"values", {{"id", first.body["id"]}, {"store", sstr(S)}}}})
                     .body["summary"]
                     .size(),
                 size_t(1));
        // Settle table 4 again to leave it free for the next test.
        post("/api/ruksale", saleBody("4", docsale + "-3", 20));
    }

    // An order save resent with the same line ids stores each line once; a changed line
    // replaces the stored one; lines without an id are always new.
    void repeatedOrderLinesAreStoredOnce()
    {
        const Json lines = Json::array({line("T5-L1", "P001", 1), line("T5-L2", "P002", 2)});
        QVERIFY(post("/api/rukorder", orderBody("5", lines)).body["success"] == Json(true));
        // Set between the two identical saves, so the first entry after it belongs to the resend,
        // in which both lines replace stored ones.
        const qsizetype mark = m_sim.requestCount();
        QVERIFY(post("/api/rukorder", orderBody("5", lines)).body["success"] == Json(true));
        Json doc = get("/api/rukorder/5/" + S)["data"];
        QCOMPARE(doc["productorders"].size(), size_t(2));
        QCOMPARE(qstr(doc["productorders"][0]["_id"]), QStringLiteral("T5-L1"));
        QCOMPARE(qstr(doc["productorders"][1]["_id"]), QStringLiteral("T5-L2"));
        QCOMPARE(logSince(mark, "/api/rukorder").front()["linesReplaced"].get<int>(), 2);
        const Json tables = get("/api/ruktable/" + S)["data"];
        for (const Json &t : tables) {
            // The table's list value follows the lines that are stored: 2, although four were
            // posted over the two saves.
            if (t.value("id", "") == "5")
                QCOMPARE(t["list"].get<double>(), 2.0);
        }

        // Later: one more line and a changed quantity on the first.
        post("/api/rukorder",
             orderBody("5", Json::array({line("T5-L1", "P001", 3), line("T5-L3", "P003", 1)})));
        // T5-L1 is replaced in its old place with quantity 3, T5-L2 was not sent and stays, and
        // T5-L3 is added, which makes three lines.
        doc = get("/api/rukorder/5/" + S)["data"];
        QCOMPARE(doc["productorders"].size(), size_t(3));
        QCOMPARE(doc["productorders"][0]["qty"].get<int>(), 3);
        // The line was posted with status "new" but is stored with an empty one.
        QCOMPARE(qstr(doc["productorders"][0]["status"]), QString());

        // Lines without an id cannot be told apart: each post adds them.
        const Json anonymous = Json::array({line("", "P004", 1)});
        post("/api/rukorder", orderBody("5", anonymous));
        post("/api/rukorder", orderBody("5", anonymous));
        // The three lines with ids plus one for each of the two posts without an id: 3 + 1 + 1 =
        // 5.
        QCOMPARE(get("/api/rukorder/5/" + S)["data"]["productorders"].size(), size_t(5));
        // Settles table 5 so that no open order is left on it.
        post("/api/ruksale",
             saleBody("5", "RUK-T5-" + QString::number(QDateTime::currentMSecsSinceEpoch()), 50));
    }

    // "Answer lost": the sale is recorded, the caller gets no answer; the retry with the same
    // document number gets the first answer.
    void answerLost()
    {
        const int before = salesToday();
        const QString docsale = "RUK-LOST-" + QString::number(QDateTime::currentMSecsSinceEpoch());
        // Qt resends a request by itself when the line drops before any answer byte; three
        // drops let the caller see the failure.
        QVERIFY(m_sim.fault({{"path", "/apipos/api/ruksale"}, {"mode", "lost"}, {"count", 3}}));
        const qsizetype mark = m_sim.requestCount();
        const Answer lost = post("/api/ruksale", saleBody("6", docsale, 30));
        QVERIFY2(lost.error != QNetworkReply::NoError, qPrintable(QString::number(lost.error)));
        // No status line arrived, so the attribute is unset and reads as 0.
        QCOMPARE(lost.status, 0);
        // However often Qt resent the post, one sale is recorded: the first attempt stores it and
        // the others match its document number.
        QCOMPARE(salesToday(), before + 1);
        const QList<Json> log = logSince(mark, "/api/ruksale");
        QVERIFY(!log.isEmpty());
        // The log holds the answer that was prepared, status 200, next to the fault that kept it
        // from the caller. The work is done before the line is dropped.
        for (const Json &e : log) {
            QCOMPARE(qstr(e["fault"]), QStringLiteral("lost"));
            QCOMPARE(e["status"].get<int>(), 200);
        }
        // Removes drops that were not used up; otherwise they could swallow the answer to the
        // retry below.
        QVERIFY(m_sim.clearFaults());

        const Answer retry = post("/api/ruksale", saleBody("6", docsale, 30));
        QCOMPARE(retry.status, 200);
        QVERIFY(retry.body["success"] == Json(true));
        QCOMPARE(salesToday(), before + 1);

        // One lost answer: Qt 6.4 resends the post once by itself, and that resend is the
        // repeat, answered as the first.
        const QString other = docsale + "-B";
        // Without a count a single answer is dropped, so Qt's own resend gets through and the
        // caller sees a normal success.
        QVERIFY(m_sim.fault({{"path", "/apipos/api/ruksale"}, {"mode", "lost"}}));
        const qsizetype mark2 = m_sim.requestCount();
        const Answer resent = post("/api/ruksale", saleBody("6", other, 30));
        QCOMPARE(resent.status, 200);
        QVERIFY(resent.body["success"] == Json(true));
        // Two entries are expected from one call to post(): the attempt whose answer was lost and
        // the resend, marked as a repeat.
        const QList<Json> seen = logSince(mark2, "/api/ruksale");
        QCOMPARE(seen.size(), 2);
        QCOMPARE(qstr(seen[0]["fault"]), QStringLiteral("lost"));
        QCOMPARE(qstr(seen[1]["repeated"]["docsale"]), other);
        QCOMPARE(salesToday(), before + 2);

        // The same hook on an order save: the lines are stored, once.
        QVERIFY(
            m_sim.fault({{"path", "/apipos/api/rukorder"}, {"method", "POST"}, {"mode", "lost"}}));
        // The fixed line id is what makes this work: the resend and the second post both replace
        // T6-L1 instead of adding to it.
        const Json lines = Json::array({line("T6-L1", "P001", 1)});
        post("/api/rukorder", orderBody("6", lines));
        post("/api/rukorder", orderBody("6", lines));
        QCOMPARE(get("/api/rukorder/6/" + S)["data"]["productorders"].size(), size_t(1));
    }

    void seededShop()
    {
        const Json products = get("/api/rukproduct/" + S);
        // The exact number holds because no test before this one adds a product.
        QCOMPARE(products["items"].size(), size_t(40));
        // The range is the Unicode block for Lao, so the first product's name must contain at
        // least one Lao character and must have survived the trip through UTF-8.
        QVERIFY(QString::fromStdString(products["items"][0]["name"])
                    .contains(QRegularExpression("[\\x{0E80}-\\x{0EFF}]")));
        QCOMPARE(get("/api/rukgroup/" + S)["items"].size(), size_t(2));
        QVERIFY(get("/api/rukcustomer/" + S)["items"].size() >= 3);
    }

    // Runs last: it adds a product to the seeded shop.
    // Upload names come from what a request sent (the product code, the "type" field, the
    // file's name): whatever they hold, the picture is written inside the data folder's
    // uploads, under a name of letters, digits, '-' and '_'. Quotes and line breaks in a part's
    // name or file name arrive percent-encoded and are read back as sent.
    void uploadNamesStayInTheDataFolder()
    {
        // Eight leading bytes and 64 filler bytes, 72 in all; the content is no real picture.
        const QByteArray png = QByteArray::fromHex("89504e470d0a1a0a") + QByteArray(64, 'p');
        // Hides the member send() inside this test. Headers are set raw so that names and file
        // names go out exactly as written, and the file is appended last, so its index in the log
        // equals the number of fields.
        const auto send = [&](const QString &path,
                              const QList<QPair<QByteArray, QByteArray>> &fields,
                              const QByteArray &disposition) {
            auto *form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
            for (const auto &[name, value] : fields) {
                QHttpPart part;
                part.setRawHeader("Content-Disposition", "form-data; name=\"" + name + "\"");
                part.setBody(value);
                form->append(part);
            }
            QHttpPart file;
            file.setRawHeader("Content-Disposition", disposition);
            file.setRawHeader("Content-Type", "image/png");
            file.setBody(png);
            form->append(file);
            QNetworkRequest request(QUrl(m_sim.baseUrl() + path));
            request.setRawHeader("x-api-key", BackendSimulator::apiKey().toUtf8());
            QNetworkReply *reply = m_nam.post(request, form);
            form->setParent(reply);
            QCoro::waitFor(qCoro(reply).waitForFinished());
            // Reading the reply afterwards is fine, because deleteLater() takes effect only when
            // control returns to the event loop.
            reply->deleteLater();
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            return std::make_pair(status,
                                  Json::parse(reply->readAll().toStdString(), nullptr, false));
        };
        const QDir data(m_sim.dataDir());
        QDir outside = data;
        QVERIFY(outside.cdUp());
        // Lists the folder above the data folder, the data folder and uploads, without going into
        // subfolders. Pictures stored where they belong sit one level deeper, in uploads/profile
        // or uploads/products, and so do not count as found.
        const auto escaped = [&] {
            QStringList found;
            for (const QDir &dir : {outside, data, QDir(data.filePath("uploads"))})
                found << dir.entryList({QStringLiteral("*escaped*")}, QDir::AllEntries);
            return found;
        };

        // Joined unchanged to uploads/profile, the type "../../../escaped" would climb past
        // uploads and the data folder and end up in the folder above, which is one of those
        // escaped() lists.
        const auto [profileStatus, profile]
            = send("/api/upload-profile",
                   {{"userid", S.toUtf8()}, {"image", ""}, {"type", "../../../escaped"}},
                   R"(form-data; name="profile"; filename="a%22b%0D%0A..%5C..%5Cescaped.p/ng")");
        QCOMPARE(profileStatus, 200);
        const QString image = qstr(profile.value("image", ""));
        QVERIFY2(!image.contains('/') && !image.contains('\\') && !image.contains(".."),
                 qPrintable(image));
        // Of the type only the letters are left; the dots and slashes are gone and a dash
        // separates what follows.
        QVERIFY(image.startsWith(QStringLiteral("escaped-")));
        QVERIFY(QFileInfo(data.filePath("uploads/profile/" + image)).isFile());
        // Three fields come before the file, so its part has index 3.
        const Json parts = (*m_sim.lastRequest("POST", "/apipos/api/upload-profile"))["parts"];
        // The log shows the name as the client meant it: %22 becomes a quote, %0D%0A a line break
        // and %5C a backslash. Only the stored file's name is reduced to plain characters.
        QCOMPARE(qstr(parts[3]["filename"]), QStringLiteral("a\"b\r\n..\\..\\escaped.p/ng"));

        const QByteArray product
            = R"({"name":"ເຝີ","sku":"x","store":"demo-store-0001","prices":[],"images":[]})";
        const auto [productStatus, saved]
            = send("/api/rukproduct/upload",
                   {{"unitupdate", "new"},
                    {"action", "add"},
                    {"productId", "../../../escaped ເຝີ"},
                    {"product", product},
                    {"imageremove", "not"}},
                   R"(form-data; name="images"; filename="../../x.png")");
        QCOMPARE(productStatus, 200);
        const QString url = qstr(saved["data"][0]["images"][0].value("url", ""));
        // Lao letters count as letters and stay, the space becomes '_', and the leading dots and
        // slashes are dropped.
        QVERIFY2(url.startsWith(QStringLiteral("uploads/products/escaped_ເຝີ-")), qPrintable(url));
        // With the known folder cut off, no further slash may remain, so the file lies directly in
        // uploads/products.
        QVERIFY(!url.mid(QStringLiteral("uploads/products/").size()).contains('/'));
        // The returned address is relative to the data folder, so it can be resolved there as a
        // file path.
        QVERIFY(QFileInfo(data.filePath(url)).isFile());
        // Checked after both uploads, so it covers the profile picture and the product picture
        // together.
        QCOMPARE(escaped(), QStringList());
    }
};

// Sets up a core application without a GUI, which gives the event loop that network and sockets
// need. The generated moc code is included below because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_GUILESS_MAIN(TestBackendSim)
#include "tst_backendsim.moc"
