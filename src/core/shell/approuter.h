#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QUrl>

// The named routes. The names are fixed texts that callers push exactly as they stand,
// misspellings included ("acount", "setsport", "stystem"). A route exists only once its
// screen has been registered, so pushing a name whose screen is not built yet finds nothing
// rather than a stand-in page.
class Approuter
{
public:
    // Every route name the app knows, in table order.
    static const QList<QString> &routeNames();
    [[nodiscard]] static bool isKnownName(const QString &name);

    // Binds a screen (a QML file) to a known route name; an unknown name is refused.
    bool registerScreen(const QString &name, const QUrl &screen);

    [[nodiscard]] bool hasRoute(const QString &name) const { return m_screens.contains(name); }
    // The screen of a registered route, or an empty URL.
    [[nodiscard]] QUrl screen(const QString &name) const { return m_screens.value(name); }
    // Registered routes in table order.
    [[nodiscard]] QList<QString> routes() const;

    // Screens that are not named routes but are still opened through the navigator: the
    // sign-in screen ("login"), and pages opened from one screen only (the table-order QR).
    void registerPage(const QString &name, const QUrl &screen) { m_pages.insert(name, screen); }
    // The screen of a route or a page, or an empty URL.
    [[nodiscard]] QUrl screenOrPage(const QString &name) const
    {
        return m_screens.value(name, m_pages.value(name));
    }

private:
    QMap<QString, QUrl> m_screens;
    QMap<QString, QUrl> m_pages;
};
