/*
 * Remembers which payment QR codes are issued and which payments have been used, so that one
 * payment settles only once. A code is stored by issue() and leaves through abandon(),
 * abandonIssuedBefore() or spend(). A payment is first claimed, then either released or spent;
 * spend() marks the payment and deletes its code in one transaction. Both tables live in the
 * shared config database and are created by ensureTables() before the first query. Times are kept
 * as UTC text, which the queries compare and sort directly.
 */
#include "laoqrcodestore.h"

#include "configdatabase.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// Two tables of their own, made on first use: the file's schema version stays as it is, and a
// file of an older till gains them the first time a code is shown.
const QString kCreateCodes = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS laoqr_codes (docno TEXT PRIMARY KEY, store TEXT NOT NULL, "
    "kind TEXT NOT NULL, table_code TEXT, order_key TEXT, amount REAL NOT NULL, "
    "issued_at TEXT NOT NULL)");

// The primary key allows one row per payment, and claim() depends on that. The state column is
// written as 'claimed' or 'spent'.
const QString kCreatePayments = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS laoqr_payments (payment_id TEXT PRIMARY KEY, docno TEXT NOT NULL, "
    "table_code TEXT, amount REAL NOT NULL, state TEXT NOT NULL, at TEXT NOT NULL)");

// Text in one zone and one fixed layout sorts in time order, which the "<" and ORDER BY on these
// columns need. For example, 08:30 at UTC+7 is stored as 01:30:00.000Z.
QString timeText(const QDateTime &time)
{
    return time.toUTC().toString(Qt::ISODateWithMs);
}

// The stored Z makes the result a UTC time, so convert it before showing local time. Text that
// cannot be parsed gives an invalid QDateTime.
QDateTime timeOf(const QVariant &text)
{
    return QDateTime::fromString(text.toString(), Qt::ISODateWithMs);
}

// Reads by position, so the indexes must follow the order in kCodeColumns, and the query must
// already stand on a row. A kind other than "free" is read as an order code.
IssuedLaoQrCode codeOf(const QSqlQuery &q)
{
    IssuedLaoQrCode c;
    c.docno = q.value(0).toString();
    c.store = q.value(1).toString();
    c.kind = q.value(2).toString() == QLatin1String("free") ? IssuedLaoQrCode::Kind::FreeAmount
                                                            : IssuedLaoQrCode::Kind::Order;
    c.table = q.value(3).toString();
    c.orderKey = q.value(4).toString();
    c.amount = q.value(5).toDouble();
    c.issuedAt = timeOf(q.value(6));
    return c;
}

SpentLaoQrPayment paymentOf(const QSqlQuery &q)
{
    SpentLaoQrPayment p;
    p.paymentId = q.value(0).toString();
    p.docno = q.value(1).toString();
    p.table = q.value(2).toString();
    p.amount = q.value(3).toDouble();
    // A row that is only claimed comes back with settled false; claim() uses this to tell an
    // unfinished settlement from a finished one.
    p.settled = q.value(4).toString() == QLatin1String("spent");
    p.at = timeOf(q.value(5));
    return p;
}

// Used by the INSERTs and the SELECTs alike. Reordering or adding a column also means changing the
// placeholders, the bind order and the indexes in codeOf() or paymentOf().
const QString kCodeColumns
    = QStringLiteral("docno, store, kind, table_code, order_key, amount, issued_at");
const QString kPaymentColumns = QStringLiteral("payment_id, docno, table_code, amount, state, at");

} // namespace

// Keeps a reference, so the database must outlive the store. Nothing is opened or created yet.
LaoQrCodeStore::LaoQrCodeStore(ConfigDatabase &db)
    : m_db(db)
{
}

void LaoQrCodeStore::ensureTables()
{
    if (m_ready)
        return;
    QSqlDatabase db = m_db.database();
    execOrThrow(db, kCreateCodes);
    execOrThrow(db, kCreatePayments);
    // Set only after both tables exist, so a failure is tried again on the next call; IF NOT
    // EXISTS makes the repeat harmless to a table already made.
    m_ready = true;
}

