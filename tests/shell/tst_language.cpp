/*
 * Checks how the display language is picked: the plain rules, the country lookup over HTTP, and
 * the start step that joins them with a stored choice. The lookup talks to a small server in the
 * same thread, and QCoro::waitFor() runs an event loop in which client and server both make
 * progress. LanguageChoice takes its store, lookup and locale setter from outside, so the tests
 * can record calls or make the store fail. Each test begins with a new preferences file, so a
 * country is cached only if the test itself puts it there.
 */
#include "mainscreen/draweritems.h"
#include "shell/countrylookup.h"
#include "shell/languagechoice.h"
#include "shell/languagerules.h"
#include "storage/preferencesstore.h"
#include "storage/securestore.h"

#include "catalogue.h"

#include <QCoroTask>
#include <QNetworkAccessManager>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The key-value store kept in memory, as the real backends behave for one process.
class MemorySecureStore : public SecureStore
{
public:
    // A missing key gives an empty optional, so "nothing stored" stays distinct from a stored
    // value. The key is taken by value because a coroutine keeps its own copy of such a parameter,
    // while a reference could dangle.
    QCoro::Task<std::optional<QString>> read(QString key) override
    {
        co_return m_values.contains(key) ? std::optional<QString>(m_values.value(key))
                                         : std::nullopt;
    }
    QCoro::Task<> write(QString key, QString value) override
    {
        m_values.insert(key, value);
        // Without a co_return the function would not be a coroutine and would have to build the
        // Task itself.
        co_return;
    }
    QCoro::Task<> remove(QString key) override
    {
        m_values.remove(key);
        co_return;
    }
    // Public so that tests can seed and read entries directly, without awaiting a task.
    QHash<QString, QString> m_values;
};

// A keyring that refuses every access, as a locked or missing one does.
class FailingSecureStore : public SecureStore
{
public:
    QCoro::Task<std::optional<QString>> read(QString) override
    {
        // The unreachable co_return below makes this a coroutine, so the exception is kept in the
        // task and thrown where the caller awaits it. Without that line it would leave the call
        // itself.
        throw std::runtime_error("keyring locked");
        co_return std::nullopt;
    }
    QCoro::Task<> write(QString, QString) override
    {
        throw std::runtime_error("keyring locked");
        co_return;
    }
    QCoro::Task<> remove(QString) override { co_return; }
};

// A geolocation service on loopback: answers "GET /json" with a fixed status and body, or
// never answers when silent. It counts the requests it saw.
class GeoResponder : public QObject
{
public:
    GeoResponder(int status, QByteArray body, bool silent = false)
        : m_status(status)
        , m_body(std::move(body))
        , m_silent(silent)
    {
        // With no port given the system picks a free one, so test runs side by side do not
        // collide. baseUrl() reads the number back.
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, so the queue is emptied each
            // time.
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
        });
    }

    [[nodiscard]] QString baseUrl() const
    {
        return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort());
    }

    // Goes up once the header of a request is complete, also when no answer is sent.
    int requests = 0;
    QString lastPath;

