#pragma once

#include "shell/approuter.h"
#include "state/logicbloc.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QTranslator>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QQmlEngine;
class QJSEngine;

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

public:
    // No default argument: QML must take the instance from create(), never build its own.
    explicit App(QObject *parent);
    ~App() override;

    // The instance main() (or a test) made; QML gets this one, never a new one.
    static App *instance();
    static App *create(QQmlEngine *, QJSEngine *);

    // The engine whose texts a switch retranslates.
    void setEngine(QQmlEngine *engine) { m_engine = engine; }

    [[nodiscard]] QString title() const { return QStringLiteral("Rukvad"); }
    [[nodiscard]] QString version() const { return QStringLiteral(RUKVAD_VERSION); }
    [[nodiscard]] QString locale() const { return m_locale; }
    [[nodiscard]] QStringList supportedLocales() const;

    [[nodiscard]] LogicBloc &logicBloc() { return *m_logic; }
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

private:
    std::unique_ptr<LogicBloc> m_logic;
    // OnlineBloc joins here, made right after m_logic and given a reference to it.
    Approuter m_router;
    QString m_locale = QStringLiteral("lo");
    QTranslator m_translator;
    QTranslator m_qtTranslator; // the toolkit's own texts (dialog buttons and the like)
    QPointer<QQmlEngine> m_engine;
};
