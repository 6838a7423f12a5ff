#pragma once

#include "session/session.h"
#include "storage/securestore.h"

#include <QCoro/QCoroTask>

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>

struct AppSettings;
class LanguageChoice;
class QJSEngine;
class QQmlEngine;

// The application root as the screens see it: the active language, and the session (the
// composition root main() made) that every screen's controller takes its services from:
//
//     ReceiptScreenController { session: App.session }
//
// A language switch retranslates the live scene, so the navigation stack and every order
// line stay as they are.
class App : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(Session *session READ session CONSTANT)
    Q_PROPERTY(NavigatorKey *navigator READ navigator CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QString locale READ locale NOTIFY localeChanged)
    Q_PROPERTY(QStringList supportedLocales READ supportedLocales CONSTANT)
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)

public:
    explicit App(Session &session, QObject *parent = nullptr);
    ~App() override;

    // What the deployment's settings make of a till's session: the preset printers, the help
    // page, the browser that opens it.
    static Session::Options sessionOptions(const AppSettings &settings);

    // The instance given to the engine with setEngine(); QML gets this one, never a new one.
    static App *create(QQmlEngine *engine, QJSEngine *);

    // The engine the screens run in: its texts follow a language switch, it gets the QR
    // code image provider, and its App singleton is this one.
    void setEngine(QQmlEngine *engine);

    [[nodiscard]] Session *session() { return &m_session; }
    [[nodiscard]] NavigatorKey *navigator() { return &m_session.navigator(); }

    [[nodiscard]] QString title() const { return QStringLiteral("Rukvad"); }
    [[nodiscard]] QString version() const { return QStringLiteral(RUKVAD_VERSION); }
    [[nodiscard]] QString locale() const { return m_session.locale(); }
    [[nodiscard]] QStringList supportedLocales() const;

    [[nodiscard]] LogicBloc &logicBloc() { return m_session.logic(); }
    [[nodiscard]] OnlineBloc &onlineBloc() { return m_session.online(); }
    // Null until startSession() has opened the secure store.
    [[nodiscard]] ServiceLogin *account() { return m_session.account(); }
    // True once the secure store is open and the account service made.
    [[nodiscard]] bool ready() const { return m_session.ready(); }

    // Opens the session's secure store (keyring, else the private file; a test hands in its
    // own). With runGate it then runs the sign-in screen's start-up: the stored or
    // country-derived language, the version gate and the stored session; a valid session
    // replaces the sign-in screen by the main screen.
    QCoro::Task<> startSession(bool runGate, std::unique_ptr<SecureStore> store = {});

    // The language menu: applies the code and remembers it as "languagecode".
    Q_INVOKABLE void changeLanguage(const QString &code);

    // _setLocale: makes a language active (the session installs its catalogue) and
    // retranslates every text on screen. A code the app does not speak is refused with a log
    // line and changes nothing.
    Q_INVOKABLE bool setLocale(const QString &code);

    Q_INVOKABLE QString menuFlag(const QString &code) const;
    Q_INVOKABLE QString menuLabel(const QString &code) const;
    // What an image view asks for: the address with "?w=300", or "" for no request.
    Q_INVOKABLE QString imageRequestUrl(const QString &address) const;

Q_SIGNALS:
    void localeChanged();
    void readyChanged();

private:
    Session &m_session;
    std::unique_ptr<LanguageChoice> m_language;
    QPointer<QQmlEngine> m_engine;
};
