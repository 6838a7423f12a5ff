/*
 * Drives the account services over HTTP against a BackendSimulator and compares their answers, the
 * stored keys and the requests the simulator recorded. Coroutine calls are run to their end with
 * syncAwait, so a test reads as sequential code. A restart of the till is played by building a
 * second ServiceLogin on the same store. init() clears faults and the three session keys before a
 * test or data row, while accounts made on the simulator carry over. The executable also starts
 * itself as a child, which main() recognises by an environment variable, to die in the middle of a
 * sign-in.
 */
#include "simulator.h"

#include "catalogue.h"

#include "api/apierror.h"
#include "api/servicegobal.h"
#include "api/serviceimageupload.h"
#include "api/servicelogin.h"
#include "feedback/navigatorkey.h"
#include "settings/appsettings.h"
#include "shell/approuter.h"
#include "state/logicbloc.h"
#include "storage/filesecurestore.h"
#include "storage/securestoreerror.h"
#include "storage/storekeys.h"

#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

namespace {
// The simulator's account for these tests; its user id is demo-store-0001, which the login test
// checks.
const QString demoUser = QStringLiteral("demo@rukvad.la");
const QString demoPassword = QStringLiteral("demo1234");

// The file store with one key that cannot be written: a keyring that refuses it ("refuse"),
// or a till that dies the moment it is written ("kill").
class BrokenKeyStore : public SecureStore
{
public:
    // Keeps a reference to the inner store, not a copy, so that store has to outlive this one.
    // What was written before the failing key stays in the inner store, where a later ServiceLogin
    // can look for it.
    BrokenKeyStore(FileSecureStore &inner, QString key, bool kill)
        : m_inner(inner)
        , m_key(std::move(key))
        , m_kill(kill)
    {
    }
    // Keys are taken by value because a coroutine may resume after the caller's string is gone;
    // the copy lives in the coroutine frame.
    QCoro::Task<std::optional<QString>> read(QString key) override
    {
        co_return co_await m_inner.read(key);
    }
    QCoro::Task<> write(QString key, QString value) override
    {
        // The check comes before the inner write, so the chosen key never reaches the file; other
        // keys pass through unchanged.
        if (key == m_key) {
            // abort() ends the process without unwinding or running destructors, much like a power
            // cut, so nothing gets a chance to tidy up the keys already written.
            if (m_kill)
                std::abort();
            // Thrown inside a coroutine, so it is kept in the task and comes out where the caller
            // awaits the write.
            throw SecureStoreError(QStringLiteral("the keyring refused the write"));
        }
        co_await m_inner.write(key, value);
    }
    QCoro::Task<> remove(QString key) override { co_await m_inner.remove(key); }

private:
    // Not owned: the test reads the same store again after the failed sign-in.
    FileSecureStore &m_inner;
    QString m_key;
    bool m_kill;
};

// A sign-in answer with a mailed code ("resetp" false), as the server gives it.
Json codeSignIn(QNetworkAccessManager *nam, FileSecureStore &store)
{
    // Only login() runs here, with no bloc and no setlogin(), so the caller decides through which
    // store the session is written.
    ServiceLogin service(&store, nullptr, nam);
    Json answer = syncAwait(service.login(demoPassword, demoUser));
    // The token and user are those of a real login; just this flag is overwritten, which turns a
    // normal answer into one that owes a password change.
    answer["resetp"] = false;
    return answer;
}
} // namespace

class TestAccountServices : public QObject
{
    Q_OBJECT

    ScreenTexts m_texts; // the toasts in Lao, as a till starts

private:
    // Started once in initTestCase() and shared by the tests, so accounts registered in one test
    // or row still exist in the next.
    BackendSimulator m_sim;
    QNetworkAccessManager m_nam;
    // Declared before m_store so that it is destroyed after it: the store's file lives in this
    // directory.
    QTemporaryDir m_dir;
    std::unique_ptr<FileSecureStore> m_store;

    // Reads straight from the store, past the services; nullopt means that the key is absent,
    // which the tests tell apart from an empty value.
    std::optional<QString> stored(const QString &key) { return syncAwait(m_store->read(key)); }

    // The body of the latest request with this method and path, parsed from its raw text. With no
    // such request it gives JSON null, whose dump is "null", so a comparison with an expected body
    // fails with a readable difference.
    Json lastBody(const QString &method, const QString &path)
    {
        const auto entry = m_sim.lastRequest(method, path);
        if (!entry)
            return nullptr;
        return Json::parse((*entry)["bodyRaw"].get<std::string>());
    }

