/*
 * Turns the sales lists held in the session's state into a report page and its CSV and PDF files.
 * A change to the state's Reports slice runs refresh(), which resets the row model and then
 * rebuilds the chart; the row model keeps just a count and asks the controller for the texts.
 * noteOutcome() fixes the range a finished request was for, and from then on the range text, chart
 * and file name use it instead of the live filter. The exports are built from the same lists the
 * page reads.
 */
#include "reportcontroller.h"

#include "feedback/toastui.h"
#include "reportfonts.h"
#include "session/session.h"
#include "state/logicbloc.h"
#include "storage/exportfiles.h"
#include "utils/dateformat.h"
#include "utils/numberformat.h"

#include <QDir>

namespace {

const QList<SaleDocModel> &noDocuments()
{
    // documents() returns a reference, so its empty answer needs an object that outlives the call.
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
    // A valid parent is a row of this flat list, and rows have no children.
    return parent.isValid() ? 0 : m_count;
}

QVariant ReportRowsModel::data(const QModelIndex &index, int role) const
{
    // m_count is the count at the last reload, while the texts come from the live lists; the row
    // getters therefore check their bounds again.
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
    // The count may change only between the begin and end calls, so that views never see a new
    // count without a reset.
    m_count = m_owner.rowCount();
    endResetModel();
}

void ReportRowsModel::retranslate()
{
    // With no rows, index(m_count - 1) would be index(-1), which is invalid. The rows themselves
    // are unchanged, so no reset is needed.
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
        // Both kinds of report share this slice, so new rows of the other kind also cause a
        // refresh here.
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
    // Without a session there are no rows to read; sessionBound() does the first refresh later.
    if (session())
        refresh();
}

const QList<SaleDocModel> &ReportController::documents() const
{
    // byDocument() holds for every kind except "salebyproduct", so an unknown kind is treated as
    // the document report.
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
    // Only the first stored report is read. Both branches are lasting objects, so the returned
    // reference does not point at a temporary.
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
    // No rows give an empty text rather than a zero; document() formats the total itself and so
    // prints it even then.
    return rowCount() == 0 ? QString() : formatNumber(total());
}

QDate ReportController::filterFrom() const
{
    // The two branches differ in value category, so the result is a temporary list, which the
    // const reference keeps alive until the end of the function.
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
    // A range from 3 March to 3 March is charted by hour, one from 3 to 4 March by day. Two
    // invalid dates also compare equal.
    return from == to ? tr("Sales per hour") : tr("Sales per day");
}

QString ReportController::chartNote() const
{
    if (m_dayOnly.count == 0)
        return {};
    //: English original; faithful translation. Under the hourly chart. %1: how many bills,
    //: %2: their total
    return tr("%1 bills (%2) carry their day but no time, so they are not in the hours above.")
        .arg(m_dayOnly.count)
        .arg(formatNumber(m_dayOnly.total));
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
    // The three values go in with a single arg() call, so a "%1" inside a customer's name is left
    // as it is and not replaced.
    const SaleDocModel &d = docs.at(row);
    //: %1 document number, %2 customer, %3 date. Thai uses its own words for customer and
    //: date; Lao its own words for all three, as the receipts list does.
    return tr("ID: %1 • Cus: %2 • Date: %3").arg(d.docno, d.sale, d.date);
}

QString ReportController::rowQuantity(int row) const
{
    // items() is empty on a document page, so this and rowAmount() return an empty text there
    // without checking the kind.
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
    // The rows are new even if the days are not, so the chart must be rebuilt regardless of its
    // range.
    refreshChart(true);
}

void ReportController::refreshChart(bool newRows)
{
    if (byDocument()) {
        const QDate from = m_haveRange ? m_from : filterFrom();
        const QDate to = m_haveRange ? m_to : filterTo();
        // The same rows over the same days make the same chart.
        if (newRows || from != m_chartFrom || to != m_chartTo)
            m_bars = reportsummary::salesOverTime(documents(), from, to, &m_dayOnly);
        m_chartFrom = from;
        m_chartTo = to;
    } else {
        m_bars = reportsummary::topProducts(items(), 8);
        // Clears what an earlier document chart left, or chartNote() would show its bills under
        // the products.
        m_dayOnly = {};
    }
    // Sent even when the bars were kept, because the range text and the chart title depend on the
    // range too.
    Q_EMIT rowsChanged();
    Q_EMIT textsChanged();
}

void ReportController::noteOutcome(int outcome)
{
    // A failed request leaves the range alone: if rows for 1 to 7 March are on show and a request
    // for 8 to 14 March fails, they keep the label 1 to 7 March.
    if (outcome == Shown || outcome == NoSales) {
        m_from = filterFrom();
        m_to = filterTo();
        m_haveRange = true;
    }
    // A value outside the enum, such as 7, counts as Shown but does not move the range.
    m_status = (outcome == NoSales || outcome == Failed) ? outcome : int(Shown);
    // The rows came with the state; only the range, and so the chart's buckets, may change.
    refreshChart(false);
    Q_EMIT statusChanged();
}

bool ReportController::exportCsv(const QString &path, QString *error) const
{
    QString text;
    if (byDocument()) {
        text = reportsummary::documentsCsv(
            documents(), {tr("Document"), tr("Date"), tr("Customer"), tr("Total")}, totalLabel());
    } else {
        text = reportsummary::itemsCsv(items(), {tr("Product"), tr("Quantity"), tr("Amount")},
                                       totalLabel());
    }
    return ExportFiles::write(path, QByteArray("\xEF\xBB\xBF") + text.toUtf8(), error);
}

ReportDocument ReportController::document() const
{
    // A self-contained copy of the page's texts and bars, so the PDF writer needs nothing from the
    // controller.
    ReportDocument doc;
    doc.title = title();
    doc.range = rangeText();
    doc.chartTitle = chartTitle();
    doc.chartNote = chartNote();
    doc.bars = m_bars;
    doc.horizontalChart = chartHorizontal();
    const int count = rowCount();
    doc.lines.reserve(count);
    for (int row = 0; row < count; ++row) {
        // A product line's second text joins both figures, as in "Quantity 3   Amount 450"; a
        // document line uses its subtitle.
        doc.lines.append({rowTitle(row),
                          byDocument()
                              ? rowSubtitle(row)
                              : rowQuantity(row) + QStringLiteral("   ") + rowAmount(row)});
    }
    doc.totalLabel = totalLabel();
    doc.totalText = formatNumber(total());
    return doc;
}

bool ReportController::exportPdf(const QString &path, QString *error) const
{
    const ReportDocument doc = document();
    // The lambda refers to the local doc, so it may run only during this call.
    return ExportFiles::write(
        path, [&doc](QIODevice &out) { return ReportPdf::write(doc, out); }, error);
}

QString ReportController::chartFontFamily() const
{
    return ReportFonts::laoFamily();
}

QString ReportController::exportName(const QString &suffix) const
{
    const QDate from = m_haveRange ? m_from : filterFrom();
    const QDate to = m_haveRange ? m_to : filterTo();
    // The name is not translated and its dates are ISO, as in
    // "sales-by-product-2024-03-01_2024-03-07.csv" after the prefix. The suffix comes without its
    // dot; an invalid date leaves its place empty.
    return QStringLiteral("rukvad-%1-%2_%3.%4")
        .arg(byDocument() ? QStringLiteral("sales-by-document")
                          : QStringLiteral("sales-by-product"),
             from.toString(QStringLiteral("yyyy-MM-dd")), to.toString(QStringLiteral("yyyy-MM-dd")),
             suffix);
}

bool ReportController::saveTo(const QUrl &file, bool pdf) const
{
    const QString path = ExportFiles::localPath(file);
    QString why;
    // Either export puts its reason for failing in why, which the error toast then shows beside
    // the path.
    const bool written = pdf ? exportPdf(path, &why) : exportCsv(path, &why);
    if (!written) {
        //: English original; faithful translation. %1: the file's path, %2: why it could not
        //: be written
        showTopCustomToast(tr("Could not write %1: %2").arg(QDir::toNativeSeparators(path), why),
                           QStringLiteral("error"));
        return false;
    }
    //: English original; faithful translation. %1: the file's path
    ToastUi::showSuccessToast(tr("Saved to %1").arg(QDir::toNativeSeparators(path)));
    return true;
}

bool ReportController::saveCsv(const QUrl &file) const
{
    return saveTo(file, false);
}

bool ReportController::savePdf(const QUrl &file) const
{
    return saveTo(file, true);
}
