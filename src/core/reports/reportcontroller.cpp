#include "reportcontroller.h"

#include "feedback/toastui.h"
#include "session/session.h"
#include "state/logicbloc.h"
#include "utils/dateformat.h"
#include "utils/numberformat.h"

#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStandardPaths>

#include <cmath>

namespace {

const QList<SaleDocModel> &noDocuments()
{
    static const QList<SaleDocModel> none;
    return none;
}

} // namespace

ReportRowsModel::ReportRowsModel(ReportController &owner)
    : QAbstractListModel(&owner)
    , m_owner(owner)
{
}

int ReportRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_count;
}

QVariant ReportRowsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_count)
        return {};
    switch (role) {
    case TitleRole:
        return m_owner.rowTitle(index.row());
    case SubtitleRole:
        return m_owner.rowSubtitle(index.row());
    case QuantityRole:
        return m_owner.rowQuantity(index.row());
    case AmountRole:
        return m_owner.rowAmount(index.row());
    default:
        return {};
    }
}

QHash<int, QByteArray> ReportRowsModel::roleNames() const
{
    return {{TitleRole, "title"},
            {SubtitleRole, "subtitle"},
            {QuantityRole, "quantityText"},
            {AmountRole, "amountText"}};
}

void ReportRowsModel::reload()
{
    beginResetModel();
    m_count = m_owner.rowCount();
    endResetModel();
}

void ReportRowsModel::retranslate()
{
    if (m_count > 0)
        Q_EMIT dataChanged(index(0), index(m_count - 1));
}

ReportController::ReportController(QObject *parent)
    : SessionController(parent)
    , m_rows(*this)
{
}

ReportController::ReportController(Session &session, const QString &kind, QObject *parent)
    : SessionController(parent)
    , m_kind(kind)
    , m_rows(*this)
{
    setSession(&session);
}

void ReportController::sessionBound()
{
    connect(&session()->logic(), &LogicBloc::stateChanged, this, [this](LogicBloc::Slices changed) {
        if (changed & LogicBloc::Reports)
            refresh();
    });
    connect(session(), &Session::localeChanged, this, [this] {
        m_rows.retranslate();
        Q_EMIT textsChanged();
        Q_EMIT rowsChanged();
        Q_EMIT statusChanged();
    });
    refresh();
}

void ReportController::setKind(const QString &kind)
{
    if (kind == m_kind)
        return;
    m_kind = kind;
    Q_EMIT kindChanged();
    Q_EMIT textsChanged();
    if (session())
        refresh();
}

const QList<SaleDocModel> &ReportController::documents() const
{
    if (!session() || !byDocument())
        return noDocuments();
    return session()->logic().state().saledoc;
}

const QList<SaleItem> &ReportController::items() const
{
    static const QList<SaleItem> none;
    if (!session() || byDocument())
        return none;
    const auto &reports = session()->logic().state().salebyitem;
    return reports.isEmpty() ? none : reports.first().items;
}

int ReportController::rowCount() const
{
    return int(byDocument() ? documents().size() : items().size());
}

double ReportController::total() const
{
    return byDocument() ? reportsummary::documentsTotal(documents())
                        : reportsummary::itemsTotal(items());
}

QString ReportController::totalText() const
{
    return rowCount() == 0 ? QString() : formatNumber(total());
}

QDate ReportController::filterFrom() const
{
    const auto &filters = session() ? session()->logic().state().filter : QList<FilterModel>{};
    return filters.isEmpty() ? QDate() : filters.first().date1.date();
}

QDate ReportController::filterTo() const
{
    const auto &filters = session() ? session()->logic().state().filter : QList<FilterModel>{};
    return filters.isEmpty() ? QDate() : filters.first().date2.date();
}

QString ReportController::rangeText() const
{
    const QDate from = m_haveRange ? m_from : filterFrom();
    const QDate to = m_haveRange ? m_to : filterTo();
    //: Before the report's range; th "วันที่: ", lo "ວັນທີ່: "
    return tr("Date: ") + formatDateLA(QDateTime(from, QTime(0, 0))) + QStringLiteral("  -  ")
        + formatDateLA(QDateTime(to, QTime(0, 0)));
}

QVariantList ReportController::chart() const
{
    QVariantList out;
    out.reserve(m_bars.size());
    for (const auto &b : m_bars)
        out << QVariantMap{{QStringLiteral("label"), b.label},
                           {QStringLiteral("value"), b.value},
                           {QStringLiteral("valueText"), formatNumber(b.value)}};
    return out;
}

