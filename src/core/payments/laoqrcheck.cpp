/*
 * Reads a bank's payment confirmation and matches it with issued codes and server records. A
 * socket message or a stored notice is first reduced to a BankConfirmation; codesNamed then picks
 * the codes it can mean, recordOfCode looks up the server's payment for one, and covers compares
 * amounts. These functions only select and compare, and LaoQrVerdict carries the outcome and its
 * log text.
 */
#include "laoqrcheck.h"

#include "models/jsonfields.h"
#include "utils/numberformat.h"

#include <cmath>

BankConfirmation BankConfirmation::fromMessage(const Json &message)
{
    BankConfirmation c;
    c.docno = readText(message, "docno").trimmed();
    c.billno = readText(message, "billno").trimmed();
    c.store = readText(message, "store").trimmed();
    c.amountText = readText(message, "amount").trimmed();
    return c;
}

BankConfirmation BankConfirmation::fromNotice(const Message &notice)
{
    // The notice was made with the sender "docno-docno"; the notification store split it at
    // its last "-" into toUser and sender, which a document number ("RUK-2026-12-15-0001")
    // cuts in the wrong place. Put together again, the first half is the docno.
    BankConfirmation c;
    // "RUK-2026-12-15-0001" arrives as toUser "RUK-2026-12-15-0001-RUK-2026-12-15" and sender
    // "0001". Joined, that is 39 characters with the "-" at index 19 and equal halves of 19. If
    // the halves differ, the sender alone is used.
    const QString whole = notice.toUser.isEmpty() || notice.toUser == notice.sender
        ? notice.sender + QLatin1Char('-') + notice.sender
        : notice.toUser + QLatin1Char('-') + notice.sender;
    const qsizetype half = (whole.size() - 1) / 2;
    if (whole.size() % 2 == 1 && whole.at(half) == QLatin1Char('-')
        && QStringView(whole).left(half) == QStringView(whole).mid(half + 1))
        c.docno = whole.left(half);
    else
        c.docno = notice.sender;
    c.docno = c.docno.trimmed();
    // Without a space the index is -1, so the whole message becomes the amount text.
    const qsizetype space = notice.message.lastIndexOf(QLatin1Char(' '));
    c.amountText = notice.message.mid(space + 1).trimmed();
    return c;
}

QList<IssuedLaoQrCode> codesNamed(const BankConfirmation &confirmation,
                                  const QList<IssuedLaoQrCode> &codes)
{
    const QString &docno = confirmation.docno;
    const QString &billno = confirmation.billno;
    QList<IssuedLaoQrCode> out;
    if (docno.isEmpty() && billno.isEmpty())
        return out;
    for (const IssuedLaoQrCode &code : codes) {
        // A table matches order codes only, and the empty check keeps a code without a table from
        // matching an empty docno.
        const bool tableFits = code.kind == IssuedLaoQrCode::Kind::Order && !code.table.isEmpty()
            && docno == code.table;
        // With a billno, that number must match, and a docno that is present must fit the same
        // code as its number or its table. Without one, docno alone decides, so a table can name
        // several codes.
        const bool named = billno.isEmpty()
            ? docno == code.docno || tableFits
            : billno == code.docno && (docno.isEmpty() || docno == code.docno || tableFits);
        if (named)
            out.append(code);
    }
    return out;
}

std::optional<EvlaoqrModel> recordOfCode(const QList<EvlaoqrModel> &records, const QString &docno)
{
    if (docno.isEmpty())
        return std::nullopt;
    for (const EvlaoqrModel &r : records) {
        // An incomplete record or one without an id is passed over, and the search goes on to
        // later records with the same docno.
        if (r.docno == docno && r.compelete && !r.id.isEmpty())
            return r;
    }
    return std::nullopt;
}

bool covers(double paid, double due)
{
    // The margin absorbs rounding in the doubles: 99.996 covers 100, while 99.99 does not.
    return paid + 0.005 >= due;
}

QString LaoQrVerdict::logText() const
{
    switch (reason) {
    case Reason::Settled:
        return QStringLiteral("settled");
    case Reason::Recorded:
        return QStringLiteral("recorded (typed amount, no order settled)");
    case Reason::OtherShop:
        return QStringLiteral("names another shop");
    case Reason::NamesNoCode:
        return QStringLiteral("names no code this till issued");
    case Reason::OtherCode:
        return QStringLiteral("pays another code than the one on screen");
    case Reason::NoRecord:
        return QStringLiteral("the server has no record of the payment");
    case Reason::AlreadyUsed:
        return QStringLiteral("the payment settled a sale already");
    case Reason::BillNotOpen:
        return QStringLiteral("the bill of the code is no longer open");
    case Reason::Underpaid:
        return QStringLiteral("paid %1, due %2").arg(formatNumber(paid), formatNumber(due));
    case Reason::NotSettled:
        return QStringLiteral("the sale was not posted");
    }
    return {};
}