    // Signs the demo user in and stores the session, as the sign-in screen does.
    void signIn(ServiceLogin &service)
    {
        // login() fetches the answer and setlogin() stores it; a session can be resumed only after
        // both. By default a failed QCOMPARE returns from this helper alone, so the calling test
        // goes on with the failure already recorded.
        const Json answer = syncAwait(service.login(demoPassword, demoUser));
        QCOMPARE(qstr(answer["status"]), QStringLiteral("success"));
        QCOMPARE(syncAwait(service.setlogin(answer)), QStringLiteral("Login successful"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Points QStandardPaths at test locations before anything asks for a path, so the user's
        // own files are left alone.
        QStandardPaths::setTestModeEnabled(true);
        QString why;
        QVERIFY2(m_sim.start(&why), qPrintable(why));
        // Comes after start(), since the settings have to lead the services to a simulator that is
        // already running.
        m_sim.applySettings();
    }

    void init()
    {
        // Runs before every test function and every data row. A fault armed for more requests than
        // the last row made would otherwise hit the next one.
        QVERIFY(m_sim.clearFaults());
        // A new store object on the same file name, so keys written by the previous test are still
        // there; that is why the three session keys are removed one by one below.
        m_store = std::make_unique<FileSecureStore>(m_dir.filePath("secure.json"));
        syncAwait(m_store->remove(StoreKeys::token));
        syncAwait(m_store->remove(StoreKeys::users));
        syncAwait(m_store->remove(StoreKeys::passwordChangeOwed));
    }

    void loginAnswers_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("fault"); // "", or a fault mode on the login path
        // A refused password comes back in "status" as the message itself, while transport and
        // server failures give "error" there and put the details in "error".
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("error");

        QTest::newRow("right password") << demoPassword << ""
                                        << "success"
                                        << "";
        QTest::newRow("wrong password") << "nope"
                                        << ""
                                        << "Invalid username or password"
                                        << "";
        QTest::newRow("server error") << demoPassword << "status"
                                      << "error"
                                      << "Login failed: 500";
        // No HTTP status exists for a dropped connection, so only the prefix is fixed; the
        // malformed row below still names 200, because the response arrived and just its body
        // could not be read.
        QTest::newRow("dropped") << demoPassword << "close"
                                 << "error"
                                 << "Login failed: ";
        QTest::newRow("malformed") << demoPassword << "malformed"
                                   << "error"
                                   << "Login failed: 200";
    }

    void loginAnswers()
    {
        QFETCH(QString, password);
        QFETCH(QString, fault);
        QFETCH(QString, status);
        QFETCH(QString, error);

        // The drop is armed for three requests and the other modes for one, so that a repeated
        // attempt after a drop meets the fault as well instead of succeeding.
        if (!fault.isEmpty())
            QVERIFY(m_sim.fault({{"path", "/apipos/api/users/login"},
                                 {"mode", sstr(fault)},
                                 {"count", fault == "close" ? 3 : 1}}));
        ServiceLogin service(m_store.get(), nullptr, &m_nam);
        const Json answer = syncAwait(service.login(password, demoUser));
        QCOMPARE(qstr(answer["status"]), status);
        // Compared by prefix because what follows the code or the colon can vary; the whole answer
        // is printed when the check fails.
        if (!error.isEmpty())
            QVERIFY2(qstr(answer["error"]).startsWith(error), answer.dump().c_str());
        if (status == QLatin1String("success")) {
            QVERIFY(!qstr(answer["token"]).isEmpty());
            QCOMPARE(qstr(answer["user"]["id"]), QStringLiteral("demo-store-0001"));
            QVERIFY(answer["resetp"].is_boolean());
        }
        // Compared as text, so the order of the keys counts too: username goes before password.
        // The check applies to the failing rows as well.
        QCOMPARE(qstr(lastBody("POST", "/apipos/api/users/login").dump()),
                 QStringLiteral(R"({"username":"demo@rukvad.la","password":"%1"})").arg(password));
    }

    void sessionRoundTrip()
    {
        LogicBloc bloc;
        ServiceLogin service(m_store.get(), &bloc, &m_nam);
        signIn(service);
        QVERIFY(!stored(StoreKeys::token).value_or("").isEmpty());
        QCOMPARE(qstr(Json::parse(sstr(*stored(StoreKeys::users)))["id"]),
                 QStringLiteral("demo-store-0001"));
        // The bloc takes the user in through the event loop, not within setlogin(), so the check
        // polls until the user shows up or the time runs out.
        QTRY_COMPARE(bloc.state().users.size(), 1);

        // checkversion() returns a reference to state shared by the whole process. A marker is
        // planted in it so that the checks below prove checkAuthStatus() replaced the value and
        // did not merely find an old one.
        ServiceLogin::checkversion() = Json{{"stale", true}};
        const std::optional<UserModels> user = syncAwait(service.checkAuthStatus());
        QVERIFY(user);
        QCOMPARE(user->lastname, QStringLiteral("ຮ້ານ ຣຸກວາດ ເດໂມ"));
        QVERIFY(!ServiceLogin::checkversion().contains("stale"));
        QCOMPARE(qstr(ServiceLogin::checkversion()["android"]["latest_version"]),
                 QStringLiteral("0.1.0"));
        const auto entry = m_sim.lastRequest("GET", "/apipos/api/users/profile");
        // The simulator's record says "matched" in place of the credential, so this shows that the
        // right token was sent without the token appearing in the test.
        QCOMPARE(qstr((*entry)["headers"]["authorization"]), QStringLiteral("matched"));
        QCOMPARE(qstr((*entry)["headers"]["content-type"]),
                 QStringLiteral("application/json; charset=UTF-8"));
        QCOMPARE(qstr((*entry)["headers"]["x-api-key"]), QStringLiteral("matched"));
    }

    // Signed in with a mailed reset code and left without choosing a password: the stored
    // session is not resumed at the next start; once the password is changed it is.
    void sessionWithAPasswordChangeOwedIsNotResumed()
    {
        LogicBloc bloc;
        ServiceLogin service(m_store.get(), &bloc, &m_nam);
        const QString mail = QStringLiteral("owed@shop.la");
        // The arguments are address, user name, shop name, password, phone and e-mail, as the
        // "register" row of accountRequests shows; the mail address serves as the user name as
        // well.
        syncAwait(service.registersuser("ວຽງຈັນ", mail, "ຮ້ານ", "042917", "020", mail));
        // The reset replaces the password given at registration, so the login below has to use the
        // new code, and the server answers it with "resetp" false.
        syncAwait(service.resetpassword(Json{{"username", sstr(mail)}, {"password", "535353"}}));
        const Json answer = syncAwait(service.login(QStringLiteral("535353"), mail));
        QCOMPARE(qstr(answer["status"]), QStringLiteral("success"));
        QCOMPARE(answer["resetp"].get<bool>(), false);
        QCOMPARE(syncAwait(service.setlogin(answer)), QStringLiteral("Login successful"));

        // The till restarts: a new service on the same store.
        ServiceLogin restarted(m_store.get(), &bloc, &m_nam);
        // The sign-in was stored successfully just above, so the refusal comes from the owed
        // change and not from a missing token.
        QVERIFY(!syncAwait(restarted.checkAuthStatus()));

        const Json changed = syncAwait(restarted.changepassword(
            Json{{"username", sstr(mail)}, {"password", "535353"}, {"newpassword", "mine2026"}}));
        QCOMPARE(qstr(changed["status"]), QStringLiteral("success"));
        // No new sign-in happens in between: the session stored before the restart is the one that
        // now resumes.
        QVERIFY(syncAwait(restarted.checkAuthStatus()));

        // A normal sign-in owes nothing.
        signIn(restarted);
        QVERIFY(syncAwait(restarted.checkAuthStatus()));
    }

    // "resetp" is read one way everywhere: only the boolean true says the password was chosen.
    void passwordChangeOwedUnlessResetpIsTrue_data()
    {
        // The text is parsed as JSON, so "true" in quotes inside the raw string becomes a JSON
        // string and counts as owed, while the bare word becomes the boolean.
        QTest::addColumn<QString>("resetp"); // JSON text, "" for missing
        QTest::addColumn<bool>("owed");
        QTest::newRow("true") << "true" << false;
        QTest::newRow("false") << "false" << true;
        QTest::newRow("missing") << "" << true;
        QTest::newRow("text false") << R"("false")" << true;
        QTest::newRow("text true") << R"("true")" << true;
        QTest::newRow("null") << "null" << true;
        QTest::newRow("number 1") << "1" << true;
    }
    void passwordChangeOwedUnlessResetpIsTrue()
    {
        QFETCH(QString, resetp);
        QFETCH(bool, owed);
        ServiceLogin service(m_store.get(), nullptr, &m_nam);
        Json answer = syncAwait(service.login(demoPassword, demoUser));
        // Erased first so that the empty case really tests a missing key and not the value the
        // server sent.
        answer.erase("resetp");
        if (!resetp.isEmpty())
            answer["resetp"] = Json::parse(resetp.toStdString());
        QCOMPARE(ServiceLogin::passwordChangeOwed(answer), owed);
        // Storing succeeds whether or not a change is owed; the difference shows only at the
        // restart. With "resetp" set to 1, for example, setlogin() reports success and
        // checkAuthStatus() then gives no user.
        QCOMPARE(syncAwait(service.setlogin(answer)), ServiceLogin::loginStored());
        ServiceLogin restarted(m_store.get(), nullptr, &m_nam);
        QCOMPARE(bool(syncAwait(restarted.checkAuthStatus())), !owed);
    }

    // The keyring refuses one of the sign-in's writes: the sign-in does not complete and no
    // session resumes at the next start.
    void refusedWriteLeavesNoSession_data()
    {
        // These are the keys a sign-in with a mailed code writes. The kill test below uses the
        // same rows and needs a crash at each, so a row for a key that is never written would fail
        // there.
        QTest::addColumn<QString>("key");
        QTest::newRow("password change owed") << StoreKeys::passwordChangeOwed;
        QTest::newRow("token") << StoreKeys::token;
        QTest::newRow("user") << StoreKeys::users;
    }
    void refusedWriteLeavesNoSession()
    {
        QFETCH(QString, key);
        // The answer is fetched through the working store, so the broken one fails only in
        // setlogin(), the step under test.
        const Json answer = codeSignIn(&m_nam, *m_store);
        BrokenKeyStore broken(*m_store, key, false);
        LogicBloc bloc;
        ServiceLogin service(&broken, &bloc, &m_nam);
        QVERIFY(syncAwait(service.setlogin(answer)) != ServiceLogin::loginStored());
        // The bloc is updated through the event loop, so an immediate check would pass even if a
        // user were on its way; 20 ms gives a late update time to arrive.
        QTest::qWait(20);
        QVERIFY(bloc.state().users.isEmpty());
        // The restart reads the working store directly and so sees exactly what the interrupted
        // sign-in left in the file.
        ServiceLogin restarted(m_store.get(), nullptr, &m_nam);
        QVERIFY(!syncAwait(restarted.checkAuthStatus()));
    }

    // The till dies at each write of a sign-in with a mailed code: the restarted till never
    // resumes a session that skipped the password change.
    void killedBetweenTheWritesOwesTheChange_data() { refusedWriteLeavesNoSession_data(); }
    // Unlike a refused write, a crash leaves no code running that could undo the earlier writes,
    // so their order alone has to protect the session. If the token and user were written before
    // the owed mark, the "password change owed" row would leave a session that resumes, and the
    // last check would fail.
    void killedBetweenTheWritesOwesTheChange()
    {
        QFETCH(QString, key);
        QProcess child;
        // The child is this same executable; the first variable below makes main() run
        // signInAndDie() instead of the tests.
        child.setProgram(QCoreApplication::applicationFilePath());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("RUKVAD_SIGNIN_KILLED_AT"), key);
        // Parent and child work on one file, so the parent can examine what the child had written
        // when it died.
        env.insert(QStringLiteral("RUKVAD_SIGNIN_STORE"), m_store->filePath());
        // The child starts no simulator of its own, so it is handed the address and key of the one
        // running here.
        env.insert(QStringLiteral("RUKVAD_BASE_URL"), m_sim.baseUrl());
        env.insert(QStringLiteral("RUKVAD_API_KEY"), BackendSimulator::apiKey());
        child.setProcessEnvironment(env);
        child.start();
        // Blocks without running this thread's event loop, so the simulator has to be able to
        // answer the child without it.
        QVERIFY(child.waitForFinished(60000));
        // A normal exit means that the key was never written or that the child failed earlier, and
        // the row would prove nothing; the end of the child's error output is shown to tell why.
        QVERIFY2(child.exitStatus() == QProcess::CrashExit,
                 qPrintable(QString::fromUtf8(child.readAllStandardError().right(2000))));
        ServiceLogin restarted(m_store.get(), nullptr, &m_nam);
        QVERIFY(!syncAwait(restarted.checkAuthStatus()));
    }

