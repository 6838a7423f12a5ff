#pragma once

#include "db/laoqrcodestore.h"
#include "models/evlaoqrmodel.h"
#include "models/message.h"
#include "utils/json.h"

#include <QList>
#include <QString>

#include <optional>

// What a bank's Lao QR confirmation says. It is a hint, not proof: the socket message (or the
// notice stored from it) names a code, and only the server's own payment records and the
// till's issued codes decide what it paid.
struct BankConfirmation
{
    QString docno; // the table the code was issued for, or the code's document number
    QString billno; // the code's document number, when the server names it
    QString store; // the shop it is for, when named
    QString amountText; // the amount the message claims (never trusted)

    // The socket's "message", decoded.
    static BankConfirmation fromMessage(const Json &message);
    // A stored bank notice: its sender was "docno-docno" and its text ends with the amount.
    static BankConfirmation fromNotice(const Message &notice);
};

// The till's codes a confirmation names. A document number ("billno", or "docno" holding
// one) names the code of that number; a table names the order codes issued for it. When the
// message carries both, both must fit the same code. A confirmation that names nothing
// (no "docno", no "billno") names no code.
QList<IssuedLaoQrCode> codesNamed(const BankConfirmation &confirmation,
                                  const QList<IssuedLaoQrCode> &codes);

// The server's record of a code's payment: a complete record under the code's document
// number with a payment id.
std::optional<EvlaoqrModel> recordOfCode(const QList<EvlaoqrModel> &records, const QString &docno);

// Why a confirmation settled nothing, or what it did.
struct LaoQrVerdict
{
    enum class Reason {
        Settled, // the bill it paid is settled
        Recorded, // a typed-amount code's payment is recorded
        OtherShop, // the message names another shop
        NamesNoCode, // it names no code this till issued
        OtherCode, // it pays another code than the one on screen
        NoRecord, // the server holds no complete payment for the code
        AlreadyUsed, // the server's payment settled a sale already
        BillNotOpen, // the bill the code was issued for is no longer open
        Underpaid, // the server's payment is less than the bill
        NotSettled, // all checks held, the sale was not posted (server, busy till)
    };
    Reason reason = Reason::NamesNoCode;
    double paid = 0;
    double due = 0;
    QString docno; // the code it was checked against, if any

    [[nodiscard]] bool done() const
    {
        return reason == Reason::Settled || reason == Reason::Recorded;
    }
    // The reason as a log line's words (English, no payment id).
    [[nodiscard]] QString logText() const;
};

// Amounts are kip; what was paid covers what is due down to the hundredth.
[[nodiscard]] bool covers(double paid, double due);
