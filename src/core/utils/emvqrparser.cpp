/*
 * Turns the text of an EMV merchant-presented QR code into a list of tag-length-value fields, or
 * into an error with its offset. parseEmvQr indexes the text by character, has readFields split
 * the top level, checks that field 63 stands last with four characters, and then has readFields
 * split the value of each template one level deeper. The checksum is compared last, over the text
 * up to and including 6304. The lookups on EmvQrPayload then search the stored lists and return
 * empty text or nullptr when nothing matches.
 */
#include "emvqrparser.h"

#include "utils/emvqrcode.h"

#include <optional>

namespace {

// QChar::isDigit would also accept digits of other scripts, such as Lao ones, and the length
// arithmetic in readFields subtracts '0' and so needs plain ASCII.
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

// The payload indexed by character (Unicode code point), the unit its lengths count in.
// starts[i] is where character i begins in the UTF-16 text; starts.back() is its size.
class Characters
{
public:
    // Keeps a reference to the text, so the string must outlive this object. For one ASCII letter
    // followed by a surrogate pair (three UTF-16 units) the starts are 0, 1, 3, which makes size()
    // 2; a surrogate without its partner counts as one character.
    explicit Characters(const QString &text)
        : m_text(text)
    {
        m_starts.reserve(text.size() + 1);
        for (qsizetype i = 0; i < text.size(); ++i) {
            m_starts.append(i);
            if (text.at(i).isHighSurrogate() && i + 1 < text.size()
                && text.at(i + 1).isLowSurrogate())
                ++i;
        }
        m_starts.append(text.size());
    }

    [[nodiscard]] qsizetype size() const { return m_starts.size() - 1; }
    // The first UTF-16 unit of character i: enough to test for ASCII.
    [[nodiscard]] QChar at(qsizetype i) const { return m_text.at(m_starts.at(i)); }
    [[nodiscard]] QString mid(qsizetype i, qsizetype n) const
    {
        // i + n may equal size(), because the extra last entry of m_starts holds the end of the
        // text.
        return m_text.mid(m_starts.at(i), m_starts.at(i + n) - m_starts.at(i));
    }
    [[nodiscard]] QString left(qsizetype n) const { return m_text.left(m_starts.at(n)); }

private:
    const QString &m_text;
    QList<qsizetype> m_starts;
};

// Splits characters [begin, end) into fields. Offsets stay those of the whole payload, so an
// error inside a template points at the same character a reader of the full text would see.
std::optional<ReadError> readFields(const Characters &text, qsizetype begin, qsizetype end,
                                    const QString &where, QList<EmvQrField> &out)
{
    qsizetype pos = begin;
    while (pos < end) {
        // Two digits of tag and two of length make the smallest possible field, one with an empty
        // value.
        if (end - pos < 4)
            return ReadError{QStringLiteral("%1: field header cut short (need tag and length, "
                                            "%2 character(s) left)")
                                 .arg(where)
                                 .arg(end - pos),
                             pos};
        if (!isAsciiDigit(text.at(pos)) || !isAsciiDigit(text.at(pos + 1)))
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
        // At least four characters were left, so end - valueStart is not negative. For "5802LA"
        // the length is 2 and 2 characters remain, so the value is "LA" and pos moves on by 6.
        if (length > end - valueStart)
            return ReadError{QStringLiteral("%1: length %2 of tag %3 runs past the end (%4 "
                                            "character(s) left)")
                                 .arg(where)
                                 .arg(length)
                                 .arg(tag)
                                 .arg(end - valueStart),
                             pos + 2};
        out.append(EmvQrField{tag, text.mid(valueStart, length), pos, {}});
        pos = valueStart + length;
    }
    return std::nullopt;
}

} // namespace

// The pointer leads into fields and is void once that list changes or the payload is gone.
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
    // toInt also reads text such as "+62" or "062", so the size is checked too; with two
    // characters n cannot pass 99.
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
    // Tag 00, length 02, value 01. Since this prefix is itself a whole field, a successful
    // readFields leaves at least one entry for constLast() below.
    if (!text.startsWith(QLatin1String("000201")))
        return fail(QStringLiteral("payload does not start with 000201"), 0);

    const Characters characters(text);
    QList<EmvQrField> fields;
    if (const auto e
        = readFields(characters, 0, characters.size(), QStringLiteral("payload"), fields))
        return fail(e->message, e->offset);

    for (qsizetype i = 0; i < fields.size(); ++i) {
        const EmvQrField &f = fields.at(i);
        if (f.tag != QLatin1String("63"))
            continue;
        // Field 63 anywhere but at the end is refused, which also rules out a second one.
        if (i != fields.size() - 1)
            return fail(QStringLiteral("CRC field 63 is not the last field"), f.offset);
        if (const qsizetype length = emvCharacterCount(f.value); length != 4)
            return fail(QStringLiteral("CRC field 63 has length %1, not 04").arg(length),
                        f.offset + 2);
    }
    if (fields.constLast().tag != QLatin1String("63"))
        return fail(QStringLiteral("no CRC field 6304 at the end"), characters.size());

    for (EmvQrField &f : fields) {
        if (!isEmvQrTemplate(f.tag))
            continue;
        // The value begins after the four header characters, and its end is counted in characters,
        // since QString::size() would count a surrogate pair twice. Sub-fields are not split
        // again, whatever their tag.
        const qsizetype begin = f.offset + 4;
        if (const auto e = readFields(characters, begin, begin + emvCharacterCount(f.value),
                                      QStringLiteral("template %1").arg(f.tag), f.subFields))
            return fail(e->message, e->offset);
    }

    const EmvQrField &crcField = fields.constLast();
    const qsizetype crcOffset = crcField.offset + 4;
    // Up to the first character that is not a hex digit all are ASCII, so i is a character
    // offset as well as a UTF-16 one.
    for (qsizetype i = 0; i < 4; ++i) {
        if (!isHexDigit(crcField.value.at(i)))
            return fail(QStringLiteral("CRC %1 is not four hexadecimal digits").arg(crcField.value),
                        crcOffset + i);
    }
    const QString computed = HelloWorldQRBCEL::calcCRC16(characters.left(crcOffset));
    // Lower-case digits are raised first, so "a1b2" matches a computed "A1B2".
    if (crcField.value.toUpper() != computed)
        return fail(QStringLiteral("CRC mismatch: the payload says %1, its content gives %2")
                        .arg(crcField.value, computed),
                    crcOffset);

    result.ok = true;
    result.fields = std::move(fields);
    return result;
}