    void sessionCheckFailures_data()
    {
        // "VALID" is a marker for a real sign-in, not a token; other non-empty text is written to
        // the store as it stands.
        QTest::addColumn<QString>("token"); // "" for none stored
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("tokenKept");
        QTest::addColumn<QString>("log");

        QTest::newRow("no token") << ""
                                  << "" << false << "No token found. User is not logged in.";
        // A 401 is the server's verdict on the token, so the token goes. The rows after it say
        // nothing about the token's validity, and a till must not be signed out by a server error
        // or a lost connection.
        QTest::newRow("401 deletes the token")
            << "forged"
            << "" << false << "Token invalid or expired. Status: 401";
        QTest::newRow("500 keeps the token")
            << "VALID"
            << "status" << true << "Error validating token. Status: 500, Body: ";
        QTest::newRow("dropped keeps the token")
            << "VALID"
            << "close" << true << "Exception during auth status check: ";
        QTest::newRow("malformed keeps the token")
            << "VALID"
            << "malformed" << true << "Exception during auth status check: ";
    }

    void sessionCheckFailures()
    {
        QFETCH(QString, token);
        QFETCH(QString, fault);
        QFETCH(bool, tokenKept);
        QFETCH(QString, log);

        ServiceLogin service(m_store.get(), nullptr, &m_nam);
        // Signing in comes before the fault is armed, so the fault is still waiting when
        // checkAuthStatus() asks for the profile.
        if (token == QLatin1String("VALID"))
            signIn(service);
        else if (!token.isEmpty())
            syncAwait(m_store->write(StoreKeys::token, token));
        if (!fault.isEmpty())
            QVERIFY(m_sim.fault({{"path", "/apipos/api/users/profile"},
                                 {"mode", sstr(fault)},
                                 {"count", fault == "close" ? 3 : 1}}));

        // Has to be registered before the call, and it is a check in itself: the test fails if the
        // message never appears. The text is escaped because its dots would match any character,
        // and it is tied to the start only, since a body or error text may follow.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^" + QRegularExpression::escape(log)));
        QVERIFY(!syncAwait(service.checkAuthStatus()));
        QCOMPARE(stored(StoreKeys::token).has_value(), tokenKept);
    }

