/*
 * Drives sign-in, registration, password change and session resume through real controllers, with
 * requests answered by a simulator that runs for the whole suite. Each test gets a new till on the
 * same temporary folder, so stored values carry over and some checks depend on the order of the
 * tests. Results are read from four places: messages collected in m_shown, signal spies, the
 * simulator's lists of requests and mails, and the secure store. Faults set in the simulator
 * produce the bad answers, and init() clears them before the next test.
 */
#include "api/servicegobal.h"
#include "api/servicelogin.h"
#include "feedback/navigatorkey.h"
#include "signedintill.h"
#include "signin/changepasswordcontroller.h"
#include "signin/logincontroller.h"
#include "signin/registercontroller.h"
#include "signin/sessiongate.h"
#include "simulator.h"
#include "storage/storekeys.h"

#include <QSignalSpy>
#include <QTest>

namespace {

const QString kDemo = QStringLiteral("demo@rukvad.la");
const QString kDemoPassword = QStringLiteral("demo1234");

// One message the till asked to show. Toasts keep the kind they were sent with; popups have none,
// so startTill() files them under "glass".
struct Shown
{
    QString kind;
    QString message;
    QString icon;
};

} // namespace

// The sign-in, registration and password controllers and the session gate, against the
// back-end simulator.
class TestSigninControllers : public QObject
{
    Q_OBJECT

    BackendSimulator m_sim;
    // Declared before m_till, so the till is destroyed first and the folder is removed after it.
    QTemporaryDir m_dir;
    std::unique_ptr<SignedInTill> m_till;
    QList<Shown> m_shown;

    // Goes through m_till on each call, so after startTill() it gives the new till's store.
    [[nodiscard]] SecureStore *store() const { return m_till->session().secureStore(); }

    // A till on this suite's folder, as after a start; what it stored stays for the next.
    void startTill()
    {
        // Destroys the old till before the new one is built. Assigning alone would build the
        // second while the first still had the same folder open.
        m_till.reset();
        m_till = std::make_unique<SignedInTill>(QStringList{}, Session::Options{}, m_dir.path());
        // Each till has its own navigator, so both connections are made again for each new till;
        // without them m_shown would stay empty.
        connect(&m_till->navigator(), &NavigatorKey::toastRequested, this,
                [this](const QString &kind, const QString &message, const QString &icon) {
                    m_shown.append({kind, message, icon});
                });
        connect(&m_till->navigator(), &NavigatorKey::glassPopupRequested, this,
                [this](const QString &message, const QString &icon) {
                    m_shown.append({QStringLiteral("glass"), message, icon});
                });
    }

    // The screen's controller with the session in a language (its catalogue installed).
    std::unique_ptr<LoginController> login(const QString &language = QStringLiteral("en"))
    {
        auto c = std::make_unique<LoginController>(m_till->session());
        m_till->session().setLocale(language);
        // Removes the pause before submitting, so tests wait only for the answer.
        c->setSubmitDelayMs(0);
        return c;
    }

    // The mailed code of the newest mail to this address.
    QString lastCode(const QString &to) const
    {
        // Searches from the end, which relies on the outbox listing the oldest mail first. With
        // two mails to one address, the second is returned. The message text is taken whole as the
        // code, and no match gives an empty string.
        const QList<Json> mails = m_sim.outbox();
        for (auto it = mails.crbegin(); it != mails.crend(); ++it) {
            if (it->value("to", "") == sstr(to))
                return qstr(it->value("message", ""));
        }
        return {};
    }

    // Counts requests of any method whose path matches exactly: "/api/users" does not include
    // "/api/users/login". The list spans more than one test, so callers usually compare a count
    // taken before with one taken after.
    qsizetype count(const QString &path) const
    {
        const QList<Json> all = m_sim.requests();
        return std::count_if(all.begin(), all.end(), [&](const Json &r) {
            return r.value("path", "") == sstr(QStringLiteral("/apipos") + path);
        });
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Points QStandardPaths at test locations, so the suite leaves the user's own settings and
        // data alone.
        QStandardPaths::setTestModeEnabled(true);
        QString why;
        if (!m_sim.start(&why))
            QFAIL(qPrintable(why));
        m_sim.applySettings();
    }

