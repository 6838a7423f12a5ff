#pragma once

#include "reportsummary.h"

#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>

class QIODevice;

// A sales report as a printable A4 document: heading, range, chart, one line per row (as
// many pages as they need) and the total.
struct ReportDocument
{
    struct Line
    {
        QString left;
        QString right;
    };

    QString title;
    QString range;
    QString chartTitle;
    QString chartNote;
    QList<reportsummary::Bar> bars;
    bool horizontalChart = false;
    QList<Line> lines;
    QString totalLabel;
    QString totalText;
};

namespace ReportPdf {

// The page size the document is laid out for, in dots per inch.
inline constexpr int resolution = 150;

// A text as it went on a page: the page (from 0), the box it was drawn in, in dots from the
// page's top left corner at the document's resolution, and its font.
struct Placed
{
    int page = 0;
    QRectF box;
    QString text;
    QFont font;
};

// Writes the document as PDF into out. Text is drawn with the app's Lao and Thai faces
// (ReportFonts), which the PDF embeds, and every line is as tall as its face needs, so no
// mark or letter is cut. placed, when given, gets every text drawn. False when the painter
// could not start.
bool write(const ReportDocument &document, QIODevice &out, QList<Placed> *placed = nullptr);

} // namespace ReportPdf
