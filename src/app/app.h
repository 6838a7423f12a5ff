#pragma once

#include "db/configdatabase.h"
#include "db/ordermessagedao.h"
#include "notify/notifylocalstorage.h"
#include "shell/approuter.h"
#include "state/logicbloc.h"
#include "state/onlinebloc.h"
#include "storage/preferencesstore.h"
#include "storage/securestore.h"

#include <QCoro/QCoroTask>

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QTranslator>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>

class LanguageChoice;
class QJSEngine;
class QNetworkAccessManager;
class QQmlEngine;
class ServiceLogin;

// The application root: the active language and the app-wide state holders, made once
// above every screen and kept for the whole process. A language switch retranslates the
// live scene, so the navigation stack and every order line stay as they are.
class App : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QString locale READ locale NOTIFY localeChanged)
    Q_PROPERTY(QStringList supportedLocales READ supportedLocales CONSTANT)
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)

public:
    // No default argument: QML must take the instance from create(), never build its own.
    explicit App(QObject *parent);
    ~App() override;

    // The instance main() (or a test) made; QML gets this one, never a new one.
    static App *instance();
    static App *create(QQmlEngine *, QJSEngine *);

    // The engine whose texts a switch retranslates.
    // The engine the screens run in; it also gets the QR code image provider.
    void setEngine(QQmlEngine *engine);

    [[nodiscard]] QString title() const { return QStringLiteral("Rukvad"); }
    [[nodiscard]] QString version() const { return QStringLiteral(RUKVAD_VERSION); }
    [[nodiscard]] QString locale() const { return m_locale; }
    [[nodiscard]] QStringList supportedLocales() const;

    [[nodiscard]] LogicBloc &logicBloc() { return *m_logic; }
    [[nodiscard]] OnlineBloc &onlineBloc() { return *m_online; }
    [[nodiscard]] PreferencesStore &preferences() { return m_preferences; }
    // Null until startSession() has opened the secure store.
    [[nodiscard]] ServiceLogin *account() { return m_account.get(); }
    [[nodiscard]] SecureStore *secureStore() { return m_secureStore.get(); }
    // The network access the session was started with; null before.
    [[nodiscard]] QNetworkAccessManager *network() const { return m_network; }
    // True once the secure store is open and the account service made.
    [[nodiscard]] bool ready() const { return m_account != nullptr; }

    // Opens the secure store (keyring, else the private file; a test hands in its own) and
    // makes the account service the sale state waits on. With runGate it then runs the
    // sign-in screen's start-up: the stored or country-derived language, the version gate
    // and the stored session; a valid session ends in sessionResumed().
    QCoro::Task<> startSession(QNetworkAccessManager *network, bool runGate,
                               std::unique_ptr<SecureStore> store = {});

    // The language menu: applies the code and remembers it as "languagecode".
    Q_INVOKABLE void changeLanguage(const QString &code);
    [[nodiscard]] Approuter &router() { return m_router; }

    // _setLocale: makes a language active and retranslates every text on screen. A code the
    // app does not speak is refused with a log line and changes nothing.
    Q_INVOKABLE bool setLocale(const QString &code);

    // The screen of a route, or an empty URL when no screen is registered for it.
    Q_INVOKABLE QUrl screenUrl(const QString &route) const;
    Q_INVOKABLE QString menuFlag(const QString &code) const;
    Q_INVOKABLE QString menuLabel(const QString &code) const;
    // The text of the active language among a Thai / Lao / English triplet.
    // What an image view asks for: the address with "?w=300", or "" for no request.
    Q_INVOKABLE QString imageRequestUrl(const QString &address) const;
    Q_INVOKABLE QString choose(const QString &thai, const QString &lao,
                               const QString &english) const;

Q_SIGNALS:
    void localeChanged();
    void readyChanged();
    // The stored session is valid: the sign-in screen gives way to the main screen.
    void sessionResumed();

private:
    std::unique_ptr<LogicBloc> m_logic;
    PreferencesStore m_preferences;
    ConfigDatabase m_database;
    OrderMessageDao m_orderMessages;
    NotifyLocalStorage m_notifications;
    std::unique_ptr<OnlineBloc> m_online;
    QNetworkAccessManager *m_network = nullptr;
    std::unique_ptr<SecureStore> m_secureStore;
    std::unique_ptr<ServiceLogin> m_account;
    std::unique_ptr<LanguageChoice> m_language;
    Approuter m_router;
    QString m_locale = QStringLiteral("lo");
    QTranslator m_translator;
    QTranslator m_qtTranslator; // the toolkit's own texts (dialog buttons and the like)
    QPointer<QQmlEngine> m_engine;
};