    void logoutResetsToSignIn()
    {
        ServiceLogin service(m_store.get(), nullptr, &m_nam);
        signIn(service);
        // The app's navigator, which knows the sign-in screen.
        Approuter router;
        // The navigator works on this router, so the route has to be known to it before logout()
        // asks for the sign-in screen.
        router.registerPage(ServiceLogin::signInRoute(), QUrl(QStringLiteral("qrc:/login.qml")));
        NavigatorKey navigator(&router);
        NavigatorKey::install(&navigator);
        QSignalSpy routes(&navigator, &NavigatorKey::replaceAllRequested);
        syncAwait(service.logout());
        // Uninstalled before the checks, because a failing QCOMPARE returns at once and would
        // leave the global pointer on a navigator that no longer exists.
        NavigatorKey::install(nullptr);
        QCOMPARE(routes.size(), 1);
        QCOMPARE(routes.at(0).at(0).toString(), ServiceLogin::signInRoute());
        QVERIFY(!stored(StoreKeys::token));
        QVERIFY(!stored(StoreKeys::users));
    }

    void setloginRejectsAnswersWithoutSession()
    {
        ServiceLogin service(m_store.get(), nullptr, &m_nam);
        // The answer of a refused login has a status and neither token nor user; setlogin() turns
        // it into a message and must not touch the token key.
        QCOMPARE(syncAwait(service.setlogin(Json{{"status", "Invalid username or password"}})),
                 QStringLiteral("Login failed, please try again."));
        QVERIFY(!stored(StoreKeys::token));
    }