// Issuing the same docno again replaces the earlier row with all its values, including the issue
// time, instead of failing on the primary key.
void LaoQrCodeStore::issue(const IssuedLaoQrCode &code)
{
    ensureTables();
    QSqlDatabase db = m_db.database();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT OR REPLACE INTO laoqr_codes (%1) VALUES (?, ?, ?, ?, ?, ?, ?)")
                  .arg(kCodeColumns));
    q.addBindValue(code.docno);
    q.addBindValue(code.store);
    q.addBindValue(code.kind == IssuedLaoQrCode::Kind::FreeAmount ? QStringLiteral("free")
                                                                  : QStringLiteral("order"));
    q.addBindValue(code.table);
    q.addBindValue(code.orderKey);
    q.addBindValue(code.amount);
    q.addBindValue(timeText(code.issuedAt));
    execOrThrow(q);
}

// Finds only codes still open: after spend() or abandon() the row is gone and the result is empty.
std::optional<IssuedLaoQrCode> LaoQrCodeStore::code(const QString &docno)
{
    ensureTables();
    QSqlDatabase db = m_db.database();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT %1 FROM laoqr_codes WHERE docno = ?").arg(kCodeColumns));
    q.addBindValue(docno);
    execOrThrow(q);
    if (!q.next())
        return std::nullopt;
    return codeOf(q);
}

QList<IssuedLaoQrCode> LaoQrCodeStore::codes(const QString &store)
{
    ensureTables();
    QSqlDatabase db = m_db.database();
    QSqlQuery q(db);
    // Newest first. The rowid settles the order of codes issued in the same millisecond, with the
    // later insert ahead.
    q.prepare(QStringLiteral("SELECT %1 FROM laoqr_codes WHERE store = ? "
                             "ORDER BY issued_at DESC, rowid DESC")
                  .arg(kCodeColumns));
    q.addBindValue(store);
    execOrThrow(q);
    QList<IssuedLaoQrCode> out;
    while (q.next())
        out.append(codeOf(q));
    return out;
}

// Removes the code only; payment rows that name this docno stay. An unknown docno deletes nothing
// and is not an error.
void LaoQrCodeStore::abandon(const QString &docno)
{
    ensureTables();
    QSqlDatabase db = m_db.database();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("DELETE FROM laoqr_codes WHERE docno = ?"));
    q.addBindValue(docno);
    execOrThrow(q);
}

// The limit is exclusive, so a code issued exactly at the given time is kept. Returns how many
// codes were deleted.
int LaoQrCodeStore::abandonIssuedBefore(const QDateTime &time)
{
    ensureTables();
    QSqlDatabase db = m_db.database();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("DELETE FROM laoqr_codes WHERE issued_at < ?"));
    q.addBindValue(timeText(time));
    execOrThrow(q);
    return q.numRowsAffected();
}

// Reserves a payment for one code before the sale is posted. Say P1 is claimed for D1: asking
// again for D1 gives Claimed, asking for D2 gives ClaimedForOther, and once P1 is spent both give
// Spent. A repeated claim leaves the first row's table, amount and time unchanged.
LaoQrCodeStore::Claim LaoQrCodeStore::claim(const QString &paymentId, const QString &docno,
                                            const QString &table, double amount,
                                            const QDateTime &now)
{
    if (const std::optional<SpentLaoQrPayment> known = payment(paymentId)) {
        if (known->settled)
            return Claim::Spent;
        // A settlement of this code claimed it and never finished (the till stopped): its
        // sale carries the code's document number, so posting it again cannot sell twice.
        return known->docno == docno ? Claim::Claimed : Claim::ClaimedForOther;
    }
    QSqlDatabase db = m_db.database();
    QSqlQuery q(db);
    // A plain INSERT, so if a row for this payment has appeared since the lookup, the primary key
    // makes it throw instead of overwriting that claim. The tables exist by now because payment()
    // has called ensureTables().
    q.prepare(QStringLiteral("INSERT INTO laoqr_payments (%1) VALUES (?, ?, ?, ?, 'claimed', ?)")
                  .arg(kPaymentColumns));
    q.addBindValue(paymentId);
    q.addBindValue(docno);
    q.addBindValue(table);
    q.addBindValue(amount);
    q.addBindValue(timeText(now));
    execOrThrow(q);
    return Claim::Claimed;
}

