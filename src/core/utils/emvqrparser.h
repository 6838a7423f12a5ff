#pragma once

#include <QList>
#include <QString>

// One tag-length-value field of an EMV merchant-presented QR payload. Offsets count characters
// (Unicode code points) from the start of the payload, like the lengths inside it.
struct EmvQrField
{
    QString tag;
    QString value;
    qsizetype offset = 0; // where the tag starts
    QList<EmvQrField> subFields; // filled for templates only

    bool operator==(const EmvQrField &) const = default;
};

// What a reader makes of a payload: either ok with the top-level fields in their order (the
// CRC field 63 last), or an error with the offset of the character where reading stopped.
struct EmvQrPayload
{
    bool ok = false;
    QString error;
    qsizetype errorOffset = -1;
    QList<EmvQrField> fields;

    // The first field with the tag, or nullptr.
    [[nodiscard]] const EmvQrField *field(const QString &tag) const;
    // The value of the first field with the tag, or of its first sub-field subTag; empty when
    // there is none.
    [[nodiscard]] QString value(const QString &tag) const;
    [[nodiscard]] QString subValue(const QString &tag, const QString &subTag) const;

    [[nodiscard]] QString amount() const { return value(QStringLiteral("54")); }
    [[nodiscard]] QString currency() const { return value(QStringLiteral("53")); }
    [[nodiscard]] QString country() const { return value(QStringLiteral("58")); }
    [[nodiscard]] QString merchantName() const { return value(QStringLiteral("59")); }
    [[nodiscard]] QString merchantCity() const { return value(QStringLiteral("60")); }
    [[nodiscard]] QString crc() const { return value(QStringLiteral("63")); }
    // Additional data (62), sub-field 01.
    [[nodiscard]] QString billNumber() const;
    // LAO QR merchant account (38), sub-field 03.
    [[nodiscard]] QString merchantId() const;
};

// Tags whose value is itself a list of fields: merchant account information (26-51),
// additional data (62), the merchant's alternate language (64) and the unreserved
// templates (80-99).
bool isEmvQrTemplate(const QString &tag);

// Reads a payload: "000201" first, then fields with two-digit numeric tags and two-digit
// decimal lengths that stay inside the text (templates likewise inside their value), and the
// CRC field "6304" last, whose four hexadecimal digits (either case) must equal the
// CRC-16/CCITT-FALSE of the UTF-8 text up to and including "6304". Never throws.
EmvQrPayload parseEmvQr(const QString &text);