    void init()
    {
        // The till starts before the list is cleared, so a message shown during the start does not
        // count against the test.
        startTill();
        m_shown.clear();
        QVERIFY(m_sim.clearFaults());
    }

    // Each row ends in a failed sign-in with one toast. An empty fault leaves the simulator to
    // answer normally, so the wrong password itself causes the failure.
    void signInOutcomes_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("fault");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("icon");
        QTest::newRow("wrong password, English")
            << "wrong-pass"
            << "en" << QByteArray() << "Username or password is incorrect!"
            << "password";
        QTest::newRow("wrong password, Lao") << "wrong-pass"
                                             << "lo" << QByteArray() << "ຊື່ບັນຊີ ຫຼືລະຫັດບໍ່ຖືກຕ້ອງ!"
                                             << "password";
        QTest::newRow("server error, Thai")
            << kDemoPassword << "th" << QByteArray(R"({"mode":"status","status":500})")
            << "เข้าสู่ระบบไม่สำเร็จ"
            << "error";
        // A 200 alone does not sign in: the status in the body decides, and an unknown one gives
        // the general failure message.
        QTest::newRow("other answer")
            << kDemoPassword << "en"
            << QByteArray(R"({"mode":"status","status":200,"body":{"status":"locked"}})")
            << "Login failed"
            << "error";
        QTest::newRow("malformed answer")
            << kDemoPassword << "en" << QByteArray(R"({"mode":"malformed"})") << "Login failed"
            << "error";
        QTest::newRow("no connection")
            << kDemoPassword << "en" << QByteArray(R"({"mode":"close","count":3})")
            << "No internet connection"
            << "wifiOff";
        // The server holds the answer for 4000 ms while the test bounds the sign-in at 1500 ms, so
        // the bound ends the attempt first.
        QTest::newRow("stalled server, Lao")
            << kDemoPassword << "lo" << QByteArray(R"({"mode":"stall","ms":4000})")
            << "ລໍຖ້ານານເກີນໄປ, ກວດເບິ່ງອິນເຕີເນັດ"
            << "wifiOff";
    }
    void signInOutcomes()
    {
        QFETCH(QString, password);
        QFETCH(QString, language);
        QFETCH(QByteArray, fault);
        QFETCH(QString, message);
        QFETCH(QString, icon);
        if (!fault.isEmpty()) {
            Json f = Json::parse(fault.toStdString());
            // The rows describe only the kind of fault; the path is added here so that it hits the
            // sign-in request alone.
            f["path"] = "/apipos/api/users/login";
            QVERIFY(m_sim.fault(f));
        }
        auto c = login(language);
        // The bound is ten seconds in the app; a stall longer than this bound shows it here.
        c->setLoginBoundMs(1500);
        QSignalSpy signedIn(c.get(), &LoginController::signedIn);
        c->setEmail(kDemo);
        c->setPassword(password);
        QVERIFY(c->canSubmit());
        // Returns while the request is still under way. The loading flag must already be set by
        // then, as it blocks a second submit.
        c->submit();
        QVERIFY(c->loading());
        QVERIFY(!c->canSubmit());
        // Runs the event loop until the attempt ends. The limit of 8000 ms leaves room for the
        // longest stall in the rows, 4000 ms.
        QTRY_VERIFY_WITH_TIMEOUT(!c->loading(), 8000);
        QCOMPARE(m_shown.size(), 1);
        QCOMPARE(m_shown[0].kind, QStringLiteral("topCustom"));
        QCOMPARE(m_shown[0].message, message);
        QCOMPARE(m_shown[0].icon, icon);
        QCOMPARE(signedIn.size(), 0);
        QCOMPARE(c->email(), kDemo); // a failure keeps the form
        // Holds only while no earlier test has left a token in the shared folder, so tests that
        // sign in successfully must come after this one.
        QVERIFY(!syncAwait(store()->read(StoreKeys::token)).has_value());
        QVERIFY(c->canSubmit());
    }

    void shortPasswordSendsNothing_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("error");
        QTest::newRow("five characters") << "12345"
                                         << "en"
                                         << "At least 6 characters";
        QTest::newRow("five characters, Lao") << "12345"
                                              << "lo"
                                              << "ຢ່າງໜ້ອຍ 6 ຕົວອັກສອນ";
        QTest::newRow("empty, Thai") << ""
                                     << "th"
                                     << "กรุณาใส่รหัสผ่านของคุณ";
    }
    void shortPasswordSendsNothing()
    {
        QFETCH(QString, password);
        QFETCH(QString, language);
        QFETCH(QString, error);
        auto c = login(language);
        c->setEmail(kDemo);
        c->setPassword(password);
        // Only an empty password disables the button. "12345" can be submitted, and its length is
        // checked then.
        QCOMPARE(c->canSubmit(), !password.isEmpty());
        const qsizetype before = count(QStringLiteral("/api/users/login"));
        // Calls the task directly, past the disabled button, so the empty row shows that the task
        // itself refuses. It is finished when syncAwait returns, so the checks need no further
        // wait.
        syncAwait(c->submitTask());
        QCOMPARE(c->passwordError(), error);
        QVERIFY(!c->loading());
        QCOMPARE(count(QStringLiteral("/api/users/login")), before);
    }

    void successRemembersEmailAcrossRestart_data()
    {
        QTest::addColumn<bool>("remember");
        QTest::newRow("ticked") << true;
        QTest::newRow("unticked") << false;
    }
    void successRemembersEmailAcrossRestart()
    {
        // This block ends before startTill(), so the controller is gone before the till whose
        // session it uses.
        QFETCH(bool, remember);
        {
            auto c = login();
            QSignalSpy signedIn(c.get(), &LoginController::signedIn);
            QSignalSpy change(c.get(), &LoginController::changePasswordRequested);
            // The leading spaces must be trimmed before the address is stored, because the next
            // start expects it without them.
            c->setEmail(QStringLiteral("  ") + kDemo);
            c->setPassword(kDemoPassword);
            c->setRememberEmail(remember);
            syncAwait(c->submitTask());
            // Straight in, or through the forced change when the account still has a
            // generated password ("resetp" false).
            QCOMPARE(signedIn.size() + change.size(), 1);
            QVERIFY(m_shown.isEmpty());
            QVERIFY(c->email().isEmpty());
            QVERIFY(c->password().isEmpty());
            QVERIFY(!syncAwait(store()->read(StoreKeys::token)).value_or(QString()).isEmpty());
        }
        // A new start: a new store object on the same file.
        startTill();
        auto next = login();
        syncAwait(next->loadRememberedTask());
        QCOMPARE(next->rememberEmail(), remember);
        // The unticked row runs after the ticked one on the same folder, so it also shows that an
        // address remembered earlier is not filled in again.
        QCOMPARE(next->email(), remember ? kDemo : QString());
        // The choice is stored as text in both cases: unticking writes "false" and does not just
        // remove the key.
        QCOMPARE(
            syncAwait(store()->read(StoreKeys::rememberEmailEnabled)),
            std::optional<QString>(remember ? QStringLiteral("true") : QStringLiteral("false")));
    }

    void resetWithEmptyEmailSendsNothing()
    {
        auto c = login(QStringLiteral("lo"));
        // Counts requests to every path, and is read after the till and controller are set up so
        // that their own traffic is left out.
        const qsizetype before = m_sim.requestCount();
        syncAwait(c->forgotPasswordTask());
        QCOMPARE(m_shown.size(), 1);
        QCOMPARE(m_shown[0].kind, QStringLiteral("glass"));
        QCOMPARE(m_shown[0].message, QStringLiteral("ເມວ ຊື່ບັນຊີ ບໍ່ຖຶກຕ້ອງ !"));
        QCOMPARE(m_sim.requestCount(), before);
        QVERIFY(!c->resetOverlay());
    }

    void resetOfUnknownAccountSendsNoMail()
    {
        auto c = login();
        c->setEmail(QStringLiteral("nobody@rukvad.la"));
        const qsizetype mails = m_sim.outbox().size();
        syncAwait(c->forgotPasswordTask());
        // An unknown account ends the reset quietly: the overlay closes, with no message and no
        // mail.
        QVERIFY(!c->resetOverlay());
        QVERIFY(m_shown.isEmpty());
        QCOMPARE(m_sim.outbox().size(), mails);
        // An absolute zero, not a difference. It holds because no earlier test gets as far as a
        // reset request, so registerResetAndForcedChange() has to stay below.
        QCOMPARE(count(QStringLiteral("/api/users/password-reset")), 0);
    }

    void resetLimitNamesTheEmail()
    {
        // The limit arrives as a 200 with success true, and only the data text tells it from a
        // sent mail. The controller must therefore read data before it goes on.
        QVERIFY(m_sim.fault({{"path", "/apipos/api/users/send-email"},
                             {"status", 200},
                             {"body", {{"success", true}, {"data", "numberiscomplete"}}}}));
        auto c = login(QStringLiteral("lo"));
        c->setEmail(kDemo);
        syncAwait(c->forgotPasswordTask());
        QVERIFY(!c->resetOverlay());
        QCOMPARE(m_shown.size(), 1);
        QCOMPARE(m_shown[0].message, QStringLiteral("ເມວ demo@rukvad.la ເກີນຈຳກັດ 2 ວັນຄັ້ງ !"));
        QCOMPARE(m_shown[0].icon, QStringLiteral("error"));
        // The mail step comes before the password change, so a refused mail leaves the account's
        // password as it was.
        QCOMPARE(count(QStringLiteral("/api/users/password-reset")), 0);
    }

    void resetCheckFailureKeepsOverlay()
    {
        QVERIFY(m_sim.fault({{"path", "/apipos/api/users/check-username"}, {"status", 500}}));
        auto c = login();
        c->setEmail(kDemo);
        syncAwait(c->forgotPasswordTask());
        // When the account check itself fails, the overlay stays up without a message until
        // cancelResetOverlay() takes it down. An unknown account, by contrast, closes it.
        QVERIFY(c->resetOverlay());
        QVERIFY(m_shown.isEmpty());
        c->cancelResetOverlay();
        QVERIFY(!c->resetOverlay());
    }

    // Register a new shop, reset its password, sign in with the mailed code: the password
    // must change before the main screen; wrong old password and a mismatch are refused.
    void registerResetAndForcedChange()
    {
        const QString email = QStringLiteral("new.shop@rukvad.la");
        RegisterController reg(m_till->session());
        QSignalSpy created(&reg, &RegisterController::accountCreated);
        QVERIFY(reg.emailError().isEmpty()); // nothing typed yet
        QVERIFY(!reg.canSubmit());
        // The error for an empty field appears only after an edit, so a letter is typed and then
        // cleared.
        reg.setEmail(QStringLiteral("n"));
        reg.setEmail(QString());
        QCOMPARE(reg.emailError(), QStringLiteral("ໃສ່ອີເມວຂອງທ່ານ"));
        reg.setEmail(QStringLiteral("new.shop@"));
        QCOMPARE(reg.emailError(), QStringLiteral("ອີເມວບໍ່ຖືກຕ້ອງ"));
        // Spaces around the address pass the check, and the request below must carry it without
        // them. Submitting stays blocked because the shop name is still missing.
        reg.setEmail(QStringLiteral(" ") + email + QStringLiteral(" "));
        QVERIFY(reg.emailError().isEmpty());
        QVERIFY(!reg.canSubmit());
        // A name made only of spaces counts as empty.
        reg.setShopName(QStringLiteral("  "));
        QCOMPARE(reg.shopNameError(), QStringLiteral("ໃສ່ຊື່ຮ້ານຄ້າຂອງທ່ານ"));
        QVERIFY(!reg.canSubmit());
        reg.setShopName(QStringLiteral(" ຮ້ານໃໝ່ "));
        reg.setPhone(QStringLiteral("020 5555 1234"));
        QVERIFY(reg.canSubmit());
        syncAwait(reg.submitTask());
        QCOMPARE(created.size(), 1);
        QCOMPARE(created[0][0].toString(),
                 QStringLiteral("ສ້າງບັນຊີສຳເລັດ. ລະຫັດເຂົ້າສູ່ລະບົບ ເຮົາໄດ້ສົ່ງໄປຍັງ Mail ຂອງທ່ານ."));
        QVERIFY(!reg.running());
        const auto added
            = m_sim.lastRequest(QStringLiteral("POST"), QStringLiteral("/apipos/api/users"));
        QVERIFY(added);
        QVERIFY((*added)["body"]["lastname"] == Json("ຮ້ານໃໝ່"));
        QVERIFY((*added)["body"]["username"] == Json(sstr(email)));
        const QString firstCode = lastCode(email);
        QCOMPARE(firstCode.size(), 6);
        // The password sent with the new account is the mailed code itself, so the mail is enough
        // to sign in.
        QVERIFY((*added)["body"]["password"] == Json(sstr(firstCode)));

        // Reset: a new code reaches the mail and becomes the password.
        auto c = login(QStringLiteral("lo"));
        c->setEmail(email);
        syncAwait(c->forgotPasswordTask());
        QVERIFY(!c->resetOverlay());
        QVERIFY(m_shown.isEmpty());
        // There are now two mails to this address, and lastCode() returns the newer one, from the
        // reset.
        const QString code = lastCode(email);
        QCOMPARE(code.size(), 6);
        const auto reset = m_sim.lastRequest(QStringLiteral("POST"),
                                             QStringLiteral("/apipos/api/users/password-reset"));
        QVERIFY(reset);
        // The reset request nests the password under "users", whereas registration puts it
        // directly in the body.
        QVERIFY((*reset)["body"]["users"]["password"] == Json(sstr(code)));

        QSignalSpy signedIn(c.get(), &LoginController::signedIn);
        QSignalSpy change(c.get(), &LoginController::changePasswordRequested);
        c->setPassword(code);
        syncAwait(c->submitTask());
        QCOMPARE(signedIn.size(), 0);
        // The password is right but still a generated one, so the controller asks for a change
        // instead of reporting a sign-in. The form is already cleared, so the signal has to carry
        // the address and the code to the popup.
        QCOMPARE(change.size(), 1);
        QCOMPARE(change[0][0].toString(), email);
        QCOMPARE(change[0][1].toString(), code);
        QVERIFY(c->email().isEmpty() && c->password().isEmpty());

        ChangePasswordController popup(m_till->session());
        QSignalSpy alerts(&popup, &ChangePasswordController::alert);
        QSignalSpy finished(&popup, &ChangePasswordController::finished);
        // Fills in the old password from the code, so the user need not type it again.
        popup.reset(QStringLiteral("login"), email, code);
        QCOMPARE(popup.oldPassword(), code);
        popup.setNewPassword(QStringLiteral("shop-pass-1"));
        popup.setConfirmPassword(QStringLiteral("shop-pass-2"));
        // Baseline for the refusals below: a mismatch, a blank or an unchanged password must leave
        // this count as it is.
        const qsizetype changes = count(QStringLiteral("/api/users/password-change"));
        syncAwait(popup.saveTask());
        QCOMPARE(alerts.size(), 1);
        QCOMPARE(alerts[0][0].toString(), QStringLiteral("❌ ລະຫັດໃໝ່ບໍ່ຕົງກັນ"));
        QCOMPARE(ChangePasswordController::alertIcon(ChangePasswordController::mismatch()),
                 QStringLiteral("error"));
        QCOMPARE(count(QStringLiteral("/api/users/password-change")), changes);

        // A blank new password, and the mailed code kept as the new one, are refused with
        // their own message before anything is sent.
        for (const QString &kept : {QString(), QStringLiteral("   "), code}) {
            // Both fields get the same value, so the mismatch check cannot be what refuses it.
            popup.setNewPassword(kept);
            popup.setConfirmPassword(kept);
            const qsizetype before = alerts.size();
            syncAwait(popup.saveTask());
            QCOMPARE(alerts.size(), before + 1);
            const QString refusal = alerts.last().at(0).toString();
            QVERIFY2(refusal.startsWith(QStringLiteral("❌ ")), qPrintable(refusal));
            QVERIFY(refusal != ChangePasswordController::mismatch()
                    && refusal != ChangePasswordController::wrongOld());
            QCOMPARE(count(QStringLiteral("/api/users/password-change")), changes);
        }
        QCOMPARE(finished.size(), 0);
        popup.setNewPassword(QStringLiteral("shop-pass-1"));
        popup.setConfirmPassword(QStringLiteral("shop-pass-2"));

        // The confirmation is then made equal to the new password, which leaves the old password
        // as the only wrong entry.
        popup.setOldPassword(QStringLiteral("not-the-code"));
        popup.setConfirmPassword(QStringLiteral("shop-pass-1"));
        const qsizetype said = alerts.size();
        syncAwait(popup.saveTask());
        QCOMPARE(alerts.size(), said + 1);
        QCOMPARE(alerts.last()[0].toString(), QStringLiteral("❌ ລະຫັດເກົ່າບໍ່ຖືກຕ້ອງ"));
        QCOMPARE(finished.size(), 0);

        // Only the old password is corrected. The new one and its confirmation are still there
        // from the refused attempt, so saving now succeeds.
        popup.setOldPassword(code);
        syncAwait(popup.saveTask());
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished[0][0].toString(), QStringLiteral("success"));
        // The test passes the popup's result on to the sign-in controller. Only now is signedIn
        // emitted, after the password has changed.
        c->changePasswordFinished(finished[0][0].toString());
        QCOMPARE(signedIn.size(), 1);

        // The new password signs in.
        auto again = login();
        QSignalSpy again2(again.get(), &LoginController::signedIn);
        QSignalSpy againChange(again.get(), &LoginController::changePasswordRequested);
        again->setEmail(email);
        again->setPassword(QStringLiteral("shop-pass-1"));
        syncAwait(again->submitTask());
        // Either signal means the password was accepted; which one comes depends on whether the
        // account still has to change it.
        QCOMPARE(again2.size() + againChange.size(), 1);
        QVERIFY(m_shown.isEmpty());
    }

    void closingForcedChangeStaysOnSignIn()
    {
        auto c = login();
        QSignalSpy signedIn(c.get(), &LoginController::signedIn);
        // An empty result means the popup closed without a change, so the earlier correct password
        // must not open the main screen.
        c->changePasswordFinished(QString());
        QCOMPARE(signedIn.size(), 0);
    }

    void registeringAnExistingEmailShowsNothing()
    {
        RegisterController reg(m_till->session());
        QSignalSpy created(&reg, &RegisterController::accountCreated);
        QSignalSpy focus(&reg, &RegisterController::dropFocus);
        reg.setEmail(kDemo);
        reg.setShopName(QStringLiteral("ຮ້ານ"));
        const qsizetype adds = count(QStringLiteral("/api/users"));
        syncAwait(reg.submitTask());
        QCOMPARE(created.size(), 0);
        // The only visible reaction is the lost focus. The form keeps the address, and no request
        // goes to the path that adds an account.
        QCOMPARE(focus.size(), 1);
        QVERIFY(m_shown.isEmpty());
        QCOMPARE(count(QStringLiteral("/api/users")), adds);
        QCOMPARE(reg.email(), kDemo);
        QVERIFY(!reg.running());
    }

    // "valid" tells the test to sign in for real; other text is stored as the token unchanged, and
    // empty stores none. The last three columns say whether a user comes back, whether the token
    // stays and whether the profile was requested.
    void sessionGate_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QByteArray>("fault");
        QTest::addColumn<int>("platform");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<bool>("tokenKept");
        QTest::addColumn<bool>("profileAsked");
        const int desktop = int(Utility::Platform::Desktop);
        const int mobile = int(Utility::Platform::Mobile);
        QTest::newRow("valid token, desktop")
            << "valid" << QByteArray() << desktop << true << true << true;
        QTest::newRow("valid token, mobile")
            << "valid" << QByteArray() << mobile << true << true << true;
        // A 401 is the one answer here that removes the token. The 500, malformed and dropped
        // cases keep it, so a passing failure does not end the saved session.
        QTest::newRow("401 token")
            << "stale-token" << QByteArray() << desktop << false << false << true;
        QTest::newRow("500 answer")
            << "valid" << QByteArray(R"({"path":"/apipos/api/users/profile","status":500})")
            << desktop << false << true << true;
        QTest::newRow("malformed answer")
            << "valid" << QByteArray(R"({"path":"/apipos/api/users/profile","mode":"malformed"})")
            << desktop << false << true << true;
        QTest::newRow("connection dropped")
            << "valid"
            << QByteArray(R"({"path":"/apipos/api/users/profile","mode":"close","count":3})")
            << desktop << false << true << true;
        // Ten seconds without an answer, then a 200: the session check waits (it has no time
        // limit) and a 200 resumes the stored user, whatever its body.
        QTest::newRow("stalled 10 s, then 200")
            << "valid"
            << QByteArray(R"({"path":"/apipos/api/users/profile","mode":"stall","ms":10000})")
            << desktop << true << true << true;
        QTest::newRow("no token") << "" << QByteArray() << desktop << false << false << false;
        // The policy is fetched before the profile: when it fails, the gate stops without asking
        // for the profile and keeps the token.
        QTest::newRow("policy fetch failed")
            << "valid" << QByteArray(R"({"path":"/apipos/api/pos/tavla-version","status":500})")
            << desktop << false << true << false;
    }
    void sessionGate()
    {
        QFETCH(QString, token);
        QFETCH(QByteArray, fault);
        QFETCH(int, platform);
        QFETCH(bool, signedIn);
        QFETCH(bool, tokenKept);
        QFETCH(bool, profileAsked);
        QCoreApplication::setApplicationVersion(QStringLiteral(RUKVAD_VERSION));
        // Clears what earlier tests and rows left in the shared folder, so the "no token" row
        // really starts without one.
        syncAwait(store()->remove(StoreKeys::token));
        syncAwait(store()->remove(StoreKeys::users));
        if (token == QLatin1String("valid")) {
            auto c = login();
            c->setEmail(kDemo);
            c->setPassword(kDemoPassword);
            syncAwait(c->submitTask());
        } else if (!token.isEmpty()) {
            // Stores a user beside the stale token, so the gate has a complete saved session and
            // the server's 401 decides the outcome.
            syncAwait(store()->write(StoreKeys::token, token));
            syncAwait(store()->write(StoreKeys::users, QStringLiteral(R"({"_id":"x"})")));
        }
        // Set after the sign-in above, so the fault meets the gate's requests and not the
        // preparation.
        if (!fault.isEmpty())
            QVERIFY(m_sim.fault(Json::parse(fault.toStdString())));
        // Also read after the sign-in, so a profile request made during it is not taken for the
        // gate's.
        const qsizetype profiles = count(QStringLiteral("/api/users/profile"));
        bool languageRan = false;
        // A coroutine lambda keeps its captures in the lambda object, not in the coroutine frame.
        // The gate holding these lambdas therefore has to live until run() has finished, which
        // syncAwait ensures here.
        SessionGate gate({[&languageRan]() -> QCoro::Task<> {
                              languageRan = true;
                              co_return;
                          },
                          [this]() -> QCoro::Task<Json> {
                              // Lives in the coroutine frame, so it remains until the answer has
                              // arrived.
                              Servicegobal service(m_till->session().network());
                              Json policy = co_await service.loadAppConfig();
                              co_return policy;
                          },
                          m_till->session().account(), Utility::Platform(platform)});
        QObject screen;
        const std::optional<UserModels> user = syncAwait(gate.run(&screen));
        QVERIFY(languageRan);
        QCOMPARE(user.has_value(), signedIn);
        if (user)
            QCOMPARE(user->username, kDemo);
        QCOMPARE(count(QStringLiteral("/api/users/profile")) > profiles, profileAsked);
        // A missing token and an empty one both count as not kept.
        QCOMPARE(!syncAwait(store()->read(StoreKeys::token)).value_or(QString()).isEmpty(),
                 tokenKept);
    }

    // The saved session's answer comes late, after the cashier signed in by hand and the
    // sign-in screen went: it neither posts its user nor opens the main screen again.
    void lateSavedSessionAnswerChangesNothing()
    {
        QCoreApplication::setApplicationVersion(QStringLiteral(RUKVAD_VERSION));
        auto c = login();
        c->setEmail(kDemo);
        c->setPassword(kDemoPassword);
        syncAwait(c->submitTask());
        QVERIFY(m_sim.fault(
            Json::parse(R"({"path":"/apipos/api/users/profile","mode":"stall","ms":1500})")));
        // The first step is left empty here, so the gate has to run without a language step.
        SessionGate gate({{},
                          [this]() -> QCoro::Task<Json> {
                              Servicegobal service(m_till->session().network());
                              Json policy = co_await service.loadAppConfig();
                              co_return policy;
                          },
                          m_till->session().account(),
                          Utility::Platform::Desktop});
        // A raw pointer, because the test deletes the screen while the gate is still waiting.
        auto *screen = new QObject;
        bool done = false;
        std::optional<UserModels> user;
        // Started without waiting, so the test can act in the meantime. The lambda and the locals
        // it refers to must outlive the coroutine, which is why the test later waits for done.
        auto run = [&]() -> QCoro::Task<> {
            user = co_await gate.run(screen);
            done = true;
        };
        auto task = run();
        // Time for the gate to reach the profile request, whose answer is held for 1500 ms. About
        // a second remains for the manual sign-in to come first.
        QTest::qWait(500);
        // The manual sign-in: another user, and the sign-in screen gone.
        UserModels manual;
        manual.id = QStringLiteral("manual-store");
        manual.username = QStringLiteral("manual@shop.la");
        m_till->logic().add(LoginEventAdd{QStringLiteral("login"), {manual}});
        delete screen;
        // The gate must still finish after its screen has gone; a run that never ended would fail
        // here.
        QTRY_VERIFY_WITH_TIMEOUT(done, 10000);
        QVERIFY(!user);
        // One user with the manual id shows that the late answer neither added the demo user nor
        // replaced the cashier's sign-in.
        QCOMPARE(m_till->logic().state().users.size(), 1);
        QCOMPARE(m_till->logic().state().users.first().id, QStringLiteral("manual-store"));
        QVERIFY(m_sim.clearFaults());
    }

    // Closes the last till while the simulator and the folder still exist.
    void cleanupTestCase() { m_till.reset(); }
};

QTEST_GUILESS_MAIN(TestSigninControllers)
#include "tst_signincontrollers.moc"
