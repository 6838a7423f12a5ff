#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// What EMV QR lengths count: characters, that is Unicode code points, so a character outside
// the Basic Multilingual Plane (two UTF-16 units) counts 1, like any Lao letter. A lone
// surrogate counts 1 too.
qsizetype emvCharacterCount(QStringView text);

// The text of a dynamic LAO QR (EMVCo merchant-presented mode) code for BCEL: tag-length-value
// fields, the merchant account under tag 38, the amount in kip and a CRC-16 at the end.
//
// data holds, in order: merchant id (mcid), merchant category code (mcc), shop name (not
// used in the payload), item count, amount as typed, bill number. Of the branch list only the
// fourth entry is used. Missing entries read as empty texts.
//
// Nothing is checked or cut: empty values give fields of length "00", and a value of 100
// characters or more gets a 3-digit length, which EMV readers cannot read back.
class HelloWorldQRBCEL
{
public:
    HelloWorldQRBCEL(QStringList data, QString terminal, QString store, QStringList branch);

    // tag + the value's length in characters (emvCharacterCount), left-padded with "0" to two
    // digits, + value.
    static QString buildMessage(const QString &tag, const QString &value);

    // CRC-16/CCITT-FALSE of the text's UTF-8 bytes as 4 upper-case hexadecimal digits.
    static QString calcCRC16(const QString &text);

    // The amount as the cashier typed it, without thousands commas; nothing typed is "0".
    static QString amountText(const QString &typed);

    [[nodiscard]] QString generateEMVQR() const;

private:
    [[nodiscard]] QString input(int index) const;

    QStringList m_data;
    QString m_terminal;
    QString m_store;
    QStringList m_branch;
};
