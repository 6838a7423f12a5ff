/*
 * Assembles the payload from the inside out: generateEMVQR() joins the nested fields of tags 38
 * and 62, wraps them with buildMessage() like any other value, and closes with a checksum over the
 * whole text. The inputs are read by position, so an absent one becomes an empty text. Generating
 * changes no member, so repeated calls give the same result.
 */
#include "emvqrcode.h"

#include <utility>

namespace {

// The scheme's application identifier and BCEL's acquirer id inside the tag-38 template.
const QString kLaoQrAid = QStringLiteral("A005266284662577");
const QString kAcquirerId = QStringLiteral("27710418");

// Positions in the data list; they must keep matching the order in which the caller fills it.
enum DataIndex { Mcid = 0, Mcc = 1, ShopName = 2, ItemCount = 3, Amount = 4, BillNumber = 5 };

} // namespace

qsizetype emvCharacterCount(QStringView text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i, ++count) {
        // A surrogate pair moves i by two but the count by one.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
    }
    return count;
}

HelloWorldQRBCEL::HelloWorldQRBCEL(QStringList data, QString terminal, QString store,
                                   QStringList branch)
    : m_data(std::move(data))
    , m_terminal(std::move(terminal))
    , m_store(std::move(store))
    , m_branch(std::move(branch))
{
}

QString HelloWorldQRBCEL::buildMessage(const QString &tag, const QString &value)
{
    // Tag "58" with "LA" gives "5802LA". The value is appended, not passed through arg(), so a
    // "%1" inside it stays as it is.
    return tag + QStringLiteral("%1").arg(emvCharacterCount(value), 2, 10, QLatin1Char('0'))
        + value;
}

QString HelloWorldQRBCEL::calcCRC16(const QString &text)
{
    quint16 crc = 0xFFFF;
    const QByteArray bytes = text.toUtf8();
    for (const char c : bytes) {
        // The cast to quint8 comes first because a plain char may be signed, and UTF-8 bytes from
        // 0x80 up would otherwise spread ones over the high bits.
        crc ^= quint16(quint8(c)) << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    // Padding keeps four digits, as the "04" in the payload announces: 0x1F becomes "001F".
    return QStringLiteral("%1").arg(crc, 4, 16, QLatin1Char('0')).toUpper();
}

QString HelloWorldQRBCEL::amountText(const QString &typed)
{
    QString amount = typed;
    amount.remove(QLatin1Char(','));
    // Tested after the commas are gone, so a lone "," also gives "0".
    return amount.isEmpty() ? QStringLiteral("0") : amount;
}

QString HelloWorldQRBCEL::input(int index) const
{
    return m_data.value(index);
}

QString HelloWorldQRBCEL::generateEMVQR() const
{
    // The fixed parts take 39 characters and the id's own tag and length 4, so an id of up to 56
    // characters keeps the template's length at two digits.
    const QString merchantAccount = buildMessage(QStringLiteral("00"), kLaoQrAid)
        + buildMessage(QStringLiteral("01"), kAcquirerId)
        + buildMessage(QStringLiteral("02"), QStringLiteral("002"))
        + buildMessage(QStringLiteral("03"), input(Mcid));

    // The bill number goes in twice, so each of its characters adds two to the length of tag 62.
    const QString bill = input(BillNumber);
    const QString additionalData = buildMessage(QStringLiteral("01"), bill)
        + buildMessage(QStringLiteral("05"), bill) + buildMessage(QStringLiteral("07"), m_store)
        + buildMessage(QStringLiteral("08"),
                       QStringLiteral("Purchase ") + input(ItemCount) + QStringLiteral(" items"));

    // With fewer than four branch entries the name ends in "*".
    const QString merchantName
        = m_terminal + QLatin1Char('-') + m_store + QLatin1Char('*') + m_branch.value(3);

    QString payload = buildMessage(QStringLiteral("00"), QStringLiteral("01"))
        + buildMessage(QStringLiteral("01"), QStringLiteral("12"))
        + buildMessage(QStringLiteral("38"), merchantAccount)
        + buildMessage(QStringLiteral("52"), input(Mcc))
        + buildMessage(QStringLiteral("53"), QStringLiteral("418"))
        + buildMessage(QStringLiteral("54"), amountText(input(Amount)))
        + buildMessage(QStringLiteral("58"), QStringLiteral("LA"))
        + buildMessage(QStringLiteral("59"), merchantName)
        + buildMessage(QStringLiteral("60"), QStringLiteral("VTE"))
        + buildMessage(QStringLiteral("62"), additionalData);
    // The CRC covers its own tag and length.
    payload += QStringLiteral("6304");
    return payload + calcCRC16(payload);
}
