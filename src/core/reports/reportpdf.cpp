/*
 * Draws a ReportDocument onto A4 pages with a single painter. write sets up the PDF writer and the
 * fonts, then sends heading, chart, rows and total through a Pages object, which holds the current
 * height on the page and starts a new page when the next piece does not fit. Code that draws by
 * itself, as drawChart does, must call need first, then read y, draw, and skip what it used,
 * because need may put y back to 0. Sizes are in dots at the document's resolution.
 */
#include "reportpdf.h"

#include "reportfonts.h"
#include "utils/numberformat.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

namespace ReportPdf {

namespace {

constexpr Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;

// Lays the document out top to bottom on the writer's pages.
class Pages
{
public:
    // The writer must have its resolution and page layout by now: the sizes and the margin offset
    // are read once here and not refreshed.
    Pages(QPdfWriter &writer, QPainter &painter, QList<Placed> *placed)
        : m_writer(writer)
        , m_painter(painter)
        , m_width(writer.width())
        , m_height(writer.height())
        , m_origin(writer.pageLayout().paintRectPixels(resolution).topLeft())
        , m_placed(placed)
    {
    }

    [[nodiscard]] qreal width() const { return m_width; }
    [[nodiscard]] qreal y() const { return m_y; }

    // The height a line of font takes: its ascent and descent, so Lao marks above and below
    // the letters stay inside it, and a little air.
    [[nodiscard]] qreal lineHeight(const QFont &font) const
    {
        return std::ceil(QFontMetricsF(font, &m_writer).height() * 1.15);
    }

    // Room for height more on this page, else a new page.
    void need(qreal height)
    {
        // At the top of a page nothing is gained by breaking, so a piece taller than a page is
        // drawn there instead of leaving an empty page behind. A piece that fits exactly stays on
        // the page.
        if (m_y > 0 && m_y + height > m_height) {
            m_writer.newPage();
            ++m_page;
            m_y = 0;
        }
    }

    // Draws text in box (painter coordinates) and notes where it went.
    void text(const QRectF &box, Qt::Alignment alignment, const QString &text)
    {
        // Empty texts leave no entry in the placed list.
        if (text.isEmpty())
            return;
        QRectF drawn;
        // drawn receives the rectangle the text really takes, not the box asked for. The painter's
        // zero point lies inside the margins, so m_origin is added to measure from the corner of
        // the page.
        m_painter.drawText(box, int(alignment | Qt::TextDontClip), text, &drawn);
        if (m_placed)
            m_placed->append({m_page, drawn.translated(m_origin), text, m_painter.font()});
    }

    // One line of text across the page: left aligned, and optionally a second text right
    // aligned on the same line. A left text that would run into the right one is elided.
    void line(const QFont &font, const QString &leftText, const QString &rightText = {})
    {
        const qreal h = lineHeight(font);
        need(h);
        m_painter.setFont(font);
        const QFontMetricsF fm(font, &m_writer);
        const qreal rightWidth = rightText.isEmpty()
            ? 0
            : std::min(fm.horizontalAdvance(rightText) + 2, m_width * 0.62);
        const qreal leftWidth = m_width - rightWidth - (rightText.isEmpty() ? 0 : 24);
        const QString shownLeft = fm.elidedText(leftText, Qt::ElideRight, leftWidth);
        text(QRectF(0, m_y, leftWidth, h), left, shownLeft);
        if (!rightText.isEmpty()) {
            // Cut at its start, so the last characters of a long right text stay readable.
            const QString shownRight = fm.elidedText(rightText, Qt::ElideLeft, rightWidth);
            text(QRectF(m_width - rightWidth, m_y, rightWidth, h), right, shownRight);
        }
        m_y += h;
    }