QString ReportController::chartTitle() const
{
    if (!byDocument())
        return tr("Top products by amount");
    const QDate from = m_haveRange ? m_from : filterFrom();
    const QDate to = m_haveRange ? m_to : filterTo();
    return from == to ? tr("Sales per hour") : tr("Sales per day");
}

QString ReportController::statusText() const
{
    if (m_status == Failed)
        return tr("The server could not send the report. The rows below are the previous ones.");
    return {};
}

QString ReportController::emptyText() const
{
    if (m_status == NoSales || byDocument())
        return tr("No sales in this range");
    //: Lao original; faithful translation
    return tr("Data not found");
}

QString ReportController::title() const
{
    //: Lao original; faithful translation
    return byDocument() ? tr("By document") : tr("Report by product");
}

QString ReportController::totalLabel() const
{
    //: Thai "รวมยอด", Lao "ລວມຍອດ"
    return tr("Total amount");
}

QString ReportController::rowTitle(int row) const
{
    if (byDocument()) {
        const auto &docs = documents();
        if (row < 0 || row >= docs.size())
            return {};
        //: %1: the bill's total; th "ยอดบิล %1", lo "ຍອດບິນ %1"
        return tr("Bill total %1").arg(formatNumber(docs.at(row).total));
    }
    const auto &list = items();
    return row >= 0 && row < list.size() ? list.at(row).prodName : QString();
}

QString ReportController::rowSubtitle(int row) const
{
    if (!byDocument())
        return {};
    const auto &docs = documents();
    if (row < 0 || row >= docs.size())
        return {};
    const SaleDocModel &d = docs.at(row);
    //: %1 document number, %2 customer, %3 date. Thai uses its own words for customer and
    //: date; Lao keeps the English "Cus" and "Date".
    return tr("ID: %1 • Cus: %2 • Date: %3").arg(d.docno, d.sale, d.date);
}

QString ReportController::rowQuantity(int row) const
{
    const auto &list = items();
    if (row < 0 || row >= list.size())
        return {};
    //: Lao original; faithful translation. %1: the quantity
    return tr("Quantity %1").arg(formatNumberQty(list.at(row).qty));
}

QString ReportController::rowAmount(int row) const
{
    const auto &list = items();
    if (row < 0 || row >= list.size())
        return {};
    //: Lao original; faithful translation. %1: the amount
    return tr("Amount %1").arg(formatNumberQty(list.at(row).amount));
}

void ReportController::refresh()
{
    m_rows.reload();
    refreshChart(true);
}

void ReportController::refreshChart(bool newRows)
{
    if (byDocument()) {
        const QDate from = m_haveRange ? m_from : filterFrom();
        const QDate to = m_haveRange ? m_to : filterTo();
        // The same rows over the same days make the same chart.
        if (newRows || from != m_chartFrom || to != m_chartTo)
            m_bars = reportsummary::salesOverTime(documents(), from, to);
        m_chartFrom = from;
        m_chartTo = to;
    } else {
        m_bars = reportsummary::topProducts(items(), 8);
    }
    Q_EMIT rowsChanged();
    Q_EMIT textsChanged();
}

void ReportController::noteOutcome(int outcome)
{
    if (outcome == Shown || outcome == NoSales) {
        m_from = filterFrom();
        m_to = filterTo();
        m_haveRange = true;
    }
    m_status = (outcome == NoSales || outcome == Failed) ? outcome : int(Shown);
    // The rows came with the state; only the range, and so the chart's buckets, may change.
    refreshChart(false);
    Q_EMIT statusChanged();
}