    // The account requests as the server receives them and the answer callers read.
    void accountRequests_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("body");
        // A JSON pointer to the part of the answer to compare; empty means the whole answer, as in
        // the row for the unknown user.
        QTest::addColumn<QString>("pointer");
        // JSON text, so an expected string carries its own quotes and the text "true" cannot pass
        // for the boolean.
        QTest::addColumn<QString>("expected");

        QTest::newRow("e-mail free") << "registers"
                                     << "POST"
                                     << "/apipos/api/users/generatorusers"
                                     << R"({"username":"new@shop.la"})"
                                     << "/available"
                                     << "true";
        QTest::newRow("register")
            << "registersuser"
            << "POST"
            << "/apipos/api/users"
            << R"({"username":"new@shop.la","password":"042917","lastname":"ຮ້ານໃໝ່","email":"new@shop.la","address":"ວຽງຈັນ","userphone":"020"})"
            << "/message"
            << "\"User added successfully\"";
        QTest::newRow("e-mail taken") << "registers"
                                      << "POST"
                                      << "/apipos/api/users/generatorusers"
                                      << R"({"username":"new@shop.la"})"
                                      << "/available"
                                      << "false";
        QTest::newRow("first password mail")
            << "sendmail"
            << "POST"
            << "/apipos/api/users/send-email"
            << R"({"to":"new@shop.la","subject":"ລະຫັດ ເຂົ້າສູ່ລະບົບ ແອັບ Rukvad","message":"042917","title":"Rukvad"})"
            << "/data"
            << "\"success\"";
        QTest::newRow("reset mail")
            << "sendResetCodeEmail"
            << "POST"
            << "/apipos/api/users/send-email"
            << R"({"to":"new@shop.la","subject":"OTP Code ລະຫັດ ແອັບ Ruk","message":"042917","title":"Ruk"})"
            << "/success"
            << "true";
        QTest::newRow("user exists") << "checkusername"
                                     << "POST"
                                     << "/apipos/api/users/check-username"
                                     << R"({"username":"new@shop.la","password":""})"
                                     << "/status"
                                     << "\"exists\"";
        QTest::newRow("reset password")
            << "resetpassword"
            << "POST"
            << "/apipos/api/users/password-reset"
            << R"({"users":{"username":"new@shop.la","password":"555000"}})"
            << "/status"
            << "\"success\"";
        QTest::newRow("change password")
            << "changepassword"
            << "POST"
            << "/apipos/api/users/password-change"
            << R"({"users":{"username":"new@shop.la","password":"555000","newpassword":"777111"}})"
            << "/status"
            << "\"success\"";
        QTest::newRow("update field")
            << "updateusers"
            << "PUT"
            << "/apipos/api/users/update-user"
            << R"({"userid":"demo-store-0001","column":"userphone","value":"02099999999"})"
            << "/status"
            << "\"success\"";
        // The 404 does not throw: the caller gets the server's own error object back.
        QTest::newRow("update unknown user")
            << "updateusers-404"
            << "PUT"
            << "/apipos/api/users/update-user"
            << R"({"userid":"nobody","column":"userphone","value":"1"})"
            << ""
            << R"({"status":"error","message":"User not found"})";
        QTest::newRow("version") << "loadAppConfig"
                                 << "POST"
                                 << "/apipos/api/pos/tavla-version"
                                 << R"({"app":"Rukvad"})"
                                 << "/android/min_supported_version"
                                 << "\"0.1.0\"";
    }

    void accountRequests()
    {
        QFETCH(QString, which);
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(QString, body);
        QFETCH(QString, pointer);
        QFETCH(QString, expected);

        // No bloc is needed, since these requests are judged by the answer and by what the
        // simulator received.
        ServiceLogin s(m_store.get(), nullptr, &m_nam);
        const QString mail = QStringLiteral("new@shop.la");
        Json answer;
        if (which == "registers")
            answer = syncAwait(s.registers(mail));
        else if (which == "registersuser")
            answer = syncAwait(s.registersuser("ວຽງຈັນ", mail, "ຮ້ານໃໝ່", "042917", "020", mail));
        else if (which == "sendmail")
            answer = syncAwait(s.sendmail(mail, "042917"));
        else if (which == "sendResetCodeEmail")
            answer = syncAwait(s.sendResetCodeEmail(mail, "042917"));
        else if (which == "checkusername")
            answer = syncAwait(s.checkusername(mail));
        else if (which == "resetpassword")
            answer = syncAwait(
                s.resetpassword(Json{{"username", "new@shop.la"}, {"password", "555000"}}));
        else if (which == "changepassword")
            answer = syncAwait(s.changepassword(Json{
                {"username", "new@shop.la"}, {"password", "555000"}, {"newpassword", "777111"}}));
        else if (which == "updateusers")
            answer = syncAwait(s.updateusers("userphone", "demo-store-0001", "02099999999"));
        else if (which == "updateusers-404")
            answer = syncAwait(s.updateusers("userphone", "nobody", "1"));
        else if (which == "loadAppConfig")
            answer = syncAwait(Servicegobal(&m_nam).loadAppConfig());
        else
            QFAIL("unknown operation");

        // at() throws when the pointer leads nowhere, so a missing field fails the row instead of
        // being compared as null.
        const Json got = pointer.isEmpty() ? answer : answer.at(Json::json_pointer(sstr(pointer)));
        // The expected text is parsed and dumped again, which evens out spacing and escapes, so
        // only content can differ.
        QCOMPARE(qstr(got.dump()), qstr(Json::parse(sstr(expected)).dump()));
        QCOMPARE(qstr(lastBody(method, path).dump()), qstr(Json::parse(sstr(body)).dump()));
        const auto entry = m_sim.lastRequest(method, path);
        QCOMPARE(qstr((*entry)["headers"]["x-api-key"]), QStringLiteral("matched"));
        // No charset here, unlike the profile request in sessionRoundTrip; the two forms are
        // checked apart on purpose of exactness.
        QCOMPARE(qstr((*entry)["headers"]["content-type"]), QStringLiteral("application/json"));
    }

    void mailsGoToTheOutbox()
    {
        ServiceLogin s(m_store.get(), nullptr, &m_nam);
        syncAwait(s.sendmail("box@shop.la", "123456"));
        const QList<Json> mails = m_sim.outbox();
        QVERIFY(!mails.isEmpty());
        // Other tests send mail through the same simulator, so the newest entry is examined and
        // not the number of mails.
        QCOMPARE(qstr(mails.last()["to"]), QStringLiteral("box@shop.la"));
        QCOMPARE(qstr(mails.last()["message"]), QStringLiteral("123456"));
    }

    void throwingOperationsNameTheStatus()
    {
        ServiceLogin s(m_store.get(), nullptr, &m_nam);
        // The three operations report failure differently: registers() throws an ApiError, while
        // sendResetCodeEmail() and changepassword() return an answer that callers have to inspect.
        QVERIFY(m_sim.fault({{"path", "/apipos/api/users/generatorusers"}, {"status", 502}}));
        try {
            syncAwait(s.registers("x@shop.la"));
            QFAIL("expected an error");
        } catch (const ApiError &e) {
            QCOMPARE(e.text(), QStringLiteral("Login failed: 502"));
        }
        QVERIFY(m_sim.fault(
            {{"path", "/apipos/api/users/send-email"}, {"status", 500}, {"body", "busy"}}));
        const Json reset = syncAwait(s.sendResetCodeEmail("x@shop.la", "1"));
        // The status is the text "false" and not a boolean, and the server's body is passed on in
        // "data".
        QCOMPARE(qstr(reset["status"]), QStringLiteral("false"));
        QCOMPARE(qstr(reset["data"]), QStringLiteral("busy"));
        QVERIFY(m_sim.fault(
            {{"path", "/apipos/api/users/password-change"}, {"mode", "close"}, {"count", 3}}));
        const Json change = syncAwait(s.changepassword(Json::object()));
        QCOMPARE(qstr(change["status"]), QStringLiteral("error"));
        QVERIFY(qstr(change["error"]).startsWith("Login failed: "));
    }

    void updateusersNonJsonBody()
    {
        ServiceLogin s(m_store.get(), nullptr, &m_nam);
        // A body that is not JSON becomes the message itself: "gone" with a 404 gives the message
        // "gone".
        QVERIFY(m_sim.fault({{"path", "/apipos/api/users/update-user"},
                             {"mode", "malformed"},
                             {"status", 404},
                             {"body", "gone"}}));
        QCOMPARE(qstr(syncAwait(s.updateusers("a", "b", "c")).dump()),
                 QStringLiteral(R"({"status":"error","message":"gone"})"));
        // The array is valid JSON but not an object that could carry a message, so the answer
        // falls back to a sentence naming the status, here 418.
        QVERIFY(m_sim.fault(
            {{"path", "/apipos/api/users/update-user"}, {"status", 418}, {"body", Json::array()}}));
        QCOMPARE(
            qstr(syncAwait(s.updateusers("a", "b", "c")).dump()),
            QStringLiteral(R"({"status":"error","message":"Failed to update user. Status: 418"})"));
    }

    void groupChat_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("created");
        QTest::newRow("created") << "" << true;
        QTest::newRow("server error") << "status" << false;
        QTest::newRow("dropped") << "close" << false;
    }

    void groupChat()
    {
        QFETCH(QString, fault);
        QFETCH(bool, created);
        // A failure comes back as false and not as an exception, so a sign-up can go on without
        // the group chat.
        if (!fault.isEmpty())
            QVERIFY(m_sim.fault({{"path", "/apipos/api/groupchat/create"},
                                 {"mode", sstr(fault)},
                                 {"count", fault == "close" ? 3 : 1}}));
        ServiceLogin s(m_store.get(), nullptr, &m_nam);
        // Called through the interface, as a caller that knows nothing of ServiceLogin would do
        // it.
        AccountService &account = s;
        UserModels user;
        user.id = QStringLiteral("demo-store-0001");
        user.lastname = QStringLiteral("ຮ້ານ ຣຸກວາດ ເດໂມ");
        QCOMPARE(syncAwait(account.creategroupchat(user)), created);
        // The group takes the user's lastname as its name and the user's id as its id; other
        // fields of the user are not sent.
        QCOMPARE(qstr(lastBody("POST", "/apipos/api/groupchat/create").dump()),
                 QStringLiteral(R"({"groupname":"ຮ້ານ ຣຸກວາດ ເດໂມ","groupid":"demo-store-0001"})"));
    }

    void setupdateusersStoresTheUser()
    {
        ServiceLogin s(m_store.get(), nullptr, &m_nam);
        const Json user = {{"id", "u1"}, {"image", "a.png"}, {"lastname", "ຮ້ານ"}};
        syncAwait(static_cast<AccountService &>(s).setupdateusers(user));
        // The user is stored as the same JSON text that was passed in, fields and order unchanged;
        // sessionRoundTrip reads the id back from this key.
        QCOMPARE(*stored(StoreKeys::users), qstr(user.dump()));
    }

    void versionFailures_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("body");
        QTest::newRow("500") << "status" << 500 << "{}";
        // The list holds an entry and would do with a 200, so this row shows that another success
        // code is not accepted.
        QTest::newRow("201") << "status" << 201 << R"({"version":[{"a":1}]})";
        // The reverse case: the status is right, but there is no first entry to take the version
        // from.
        QTest::newRow("empty list") << "status" << 200 << R"({"version":[]})";
        QTest::newRow("dropped") << "close" << 0 << "{}";
        QTest::newRow("malformed") << "malformed" << 200 << "{}";
    }

    void versionFailures()
    {
        QFETCH(QString, mode);
        QFETCH(int, status);
        QFETCH(QString, body);
        QVERIFY(m_sim.fault({{"path", "/apipos/api/pos/tavla-version"},
                             {"mode", sstr(mode)},
                             {"count", mode == "close" ? 3 : 1},
                             {"status", status},
                             {"body", Json::parse(sstr(body))}}));
        // The five failures end in one answer, with the boolean false and the text "error", so a
        // caller has a single case to handle.
        QCOMPARE(qstr(syncAwait(Servicegobal(&m_nam).loadAppConfig()).dump()),
                 QStringLiteral(R"({"status":false,"data":"error"})"));
    }

    void profileImageUpload_data()
    {
        QTest::addColumn<QString>("type");
        // The suffix extends the upload path, giving /apipos/api/upload-profile/chat for a chat
        // picture, and the field names the multipart part that holds the file. A cover differs
        // from a profile picture in its type alone.
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("field");
        QTest::newRow("profile") << "profile"
                                 << ""
                                 << "profile";
        QTest::newRow("cover") << "cover"
                               << ""
                               << "profile";
        QTest::newRow("chat") << "chat"
                              << "/chat"
                              << "chat";
    }

    void profileImageUpload()
    {
        QFETCH(QString, type);
        QFETCH(QString, suffix);
        QFETCH(QString, field);
        QTemporaryDir dir;
        QImage picture(400, 300, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        // The space in the name is deliberate: the file name has to arrive at the server
        // unchanged, which the last check confirms.
        const QString file = dir.filePath("shop front.png");
        QVERIFY(picture.save(file));

        // Filled by the progress callback while syncAwait runs; the last value has to be 1.0, so a
        // progress bar reaches its end.
        QList<double> fractions;
        const Json answer = syncAwait(
            ServiceImageUpload(&m_nam).uploadImage(file, "demo-store-0001", "old.png", type, suffix,
                                                   field, {}, [&](double f) { fractions << f; }));
        QCOMPARE(qstr(answer["status"]), QStringLiteral("success"));
        QVERIFY(qstr(answer["image"]).endsWith(".png"));
        QVERIFY(!fractions.isEmpty());
        QCOMPARE(fractions.last(), 1.0);

        const auto entry = m_sim.lastRequest("POST", "/apipos/api/upload-profile" + suffix);
        QVERIFY(entry);
        QCOMPARE(qstr((*entry)["headers"]["x-api-key"]), QStringLiteral("matched"));
        const Json parts = (*entry)["parts"];
        // The parts are read by position, so their order is fixed here: user id, old image name,
        // type, and the file last.
        QCOMPARE(qstr(parts[0]["name"]), QStringLiteral("userid"));
        QCOMPARE(qstr(parts[1]["value"]), QStringLiteral("old.png"));
        QCOMPARE(qstr(parts[2]["value"]), type);
        QCOMPARE(qstr(parts[3]["name"]), field);
        QCOMPARE(qstr(parts[3]["filename"]), QStringLiteral("shop front.png"));
    }

    void profileImageUploadFailures()
    {
        QTemporaryDir dir;
        QImage picture(10, 10, QImage::Format_RGB32);
        picture.fill(Qt::red);
        const QString file = dir.filePath("p.png");
        QVERIFY(picture.save(file));
        // Counts over the whole test: still 0 after the 500 answer, then 1 after the dropped line.
        QSignalSpy toasts(NavigatorKey::instance(), &NavigatorKey::toastRequested);

        // Any status is the server's answer...
        QVERIFY(m_sim.fault({{"path", "/apipos/api/upload-profile"},
                             {"status", 500},
                             {"body", {{"status", "error"}}}}));
        QCOMPARE(qstr(syncAwait(
                     ServiceImageUpload(&m_nam).uploadImage(file, "u", "", "profile"))["status"]),
                 QStringLiteral("error"));
        QCOMPARE(toasts.size(), 0);
        // ...a dropped line is an upload error, shown at the top.
        QVERIFY(
            m_sim.fault({{"path", "/apipos/api/upload-profile"}, {"mode", "close"}, {"count", 3}}));
        const Json failed
            = syncAwait(ServiceImageUpload(&m_nam).uploadImage(file, "u", "", "profile"));
        QVERIFY(failed.contains("error"));
        QCOMPARE(toasts.size(), 1);
        // Argument 1 of the signal is the text and argument 2 the kind of toast.
        QCOMPARE(toasts.at(0).at(1).toString(), QStringLiteral("ອັບໂຫລດຂໍ້ມູນບໍ່ສຳເລັດ !"));
        QCOMPARE(toasts.at(0).at(2).toString(), QStringLiteral("error"));
        // Cancelled from the dialog before it went out.
        CancelToken token;
        // Cancelled before uploadImage() starts, so the answer must be the cancel error without
        // waiting for a response. The token is passed by pointer and has to live until the await
        // ends.
        token.cancel();
        const Json cancelled = syncAwait(ServiceImageUpload(&m_nam).uploadImage(
            file, "u", "", "profile", {}, "profile", &token));
        QCOMPARE(qstr(cancelled["error"]), QStringLiteral("Request cancelled"));
    }

    // Nothing secret reaches the log, whichever way a request ends.
    void secretsStayOutOfTheLog()
    {
        // Static because a Qt message handler is a plain function pointer: the lambda cannot
        // capture, but it can use a static.
        static QStringList lines;
        lines.clear();
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &m) { lines << m; });
        ServiceLogin s(m_store.get(), nullptr, &m_nam);
        const Json answer = syncAwait(s.login(demoPassword, demoUser));
        // The session has to be stored, or checkAuthStatus() below would stop at the missing token
        // and never send it.
        syncAwait(s.setlogin(answer));
        const QString token = qstr(answer["token"]);
        // Both modes keep the stored token, as sessionCheckFailures shows, so the second round
        // sends it again.
        for (const char *mode : {"status", "malformed"}) {
            QVERIFY(m_sim.fault({{"path", "/apipos/api/users/profile"}, {"mode", mode}}));
            syncAwait(s.checkAuthStatus());
        }
        QVERIFY(
            m_sim.fault({{"path", "/apipos/api/users/login"}, {"mode", "close"}, {"count", 3}}));
        syncAwait(s.login(demoPassword, demoUser));
        syncAwait(
            s.changepassword(Json{{"username", "x"}, {"password", "p"}, {"newpassword", "n"}}));
        // Put back before the checks, so that what they print goes the usual way.
        qInstallMessageHandler(previous);

        // Without any captured line the three checks below would pass while proving nothing.
        QVERIFY(!lines.isEmpty());
        const QString all = lines.join('\n');
        QVERIFY(!all.contains(token));
        QVERIFY(!all.contains(BackendSimulator::apiKey()));
        QVERIFY(!all.contains(demoPassword));
    }

    void oneTimeCodes()
    {
        // A code such as 042917 has to keep its zero; printed as a plain number it would have five
        // digits. Drawing from 100000 upwards would pass the length check and still never give
        // such a code, hence this flag.
        bool leadingZeroSeen = false;
        for (int i = 0; i < 400; ++i) {
            const QString code = ServiceLogin::generateRandomNumberCode();
            QCOMPARE(code.size(), 6);
            for (const QChar c : code)
                QVERIFY(c >= '0' && c <= '9');
            leadingZeroSeen |= code.startsWith('0');
        }
        // A first digit other than zero has a chance of 0.9, and 0.9 to the power of 400 is about
        // 5e-19.
        QVERIFY(leadingZeroSeen); // 400 draws without one: chance below 1e-18
    }
};

