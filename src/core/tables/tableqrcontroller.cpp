/*
 * Carries the state of the QR page from the sale state to the server and back. open() looks up the
 * table's record id and total, asks the server for the ordering address and publishes it in m_url.
 * The card picture comes in from the caller: print() turns it into PNG bytes for the receipt
 * printers, and shareCard() writes it to a temporary file. The invokable openTable() and
 * printCard() start these coroutines without waiting for their results.
 */
#include "tableqrcontroller.h"

#include "printers/printagain.h"
#include "session/session.h"

#include "api/api_ruktable_client.h"
#include "feedback/possound.h"
#include "models/jsonfields.h"
#include "printing/printjobdomain.h"
#include "state/logicbloc.h"
#include "utils/helpers.h"
#include "utils/numberformat.h"

#include <QBuffer>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QPointer>
#include <QUrl>

#include <exception>

TableQrController::TableQrController(QObject *parent)
    : SessionController(parent)
{
}

TableQrController::TableQrController(Session &session, QObject *parent)
    : SessionController(parent)
{
    setSession(&session);
}

void TableQrController::back()
{
    if (session())
        session()->navigator().pop();
}

QString TableQrController::totalText() const
{
    return formatNumber(m_total);
}

void TableQrController::setPrintLayout(bool on)
{
    // Without this test a binding that writes the value back would set off the signal again.
    if (on == m_printLayout)
        return;
    m_printLayout = on;
    Q_EMIT printLayoutChanged();
}

void TableQrController::clickCue()
{
    PosSound::playClickNotify();
}

void TableQrController::openTable(const QString &tableId, const QString &store)
{
    // The returned task is dropped. A QCoro task starts at once and runs on without an owner, so
    // the request still goes out.
    open(tableId, store);
}

QCoro::Task<bool> TableQrController::open(QString tableId, QString store)
{
    QString recordId;
    m_tableId = tableId;
    m_total = 0;
    if (session()) {
        // Record id and total stay empty and 0 when no table matches; if several share the id, the
        // last one counts.
        for (const TableModel &t : session()->logic().state().tables) {
            if (t.id == tableId) {
                recordId = t.ids.value_or(QString());
                m_total = t.total;
            }
        }
    }
    // Sent before the request, so the page can show table and total while the answer is on its
    // way.
    Q_EMIT tableChanged();
    // The page may be closed while the request is out. The pointer turns null then, and members
    // must not be touched after the await until it has been checked.
    QPointer<TableQrController> self(this);
    Api_RukTable_Client api(session() ? session()->network() : nullptr);
    const Json answer = co_await api.apiOpentable(recordId, store);
    if (!self)
        co_return false;
    const Json *status = jsonField(answer, "status");
    const QString url = readText(answer, "url");
    // The status must be the JSON value true; the number 1 or the text "true" is refused.
    if (!status || *status != Json(true) || url.isEmpty()) {
        logapp(QStringLiteral("❌ Failed to get QR URL"));
        co_return false;
    }
    m_url = url;
    Q_EMIT urlChanged();
    co_return true;
}

namespace {

QList<PrinterConfig> receiptPrinters(const LogicBloc *logic)
{
    QList<PrinterConfig> out;
    if (!logic)
        return out;
    for (const PrinterConfig &p : logic->state().printers) {
        if (p.printReceipts)
            out.append(p);
    }
    return out;
}

QByteArray pngOf(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.save(&buffer, "PNG"))
        return {};
    return bytes;
}

} // namespace

bool TableQrController::canPrint() const
{
    // Applies the same filter as print(), so both agree as long as the printers in the state do
    // not change in between.
    if (!receiptPrinters(session() ? &session()->logic() : nullptr).isEmpty())
        return true;
    logapp(QStringLiteral("⚠ No printers configured for printing receipts."));
    return false;
}

void TableQrController::printCard(const QImage &card)
{
    print(card);
}

QCoro::Task<bool> TableQrController::print(QImage card)
{
    const QList<PrinterConfig> printers
        = receiptPrinters(session() ? &session()->logic() : nullptr);
    if (printers.isEmpty()) {
        logapp(QStringLiteral("⚠ No printers configured for printing receipts."));
        co_return false;
    }
    // A card that could not be drawn prints as an empty picture, which the printer skips.
    const QList<QByteArray> pages{pngOf(card)};
    // printCard() drops the task, so nobody would receive an exception. Driver failures end here
    // as a log line and false.
    try {
        const PrintOutcome outcome
            = co_await PrintAgain::print(PrintAgain::Job::QrCard, pages, printers);
        co_return outcome.printed;
    } catch (const std::exception &e) {
        logapp(QStringLiteral("table QR print: ") + QString::fromUtf8(e.what()));
        co_return false;
    } catch (...) {
        logapp(QStringLiteral("table QR print: the printer driver failed"));
        co_return false;
    }
}

QString TableQrController::shareCard(const QImage &card)
{
    // The time in milliseconds keeps a new share from overwriting a picture that another program
    // may still have open.
    const QString path = QDir::temp().filePath(
        QStringLiteral("qr_order_%1.png").arg(QDateTime::currentMSecsSinceEpoch()));
    if (card.isNull() || !card.save(path, "PNG")) {
        logapp(QStringLiteral("Error sharing QR: could not write ") + path);
        return {};
    }
    logapp(QStringLiteral("QR Code ORDER โต๊ะ ") + m_tableId + QStringLiteral(": ") + path);
    // The desktop's own handler for pictures stands in for a phone's share sheet.
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    return path;
}
