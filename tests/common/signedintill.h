#pragma once

// A till as main() builds it, without a window: one session (the composition root) on files
// in a temporary folder, its secure store a private file there, its requests going where the
// suite's simulator put the settings. signIn() signs the demo shop in.
//
// No QML runs here, so a stand-in window keeps the navigator's stack: it takes every push,
// pop and reset as a real window would, knows which routes have a screen (the ones a suite
// names), and has a size.

#include "api/servicelogin.h"
#include "session/session.h"
#include "storage/filesecurestore.h"
#include "syncawait.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class SignedInTill
{
public:
    static inline const QString demoAccount = QStringLiteral("demo@rukvad.la");
    static inline const QString demoPassword = QStringLiteral("demo1234");
    static inline const QString demoStore = QStringLiteral("demo-store-0001");

    // screens: the routes this till can open (a stand-in screen each). folder: where the
    // till keeps its files; empty for a temporary folder of its own, which goes with it.
    explicit SignedInTill(QStringList screens = {}, Session::Options options = {},
                          QString folder = {})
        : m_folder(folder.isEmpty() ? m_dir.path() : folder)
    {
        options.dataFolder = m_folder;
        options.keepDisplayAwake = false;
        m_session = std::make_unique<Session>(std::move(options));
        m_session->router().registerScreen(QStringLiteral("home"), standIn(QStringLiteral("home")));
        for (const QString &route : screens)
            m_session->router().registerScreen(route, standIn(route));
        m_session->router().registerPage(QStringLiteral("login"), standIn(QStringLiteral("login")));
        m_session->router().registerPage(QStringLiteral("tableqr"),
                                         standIn(QStringLiteral("tableqr")));

        NavigatorKey &navigator = m_session->navigator();
        navigator.setMounted(true);
        navigator.setWindowSize(QSizeF(1280, 800));
        navigator.setDepth(1);
        QObject::connect(&navigator, &NavigatorKey::pushRequested, &navigator,
                         [this](const QString &route) {
                             m_stack << route;
                             m_pushed << route;
                             m_session->navigator().setDepth(int(m_stack.size()));
                         });
        QObject::connect(&navigator, &NavigatorKey::popRequested, &navigator, [this] {
            m_stack.removeLast();
            ++m_pops;
            m_session->navigator().setDepth(int(m_stack.size()));
        });
        QObject::connect(&navigator, &NavigatorKey::replaceAllRequested, &navigator,
                         [this](const QString &route) {
                             m_stack = {route};
                             m_session->navigator().setDepth(1);
                         });
        syncAwait(m_session->openSecureStore(
            std::make_unique<FileSecureStore>(filePath(QStringLiteral("secure.json")))));
    }

    [[nodiscard]] Session &session() const { return *m_session; }
    [[nodiscard]] LogicBloc &logic() const { return m_session->logic(); }
    [[nodiscard]] OnlineBloc &online() const { return m_session->online(); }
    [[nodiscard]] NavigatorKey &navigator() const { return m_session->navigator(); }
    [[nodiscard]] QString filePath(const QString &name) const
    {
        return QDir(m_folder).filePath(name);
    }

    bool signIn(const QString &account = demoAccount, const QString &password = demoPassword)
    {
        ServiceLogin *service = m_session->account();
        const Json answer = syncAwait(service->login(password, account));
        const QString outcome = syncAwait(service->setlogin(answer));
        return outcome == QLatin1String("Login successful")
            && QTest::qWaitFor([this] { return !logic().state().users.isEmpty(); }, 5000);
    }

    // The stand-in window: its size, and what it shows.
    void setWindowSize(QSizeF size) { m_session->navigator().setWindowSize(size); }
    // The screens stacked now, bottom first ("login" at the start).
    [[nodiscard]] QStringList stack() const { return m_stack; }
    // Every route pushed since the start or the last clear, in order.
    [[nodiscard]] QStringList pushed() const { return m_pushed; }
    [[nodiscard]] int pops() const { return m_pops; }
    void clearNavigation()
    {
        m_pushed.clear();
        m_pops = 0;
    }
    // Puts the stand-in window on these screens, as if the cashier had opened them.
    void showScreens(const QStringList &routes)
    {
        NavigatorKey &navigator = m_session->navigator();
        navigator.replaceAll(QStringLiteral("home"));
        for (const QString &route : routes)
            navigator.push(route);
        clearNavigation();
    }

private:
    static QUrl standIn(const QString &route)
    {
        return QUrl(QStringLiteral("qrc:/stand-in/") + route + QStringLiteral(".qml"));
    }

    QTemporaryDir m_dir;
    QString m_folder;
    std::unique_ptr<Session> m_session;
    QStringList m_stack{QStringLiteral("login")};
    QStringList m_pushed;
    int m_pops = 0;
};