// Gives a claimed payment back so that it can be claimed again, for any code. The state condition
// protects spent rows: releasing a spent or unknown payment changes nothing.
void LaoQrCodeStore::release(const QString &paymentId)
{
    ensureTables();
    QSqlDatabase db = m_db.database();
    QSqlQuery q(db);
    q.prepare(
        QStringLiteral("DELETE FROM laoqr_payments WHERE payment_id = ? AND state = 'claimed'"));
    q.addBindValue(paymentId);
    execOrThrow(q);
}

void LaoQrCodeStore::spend(const QString &paymentId, const QString &docno, const QDateTime &now)
{
    // Must come before the transaction: tables created inside it would vanish on a rollback while
    // m_ready stayed true, and later calls would not create them again.
    ensureTables();
    QSqlDatabase db = m_db.database();
    // SQLite does not nest transactions, so a caller must not hold one open. The check stands
    // outside the try, so a failed start does not roll back somebody else's work.
    if (!db.transaction())
        throw DatabaseError(db.lastError().text().toStdString());
    try {
        // Read before the delete below, because the code's row is the source of the table and
        // amount. It uses the same connection and so sees the same transaction.
        const std::optional<IssuedLaoQrCode> issued = code(docno);
        QSqlQuery q(db);
        // A claimed payment only changes its state and time, keeping the docno, table and amount
        // from claim(). Without a claim a new row is inserted from the issued code, or with an
        // empty table and amount 0 if the code is no longer stored.
        q.prepare(QStringLiteral(
                      "INSERT INTO laoqr_payments (%1) VALUES (?, ?, ?, ?, 'spent', ?) "
                      "ON CONFLICT(payment_id) DO UPDATE SET state = 'spent', at = excluded.at")
                      .arg(kPaymentColumns));
        q.addBindValue(paymentId);
        q.addBindValue(docno);
        q.addBindValue(issued ? issued->table : QString());
        q.addBindValue(issued ? issued->amount : 0.0);
        q.addBindValue(timeText(now));
        execOrThrow(q);
        QSqlQuery drop(db);
        drop.prepare(QStringLiteral("DELETE FROM laoqr_codes WHERE docno = ?"));
        drop.addBindValue(docno);
        execOrThrow(drop);
        if (!db.commit())
            throw DatabaseError(db.lastError().text().toStdString());
    } catch (...) {
        // Undoes both changes, so a payment is not left spent with its code still open, nor a code
        // dropped without its payment.
        db.rollback();
        throw;
    }
}

// Returns claimed rows as well as spent ones, so check settled before treating the payment as
// used.
std::optional<SpentLaoQrPayment> LaoQrCodeStore::payment(const QString &paymentId)
{
    ensureTables();
    QSqlDatabase db = m_db.database();
    QSqlQuery q(db);
    q.prepare(
        QStringLiteral("SELECT %1 FROM laoqr_payments WHERE payment_id = ?").arg(kPaymentColumns));
    q.addBindValue(paymentId);
    execOrThrow(q);
    if (!q.next())
        return std::nullopt;
    return paymentOf(q);
}

// Looks only at spent payments: a code whose payment is merely claimed gives an empty result.
std::optional<SpentLaoQrPayment> LaoQrCodeStore::paymentOfCode(const QString &docno)
{
    ensureTables();
    QSqlDatabase db = m_db.database();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT %1 FROM laoqr_payments WHERE docno = ? AND state = 'spent'")
                  .arg(kPaymentColumns));
    q.addBindValue(docno);
    execOrThrow(q);
    if (!q.next())
        return std::nullopt;
    return paymentOf(q);
}

std::optional<SpentLaoQrPayment> LaoQrCodeStore::lastPaymentOfTable(const QString &table)
{
    ensureTables();
    // Empty text names no table, so payments stored without one are not offered as the last
    // payment of a table.
    if (table.isEmpty())
        return std::nullopt;
    QSqlDatabase db = m_db.database();
    QSqlQuery q(db);
    // Sorted by the time spend() wrote, not the time of the claim, and only the first row is read.
    // Equal times fall back to the later insert.
    q.prepare(QStringLiteral("SELECT %1 FROM laoqr_payments WHERE table_code = ? AND state = "
                             "'spent' ORDER BY at DESC, rowid DESC")
                  .arg(kPaymentColumns));
    q.addBindValue(table);
    execOrThrow(q);
    if (!q.next())
        return std::nullopt;
    return paymentOf(q);
}
