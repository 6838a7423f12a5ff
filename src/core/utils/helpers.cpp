/*
 * Small independent helpers for ids, verification codes, colours, text splitting and print
 * logging; the two code generators draw from the system random source.
 */
#include "helpers.h"

#include <QDateTime>
#include <QDebug>
#include <QRandomGenerator>

QString generateCode()
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const quint32 tail = QRandomGenerator::system()->bounded(99999u);
    return QString::number(now) + QString::number(tail);
}

QString generateRandomNumberCode()
{
    QString code;
    code.reserve(6);
    // A digit is drawn for each place, so leading zeros are kept and the code has six characters.
    for (int i = 0; i < 6; ++i)
        code += QLatin1Char(char('0' + QRandomGenerator::system()->bounded(10u)));
    return code;
}

QColor hexToColor(const QString &text)
{
    QString hex = text;
    hex.remove(QLatin1Char('#'));
    // Six digits carry no alpha, so "4CAF50" becomes the opaque "FF4CAF50".
    if (hex.size() == 6)
        hex.prepend(QStringLiteral("FF"));
    bool ok = false;
    const qulonglong value = hex.toULongLong(&ok, 16);
    // The conversion would accept a leading plus sign.
    if (!ok || hex.isEmpty() || hex.startsWith(QLatin1Char('+'))
        || hex.startsWith(QLatin1Char('-')))
        throw std::invalid_argument("not a hexadecimal colour: " + text.toStdString());
    // Only the low 32 bits make the colour, as AARRGGBB.
    return QColor::fromRgba(static_cast<QRgb>(value & 0xFFFFFFFFull));
}

QStringList stringsplit(const QString &value)
{
    return value.split(QLatin1Char('-'));
}

void logapp(const QString &text)
{
    qInfo().noquote() << QStringLiteral("[Printlog] ") + text;
}
