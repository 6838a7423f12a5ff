// EMV QR reader: the input's UTF-8 text is read as a payload. A payload that reads back must
// be exactly its fields written out again, and the reader's offsets must stay in the text.
// The same text, split at new lines, also feeds the builder, whose output must read back
// field for field whenever no value needs a 3-digit length.
#include "utils/emvqrcode.h"
#include "utils/emvqrparser.h"

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

QString written(const QList<EmvQrField> &fields)
{
    QString out;
    for (const EmvQrField &f : fields)
        out += HelloWorldQRBCEL::buildMessage(f.tag, f.value);
    return out;
}

void checkRead(const QString &text)
{
    const EmvQrPayload read = parseEmvQr(text);
    if (!read.ok) {
        check(!read.error.isEmpty());
        check(read.errorOffset >= 0 && read.errorOffset <= emvCharacterCount(text));
        check(read.fields.isEmpty());
        return;
    }
    check(written(read.fields) == text);
    // Offsets count characters (code points); UTF-8 input never holds a lone surrogate.
    const QList<uint> characters = text.toUcs4();
    for (const EmvQrField &f : read.fields) {
        check(f.offset + 1 < characters.size());
        check(characters.at(f.offset) == f.tag.at(0).unicode()
              && characters.at(f.offset + 1) == f.tag.at(1).unicode());
        if (!f.subFields.isEmpty())
            check(written(f.subFields) == f.value);
    }
    const QString crc = read.crc();
    check(crc.compare(HelloWorldQRBCEL::calcCRC16(text.chopped(4)), Qt::CaseInsensitive) == 0);
}

void checkBuilt(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('\n'));
    if (parts.size() < 8)
        return;
    const auto n = [&parts](int i) { return emvCharacterCount(parts.at(i)); };
    const HelloWorldQRBCEL builder(parts.mid(0, 6), QStringLiteral("POS01"), parts.at(6),
                                   {QString(), QString(), QString(), parts.at(7)});
    const QString payload = builder.generateEMVQR();
    const EmvQrPayload read = parseEmvQr(payload);
    bool shortValues = true;
    for (int i = 0; i < 8; ++i)
        shortValues = shortValues && n(i) < 40;
    // With every input under 40 characters only the merchant name or the two templates could
    // still reach 100; the reader must then fail, otherwise succeed.
    const qsizetype name = 5 + 1 + n(6) + 1 + n(7);
    const qsizetype account = 39 + 4 + n(0);
    // Bill number twice, store, then "Purchase " + item count + " items".
    const qsizetype extra = 2 * (4 + n(5)) + 4 + n(6) + 4 + 15 + n(3);
    if (!shortValues)
        return;
    const bool fits = name < 100 && account < 100 && extra < 100;
    check(read.ok == fits);
    if (!fits)
        return;
    check(read.merchantId() == parts.at(0));
    check(read.value(QStringLiteral("52")) == parts.at(1));
    check(read.amount() == HelloWorldQRBCEL::amountText(parts.at(4)));
    check(read.billNumber() == parts.at(5));
    check(read.merchantName()
          == QStringLiteral("POS01-") + parts.at(6) + QLatin1Char('*') + parts.at(7));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    checkRead(text);
    checkBuilt(text);
    return 0;
}
