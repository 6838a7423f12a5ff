#pragma once

#include "payments/qrimage.h"
#include "tables/tableqrcontroller.h"

#include <QQuickImageProvider>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// "image://qr/<text, percent-encoded>": the text's QR code, scaled down to the requested size.
class QrImageProvider : public QQuickImageProvider
{
public:
    QrImageProvider()
        : QQuickImageProvider(QQuickImageProvider::Image)
    {
    }
    QImage requestImage(const QString &id, QSize *size, const QSize &requested) override
    {
        QImage image = qrImage(QUrl::fromPercentEncoding(id.toUtf8()));
        if (!image.isNull() && requested.isValid() && !requested.isEmpty())
            image = image.scaled(requested, Qt::KeepAspectRatio, Qt::FastTransformation);
        if (size)
            *size = image.size();
        return image;
    }
};

// The table-order QR page's controller as the page makes it, bound to the app.
class AppTableQrController : public TableQrController
{
    Q_OBJECT
    QML_NAMED_ELEMENT(TableQrController)

public:
    explicit AppTableQrController(QObject *parent = nullptr);

    // Binds to the app and opens the table for self-ordering; the page calls it when shown.
    Q_INVOKABLE void begin(const QString &tableId, const QString &store);
};
