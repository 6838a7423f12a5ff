#pragma once

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QString>

// What a phone's camera would read from a picture: the QR code's text, through zbar. The
// picture is written into folder first.
inline QString scanQr(const QImage &image, const QString &folder)
{
    const QString path = QDir(folder).filePath(QStringLiteral("scan.png"));
    if (!image.save(path))
        return QStringLiteral("<not saved>");
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), path});
    if (!zbar.waitForFinished(10000))
        return QStringLiteral("<zbarimg did not finish>");
    return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
}
