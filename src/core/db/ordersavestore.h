#pragma once

#include "models/notiorderoneitem.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

class ConfigDatabase;

// What the till keeps on disk while a request it cannot lose is out: an order save with the
// kitchen lines it made (held until the server answers, so a till stopped in between prints
// them at its next start), the quantity of each order line the kitchen already has, and the
// document number of a sale posted without a confirmed answer. A retry after a restart is
// then as safe as one before it. Every change is one SQLite transaction.
class OrderSaveStore
{
public:
    explicit OrderSaveStore(ConfigDatabase &db);

    // A kitchen line of a save and the order line (its uid) it tickets.
    struct HeldLine
    {
        NotiOrderOneItem line;
        QString lineUid;
    };
    // A save stored before it was sent whose answer never came back.
    struct HeldSave
    {
        QString saveId;
        QString store;
        QString table;
        QString createdAt;
        QList<HeldLine> lines;
    };

    // What the kitchen has of one order line (by its uid) while the server has not
    // confirmed it.
    struct Ticketed
    {
        double qty = 0;
        QString name;
    };
    // A line memory as stored: the order line, its table, and whether the cashier was told
    // already that the server holds less of it than the kitchen.
    struct Memory
    {
        QString uid;
        QString store;
        QString table;
        QString name;
        double ticketed = 0;
        bool named = false;
    };

    // Before the save leaves: the save, its kitchen lines (held, not printed yet) and, for
    // each posted line id, the quantity the kitchen will have of it. Throws DatabaseError; then
    // nothing of it is stored.
    void hold(const HeldSave &save, const QHash<QString, Ticketed> &ticketed);
    // Once an answer (or a time-out, or the start-up reconciliation) settles the save: its
    // kitchen lines are queued for the printer and the save is forgotten; the line memories
    // of confirmedUids (the server holds those lines now) go too.
    void release(const QString &saveId, const QStringList &confirmedUids);
    // Saves held by a till that stopped before their answer, oldest first; a save this
    // process is still waiting on is left out.
    QList<HeldSave> heldSaves();
    // Whether this process posted the save and waits for its answer.
    void setWaiting(const QString &saveId, bool waiting);

    // The quantity of an order line the kitchen has had a ticket for while the server has
    // not confirmed it; none when nothing is owed.
    std::optional<double> ticketed(const QString &uid);
    void forgetLines(const QStringList &uids);
    // Every line memory; the start-up reconciliation compares them with the server.
    QList<Memory> memories();
    void markNamed(const QStringList &uids);
    // True the first time it is asked in this process (the first start after the last stop).
    bool takeFirstStart() { return !std::exchange(m_started, true); }

    // The document number of an open order's sale (by Settlement::orderKey) that was drawn
    // or posted without a confirmed answer.
    QString saleNumber(const QString &orderKey);
    void keepSaleNumber(const QString &orderKey, const QString &docsale);
    void forgetSaleNumber(const QString &orderKey);

private:
    ConfigDatabase &m_db;
    QSet<QString> m_waiting;
    bool m_started = false;
};
