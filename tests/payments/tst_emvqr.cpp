/*
 * Tests the builder of EMV payment QR payloads and the parser that reads them, each against
 * independent expectations and then against each other. A payload is a chain of fields made of a
 * two-digit tag, a two-digit length and a value, closed by a CRC over the text before it. The
 * tests go from single fields and the CRC to whole payloads, then to damaged and random text, and
 * end with a payload drawn as a picture and scanned back. Lengths and offsets count Unicode
 * characters, not bytes or UTF-16 units, which many rows are there to prove. The CRC helper is a
 * second implementation, so a mistake in the tested one is not repeated in the expected values.
 */
#include "../common/qrscan.h"
#include "payments/qrimage.h"
#include "utils/emvqrcode.h"
#include "utils/emvqrparser.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Pairs = QList<QPair<QString, QString>>;

// CRC-16/CCITT-FALSE written the other way round from the code under test: the message is
// shifted in one bit at a time through the 16-bit register (polynomial division), instead of
// XOR-ing a whole byte into the top of the register first.
QString referenceCrc(const QString &text)
{
    // The start value. With no input no bit is shifted in, so the result for an empty text is
    // FFFF.
    quint32 reg = 0xFFFF;
    for (const char byte : text.toUtf8()) {
        // The highest bit of each byte goes first. For "A", 01000001, the first bit is 0 and the
        // register's top bit is 1: FFFF shifts to FFFE, and the XOR with 1021 gives EFDF.
        for (int bit = 7; bit >= 0; --bit) {
            const bool in = (quint8(byte) >> bit) & 1;
            const bool out = (reg >> 15) & 1;
            // The register is held in 32 bits, so the bit shifted out at the top has to be masked
            // away.
            reg = (reg << 1) & 0xFFFF;
            if (in != out)
                reg ^= 0x1021;
        }
    }
    // Leading zeros must stay, as the field is always four characters long: 1F becomes 001F.
    return QString::number(reg, 16).rightJustified(4, QLatin1Char('0')).toUpper();
}

// A payload body closed with the CRC field as a reader expects it.
QString withCrc(const QString &body)
{
    // The CRC covers its own tag and length, 6304, so these are added before it is computed. Test
    // texts closed this way have a correct CRC, so what the parser rejects in them is something
    // else.
    const QString head = body + QStringLiteral("6304");
    return head + referenceCrc(head);
}

// Keeps tag and value in their order and drops offsets and sub-fields, so that a whole field list
// can be compared at once.
Pairs pairsOf(const QList<EmvQrField> &fields)
{
    Pairs out;
    for (const EmvQrField &f : fields)
        out.append({f.tag, f.value});
    return out;
}

// Pads a length to two digits, 6 to 06. A longer number is not cut, so the lengths passed in must
// stay below 100 to give a valid field.
QString two(qsizetype n)
{
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

// Fixes what the tests do not vary. The values 5812 and POS01 and the default store and branch
// turn up again in the expected fields, so a change here has to be made there as well.
HelloWorldQRBCEL builder(const QString &mcid, const QString &amount, const QString &bill,
                         const QString &store = QStringLiteral("6650a1b2c3d4e5f601234567"),
                         const QString &branch = QStringLiteral("BranchA"))
{
    return HelloWorldQRBCEL(
        {mcid, QStringLiteral("5812"), QStringLiteral("MyShop"), QStringLiteral("1"), amount, bill},
        QStringLiteral("POS01"), store, {QString(), QString(), QString(), branch});
}

// Nineteen characters, written as length 19 wherever the bill number appears.
const QString kBill = QStringLiteral("RUK-2024-06-01-0001");
// Fifteen characters with combining vowels and tone marks counted one by one, and 45 bytes in
// UTF-8, so a length taken in bytes would stand out.
const QString kLao = QString::fromUtf8("ຮ້ານອາຫານວຽງຈັນ");

} // namespace

