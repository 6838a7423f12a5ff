// One start of a till, as tst_keyringsignin needs it in a process of its own: the keyring
// library holds on to the session bus it first met, and the test changes keyrings between
// starts. Opens the secure store as the app does (the "keyring" setting), then
//   signin  signs in with the demo account through the sign-in controller, or
//   open    reads the stored session once,
// and prints one JSON line of what it saw. The server comes from RUKVAD_BASE_URL and
// RUKVAD_API_KEY; the keyring from DBUS_SESSION_BUS_ADDRESS.

#include "feedback/navigatorkey.h"
#include "session/session.h"
#include "settings/appsettings.h"
#include "signin/logincontroller.h"
#include "storage/fallbacksecurestore.h"
#include "storage/filesecurestore.h"
#include "storage/securestorefactory.h"
#include "storage/storekeys.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QCoroTimer>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <cstdio>

namespace {

// A password prompter of the keyring holds the session bus name while its prompt is up.
bool prompterUp()
{
    QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
    return bus
        && (bus->isServiceRegistered(QStringLiteral("org.gnome.keyring.SystemPrompter")).value()
            || bus->isServiceRegistered(QStringLiteral("org.gnome.keyring.PrivatePrompter"))
                   .value());
}

QCoro::Task<int> run(QString mode)
{
    QJsonObject report;
    int notices = 0;
    QObject context;
    // The till as the app makes it, its files where the app keeps them.
    Session::Options options;
    options.secretsStore = AppSettings::current().secretsStore;
    options.keepDisplayAwake = false;
    Session session(std::move(options));
    session.navigator().setMounted(true);
    co_await session.openSecureStore();
    SecureStore *store = session.secureStore();
    auto *guarded = dynamic_cast<FallbackSecureStore *>(store);
    report.insert("keyring", guarded != nullptr);
    if (guarded)
        report.insert("file", guarded->filePath());

    if (mode == QLatin1String("open")) {
        QObject::connect(&session.navigator(), &NavigatorKey::toastRequested, &context,
                         [&notices] { ++notices; });
        const std::optional<QString> token = co_await store->read(StoreKeys::token);
        report.insert("tokenRead", token.has_value() && !token->isEmpty());
    } else {
        LoginController login(session);
        session.applyLocale(QStringLiteral("en"));
        // When the store falls back, the sign-in must still show that it is busy.
        QObject::connect(&session.navigator(), &NavigatorKey::toastRequested, &context,
                         [&](const QString &, const QString &, const QString &icon) {
                             if (icon != QLatin1String("warning"))
                                 return;
                             ++notices;
                             report.insert("busyAtNotice", login.loading());
                             report.insert("prompterAtNotice", prompterUp());
                         });
        bool signedIn = false;
        QObject::connect(&login, &LoginController::signedIn, &context, [&] { signedIn = true; });
        QObject::connect(&login, &LoginController::changePasswordRequested, &context,
                         [&] { signedIn = true; });
        login.setEmail(QStringLiteral("demo@rukvad.la"));
        login.setPassword(QStringLiteral("demo1234"));
        login.setSubmitDelayMs(0);
        login.submit();
        // Far beyond the store's bound: only a sign-in that hangs runs into it.
        const QDeadlineTimer limit(60000);
        while (!signedIn && !limit.hasExpired())
            co_await QCoro::sleepFor(std::chrono::milliseconds(50));
        report.insert("signedIn", signedIn);
        report.insert("loadingAfter", login.loading());
    }
    report.insert("notices", notices);
    report.insert("onFile", guarded ? guarded->onFile() : true);
    std::fputs(QJsonDocument(report).toJson(QJsonDocument::Compact).append('\n').constData(),
               stdout);
    std::fflush(stdout);
    co_return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Rukvad"));
    QCoreApplication::setOrganizationName(QStringLiteral("Rukvad"));
    const QStringList args = QCoreApplication::arguments();
    const QString mode = args.value(1);
    if (mode != QLatin1String("signin") && mode != QLatin1String("open")) {
        std::fputs("usage: keyringsigninstep signin|open\n", stderr);
        return 2;
    }
    AppSettings::setCurrent(AppSettings::load());
    int status = 1;
    QTimer::singleShot(0, &app, [&] {
        run(mode).then([&](int result) {
            status = result;
            QCoreApplication::quit();
        });
    });
    app.exec();
    return status;
}
