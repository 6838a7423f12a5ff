#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class ConfigDatabase;

// A Lao QR code this till put on screen, as it was issued: the document number printed in the
// code, what it asks for and for which bill. A bank's confirmation is checked against it.
struct IssuedLaoQrCode
{
    enum class Kind { Order, FreeAmount };

    QString docno;
    QString store;
    Kind kind = Kind::Order;
    QString table; // the table the code was issued for; empty for a typed amount
    QString orderKey; // the open order it was issued for (Settlement::orderKey); empty for a typed
                      // amount
    double amount = 0;
    QDateTime issuedAt;

    bool operator==(const IssuedLaoQrCode &) const = default;
};

// A Lao QR payment (the server's record id) this till has spent on a sale or recorded. A
// payment id is spent once, across restarts: a confirmation that brings it back settles
// nothing.
struct SpentLaoQrPayment
{
    QString paymentId;
    QString docno; // the code it paid
    QString table;
    double amount = 0;
    bool settled = false; // false: claimed by a settlement that has not finished
    QDateTime at;

    bool operator==(const SpentLaoQrPayment &) const = default;
};

// The issued codes (kept until their payment settles them or they are abandoned) and the
// spent payment ids, in "config.db". Each change commits before it returns.
class LaoQrCodeStore
{
public:
    explicit LaoQrCodeStore(ConfigDatabase &db);

    // Keeps a code; a code of the same document number is replaced.
    void issue(const IssuedLaoQrCode &code);
    [[nodiscard]] std::optional<IssuedLaoQrCode> code(const QString &docno);
    // The store's codes still waiting for their payment, newest first.
    [[nodiscard]] QList<IssuedLaoQrCode> codes(const QString &store);
    // The code will not be paid (or was paid and settled some other way): it is forgotten.
    void abandon(const QString &docno);
    // Forgets the codes issued before the given time; returns how many.
    int abandonIssuedBefore(const QDateTime &time);

    enum class Claim {
        Claimed, // the id was free (or claimed before for this same code) and is now claimed
        Spent, // the id settled a sale or was recorded already
        ClaimedForOther, // the id is claimed for another code
    };
    // Claims a payment id for a code before its sale is posted.
    Claim claim(const QString &paymentId, const QString &docno, const QString &table, double amount,
                const QDateTime &now);
    // The sale was not posted: the id is free again.
    void release(const QString &paymentId);
    // The payment settled its code's sale (or was recorded): in one transaction the id is
    // marked spent and the code forgotten.
    void spend(const QString &paymentId, const QString &docno, const QDateTime &now);
    [[nodiscard]] std::optional<SpentLaoQrPayment> payment(const QString &paymentId);
    // The spent payment of a code, if any.
    [[nodiscard]] std::optional<SpentLaoQrPayment> paymentOfCode(const QString &docno);
    // The latest spent payment of a code issued for the table, if any.
    [[nodiscard]] std::optional<SpentLaoQrPayment> lastPaymentOfTable(const QString &table);

private:
    void ensureTables();

    ConfigDatabase &m_db;
    bool m_ready = false;
};