// The child of killedBetweenTheWritesOwesTheChange: signs in with a mailed code and dies
// the moment the given key is written.
int signInAndDie(const QString &key, const QString &storePath)
{
    // The settings applied in the parent do not exist in this process, so they are loaded before
    // the first request goes out.
    AppSettings::setCurrent(AppSettings::load(AppSettings::defaultPath()));
    QNetworkAccessManager nam;
    FileSecureStore store(storePath);
    // The login goes through the working store; just the writes of setlogin() go through the one
    // that dies.
    const Json answer = codeSignIn(&nam, store);
    BrokenKeyStore dying(store, key, true);
    ServiceLogin service(&dying, nullptr, &nam);
    syncAwait(service.setlogin(answer));
    // Reached only if the key was never written. The parent sees a normal exit then, not a crash,
    // and fails the row.
    return 3;
}

int main(int argc, char *argv[])
{
    // Created before the branch, because the child needs an application object for its network
    // calls and event loop too.
    QGuiApplication app(argc, argv);
    // Also set before the branch, so the child looks up its default paths in the same test
    // locations as the parent.
    QStandardPaths::setTestModeEnabled(true);
    // Set by killedBetweenTheWritesOwesTheChange in the child's environment alone; in an ordinary
    // run it is absent and the tests are executed.
    if (qEnvironmentVariableIsSet("RUKVAD_SIGNIN_KILLED_AT"))
        return signInAndDie(qEnvironmentVariable("RUKVAD_SIGNIN_KILLED_AT"),
                            qEnvironmentVariable("RUKVAD_SIGNIN_STORE"));
    TestAccountServices test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_accountservices.moc"
