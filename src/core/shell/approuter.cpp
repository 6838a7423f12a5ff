/*
 * Keeps a screen address for each route, accepting only names from one fixed list, so a misspelt
 * name is refused at registration.
 */
#include "approuter.h"

#include <QDebug>

const QList<QString> &Approuter::routeNames()
{
    // These spellings are the keys, compared exactly: a screen for "acount" has to register under
    // that very name.
    static const QList<QString> names{
        QStringLiteral("home"),           QStringLiteral("acount"),
        QStringLiteral("register"),       QStringLiteral("orders"),
        QStringLiteral("table"),          QStringLiteral("keyboard"),
        QStringLiteral("setprinter"),     QStringLiteral("setreceipt"),
        QStringLiteral("setsport"),       QStringLiteral("kitchen"),
        QStringLiteral("filtercustomer"), QStringLiteral("cashpayer"),
        QStringLiteral("notifylist"),     QStringLiteral("notifyorder"),
        QStringLiteral("stystem"),        QStringLiteral("salereceipt"),
        QStringLiteral("setting"),
    };
    return names;
}

bool Approuter::isKnownName(const QString &name)
{
    return routeNames().contains(name);
}

bool Approuter::registerScreen(const QString &name, const QUrl &screen)
{
    if (!isKnownName(name) || !screen.isValid() || screen.isEmpty()) {
        qDebug().noquote() << QStringLiteral("[Route] refused screen for unknown route ") + name;
        return false;
    }
    // Registering a name again replaces its earlier screen.
    m_screens.insert(name, screen);
    return true;
}

QList<QString> Approuter::routes() const
{
    QList<QString> out;
    // Walks the fixed list, so the result keeps its order: "table" registered before "home" still
    // comes out as "home", "table".
    for (const QString &name : routeNames()) {
        if (m_screens.contains(name))
            out.append(name);
    }
    return out;
}
