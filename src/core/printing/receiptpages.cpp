/*
 * Turns a receipt into PNG pages: the items are cut into groups, each group is laid out and
 * painted as one image, and each image is encoded. PageLayout works in two passes, because a
 * page's height depends on how its text wraps. Every layout call measures its row, stores a
 * closure that will draw it and moves a running y down; paint() then sizes the image from that y
 * and runs the closures. The heading belongs to the first page and the totals to the last, so a
 * single page carries both.
 */
#include "receiptpages.h"

#include "printfonts.h"
#include "utils/dateformat.h"
#include "utils/numberformat.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>
#include <functional>

namespace {

// Image pixels per logical unit: a page 512 units wide becomes 1280 pixels, one of 384 becomes
// 960.
constexpr qreal kRatio = 2.5;
// Margin on the left and on the right, so 512 units leave 488 for content and 384 leave 360.
constexpr qreal kSide = 12;
// Margin above the first row and below the last.
constexpr qreal kEdge = 8;
constexpr qreal kGap = 6;
constexpr int kRowsPerPage = 15;

QFont receiptFont(bool big)
{
    // Sized in pixels, not points, so that measuring without a painter and drawing on the image
    // agree whatever the resolution of either.
    QFont font(PrintFonts::receiptFamily());
    font.setPixelSize(big ? 24 : 20);
    font.setBold(big);
    return font;
}

// Lays a page out top to bottom in logical units, then paints it once its height is known.
class PageLayout
{
public:
    explicit PageLayout(qreal width)
        : m_width(width)
        , m_inner(width - 2 * kSide)
        , m_y(kEdge)
    {
    }

    void space(qreal h) { m_y += h; }
    void gap() { space(kGap); }

    void centred(const QString &text, bool big = false) { block(text, big, Qt::AlignHCenter); }
    void left(const QString &text, bool big = false) { block(text, big, Qt::AlignLeft); }

    // The first cell at the left, the second at the right.
    void pair(const QString &first, const QString &second, bool big = false, qreal pad = 0)
    {
        const QFont font = receiptFont(big);
        const QFontMetricsF fm(font);
        const qreal secondWidth = fm.horizontalAdvance(second);
        // The second cell is measured first and keeps its full width; the first wraps in what is
        // left. With 488 units inside and a second cell of 80, that is 402. The height of 10000 is
        // only room to wrap in while measuring.
        const QRectF firstBox(kSide, m_y + pad, m_inner - secondWidth - kGap, 10000);
        // At least one line high, so an empty first cell still leaves room for the second.
        const qreal h
            = std::max(fm.height(), fm.boundingRect(firstBox, Qt::TextWordWrap, first).height());
        const qreal y = m_y + pad;
        // Position, texts and font are captured by value, because by the time this runs m_y has
        // moved on and the arguments are gone. m_inner is read through this, so the layout must
        // stay in place until paint().
        m_ops.append([=, this](QPainter &p) {
            p.setFont(font);
            p.drawText(QRectF(kSide, y, firstBox.width(), h), Qt::TextWordWrap | Qt::AlignLeft,
                       first);
            p.drawText(QRectF(kSide, y, m_inner, h), Qt::AlignRight | Qt::AlignTop, second);
        });
        m_y += h + 2 * pad;
    }

    // Name taking the free width, a centred middle column and a right-aligned last column.
    void columns(const QString &name, const QString &middle, qreal middleWidth, const QString &last,
                 qreal pad = 0)
    {
        const QFont font = receiptFont(false);
        const QFontMetricsF fm(font);
        const qreal lastWidth = 80;
        // What the fixed columns and two gaps leave: with a middle column of 60, the wide page
        // gives names 488 - 60 - 80 - 12 = 336 units and the narrow one 208. Longer names wrap and
        // make the row taller.
        const qreal nameWidth = m_inner - middleWidth - lastWidth - 2 * kGap;
        const qreal y = m_y + pad;
        const qreal h = std::max(
            fm.height(),
            fm.boundingRect(QRectF(0, 0, nameWidth, 10000), Qt::TextWordWrap, name).height());
        m_ops.append([=](QPainter &p) {
            p.setFont(font);
            p.drawText(QRectF(kSide, y, nameWidth, h), Qt::TextWordWrap | Qt::AlignLeft, name);
            p.drawText(QRectF(kSide + nameWidth + kGap, y, middleWidth, h),
                       Qt::AlignHCenter | Qt::AlignTop, middle);
            p.drawText(QRectF(kSide + nameWidth + 2 * kGap + middleWidth, y, lastWidth, h),
                       Qt::AlignRight | Qt::AlignTop, last);
        });
        m_y += h + 2 * pad;
    }

    // Dashes 5 long with 5 between, stroke 2, one unit high.
    void rule()
    {
        // The middle of the one-unit row, since a stroke spreads evenly to both sides of its line.
        const qreal y = m_y + 0.5;
        m_ops.append([=, this](QPainter &p) {
            p.setPen(QPen(Qt::black, 2));
            for (qreal x = 0; x < m_inner; x += 10)
                p.drawLine(QPointF(kSide + x, y), QPointF(kSide + std::min(x + 5, m_inner), y));
            // The painter is shared, so the plain pen is put back for the operations that follow.
            p.setPen(Qt::black);
        });
        m_y += 1;
    }