private:
    void answer(QTcpSocket *socket)
    {
        m_pending += socket->readAll();
        // A request may arrive in pieces. Its header ends with an empty line, so the bytes are
        // collected until that shows up.
        if (!m_pending.contains("\r\n\r\n"))
            return;
        // In "GET /json HTTP/1.1" the part at index 1 is "/json". value() gives an empty result
        // for a malformed line where at() would assert.
        lastPath = QString::fromLatin1(m_pending.split(' ').value(1));
        m_pending.clear();
        ++requests;
        // The socket stays open, so the client sees neither an answer nor a disconnect and has to
        // rely on its own time limit.
        if (m_silent)
            return;
        const QByteArray reason = m_status == 200 ? "OK" : "Error";
        socket->write("HTTP/1.1 " + QByteArray::number(m_status) + ' ' + reason
                      + "\r\n"
                        "Content-Type: application/json\r\nConnection: close\r\nContent-Length: "
                      + QByteArray::number(m_body.size()) + "\r\n\r\n" + m_body);
        // Closes only after the pending bytes are written, so the answer is not cut off.
        socket->disconnectFromHost();
    }

    // Accepted sockets are children of the server and are destroyed with it.
    QTcpServer m_server;
    // Shared by the connections, so it suits one request at a time. It is cleared after each
    // header so that the next request starts afresh.
    QByteArray m_pending;
    int m_status;
    QByteArray m_body;
    bool m_silent;
};

} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Points the standard paths at test locations, so code that uses them leaves the user's real
    // settings alone.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        // A new directory for each test and each data row; otherwise a country cached by one row
        // would answer the lookup of the next.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_prefs = std::make_unique<PreferencesStore>(m_dir->filePath(QStringLiteral("prefs.ini")));
    }

    void supported_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("supported");
        QTest::newRow("lo") << "lo" << true;
        QTest::newRow("th") << "th" << true;
        QTest::newRow("en") << "en" << true;
        // Case is ignored when a code is matched.
        QTest::newRow("upper case") << "TH" << true;
        QTest::newRow("fr") << "fr" << false;
        QTest::newRow("deprecated iw is he") << "iw" << false;
        QTest::newRow("empty") << "" << false;
    }

    void supported()
    {
        QFETCH(QString, code);
        QFETCH(bool, supported);
        QCOMPARE(LanguageRules::isSupported(code), supported);
    }

    void deviceDefault_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Lao in Laos") << "lo"
                                     << "LA"
                                     << "lo";
        // The country outranks the device language: English in Laos gives Lao, and English in
        // Thailand gives Thai. Abroad, a device set to Lao or Thai keeps its language, and the
        // other rows end in English.
        QTest::newRow("English in Laos") << "en"
                                         << "LA"
                                         << "lo";
        QTest::newRow("English in Thailand") << "en"
                                             << "TH"
                                             << "th";
        QTest::newRow("Lao abroad") << "lo"
                                    << "US"
                                    << "lo";
        QTest::newRow("Thai abroad") << "th"
                                     << "DE"
                                     << "th";
        QTest::newRow("French in France") << "fr"
                                          << "FR"
                                          << "en";
        // "BU" becomes "MM" first, and as that is neither Laos nor Thailand and the language is
        // not supported, English is left.
        QTest::newRow("Burma code is Myanmar") << "my"
                                               << "BU"
                                               << "en";
        QTest::newRow("no country") << "th"
                                    << ""
                                    << "th";
        QTest::newRow("nothing") << ""
                                 << ""
                                 << "en";
    }

    void deviceDefault()
    {
        QFETCH(QString, language);
        QFETCH(QString, country);
        QFETCH(QString, expected);
        QCOMPARE(LanguageRules::deviceDefault(language, country), expected);
    }

    void deprecatedCountries_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("canonical");
        // The element type of the list is deduced from the first entry, so that one must spell out
        // std::pair; the others follow it. The last pair checks that a current code comes back
        // unchanged.
        for (const auto &[from, to] : {std::pair{"BU", "MM"},
                                       {"DD", "DE"},
                                       {"FX", "FR"},
                                       {"TP", "TL"},
                                       {"YD", "YE"},
                                       {"ZR", "CD"},
                                       {"LA", "LA"}})
            QTest::newRow(from) << QString::fromLatin1(from) << QString::fromLatin1(to);
    }

    void deprecatedCountries()
    {
        QFETCH(QString, code);
        QFETCH(QString, canonical);
        QCOMPARE(LanguageRules::canonicalCountry(code), canonical);
    }

    void menuEntries_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("label");
        QTest::newRow("lo") << "lo"
                            << "🇱🇦"
                            << "Laos";
        QTest::newRow("th") << "th"
                            << "🇹🇭"
                            << "ThaiLand";
        QTest::newRow("en") << "en"
                            << "🇬🇧"
                            << "English";
        // A code without its own entry gets the globe and the code in capitals, so "vi" shows as
        // "VI".
        QTest::newRow("other") << "vi"
                               << "🌐"
                               << "VI";
    }

    void menuEntries()
    {
        QFETCH(QString, code);
        QFETCH(QString, flag);
        QFETCH(QString, label);
        QCOMPARE(LanguageRules::menuEntry(code).flag, flag);
        QCOMPARE(LanguageRules::menuEntry(code).label, label);
    }

    // A text of the Parts' triplets in each language: the catalogue of the language holds
    // its Thai and Lao, English is the source.
    void textChoice_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("home");
        QTest::newRow("th") << "th"
                            << "เวอร์ชัน"
                            << "หน้าหลัก";
        QTest::newRow("lo") << "lo"
                            << "ເວີຊັນ"
                            << "ໜ້າຫຼັກ";
        QTest::newRow("en") << "en"
                            << "Version"
                            << "Home";
    }

    void textChoice()
    {
        QFETCH(QString, language);
        QFETCH(QString, version);
        QFETCH(QString, home);
        // Must come before the lookups, since translate() uses the translators installed at the
        // moment it is called.
        ScreenTexts texts(language);
        QCOMPARE(QCoreApplication::translate("BeautifulDrawer", "Version"), version);
        // The rows share one process, so a label kept from the first language would fail in the
        // second row.
        QCOMPARE(drawerItems().first().label(), home);
    }

    void countryAnswers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        // The country the caller gets and the country written to the cache are separate columns
        // because they differ after a failure: the caller gets "LA", but the guess is not stored,
        // so a later start can ask again.
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("cached");
        QTest::newRow("Thailand") << 200
                                  << QByteArray(R"({"countryCode":"TH","country":"Thailand"})")
                                  << "TH"
                                  << "TH";
        // A well-formed answer without the field counts as a real answer, so here "LA" is cached
        // too.
        QTest::newRow("no countryCode") << 200 << QByteArray(R"({"status":"success"})") << "LA"
                                        << "LA";
        QTest::newRow("server error") << 500 << QByteArray("{}") << "LA"
                                      << "";
        QTest::newRow("not found") << 404 << QByteArray("nope") << "LA"
                                   << "";
        // The status is 200 but the body does not parse, which is treated like a failed request.
        QTest::newRow("not JSON") << 200 << QByteArray("<html>") << "LA"
                                  << "";
    }

    void countryAnswers()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, country);
        QFETCH(QString, cached);
        GeoResponder geo(status, body);
        QNetworkAccessManager network;
        // Registered for this row only, because an expected message that does not arrive fails the
        // test.
        if (body == "<html>")
            QTest::ignoreMessage(QtDebugMsg,
                                 QRegularExpression(QStringLiteral("^Country check error: ")));
        // waitFor() keeps the event loop running; a blocking wait would also stop the responder,
        // which lives in this thread. The slash added to the address checks that the path still
        // comes out as "/json" and not "//json".
        const QString result
            = QCoro::waitFor(getCountry(&network, m_prefs.get(), geo.baseUrl() + QLatin1Char('/')));
        QCOMPARE(result, country);
        QCOMPARE(geo.requests, 1);
        QCOMPARE(geo.lastPath, QStringLiteral("/json"));
        // value_or() folds a missing entry into an empty string, so one column can describe both
        // outcomes.
        QCOMPARE(m_prefs->text(QStringLiteral("country_code")).value_or(QString()), cached);
    }

    void cachedCountryMakesNoRequest()
    {
        // The responder would say "LA", so a result of "TH" can come only from the cache.
        GeoResponder geo(200, R"({"countryCode":"LA"})");
        m_prefs->setText(QStringLiteral("country_code"), QStringLiteral("TH"));
        QNetworkAccessManager network;
        QTest::ignoreMessage(QtDebugMsg, "Use cached country: TH");
        QCOMPARE(QCoro::waitFor(getCountry(&network, m_prefs.get(), geo.baseUrl())),
                 QStringLiteral("TH"));
        QCOMPARE(geo.requests, 0);
    }

    // With no address the lookup falls back to Laos and leaves the cache empty, so the guess does
    // not outlive the call.
    void noServiceAddressMakesNoRequest()
    {
        QNetworkAccessManager network;
        QCOMPARE(QCoro::waitFor(getCountry(&network, m_prefs.get(), QString())),
                 QStringLiteral("LA"));
        QVERIFY(!m_prefs->text(QStringLiteral("country_code")));
    }

    void unreachableServiceCountsAsLaos()
    {
        quint16 port = 0;
        {
            // Listening briefly finds a free port. The server closes at the end of this block, so
            // the connection below is refused; kept alive, it would accept it.
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            port = closed.serverPort();
        }
        QNetworkAccessManager network;
        QTest::ignoreMessage(QtDebugMsg,
                             QRegularExpression(QStringLiteral("^Country check error: ")));
        QCOMPARE(QCoro::waitFor(getCountry(&network, m_prefs.get(),
                                           QStringLiteral("http://127.0.0.1:%1").arg(port))),
                 QStringLiteral("LA"));
        QVERIFY(!m_prefs->text(QStringLiteral("country_code")));
    }

    // A service that never answers: Laos after the 5 s limit, nothing cached.
    void silentServiceTimesOut()
    {
        // The connection is accepted and the request read, so no network error ends the wait; the
        // time limit has to.
        GeoResponder geo(200, {}, true);
        QNetworkAccessManager network;
        QTest::ignoreMessage(QtDebugMsg,
                             QRegularExpression(QStringLiteral("^Country check error: ")));
        QElapsedTimer waited;
        waited.start();
        QCOMPARE(QCoro::waitFor(getCountry(&network, m_prefs.get(), geo.baseUrl())),
                 QStringLiteral("LA"));
        // It gave up because of the limit, not at once (Qt's coarse timers may run 5 % early).
        QVERIFY(waited.elapsed() >= 4500);
        QVERIFY(!m_prefs->text(QStringLiteral("country_code")));
    }

    // The sign-in screen's language step against the responder, first start then the next.
    void startByCountry_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("deviceLanguage");
        QTest::addColumn<QString>("deviceCountry");
        // "applied" is the language set on the first start, "stored" the one remembered and used
        // from the next start on.
        QTest::addColumn<QString>("applied");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("log");
        // The device says English in the US, so Lao can come only from the country answer.
        QTest::newRow("in Laos") << QByteArray(R"({"countryCode":"LA"})") << "en"
                                 << "US"
                                 << "lo"
                                 << "lo"
                                 << "Use Laos";
        QTest::newRow("in Thailand") << QByteArray(R"({"countryCode":"TH"})") << "en"
                                     << "US"
                                     << "th"
                                     << "th"
                                     << "Use Thailand";
        // The two codes part here: France leads to English on this start, but the device is Lao,
        // so "lo" is remembered. The next start then switches to Lao.
        QTest::newRow("abroad on a Lao device") << QByteArray(R"({"countryCode":"FR"})") << "lo"
                                                << "FR"
                                                << "en"
                                                << "lo"
                                                << "Fallback to English";
        // The device language is not supported, so the remembered code is English as well.
        QTest::newRow("abroad on a French device") << QByteArray(R"({"countryCode":"FR"})") << "fr"
                                                   << "FR"
                                                   << "en"
                                                   << "en"
                                                   << "Fallback to English";
    }

    void startByCountry()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, deviceLanguage);
        QFETCH(QString, deviceCountry);
        QFETCH(QString, applied);
        QFETCH(QString, stored);
        QFETCH(QString, log);
        GeoResponder geo(200, answer);
        QNetworkAccessManager network;
        MemorySecureStore store;
        QStringList locales;
        auto lookup = [&]() { return getCountry(&network, m_prefs.get(), geo.baseUrl()); };
        auto setLocale = [&](const QString &code) { locales.append(code); };

        LanguageChoice first(store, lookup, setLocale, deviceLanguage, deviceCountry);
        // Registered after construction but before start(), which is where the country branch logs
        // its choice.
        QTest::ignoreMessage(QtDebugMsg, qPrintable(log));
        QCoro::waitFor(first.start());
        // Comparing the whole list also proves that the locale is set exactly once, with no brief
        // switch to another language.
        QCOMPARE(locales, QStringList{applied});
        QCOMPARE(first.codeToRemember(), stored);
        // The shown code follows the stored choice, not the applied one: for the Lao device abroad
        // it is "lo" while English is active.
        QCOMPARE(first.shownCode(), stored);
        QCOMPARE(store.m_values.value(QStringLiteral("languagecode")), stored);
        QCOMPARE(geo.requests, 1);

        // The next start applies the stored choice without asking the network.
        LanguageChoice next(store, lookup, setLocale, deviceLanguage, deviceCountry);
        QCoro::waitFor(next.start());
        // last() is the locale set by the second start; in the row for the Lao device the list
        // goes from "en" to "lo".
        QCOMPARE(locales.last(), stored);
        QCOMPARE(next.shownCode(), stored);
        QCOMPARE(geo.requests, 1);
    }

    void cachedCountryWithoutStoredLanguage()
    {
        GeoResponder geo(200, R"({"countryCode":"LA"})");
        // The cache contradicts both the service and the device, which point to Laos, so "th"
        // below proves that the cached country decided.
        m_prefs->setText(QStringLiteral("country_code"), QStringLiteral("TH"));
        QNetworkAccessManager network;
        MemorySecureStore store;
        QString active;
        LanguageChoice choice(
            store, [&]() { return getCountry(&network, m_prefs.get(), geo.baseUrl()); },
            [&](const QString &code) { active = code; }, QStringLiteral("lo"),
            QStringLiteral("LA"));
        QCoro::waitFor(choice.start());
        QCOMPARE(active, QStringLiteral("th"));
        QCOMPARE(geo.requests, 0);
    }

    void menuChoiceAppliesShowsAndStores()
    {
        MemorySecureStore store;
        store.m_values.insert(QStringLiteral("languagecode"), QStringLiteral("lo"));
        // Counts calls of the lookup itself. Counting network requests would not be enough, as a
        // cached country also causes none.
        int lookups = 0;
        QStringList locales;
        LanguageChoice choice(
            store,
            [&]() -> QCoro::Task<QString> {
                // Runs to its end without suspending, so the captured references are used only
                // while they are valid. Its "TH" would appear in the list of locales if the stored
                // choice were passed over.
                ++lookups;
                co_return QStringLiteral("TH");
            },
            [&](const QString &code) { locales.append(code); }, QStringLiteral("lo"),
            QStringLiteral("LA"));
        QCOMPARE(choice.shownCode(), QStringLiteral("lo"));
        // Before start() there is already a code to show, but none to remember.
        QVERIFY(choice.codeToRemember().isEmpty());
        QCoro::waitFor(choice.start());
        QCoro::waitFor(choice.changeLanguage(QStringLiteral("en")));
        // The order matters: start() applies the stored "lo", then the menu choice replaces it
        // with "en".
        QCOMPARE(locales, QStringList({QStringLiteral("lo"), QStringLiteral("en")}));
        QCOMPARE(choice.shownCode(), QStringLiteral("en"));
        QCOMPARE(store.m_values.value(QStringLiteral("languagecode")), QStringLiteral("en"));
        QCOMPARE(lookups, 0);
    }

    void failingStoreStillAppliesALanguage()
    {
        FailingSecureStore store;
        QString active;
        LanguageChoice choice(
            store, []() -> QCoro::Task<QString> { co_return QStringLiteral("TH"); },
            [&](const QString &code) { active = code; }, QStringLiteral("lo"),
            QStringLiteral("LA"));
        // Three steps, each with its log line: the failed read counts as no stored choice, the
        // country lookup decides instead, and the failed write is reported without undoing the
        // language already picked.
        QTest::ignoreMessage(QtDebugMsg, "[Locale] stored language unreadable: keyring locked");
        QTest::ignoreMessage(QtDebugMsg, "Use Thailand");
        QTest::ignoreMessage(QtDebugMsg, "[Locale] language not stored: keyring locked");
        QCoro::waitFor(choice.start());
        QCOMPARE(active, QStringLiteral("th"));
        // The shown code follows the choice even though it could not be saved, so the menu matches
        // the active language for this run.
        QCOMPARE(choice.shownCode(), QStringLiteral("th"));
    }

private:
    // Declared before the preferences so that it is destroyed after them; the directory must
    // outlast the store whose file lies in it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<PreferencesStore> m_prefs;
};

// The QCoreApplication made here supplies the event loop support that the sockets and waitFor()
// depend on.
QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
