#pragma once

#include "models/notiorderoneitem.h"
#include "utils/json.h"

#include <QCoro/QCoroTask>
#include <QImage>

// Kitchen tickets, drawn straight onto a canvas at the printer's dot width (384 for 58 mm
// paper, 576 for 80 mm) and made pure black and white for the printer.
class RenderImageReceipt
{
public:
    static RenderImageReceipt &I();

    // {"sender", "timestamp", "message": [{"name", "qty", "note"}], "read", "sms"}
    [[nodiscard]] static Json orderToPrintMap(const NotiOrderOneItem &line);
    // The mark at the top of a ticket that may be a repeat, in the ticket's language ("lo",
    // "th", "en").
    [[nodiscard]] static QString repeatMark(const QString &language);

    // The ticket as pure black and white; the per-pixel work runs on a worker thread.
    QCoro::Task<QImage> renderReceiptImage(Json map, int width);

    // The ticket before thresholding, drawn on the calling thread.
    [[nodiscard]] static QImage drawTicket(const Json &map, int width);
    // Luminance below 201 becomes black, everything else white.
    [[nodiscard]] static QImage threshold(const QImage &image);
};