    QImage paint() const
    {
        const int w = int(std::lround(m_width * kRatio));
        // m_y already includes the top margin, so only the bottom one is added. Rounding up keeps
        // the last row whole: an m_y of 100 gives 108 * 2.5 = 270 pixels.
        const int h = int(std::ceil((m_y + kEdge) * kRatio));
        QImage image(w, h, QImage::Format_RGB32);
        // A new QImage holds uninitialised pixels, so the paper has to be filled before anything
        // is drawn.
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        // From here the closures draw in the same logical units they were measured in.
        p.scale(kRatio, kRatio);
        p.setPen(Qt::black);
        for (const auto &op : m_ops)
            op(p);
        return image;
    }

private:
    void block(const QString &text, bool big, Qt::Alignment align)
    {
        const QFont font = receiptFont(big);
        const QFontMetricsF fm(font);
        const qreal h = std::max(
            fm.height(),
            fm.boundingRect(QRectF(0, 0, m_inner, 10000), Qt::TextWordWrap, text).height());
        const qreal y = m_y;
        m_ops.append([=, this](QPainter &p) {
            p.setFont(font);
            p.drawText(QRectF(kSide, y, m_inner, h), Qt::TextWordWrap | align, text);
        });
        m_y += h;
    }

    qreal m_width;
    qreal m_inner;
    // Top of the next row; after the last row it decides the page height.
    qreal m_y;
    // Run in the order they were added.
    QList<std::function<void(QPainter &)>> m_ops;
};

} // namespace

QList<QList<ReceiptItem>> paginate(const QList<ReceiptItem> &items)
{
    QList<QList<ReceiptItem>> pages;
    // mid() stops at the end of the list, so 32 items give pages of 15, 15 and 2, and an empty
    // list gives no pages.
    for (qsizetype i = 0; i < items.size(); i += kRowsPerPage)
        pages.append(items.mid(i, kRowsPerPage));
    return pages;
}

QImage renderReceiptPage(const ReceiptPage &page)
{
    // Borrowed, not copied: the data has to stay alive until the page is painted.
    const ReceiptData &data = *page.data;
    const ReceiptSaleModel &r = data.receipt;
    PageLayout layout(page.is80mm ? 512 : 384);

    if (page.index == 0) {
        layout.centred(QStringLiteral("ໃບຮັບເງິນ"), true);
        layout.centred(data.shopName);
        if (!data.address.isEmpty()) {
            layout.space(2);
            layout.centred(data.address);
        }
        if (!data.phone.isEmpty())
            layout.centred(QStringLiteral("ເບີໂທ:") + data.phone);
        if (page.showTable)
            layout.left(QStringLiteral("ເບີໂຕ໋ະ") + r.table);
        layout.gap();
        layout.rule();
        layout.gap();
        layout.columns(QStringLiteral("ລາຍການ"), QStringLiteral("ຈຳນວນ"), 70,
                       QStringLiteral("ລາຄາ"));
        layout.gap();
        layout.rule();
    }

    layout.gap();
    for (const ReceiptItem &item : page.rows)
        layout.columns(item.name, formatNumberQty(item.qty), 60, formatNumber(item.price), 1.5);
    layout.gap();

    // The index counts from 0, so of three pages only index 2 gets the totals and the closing
    // lines.
    if (page.index + 1 == page.count) {
        layout.space(6);
        layout.rule();
        layout.gap();
        layout.pair(QStringLiteral("ລວມ"), formatNumber(r.total));
        layout.gap();
        layout.rule();
        layout.gap();
        layout.pair(QStringLiteral("ລວມທັງໝົດ"), formatNumber(r.total), true);
        // A currency without a usable rate (0, negative, not a number) has no conversion to
        // show: it is left off the paper.
        QList<ModelRate> usable;
        for (const ModelRate &rate : page.rates) {
            if (std::isfinite(rate.sell) && rate.sell > 0)
                usable.append(rate);
        }
        if (!usable.isEmpty()) {
            layout.gap();
            layout.rule();
            layout.gap();
            // The rate is the amount of the receipt's currency per unit of the other: a total of
            // 100000 at a rate of 500 converts to 200.
            for (const ModelRate &rate : std::as_const(usable))
                layout.pair(rate.name, formatNumber(r.total / rate.sell), false, 1.5);
            layout.gap();
        }
        // For any other kind the payment type, the amount paid and the change are left out.
        if (page.kind == QLatin1String("receipt")) {
            layout.gap();
            layout.rule();
            layout.gap();
            layout.pair(r.cashtype, formatNumber(r.pay));
            layout.pair(QStringLiteral("ທອນເງິນ"), formatNumber(r.change));
        }
        layout.gap();
        layout.rule();
        layout.gap();
        layout.pair(QStringLiteral("ພະນັກງານ"), QStringLiteral("Cashier"));
        layout.pair(QStringLiteral("ເລກທີ່ບິນ"), r.docno);
        layout.pair(QStringLiteral("ວັນທີ່"), formatDateLA(r.docdate));
        layout.space(20);
        layout.centred(data.thanks);
    }
    return layout.paint();
}

QList<QByteArray> buildReceiptPagesPng(const ReceiptData &data, const QList<ModelRate> &rates,
                                       bool is80mm, bool showTable, const QList<ReceiptItem> &items,
                                       const QString &kind)
{
    const auto pages = paginate(items);
    QList<QByteArray> out;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        // Filled by position, so the values must follow the member order of ReceiptPage; two flags
        // or two numbers swapped would still compile.
        ReceiptPage page{&data,  pages.at(i), int(i),    int(pages.size()),
                         is80mm, kind,        showTable, rates};
        QByteArray png;
        // The buffer writes into png itself, so the bytes are there as soon as save() returns.
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        renderReceiptPage(page).save(&buffer, "PNG");
        out.append(png);
    }
    return out;
}