// Each data-driven test pairs with the function of the same name ending in _data, which supplies
// its rows. The temporary directory is used only by the picture test.
class TestEmvQr : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // Keeps number formatting independent of the locale of the machine that runs the test.
        QLocale::setDefault(QLocale::c());
        QVERIFY(m_dir.isValid());
    }

    void buildMessage_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");

        QTest::newRow("format indicator") << "00"
                                          << "01"
                                          << "000201";
        QTest::newRow("nine characters") << "03"
                                         << "123456789"
                                         << "0309123456789";
        // An empty value still gets its header, with length 00.
        QTest::newRow("empty value") << "52"
                                     << ""
                                     << "5200";
        QTest::newRow("lao counts characters, not bytes") << "59" << kLao << "5915" + kLao;
        // The longest value that a two-digit length can describe.
        QTest::newRow("99 characters") << "59" << QString(99, 'x') << "5999" + QString(99, 'x');
        // The builder neither cuts the value nor refuses it. What the parser makes of such a field
        // is tested in longMerchantNameGetsThreeDigits.
        QTest::newRow("100 characters: three digits, nothing cut")
            << "59" << QString(100, 'x') << "59100" + QString(100, 'x');
        // The emoji is one character but two UTF-16 units, so QString::size() would give 02 here.
        QTest::newRow("outside the BMP counts one")
            << "59" << QString::fromUtf8("😀") << QString::fromUtf8("5901😀");
        // Four characters in six UTF-16 units, two of them outside the BMP.
        QTest::newRow("mixed planes")
            << "59" << QString::fromUtf8("a😀ບ𝄞") << QString::fromUtf8("5904a😀ບ𝄞");
    }

    void buildMessage()
    {
        QFETCH(QString, tag);
        QFETCH(QString, value);
        QFETCH(QString, message);
        QCOMPARE(HelloWorldQRBCEL::buildMessage(tag, value), message);
    }

    void crc_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected"); // empty: whatever the reference computes

        // The published check value of CRC-16/CCITT-FALSE. It ties the reference to the standard,
        // so the two implementations cannot merely agree on a wrong result.
        QTest::newRow("check value") << "123456789"
                                     << "29B1";
        QTest::newRow("nothing") << ""
                                 << "FFFF";
        QTest::newRow("one letter") << "A"
                                    << "";
        QTest::newRow("lao, over its utf-8 bytes") << kLao << "";
        QTest::newRow("payload head") << "00020101021253034185802LA6304"
                                      << "";
        QTest::newRow("long") << QString(1000, 'Z') << "";
    }

    void crc()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const QString reference = referenceCrc(text);
        // Tests the reference itself where a value is known; the tested code is compared with the
        // reference in every row.
        if (!expected.isEmpty())
            QCOMPARE(reference, expected);
        QCOMPARE(HelloWorldQRBCEL::calcCRC16(text), reference);
    }

    // The amount is given as typed, and the last column holds the complete field expected for it:
    // tag 54, the length, the value.
    void payloadReadsBack_data()
    {
        QTest::addColumn<QString>("mcid");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("branch");
        QTest::addColumn<QString>("amountField"); // as it stands in the text

        const QString store = QStringLiteral("6650a1b2c3d4e5f601234567");
        QTest::newRow("whole kip") << "123456"
                                   << "25000" << store << "BranchA"
                                   << "540525000";
        // The decimal point counts in the length: 12.50 has five characters. The trailing zero is
        // kept.
        QTest::newRow("with decimals") << "123456"
                                       << "12.50" << store << "BranchA"
                                       << "540512.50";
        QTest::newRow("zero") << "123456"
                              << "0" << store << "BranchA"
                              << "54010";
        // An empty amount is written as 0, the same field as for a typed zero.
        QTest::newRow("nothing typed") << "123456"
                                       << "" << store << "BranchA"
                                       << "54010";
        QTest::newRow("thousands comma") << "123456"
                                         << "1,500" << store << "BranchA"
                                         << "54041500";
        // All thousands commas go, not just the first: 1,250,000 becomes 1250000, seven
        // characters.
        QTest::newRow("two commas") << "123456"
                                    << "1,250,000" << store << "BranchA"
                                    << "54071250000";
        QTest::newRow("lao branch") << "123456"
                                    << "5000" << store << kLao << "54045000";
        QTest::newRow("lao store") << "987654321012"
                                   << "5000" << kLao << "BranchA"
                                   << "54045000";
        // The merchant id is a sub-field of tag 38, which must remain present with length 00.
        QTest::newRow("empty merchant id") << ""
                                           << "5000" << store << "BranchA"
                                           << "54045000";
    }

    void payloadReadsBack()
    {
        QFETCH(QString, mcid);
        QFETCH(QString, typed);
        QFETCH(QString, store);
        QFETCH(QString, branch);
        QFETCH(QString, amountField);

        const QString payload = builder(mcid, typed, kBill, store, branch).generateEMVQR();
        QVERIFY(payload.contains(amountField));
        // The last eight characters are the CRC field: 6304 and four digits.
        QCOMPARE(payload.mid(payload.size() - 8, 4), QStringLiteral("6304"));
        // Only the four digits are taken off; 6304 stays, as it is part of what the CRC covers.
        QCOMPARE(payload.right(4), referenceCrc(payload.chopped(4)));

        const EmvQrPayload read = parseEmvQr(payload);
        QVERIFY2(read.ok, qPrintable(read.error));
        QVERIFY(read.error.isEmpty());

        // Drops tag and length: 540525000 leaves 25000.
        const QString amount = amountField.mid(4);
        const QString name = "POS01-" + store + "*" + branch;
        // The first three sub-fields are fixed and the merchant id closes the template with its
        // own length, so 123456 ends it with 0306123456.
        const QString merchantAccount = "0016A005266284662577"
                                        "010827710418"
                                        "0203002"
                                        "03"
            + two(mcid.size()) + mcid;
        const QString purpose = QStringLiteral("Purchase 1 items");
        // The bill number stands under both 01 and 05. With the 24-character store the template
        // has 23 + 23 + 28 + 20 = 94 characters, which still fits a two-digit length; a longer
        // bill, counted twice, would soon pass 99.
        const QString additional = "01" + two(kBill.size()) + kBill + "05" + two(kBill.size())
            + kBill + "07" + two(store.size()) + store + "08" + two(purpose.size()) + purpose;
        // The whole list in order, so a missing, extra or moved field fails as well as a wrong
        // value.
        const Pairs expected{{"00", "01"},
                             {"01", "12"},
                             {"38", merchantAccount},
                             {"52", "5812"},
                             {"53", "418"},
                             {"54", amount},
                             {"58", "LA"},
                             {"59", name},
                             {"60", "VTE"},
                             {"62", additional},
                             {"63", payload.right(4)}};
        QCOMPARE(pairsOf(read.fields), expected);

        const Pairs account{
            {"00", "A005266284662577"}, {"01", "27710418"}, {"02", "002"}, {"03", mcid}};
        // field() gives a pointer, used here without a check because the comparison above has
        // already shown that tags 38, 62 and 59 are there.
        QCOMPARE(pairsOf(read.field("38")->subFields), account);
        const Pairs extra{{"01", kBill}, {"05", kBill}, {"07", store}, {"08", purpose}};
        QCOMPARE(pairsOf(read.field("62")->subFields), extra);
        // Tag 59 is plain text and must not be taken apart like the templates 38 and 62, even if
        // its content looks like fields.
        QVERIFY(read.field("59")->subFields.isEmpty());

        // The shortcuts must give the same values as the fields; billNumber() and merchantId()
        // reach into the templates 62 and 38.
        QCOMPARE(read.amount(), amount);
        QCOMPARE(read.currency(), QStringLiteral("418"));
        QCOMPARE(read.country(), QStringLiteral("LA"));
        QCOMPARE(read.merchantName(), name);
        QCOMPARE(read.merchantCity(), QStringLiteral("VTE"));
        QCOMPARE(read.billNumber(), kBill);
        QCOMPARE(read.merchantId(), mcid);
        QCOMPARE(read.crc(), payload.right(4));

        // Offsets point at the tags in the text (all rows are BMP text, where characters and
        // UTF-16 units agree).
        for (const EmvQrField &f : read.fields) {
            QCOMPARE(payload.mid(f.offset, 2), f.tag);
            // A sub-field's offset counts from the start of the payload, not from its template, so
            // the text found there must be the full sub-field: tag, length and value.
            for (const EmvQrField &sub : f.subFields)
                QCOMPARE(payload.mid(sub.offset, 4 + sub.value.size()),
                         sub.tag + two(sub.value.size()) + sub.value);
        }
    }

    void charactersOutsideTheBmpReadBack()
    {
        const QString branch = QString::fromUtf8("ສາຂາ😀");
        const QString payload = builder("123456", "1000", kBill, "s1", branch).generateEMVQR();
        const QString name = "POS01-s1*" + branch;
        // POS01- has 6 characters, s1 has 2, the asterisk 1, the Lao word 4 and the emoji 1, which
        // makes 14.
        QVERIFY(payload.contains("5914" + name)); // 14 characters, 15 UTF-16 units
        const EmvQrPayload read = parseEmvQr(payload);
        QVERIFY2(read.ok, qPrintable(read.error));
        QCOMPARE(read.merchantName(), name);
        // The city comes right after the name; its offset counts the emoji once.
        const QList<uint> characters = payload.toUcs4();
        const qsizetype city = read.field("60")->offset;
        // Looks the city up in the text as UCS-4, where an index is a character. The cast is there
        // because toUcs4() returns uint and fromUcs4() takes char32_t. Seven characters cover 60,
        // 03 and VTE.
        QCOMPARE(
            QString::fromUcs4(reinterpret_cast<const char32_t *>(characters.constData()) + city, 7),
            QStringLiteral("6003VTE"));
        // In the QString the same place lies one further on, since the emoji before it takes two
        // units.
        QCOMPARE(payload.indexOf("6003VTE"), city + 1);
    }

    void merchantAccountField_data()
    {
        QTest::addColumn<QString>("mcid");
        QTest::addColumn<QString>("field");

        // The sub-fields have 20, 12, 7 and 10 characters, 49 in all, hence 3849. With an empty id
        // the last one shrinks to 0300, which gives 43 in the next row.
        QTest::newRow("six digits") << "123456"
                                    << "3849"
                                       "0016A005266284662577"
                                       "010827710418"
                                       "0203002"
                                       "0306123456";
        QTest::newRow("empty") << ""
                               << "3843"
                                  "0016A005266284662577"
                                  "010827710418"
                                  "0203002"
                                  "0300";
    }

    void merchantAccountField()
    {
        QFETCH(QString, mcid);
        QFETCH(QString, field);
        // The two leading fields, 000201 and 010212, take 12 characters, so tag 38 starts at index
        // 12.
        const QString payload = builder(mcid, "1000", kBill).generateEMVQR();
        // Right after the format indicator and the initiation method.
        QCOMPARE(payload.mid(12, field.size()), field);
        QVERIFY(payload.startsWith("000201010212"));
    }

    void lowerCaseCrcIsAccepted()
    {
        // Find a bill number whose CRC has a letter in it, so that case matters.
        QString payload;
        // The last digit of the bill number is replaced by n, which gives a new CRC each round.
        for (int n = 1; n < 100; ++n) {
            payload
                = builder("123456", "1000", kBill.chopped(1) + QString::number(n)).generateEMVQR();
            if (payload.right(4).contains(QRegularExpression("[A-F]")))
                break;
        }
        // The loop may also end without a hit; with digits alone, lower case would change nothing
        // and the test would prove nothing.
        QVERIFY(payload.right(4).contains(QRegularExpression("[A-F]")));
        const QString lower = payload.chopped(4) + payload.right(4).toLower();
        const EmvQrPayload read = parseEmvQr(lower);
        QVERIFY2(read.ok, qPrintable(read.error));
        // crc() returns the digits as they stand in the text, not turned to upper case.
        QCOMPARE(read.crc(), payload.right(4).toLower());
    }

    void longMerchantNameGetsThreeDigits()
    {
        // A store id long enough to take the merchant name past 99 characters: the builder
        // writes the length with three digits, which no EMV reader can follow.
        const QString store(90, 'S');
        const QString name = "POS01-" + store + "*BranchA";
        // 6 for POS01-, 90 for the store, 1 for the asterisk and 7 for the branch.
        QCOMPARE(name.size(), 104);
        const QString payload = builder("123456", "1000", kBill, store).generateEMVQR();
        const qsizetype at = payload.indexOf("59104" + name);
        QVERIFY(at > 0);
        // The CRC is correct, so the refusal below comes from the broken length and not from the
        // checksum.
        QCOMPARE(payload.right(4), referenceCrc(payload.chopped(4)));

        const EmvQrPayload read = parseEmvQr(payload);
        QVERIFY(!read.ok);
        QVERIFY(read.fields.isEmpty());
        // "10" is read as the length, then "PO" where the next tag should be.
        QCOMPARE(read.errorOffset, at + 4 + 10);
        QVERIFY2(read.error.contains("tag is not two digits"), qPrintable(read.error));
    }

    // The offset is where the parser stopped: the start of a field for a bad tag or a short
    // header, two further on for a bad length, and the offending place in the value for the CRC.
    void parserErrors_data()
    {
        QTest::addColumn<QString>("text");
        // The rows cast their numbers to qsizetype because Qt Test wants exactly the column's
        // type; a plain int would not be accepted.
        QTest::addColumn<qsizetype>("offset");
        QTest::addColumn<QString>("message");

        const QString good = builder("123456", "1000", kBill).generateEMVQR();
        QString badCrc = good;
        // Exchanges the last digit for another one, so the CRC stays well-formed and is simply
        // wrong.
        badCrc[badCrc.size() - 1] = badCrc.back() == '0' ? QChar('1') : QChar('0');

        QTest::newRow("empty") << QString() << qsizetype(0) << "empty payload";
        QTest::newRow("other format indicator")
            << withCrc("000202010212") << qsizetype(0) << "does not start with 000201";
        // Leading blanks are not skipped; the payload has to begin at the first character.
        QTest::newRow("text before the indicator")
            << " " + good << qsizetype(0) << "does not start with 000201";
        QTest::newRow("wrong crc") << badCrc << good.size() - 4 << "CRC mismatch";
        // The field starts at 12 and its length at 14. The error points at the length, as that is
        // the part that does not fit.
        QTest::newRow("length past the end")
            << "0002010102125999ABC6304FFFF" << qsizetype(14) << "length 99 of tag 59 runs past";
        QTest::newRow("space in length") << withCrc("00020101021259 5HELLO") << qsizetype(14)
                                         << "length of tag 59 is not two decimal digits";
        QTest::newRow("non-digit length") << withCrc("00020101021259A5HELLO") << qsizetype(14)
                                          << "length of tag 59 is not two decimal digits";
        // The Lao zero is a digit to Unicode, so a check with QChar::isDigit() would let it
        // through; only ASCII digits count here.
        QTest::newRow("lao digit as length")
            << withCrc(QString::fromUtf8("00020101021259໐5HELLO")) << qsizetype(14)
            << "length of tag 59 is not two decimal digits";
        QTest::newRow("non-digit tag")
            << withCrc("000201X10212") << qsizetype(6) << "tag is not two digits";
        // The offset is the end of the text, where the CRC field should have started: 6 + 6 + 7 =
        // 19.
        QTest::newRow("missing 6304")
            << "0002010102125303418" << qsizetype(19) << "no CRC field 6304";
        QTest::newRow("crc dropped from a real payload")
            << good.chopped(8) << good.size() - 8 << "no CRC field 6304";
        // Two characters are left where a header needs four; the offset is the start of that
        // header.
        QTest::newRow("header cut short")
            << "00020101021253" << qsizetype(12) << "field header cut short";
        QTest::newRow("crc not last") << withCrc("000201"
                                                 "63041234"
                                                 "5303418")
                                      << qsizetype(6) << "CRC field 63 is not the last field";
        QTest::newRow("crc length 05")
            << "0002010102126305ABCDE" << qsizetype(14) << "CRC field 63 has length 5, not 04";
        // The CRC value starts at 16 and its second character, G, is the first wrong one, hence
        // 17.
        QTest::newRow("crc not hexadecimal")
            << "00020101021263041G34" << qsizetype(17) << "not four hexadecimal digits";
        // Tag 62 starts at 12 and its content at 16, so the inner length is at 18. The inner value
        // may not run past the template, and the message names both tags.
        QTest::newRow("template field past its end")
            << withCrc("000201010212"
                       "6206"
                       "0199AB")
            << qsizetype(18) << "template 62: length 99 of tag 01 runs past";
        QTest::newRow("template header cut short")
            << withCrc("000201010212"
                       "3803"
                       "001")
            << qsizetype(16) << "template 38: field header cut short";
        // The emoji at 16 counts once, so the second tag 59 is at 17 and its length at 19. Counted
        // in UTF-16 units it would be 20.
        QTest::newRow("offsets count characters, not UTF-16 units")
            << withCrc(QString::fromUtf8("0002010102125901😀59A5HELLO")) << qsizetype(19)
            << "length of tag 59 is not two decimal digits";
        // The emoji fills two UTF-16 units but is one character, so a length of 2 is one too many.
        QTest::newRow("length in UTF-16 units runs past")
            << QString::fromUtf8("0002010102125902😀") << qsizetype(14)
            << "length 2 of tag 59 runs past the end (1 character(s) left)";
    }

    void parserErrors()
    {
        QFETCH(QString, text);
        QFETCH(qsizetype, offset);
        QFETCH(QString, message);
        const EmvQrPayload read = parseEmvQr(text);
        QVERIFY(!read.ok);
        // A refused text yields no fields at all, not even those read before the error.
        QVERIFY(read.fields.isEmpty());
        QVERIFY2(read.error.contains(message), qPrintable(read.error));
        QCOMPARE(read.errorOffset, offset);
    }

    void everyPrefixAndEveryChangedCharacterIsRefused()
    {
        const QString good = builder("123456", "1000", kBill, kLao).generateEMVQR();
        QVERIFY(parseEmvQr(good).ok);
        // Runs from the empty text to the payload without its last character. The complete text is
        // left out, as it is the one that must be accepted.
        for (qsizetype n = 0; n < good.size(); ++n) {
            const EmvQrPayload read = parseEmvQr(good.left(n));
            QVERIFY2(!read.ok, qPrintable(QString::number(n)));
            QVERIFY(read.errorOffset >= 0 && read.errorOffset <= n);
        }
        // A single changed character is at most one changed UTF-8 sequence, which the CRC
        // always catches.
        for (qsizetype i = 0; i < good.size(); ++i) {
            QString changed = good;
            // Flips the lowest bit, so the character is always a different one: 0 becomes 1 and A
            // becomes @. The loop also covers tags, lengths and the CRC digits themselves.
            changed[i] = QChar(changed.at(i).unicode() ^ 0x1);
            const EmvQrPayload read = parseEmvQr(changed);
            QVERIFY2(!read.ok, qPrintable(QString::number(i)));
            QVERIFY(!read.error.isEmpty());
        }
    }

    void oddInputGivesAnError_data()
    {
        QTest::addColumn<QString>("text");
        // Four zeros can be read as tag 00 with length 00, so this text can pass for a chain of
        // 262144 empty fields that never reaches a CRC.
        QTest::newRow("a megabyte of zeros") << "000201" + QString(1 << 20, '0');
        // The length is passed explicitly, since the text would otherwise end at the first NUL,
        // after 000201.
        QTest::newRow("nul characters") << QString::fromLatin1("000201\0\0\0\0", 10);
        // Half of a surrogate pair is not a character and has no valid UTF-8 form; the parser must
        // still answer with an ordinary error.
        QTest::newRow("lone surrogates") << "000201" + QString(QChar(0xD800)) + "6304FFFF";
        QTest::newRow("only the crc field") << "000201"
                                               "6304"
                                               "FFFF";
    }

    void oddInputGivesAnError()
    {
        QFETCH(QString, text);
        const EmvQrPayload read = parseEmvQr(text);
        QVERIFY(!read.ok);
        QVERIFY(!read.error.isEmpty());
        // The offset counts characters, of which there are never more than UTF-16 units, so size()
        // is a valid upper bound.
        QVERIFY(read.errorOffset >= 0 && read.errorOffset <= text.size());
    }

    void randomTextIsRefused()
    {
        // The fixed seed gives the same 2000 texts in every run, so a failure can be repeated.
        QRandomGenerator random(20240601);
        for (int round = 0; round < 2000; ++round) {
            // Odd rounds start with the right format indicator, so the random part gets past the
            // first check and reaches the field parsing.
            QString text = round % 2 ? QStringLiteral("000201") : QString();
            const int length = random.bounded(64);
            // Two rounds in three draw from ASCII; every third draws from all 16-bit values, lone
            // surrogates included. The length varies from 0 to 63.
            for (int i = 0; i < length; ++i)
                text.append(QChar(char16_t(random.bounded(round % 3 ? 0x80 : 0x10000))));
            const EmvQrPayload read = parseEmvQr(text);
            QVERIFY2(!read.ok, qPrintable(text));
            QVERIFY(read.errorOffset >= 0 && read.errorOffset <= text.size());
        }
    }

    void qrImageReadsBack_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("branch");
        QTest::newRow("ascii") << "6650a1b2c3d4e5f601234567"
                               << "BranchA";
        // Lao text makes the picture carry UTF-8 bytes, so this row shows that drawing and
        // scanning agree on the encoding.
        QTest::newRow("lao branch") << "6650a1b2c3d4e5f601234567" << kLao;
    }

    void qrImageReadsBack()
    {
        QFETCH(QString, store);
        QFETCH(QString, branch);
        const QString payload = builder("123456", "150000", kBill, store, branch).generateEMVQR();
        const QImage code = qrImage(payload);
        QVERIFY(!code.isNull());
        const QString scanned = scanQr(code, m_dir.path());
        // The exact text is compared first; parsing alone would not show that it is the same
        // payload.
        QCOMPARE(scanned, payload);
        QVERIFY(parseEmvQr(scanned).ok);
    }
};

// Enough without a GUI application, because QImage does not need one.
QTEST_GUILESS_MAIN(TestEmvQr)
#include "tst_emvqr.moc"