bool ReportController::exportCsv(const QString &path) const
{
    QString text;
    if (byDocument()) {
        text = reportsummary::documentsCsv(
            documents(), {tr("Document"), tr("Date"), tr("Customer"), tr("Total")}, totalLabel());
    } else {
        text = reportsummary::itemsCsv(items(), {tr("Product"), tr("Quantity"), tr("Amount")},
                                       totalLabel());
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("\xEF\xBB\xBF");
    file.write(text.toUtf8());
    return file.commit();
}

bool ReportController::exportPdf(const QString &path) const
{
    // QPdfWriter reports no failure of its own: check first that the file can be written.
    {
        QFile probe(path);
        if (!probe.open(QIODevice::WriteOnly))
            return false;
    }
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(150);
    writer.setTitle(title());
    writer.setCreator(QStringLiteral("Rukvad"));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;

    const int width = writer.width();
    const int height = writer.height();
    const int lineHeight = 32;
    QFont font = painter.font();
    font.setPixelSize(22);
    int y = 0;

    auto heading = [&] {
        QFont big = font;
        big.setPixelSize(34);
        big.setBold(true);
        painter.setFont(big);
        painter.drawText(QRect(0, y, width, 50), Qt::AlignLeft | Qt::AlignVCenter, title());
        y += 56;
        painter.setFont(font);
        painter.drawText(QRect(0, y, width, lineHeight), Qt::AlignLeft, rangeText());
        y += lineHeight + 10;
    };
    heading();

    // The chart: vertical bars over time, or the best products as horizontal bars.
    const double top = chartMax();
    painter.drawText(QRect(0, y, width, lineHeight), Qt::AlignLeft, chartTitle());
    y += lineHeight;
    const QColor barColour(0x4C, 0xAF, 0x50);
    if (!m_bars.isEmpty() && top > 0) {
        if (byDocument()) {
            const int chartHeight = 260;
            const double step = double(width) / m_bars.size();
            const int labelEvery = std::max<int>(1, int(std::ceil(m_bars.size() / 16.0)));
            QFont small = font;
            small.setPixelSize(16);
            painter.setFont(small);
            for (qsizetype i = 0; i < m_bars.size(); ++i) {
                const int h = int(chartHeight * m_bars[i].value / top);
                painter.fillRect(QRectF(i * step + step * 0.15, y + chartHeight - h, step * 0.7, h),
                                 barColour);
                if (i % labelEvery == 0)
                    painter.drawText(QRectF(i * step - 20, y + chartHeight + 4, step + 40, 24),
                                     Qt::AlignHCenter, m_bars[i].label);
            }
            painter.setFont(font);
            y += chartHeight + 36;
        } else {
            const int labelWidth = width / 3;
            for (const auto &b : m_bars) {
                painter.drawText(QRect(0, y, labelWidth - 10, lineHeight),
                                 Qt::AlignRight | Qt::AlignVCenter, b.label);
                const int w = int((width - labelWidth - 200) * b.value / top);
                painter.fillRect(QRect(labelWidth, y + 4, w, lineHeight - 8), barColour);
                painter.drawText(QRect(labelWidth + w + 8, y, 200, lineHeight),
                                 Qt::AlignLeft | Qt::AlignVCenter, formatNumber(b.value));
                y += lineHeight;
            }
            y += 16;
        }
    }

    // The rows, as many pages as they need.
    const int count = rowCount();
    for (int row = 0; row < count; ++row) {
        if (y + lineHeight * 2 > height) {
            writer.newPage();
            y = 0;
        }
        painter.drawText(QRect(0, y, width / 2, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         rowTitle(row));
        const QString right = byDocument()
            ? rowSubtitle(row)
            : rowQuantity(row) + QStringLiteral("   ") + rowAmount(row);
        painter.drawText(QRect(width / 2, y, width / 2, lineHeight),
                         Qt::AlignRight | Qt::AlignVCenter, right);
        y += lineHeight;
    }
    if (y + lineHeight * 2 > height) {
        writer.newPage();
        y = 0;
    }
    QFont bold = font;
    bold.setBold(true);
    painter.setFont(bold);
    painter.drawLine(0, y + 4, width, y + 4);
    painter.drawText(QRect(0, y + 8, width, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     totalLabel());
    painter.drawText(QRect(0, y + 8, width, lineHeight), Qt::AlignRight | Qt::AlignVCenter,
                     formatNumber(total()));
    return painter.end();
}

QString ReportController::exportName(const QString &suffix) const
{
    const QDate from = m_haveRange ? m_from : filterFrom();
    const QDate to = m_haveRange ? m_to : filterTo();
    return QStringLiteral("rukvad-%1-%2_%3.%4")
        .arg(byDocument() ? QStringLiteral("sales-by-document")
                          : QStringLiteral("sales-by-product"),
             from.toString(QStringLiteral("yyyy-MM-dd")), to.toString(QStringLiteral("yyyy-MM-dd")),
             suffix);
}

QString ReportController::saveTo(const QString &suffix, bool pdf) const
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(exportName(suffix));
    const bool written = pdf ? exportPdf(path) : exportCsv(path);
    if (!written) {
        //: %1: the file's path
        ToastUi::showCustomToast(tr("Could not write %1").arg(path));
        return {};
    }
    //: %1: the file's path
    ToastUi::showCustomToast(tr("Saved to %1").arg(path));
    return path;
}

QString ReportController::saveCsv() const
{
    return saveTo(QStringLiteral("csv"), false);
}

QString ReportController::savePdf() const
{
    return saveTo(QStringLiteral("pdf"), true);
}
