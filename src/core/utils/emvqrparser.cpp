#include "emvqrparser.h"

#include "utils/emvqrcode.h"

#include <optional>

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isHexDigit(QChar c)
{
    return isAsciiDigit(c) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

struct ReadError
{
    QString message;
    qsizetype offset;
};

// Splits text[begin, end) into fields. Offsets stay those of the whole payload, so an error
// inside a template points at the same character a reader of the full text would look at.
std::optional<ReadError> readFields(const QString &text, qsizetype begin, qsizetype end,
                                    const QString &where, QList<EmvQrField> &out)
{
    qsizetype pos = begin;
    while (pos < end) {
        if (end - pos < 4)
            return ReadError{QStringLiteral("%1: field header cut short (need tag and length, "
                                            "%2 character(s) left)")
                                 .arg(where)
                                 .arg(end - pos),
                             pos};
        const QChar t0 = text.at(pos);
        const QChar t1 = text.at(pos + 1);
        if (!isAsciiDigit(t0) || !isAsciiDigit(t1))
            return ReadError{QStringLiteral("%1: tag is not two digits").arg(where), pos};
        const QString tag = text.mid(pos, 2);
        const QChar l0 = text.at(pos + 2);
        const QChar l1 = text.at(pos + 3);
        if (!isAsciiDigit(l0) || !isAsciiDigit(l1))
            return ReadError{
                QStringLiteral("%1: length of tag %2 is not two decimal digits").arg(where, tag),
                pos + 2};
        const qsizetype length = (l0.unicode() - '0') * 10 + (l1.unicode() - '0');
        const qsizetype valueStart = pos + 4;
        if (length > end - valueStart)
            return ReadError{QStringLiteral("%1: length %2 of tag %3 runs past the end (%4 "
                                            "character(s) left)")
                                 .arg(where)
                                 .arg(length)
                                 .arg(tag)
                                 .arg(end - valueStart),
                             pos + 2};
        const qsizetype valueEnd = valueStart + length;
        // Lengths count UTF-16 code units; one that ends between the two halves of a
        // surrogate pair cannot be what the writer meant.
        if (length > 0 && valueEnd < text.size() && text.at(valueEnd - 1).isHighSurrogate()
            && text.at(valueEnd).isLowSurrogate())
            return ReadError{
                QStringLiteral("%1: length of tag %2 ends inside a character").arg(where, tag),
                pos + 2};
        out.append(EmvQrField{tag, text.mid(valueStart, length), pos, {}});
        pos = valueEnd;
    }
    return std::nullopt;
}

} // namespace

const EmvQrField *EmvQrPayload::field(const QString &tag) const
{
    for (const EmvQrField &f : fields) {
        if (f.tag == tag)
            return &f;
    }
    return nullptr;
}

QString EmvQrPayload::value(const QString &tag) const
{
    const EmvQrField *f = field(tag);
    return f ? f->value : QString();
}

QString EmvQrPayload::subValue(const QString &tag, const QString &subTag) const
{
    const EmvQrField *f = field(tag);
    if (!f)
        return {};
    for (const EmvQrField &sub : f->subFields) {
        if (sub.tag == subTag)
            return sub.value;
    }
    return {};
}

QString EmvQrPayload::billNumber() const
{
    return subValue(QStringLiteral("62"), QStringLiteral("01"));
}

QString EmvQrPayload::merchantId() const
{
    return subValue(QStringLiteral("38"), QStringLiteral("03"));
}

bool isEmvQrTemplate(const QString &tag)
{
    bool ok = false;
    const int n = tag.toInt(&ok);
    if (!ok || tag.size() != 2)
        return false;
    return (n >= 26 && n <= 51) || n == 62 || n == 64 || n >= 80;
}

EmvQrPayload parseEmvQr(const QString &text)
{
    EmvQrPayload result;
    auto fail = [&result](const QString &message, qsizetype offset) {
        result.ok = false;
        result.error = message;
        result.errorOffset = offset;
        result.fields.clear();
        return result;
    };

    if (text.isEmpty())
        return fail(QStringLiteral("empty payload"), 0);
    if (!text.startsWith(QLatin1String("000201")))
        return fail(QStringLiteral("payload does not start with 000201"), 0);

    QList<EmvQrField> fields;
    if (const auto e = readFields(text, 0, text.size(), QStringLiteral("payload"), fields))
        return fail(e->message, e->offset);

    for (qsizetype i = 0; i < fields.size(); ++i) {
        const EmvQrField &f = fields.at(i);
        if (f.tag != QLatin1String("63"))
            continue;
        if (i != fields.size() - 1)
            return fail(QStringLiteral("CRC field 63 is not the last field"), f.offset);
        if (f.value.size() != 4)
            return fail(QStringLiteral("CRC field 63 has length %1, not 04").arg(f.value.size()),
                        f.offset + 2);
    }
    if (fields.constLast().tag != QLatin1String("63"))
        return fail(QStringLiteral("no CRC field 6304 at the end"), text.size());

    for (EmvQrField &f : fields) {
        if (!isEmvQrTemplate(f.tag))
            continue;
        const qsizetype begin = f.offset + 4;
        if (const auto e = readFields(text, begin, begin + f.value.size(),
                                      QStringLiteral("template %1").arg(f.tag), f.subFields))
            return fail(e->message, e->offset);
    }

    const EmvQrField &crcField = fields.constLast();
    const qsizetype crcOffset = crcField.offset + 4;
    for (qsizetype i = 0; i < 4; ++i) {
        if (!isHexDigit(crcField.value.at(i)))
            return fail(QStringLiteral("CRC %1 is not four hexadecimal digits").arg(crcField.value),
                        crcOffset + i);
    }
    const QString computed = HelloWorldQRBCEL::calcCRC16(text.left(crcOffset));
    if (crcField.value.toUpper() != computed)
        return fail(QStringLiteral("CRC mismatch: the payload says %1, its content gives %2")
                        .arg(crcField.value, computed),
                    crcOffset);

    result.ok = true;
    result.fields = std::move(fields);
    return result;
}
