#pragma once

#include "reportpdf.h"
#include "reportsummary.h"
#include "session/sessioncontroller.h"

#include <QAbstractListModel>
#include <QDate>
#include <QUrl>
#include <QVariantList>

class ReportController;

// The report's rows for a list view: "title", "subtitle" and, for products, "quantityText"
// and "amountText". Replaced wholesale when new rows arrive; scrolling reuses the delegates.
class ReportRowsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role { TitleRole = Qt::UserRole + 1, SubtitleRole, QuantityRole, AmountRole };

    explicit ReportRowsModel(ReportController &owner);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    void reload();
    void retranslate();

private:
    ReportController &m_owner;
    int m_count = 0;
};

// A sales report page, by document ("saledoc") or by product ("salebyproduct"): the rows the
// sale state holds, their total, a chart (sales over time for documents, the best-selling
// products for products), what became of the last request, and CSV and PDF exports.
class ReportController : public SessionController
{
    Q_OBJECT
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY kindChanged)
    Q_PROPERTY(QAbstractItemModel *rows READ rows CONSTANT)
    Q_PROPERTY(int rowCount READ rowCount NOTIFY rowsChanged)
    Q_PROPERTY(QString totalText READ totalText NOTIFY rowsChanged)
    Q_PROPERTY(QString rangeText READ rangeText NOTIFY rowsChanged)
    Q_PROPERTY(QVariantList chart READ chart NOTIFY rowsChanged)
    Q_PROPERTY(double chartMax READ chartMax NOTIFY rowsChanged)
    Q_PROPERTY(QString chartTitle READ chartTitle NOTIFY textsChanged)
    // Under the hourly chart: the bills of the day that have no time, which it leaves out.
    Q_PROPERTY(QString chartNote READ chartNote NOTIFY textsChanged)
    Q_PROPERTY(bool chartHorizontal READ chartHorizontal NOTIFY kindChanged)
    Q_PROPERTY(int status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusChanged)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY statusChanged)
    Q_PROPERTY(QString title READ title NOTIFY textsChanged)
    Q_PROPERTY(QString totalLabel READ totalLabel NOTIFY textsChanged)
    Q_PROPERTY(QString chartFontFamily READ chartFontFamily CONSTANT)

public:
    // What the last request for this report came to. The values match Loadnextpage's outcome.
    enum Status { Shown = 0, NoSales = 1, Failed = 2 };
    Q_ENUM(Status)

    explicit ReportController(QObject *parent = nullptr);
    explicit ReportController(Session &session, const QString &kind, QObject *parent = nullptr);

    [[nodiscard]] QString kind() const { return m_kind; }
    void setKind(const QString &kind);
    [[nodiscard]] bool byDocument() const { return m_kind != QLatin1String("salebyproduct"); }

    [[nodiscard]] QAbstractItemModel *rows() { return &m_rows; }
    [[nodiscard]] int rowCount() const;
    [[nodiscard]] double total() const;
    [[nodiscard]] QString totalText() const;
    [[nodiscard]] QString rangeText() const;
    [[nodiscard]] QVariantList chart() const;
    [[nodiscard]] QList<reportsummary::Bar> bars() const { return m_bars; }
    [[nodiscard]] double chartMax() const { return reportsummary::highest(m_bars); }
    [[nodiscard]] QString chartTitle() const;
    [[nodiscard]] QString chartNote() const;
    [[nodiscard]] reportsummary::DayOnly dayOnly() const { return m_dayOnly; }
    [[nodiscard]] bool chartHorizontal() const { return !byDocument(); }
    [[nodiscard]] int status() const { return m_status; }
    [[nodiscard]] QString statusText() const;
    [[nodiscard]] QString emptyText() const;
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString totalLabel() const;

    // The shown documents or products, in the order received.
    [[nodiscard]] const QList<SaleDocModel> &documents() const;
    [[nodiscard]] const QList<SaleItem> &items() const;
    [[nodiscard]] QString rowTitle(int row) const;
    [[nodiscard]] QString rowSubtitle(int row) const;
    [[nodiscard]] QString rowQuantity(int row) const;
    [[nodiscard]] QString rowAmount(int row) const;

    // The request for this report ended (Loadnextpage's outcome): rows shown, no sales in the
    // range (the page says so; the sale state keeps its rows), or the server failed (the page
    // says so and keeps showing the rows it had).
    Q_INVOKABLE void noteOutcome(int outcome);

    // The rows as CSV (UTF-8 with a byte-order mark, which spreadsheets need to read Lao) and
    // the page (title, range, chart, rows and total) as PDF, written whole or not at all: an
    // existing file is kept as it was when writing fails. False (and why) when not written.
    bool exportCsv(const QString &path, QString *error = nullptr) const;
    bool exportPdf(const QString &path, QString *error = nullptr) const;
    // The file a person chose in the save dialog: written, then a message says where it went
    // (or why it was not written).
    Q_INVOKABLE bool saveCsv(const QUrl &file) const;
    Q_INVOKABLE bool savePdf(const QUrl &file) const;
    // The name the save dialog proposes: the report and its range.
    Q_INVOKABLE QString exportName(const QString &suffix) const;
    // The family the chart's canvas draws its labels with (a canvas wants a real family).
    [[nodiscard]] QString chartFontFamily() const;
    [[nodiscard]] ReportDocument document() const;

Q_SIGNALS:
    void kindChanged();
    void rowsChanged();
    void statusChanged();
    void textsChanged();

protected:
    void sessionBound() override;

private:
    void refresh();
    void refreshChart(bool newRows);
    [[nodiscard]] QDate filterFrom() const;
    [[nodiscard]] QDate filterTo() const;
    [[nodiscard]] bool saveTo(const QUrl &file, bool pdf) const;

    QString m_kind = QStringLiteral("saledoc");
    ReportRowsModel m_rows;
    QList<reportsummary::Bar> m_bars;
    reportsummary::DayOnly m_dayOnly;
    int m_status = Shown;
    // The range of the rows on show; the filter's own range until a request has ended.
    QDate m_from;
    QDate m_to;
    bool m_haveRange = false;
    // The days the chart was drawn for.
    QDate m_chartFrom;
    QDate m_chartTo;
};