    // Does not look at the page end: y may pass it, and the next call of need then starts a new
    // page.
    void skip(qreal height) { m_y += height; }

private:
    QPdfWriter &m_writer;
    QPainter &m_painter;
    qreal m_width;
    qreal m_height;
    QPointF m_origin;
    // Belongs to the caller and may be null.
    QList<Placed> *m_placed;
    qreal m_y = 0;
    int m_page = 0;
};

void drawChart(const ReportDocument &doc, Pages &pages, QPainter &painter, const QFont &body,
               const QFont &small)
{
    // highest never goes below 0, so bars without a positive value end here and the divisions by
    // top are safe from zero.
    const double top = reportsummary::highest(doc.bars);
    if (doc.bars.isEmpty() || top <= 0)
        return;
    const QColor barColour(0x4C, 0xAF, 0x50);
    const qreal width = pages.width();
    if (!doc.horizontalChart) {
        const qreal chartHeight = 260;
        const qreal labels = pages.lineHeight(small);
        // Columns and labels are reserved as one block, so the chart is not split over two pages.
        // y is read only afterwards, since it may have changed.
        pages.need(chartHeight + labels);
        const qreal y = pages.y();
        const qreal step = width / doc.bars.size();
        const QFontMetricsF fm(small, painter.device());
        // Labels far enough apart not to run into each other.
        const qreal labelWidth = fm.horizontalAdvance(QStringLiteral("00/00")) + 8;
        // With labels 60 dots wide and columns 35 apart, 60 / 35 rounds up to 2 and every second
        // column gets a label.
        const int every = std::max(1, int(std::ceil(labelWidth / step)));
        painter.setFont(small);
        for (qsizetype i = 0; i < doc.bars.size(); ++i) {
            // Columns stand on the line y + chartHeight: with a top of 200, a value of 50 is 65 of
            // the 260 dots high.
            const qreal h = chartHeight * doc.bars[i].value / top;
            painter.fillRect(QRectF(i * step + step * 0.15, y + chartHeight - h, step * 0.7, h),
                             barColour);
            if (i % every == 0)
                pages.text(QRectF(i * step + step / 2 - labelWidth / 2, y + chartHeight, labelWidth,
                                  labels),
                           Qt::AlignHCenter | Qt::AlignVCenter, doc.bars[i].label);
        }
        pages.skip(chartHeight + labels + 12);
        return;
    }
    const qreal row = pages.lineHeight(body);
    const qreal labelWidth = width / 3;
    const QFontMetricsF fm(body, painter.device());
    for (const auto &bar : doc.bars) {
        // Each row asks for its own room, so unlike the columns this chart can run on to further
        // pages.
        pages.need(row);
        const qreal y = pages.y();
        painter.setFont(body);
        const QString value = formatNumber(bar.value);
        const qreal valueWidth = fm.horizontalAdvance(value) + 16;
        // What is left for the bar once label and value have their place. With a width of 1000, a
        // label column of 333 and a value of 80, the longest bar is 575 dots, and its value ends
        // at 333 + 575 + 8 + 80 = 988 or so, inside the page.
        const qreal room = std::max<qreal>(0, width - labelWidth - valueWidth - 12);
        const qreal w = room * bar.value / top;
        pages.text(QRectF(0, y, labelWidth - 12, row), right,
                   fm.elidedText(bar.label, Qt::ElideRight, labelWidth - 12));
        painter.fillRect(QRectF(labelWidth, y + row * 0.2, w, row * 0.6), barColour);
        pages.text(QRectF(labelWidth + w + 8, y, valueWidth, row), left, value);
        pages.skip(row);
    }
    pages.skip(12);
}

} // namespace

bool write(const ReportDocument &doc, QIODevice &out, QList<Placed> *placed)
{
    QPdfWriter writer(&out);
    writer.setResolution(resolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    writer.setTitle(doc.title);
    writer.setCreator(QStringLiteral("Rukvad"));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    painter.setRenderHint(QPainter::TextAntialiasing);

    const QFont heading = ReportFonts::font(34, true);
    const QFont body = ReportFonts::font(22);
    const QFont small = ReportFonts::font(16);
    QFont bold = body;
    bold.setBold(true);

    Pages pages(writer, painter, placed);
    pages.line(heading, doc.title);
    pages.line(body, doc.range);
    pages.skip(10);
    // Title and note are printed whenever there are bars, even if all are zero and drawChart draws
    // nothing.
    if (!doc.bars.isEmpty()) {
        pages.line(body, doc.chartTitle);
        drawChart(doc, pages, painter, body, small);
        if (!doc.chartNote.isEmpty())
            pages.line(small, doc.chartNote);
    }
    for (const ReportDocument::Line &line : doc.lines)
        pages.line(body, line.left, line.right);

    // Reserves the rule and the total line together; otherwise the rule could end one page and the
    // total start the next.
    pages.need(pages.lineHeight(bold) + 8);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(QPointF(0, pages.y() + 4), QPointF(pages.width(), pages.y() + 4));
    pages.skip(8);
    pages.line(bold, doc.totalLabel, doc.totalText);
    // Ending the painter completes the PDF, so its result is the result of the whole write.
    return painter.end();
}

} // namespace ReportPdf
