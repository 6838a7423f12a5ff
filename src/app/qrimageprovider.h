/*
 * Serves QR codes to QML images by URL: the id carries the text, which is decoded, drawn and
 * fitted to the size asked for.
 */
#pragma once

#include "payments/qrimage.h"

#include <QQuickImageProvider>
#include <QUrl>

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
        // Fast scaling keeps the squares hard-edged, where smoothing would blur them. A square
        // code requested at 200 x 100 comes out 100 x 100.
        if (!image.isNull() && requested.isValid() && !requested.isEmpty())
            image = image.scaled(requested, Qt::KeepAspectRatio, Qt::FastTransformation);
        if (size)
            *size = image.size();
        return image;
    }
};
