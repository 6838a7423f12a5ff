/*
 * Checks the JSON rules of the record types: how single values are read, what each record looks
 * like when written back, which inputs are refused and how whole lists are parsed. Two tables
 * carry most of the tests: records() maps a record name to a function that parses and rewrites it,
 * and serverForms() holds a full input for each of those names. Data slots fill rows, and the slot
 * of the same name runs once per row. initTestCase() must run first, because the expected dates
 * and image addresses depend on the time zone and base address it sets.
 */
#include "models/customermodel.h"
#include "models/filtermodel.h"
#include "models/groupitem.h"
#include "models/jsonfields.h"
#include "models/listparsers.h"
#include "models/modelrate.h"
#include "models/ordermodel.h"
#include "models/productmodel.h"
#include "models/receiptsalemodel.h"
#include "models/salereport.h"
#include "models/tablemodel.h"
#include "models/usermodels.h"
#include "utils/serveraddress.h"

#include <QLocale>
#include <QTest>
#include <QTimeZone>

#include <climits>
#include <cmath>
#include <ctime>
#include <functional>
#include <limits>

namespace {

// Ends in a slash, although the address given to ServerAddress in initTestCase() does not. Image
// paths are joined directly to it, as in kBase + "b.png".
const QString kBase = QStringLiteral("https://pos.example/apipos/");

// Throws the JSON library's own exception on malformed text, not JsonParseError, so a typing error
// in a row cannot pass for an expected refusal.
Json json(const QByteArray &text)
{
    return Json::parse(text.toStdString());
}

using ReadWrite = std::function<Json(const Json &)>;

// Wraps the parse and write of one type behind a common signature, so that records of different
// types fit in one table. T needs a static fromJson() and a toJson(). An exception from fromJson()
// passes through to the caller.
template<typename T> ReadWrite readWrite()
{
    return [](const Json &in) { return T::fromJson(in).toJson(); };
}

// Every record that has a written form, by name, parsed and written back.
const QHash<QString, ReadWrite> &records()
{
    // Built on the first call and shared from then on. The keys must match those of serverForms(),
    // because the robustness test looks up each name of that table here.
    static const QHash<QString, ReadWrite> all = {
        {"ProductModel", readWrite<ProductModel>()},
        {"PriceUnit", readWrite<PriceUnit>()},
        {"ImageModel", readWrite<ImageModel>()},
        {"GroupItem", readWrite<GroupItem>()},
        {"CategoryItem", readWrite<CategoryItem>()},
        {"TableModel", readWrite<TableModel>()},
        {"OrderModel", readWrite<OrderModel>()},
        {"ModelOrderDoc", readWrite<ModelOrderDoc>()},
        {"CustomerModel", readWrite<CustomerModel>()},
        {"SaleDocModel", readWrite<SaleDocModel>()},
        {"SaleByProductReportModel", readWrite<SaleByProductReportModel>()},
        {"Summary", readWrite<Summary>()},
        {"SaleItem", readWrite<SaleItem>()},
        {"ReceiptSaleModel", readWrite<ReceiptSaleModel>()},
        {"ProductModelSale", readWrite<ProductModelSale>()},
        {"ModelRate", readWrite<ModelRate>()},
        {"UserModels", readWrite<UserModels>()},
        {"ConfigModel", readWrite<ConfigModel>()},
    };
    return all;
}

// Parses and rewrites in one step. What comes back is the written form, so keys may differ from
// the input: a "_id" that goes in can come out as "id", "uid" or "ids".
Json readBack(const QString &record, const Json &in)
{
    const auto it = records().constFind(record);
    // An unknown name ends the whole program. It can only be a mistake in a test row, and going on
    // would dereference the end iterator.
    if (it == records().constEnd())
        qFatal("no record named %s", qPrintable(record));
    return (*it)(in);
}

// A complete server form of every record; the robustness test spoils one key at a time.
const QHash<QString, QByteArray> &serverForms()
{
    // Numbers are given partly as text, such as "12" or " 25000 ", to exercise the conversions
    // along the way. The rows of writtenForm_data() contain the results of these exact values, so
    // a change here needs the matching change there. Line breaks inside the raw strings fall
    // between JSON tokens and do not matter.
    static const QHash<QString, QByteArray> forms = {
        {"ProductModel",
         R"({"_id":"p1","sku":"SKU-1","subunit":"piece","category":"c1","currency":"THB",
             "description":"Hot soup","desslip":"slip","images":[{"_id":"i1","url":"uploads/a.png"}],
             "name":"Pho","prices":[{"unitid":"U1","unitq":"12","unit":"box","price":300000}],
             "orderq":5,"salePrice":" 25000 ","coste":"18000.5","printer":"Kitchen"})"},
        {"PriceUnit", R"({"unitid":"U1","unitq":12,"unit":"box","price":"300000.5"})"},
        {"ImageModel", R"({"_id":"i1","url":"uploads/a.png"})"},
        {"GroupItem",
         R"({"store":"s1","id":"g1","name":"Food","totalrows":3,
             "categories":[{"id":"c1","name":"Soup","color":"FF4CAF50"},{"id":"c2","name":"Rice"}]})"},
        {"CategoryItem", R"({"id":"c1","name":"Soup","color":"4CAF50"})"},
        {"TableModel",
         R"({"_id":"t9","store":"s1","id":"T1","name":"Table 1","peple":4,"list":"3",
             "total":75000,"status":"2"})"},
        {"OrderModel",
         R"({"_id":"l1","id":"SKU-1","name":"Pho","unit":"bowl","qty":"2","coste":0,"sale":25000,
             "total":"50000","printname":"Kitchen","remark":"no onion","status":"cooked"})"},
        {"ModelOrderDoc",
         R"({"_id":"d1","table":"T1","docno":"INV-1","docdate":"01/06/2024","custcode":"C0001",
             "custname":"Walk-in","amount":"50000","distext":"10.0","disamount":5000,"total":45000,
             "remark":"","productorders":[{"_id":"l1","id":"SKU-1","qty":2,"sale":25000,"total":50000}]})"},
        {"CustomerModel",
         R"({"_id":"u1","id":"C0002","name":"Noy","address":"Vientiane","phone":"020 5555"})"},
        {"SaleDocModel",
         R"({"_id":"s1","docno":7,"docdate":"2024-06-01","custname":"Noy","total":"45000"})"},
        {"SaleByProductReportModel",
         R"({"summary":{"qty":3,"amount":"75000","cost":30000,"profit":45000},
             "items":[{"prodId":"SKU-1","prodName":"Pho","qty":3,"amount":75000,"avgPrice":25000,
                       "cost":30000,"profit":45000,"billCount":2}]})"},
        {"Summary", R"({"qty":3,"amount":75000.5,"cost":"30000","profit":45000})"},
        {"SaleItem",
         R"({"prodId":{"sku":"SKU-1"},"prodName":"Pho","qty":"3","amount":75000,"avgPrice":25000,
             "cost":30000,"profit":45000,"billCount":2})"},
        {"ReceiptSaleModel",
         R"({"_id":"r1","docno":"INV-1","docdate":"2024-06-01T05:30:00.000Z","custname":"Noy",
             "table":"T1","total":"45000","cashtype":"01","pay":50000,"change":"5000",
             "products":[{"id":"SKU-1","name":"Pho","qty":2,"unit":"bowl","price":"25000",
                          "total":50000,"remark":""}]})"},
        {"ProductModelSale",
         R"({"id":"SKU-1","name":"Pho","qty":"2","unit":"bowl","price":25000,"total":50000,
             "remark":"no onion"})"},
        {"ModelRate", R"({"code":"THB","name":"Baht","buy":600,"sell":612.5,"active":true})"},
        {"UserModels",
         R"({"id":"s1","username":"noy","lastname":"S","email":"n@example.la","userphone":"020",
             "address":"Vientiane","findid":"f1","userpoint":10,"useramount":5,"acountid":"a1",
             "image":"me.png","cover":"","online":true,"lastSeen":"2024-06-01",
             "config":[{"user":"pos","password":"pw","server":"db.example","port":"5432",
                        "database":"shop"}],
             "promotion":"none","qrbank":"qr.png"})"},
        {"ConfigModel",
         R"({"user":"pos","password":"pw","server":"db.example","port":5432,"database":"shop"})"},
    };
    return forms;
}

} // namespace

// Qt pairs a slot with the one of the same name ending in _data and runs it once per row. A
// renamed slot needs its data slot renamed too.
class TestRecords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void numberRules_data();
    void numberRules();
    void textRules_data();
    void textRules();
    void integerRules_data();
    void integerRules();
    void parseErrorNamesKeyNotValue();

    void writtenForm_data();
    void writtenForm();
    void fieldValue_data();
    void fieldValue();
    void parseErrors_data();
    void parseErrors();
    void anyValueGivesRecordOrParseError();
    void nonObjectReadsAsEmptyObject();

    void groupTotalRows_data();
    void groupTotalRows();
    void receiptDocDate_data();
    void receiptDocDate();
    void receiptRoundTrip();
    void filterWrittenForm();
    void copyOperations();

    void listParsers_data();
    void listParsers();
};

// Qt runs this slot before the other tests, and a failure here skips them.
void TestRecords::initTestCase()
{
    // The zone must be set before local times are built. Vientiane is 7 hours ahead of UTC all
    // year, so the expected "+07:00" holds for any date used here and on any machine.
    qputenv("TZ", "Asia/Vientiane");
    tzset();
    // Pins the default locale, so number formats of the machine cannot influence the results.
    QLocale::setDefault(QLocale::c());
    // Given without a final slash on purpose: the next line checks that imageBase() puts one in.
    ServerAddress::setBaseUrl(QStringLiteral("https://pos.example/apipos"));
    QCOMPARE(ServerAddress::imageBase(), kBase);
}

// Parse rules on one key "v" --------------------------------------------------------------

void TestRecords::numberRules_data()
{
    // "rule" selects the reader in numberRules(), and "doc" is an object with the single key "v".
    // When "fails" is true the expected number is not looked at.
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QByteArray>("doc");
    QTest::addColumn<double>("expected");
    QTest::addColumn<bool>("fails");

    // lenient: unreadable is 0, never an error
    QTest::newRow("lenient, spaces around")
        << "lenient" << QByteArray(R"({"v":" 42.5 "})") << 42.5 << false;
    // The comma makes the whole text unreadable, so the result is 0 and neither 1000 nor 1.
    QTest::newRow("lenient, thousands comma")
        << "lenient" << QByteArray(R"({"v":"1,000"})") << 0.0 << false;
    QTest::newRow("lenient, empty") << "lenient" << QByteArray(R"({"v":""})") << 0.0 << false;
    QTest::newRow("lenient, word") << "lenient" << QByteArray(R"({"v":"abc"})") << 0.0 << false;
    QTest::newRow("lenient, currency sign")
        << "lenient" << QByteArray(R"({"v":"5000₭"})") << 0.0 << false;
    QTest::newRow("lenient, integer") << "lenient" << QByteArray(R"({"v":7})") << 7.0 << false;
    QTest::newRow("lenient, double") << "lenient" << QByteArray(R"({"v":2.25})") << 2.25 << false;
    // A boolean is not a number here: true gives 0 and not 1.
    QTest::newRow("lenient, boolean") << "lenient" << QByteArray(R"({"v":true})") << 0.0 << false;
    QTest::newRow("lenient, null") << "lenient" << QByteArray(R"({"v":null})") << 0.0 << false;
    QTest::newRow("lenient, missing") << "lenient" << QByteArray("{}") << 0.0 << false;

    // tolerant: a double as is, the rest through text
    QTest::newRow("tolerant, integer") << "tolerant" << QByteArray(R"({"v":15})") << 15.0 << false;
    // 0.1 has no exact binary form, so it shows that a double is passed on without being altered.
    QTest::newRow("tolerant, double") << "tolerant" << QByteArray(R"({"v":0.1})") << 0.1 << false;
    QTest::newRow("tolerant, text") << "tolerant" << QByteArray(R"({"v":" 2.5"})") << 2.5 << false;
    QTest::newRow("tolerant, word")
        << "tolerant" << QByteArray(R"({"v":"fifteen"})") << 0.0 << false;
    QTest::newRow("tolerant, list") << "tolerant" << QByteArray(R"({"v":[1]})") << 0.0 << false;
    // Some number parsers accept this word. It must give 0, since an infinite amount would spoil
    // every sum it enters.
    QTest::newRow("tolerant, infinity text")
        << "tolerant" << QByteArray(R"({"v":"Infinity"})") << 0.0 << false;
    QTest::newRow("tolerant, missing") << "tolerant" << QByteArray("{}") << 0.0 << false;

    // strict: missing is 0, anything unreadable is an error
    QTest::newRow("strict, missing") << "strict" << QByteArray("{}") << 0.0 << false;
    // Null counts as missing, so it gives 0 even under the strict rule.
    QTest::newRow("strict, null") << "strict" << QByteArray(R"({"v":null})") << 0.0 << false;
    QTest::newRow("strict, text") << "strict" << QByteArray(R"({"v":" 12 "})") << 12.0 << false;
    // Exponents and a leading plus are accepted notations: "1e3" is 1000. Hex is not, as a row
    // below shows.
    QTest::newRow("strict, exponent")
        << "strict" << QByteArray(R"({"v":"1e3"})") << 1000.0 << false;
    QTest::newRow("strict, plus sign") << "strict" << QByteArray(R"({"v":"+4"})") << 4.0 << false;
    QTest::newRow("strict, negative double")
        << "strict" << QByteArray(R"({"v":-1.5})") << -1.5 << false;
    // The key is there but holds no number, which is an error, unlike a missing key. This is the
    // one point where the blank0 rule differs.
    QTest::newRow("strict, empty") << "strict" << QByteArray(R"({"v":""})") << 0.0 << true;
    QTest::newRow("strict, word") << "strict" << QByteArray(R"({"v":"abc"})") << 0.0 << true;
    QTest::newRow("strict, thousands comma")
        << "strict" << QByteArray(R"({"v":"1,000"})") << 0.0 << true;
    // The word is refused although many parsers would turn it into a not-a-number value, which
    // would not even equal itself later on.
    QTest::newRow("strict, NaN text") << "strict" << QByteArray(R"({"v":"NaN"})") << 0.0 << true;
    QTest::newRow("strict, hex") << "strict" << QByteArray(R"({"v":"0x10"})") << 0.0 << true;
    // The largest double is about 1.8e308, so 1e999 overflows and must be refused instead of
    // becoming infinity.
    QTest::newRow("strict, too large") << "strict" << QByteArray(R"({"v":"1e999"})") << 0.0 << true;
    QTest::newRow("strict, boolean") << "strict" << QByteArray(R"({"v":true})") << 0.0 << true;
    QTest::newRow("strict, map") << "strict" << QByteArray(R"({"v":{}})") << 0.0 << true;

    // strict with blank 0: only blank differs from strict
    QTest::newRow("blank0, empty") << "blank0" << QByteArray(R"({"v":""})") << 0.0 << false;
    // Text made of spaces alone counts as blank, just like the empty text.
    QTest::newRow("blank0, spaces") << "blank0" << QByteArray(R"({"v":"   "})") << 0.0 << false;
    QTest::newRow("blank0, null") << "blank0" << QByteArray(R"({"v":null})") << 0.0 << false;
    QTest::newRow("blank0, text") << "blank0" << QByteArray(R"({"v":"4.5"})") << 4.5 << false;
    QTest::newRow("blank0, word") << "blank0" << QByteArray(R"({"v":"two"})") << 0.0 << true;
    // A false is not taken for zero: the tolerance covers blank text, not other types.
    QTest::newRow("blank0, boolean") << "blank0" << QByteArray(R"({"v":false})") << 0.0 << true;

    // a JSON number of either kind, nothing else
    QTest::newRow("number value, integer") << "value" << QByteArray(R"({"v":5})") << 5.0 << false;
    QTest::newRow("number value, double") << "value" << QByteArray(R"({"v":5.5})") << 5.5 << false;
    QTest::newRow("number value, missing") << "value" << QByteArray("{}") << 0.0 << false;
    // Text is refused even when it holds a proper number. The exchange rate record shows the same
    // behaviour for "buy" in parseErrors_data().
    QTest::newRow("number value, text") << "value" << QByteArray(R"({"v":"5"})") << 0.0 << true;
}

void TestRecords::numberRules()
{
    QFETCH(QString, rule);
    QFETCH(QByteArray, doc);
    QFETCH(double, expected);
    QFETCH(bool, fails);

    const Json obj = json(doc);
    // The call is wrapped in a lambda so that the reader runs inside the checks below, where a
    // throw can be expected, and not before them.
    const auto read = [&]() -> double {
        if (rule == u"lenient")
            return readLenientNumber(obj, "v");
        if (rule == u"tolerant")
            return readTolerantNumber(obj, "v");
        if (rule == u"strict")
            return readStrictNumber(obj, "v");
        if (rule == u"blank0")
            return readBlankZeroNumber(obj, "v");
        // Reached for "value", but also for any rule name not listed above, so a misspelt rule in
        // a row would end up here.
        return readNumberValue(obj, "v");
    };
    // A failing row ends after the throw check, as there is no value to compare.
    if (fails) {
        QVERIFY_THROWS_EXCEPTION(JsonParseError, read());
        return;
    }
    // QCOMPARE allows doubles a tiny relative difference, but with an expected 0 that margin is
    // nothing, so those rows are exact.
    QCOMPARE(read(), expected);
}

void TestRecords::textRules_data()
{
    // The four rules here are about text. The two that take a fallback are given "dflt" by
    // textRules(), so that word in a row means the key counted as missing.
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QByteArray>("doc");
    QTest::addColumn<QString>("expected"); // "<absent>" for an absent optional
    QTest::addColumn<bool>("fails");

    const QString absent = QStringLiteral("<absent>");
    // any value as text; "dflt" is the fallback passed in
    QTest::newRow("text, string") << "text" << QByteArray(R"({"v":"x"})") << "x" << false;
    // An empty text is a value of its own and must not be replaced by the fallback.
    QTest::newRow("text, empty is not missing")
        << "text" << QByteArray(R"({"v":""})") << "" << false;
    QTest::newRow("text, integer") << "text" << QByteArray(R"({"v":5})") << "5" << false;
    // The number is written as JSON writes it, so the ".0" stays and 5.0 can be told from 5.
    QTest::newRow("text, whole double") << "text" << QByteArray(R"({"v":5.0})") << "5.0" << false;
    QTest::newRow("text, double") << "text" << QByteArray(R"({"v":0.1})") << "0.1" << false;
    // This is 2^64 - 1, the largest unsigned 64-bit integer. It would come out wrong if it passed
    // through a signed integer or a double on its way to text.
    QTest::newRow("text, large unsigned")
        << "text" << QByteArray(R"({"v":18446744073709551615})") << "18446744073709551615" << false;
    QTest::newRow("text, boolean") << "text" << QByteArray(R"({"v":true})") << "true" << false;
    // A list or map becomes its compact JSON text, without spaces.
    QTest::newRow("text, list") << "text" << QByteArray(R"({"v":[1,"a"]})") << R"([1,"a"])"
                                << false;
    QTest::newRow("text, null") << "text" << QByteArray(R"({"v":null})") << "dflt" << false;
    QTest::newRow("text, missing") << "text" << QByteArray("{}") << "dflt" << false;

    QTest::newRow("strict, string") << "strict" << QByteArray(R"({"v":"x"})") << "x" << false;
    QTest::newRow("strict, missing") << "strict" << QByteArray("{}") << "dflt" << false;
    QTest::newRow("strict, null") << "strict" << QByteArray(R"({"v":null})") << "dflt" << false;
    // Under this rule a number is an error and is not turned into text, unlike the same input
    // under the "text" rule.
    QTest::newRow("strict, integer") << "strict" << QByteArray(R"({"v":5})") << "" << true;
    QTest::newRow("strict, boolean") << "strict" << QByteArray(R"({"v":false})") << "" << true;
    QTest::newRow("strict, map") << "strict" << QByteArray(R"({"v":{}})") << "" << true;

    QTest::newRow("optional, string") << "optional" << QByteArray(R"({"v":"x"})") << "x" << false;
    // Present but empty is different from absent: the optional holds an empty text.
    QTest::newRow("optional, empty") << "optional" << QByteArray(R"({"v":""})") << "" << false;
    QTest::newRow("optional, missing") << "optional" << QByteArray("{}") << absent << false;
    QTest::newRow("optional, null") << "optional" << QByteArray(R"({"v":null})") << absent << false;
    // Optional covers only a missing or null key. A value of another type is still refused.
    QTest::newRow("optional, integer") << "optional" << QByteArray(R"({"v":5})") << "" << true;

    QTest::newRow("required, string") << "required" << QByteArray(R"({"v":"x"})") << "x" << false;
    // A required text has no fallback, so missing and null are errors here where the strict rule
    // gives "dflt".
    QTest::newRow("required, missing") << "required" << QByteArray("{}") << "" << true;
    QTest::newRow("required, null") << "required" << QByteArray(R"({"v":null})") << "" << true;
    QTest::newRow("required, integer") << "required" << QByteArray(R"({"v":5})") << "" << true;
}

void TestRecords::textRules()
{
    QFETCH(QString, rule);
    QFETCH(QByteArray, doc);
    QFETCH(QString, expected);
    QFETCH(bool, fails);

    const Json obj = json(doc);
    const QString fallback = QStringLiteral("dflt");
    // As in numberRules(), the reader runs only when a check calls it, so its exception arrives
    // inside that check.
    const auto read = [&]() -> QString {
        if (rule == u"text")
            return readText(obj, "v", fallback);
        if (rule == u"strict")
            return readStrictText(obj, "v", fallback);
        // The marker makes an absent optional visible in a text column. It stays unambiguous as
        // long as no row uses "<absent>" as real input.
        if (rule == u"optional")
            return readOptionalText(obj, "v").value_or(QStringLiteral("<absent>"));
        // The fallthrough stands for "required", and would also catch a misspelt rule name.
        return readRequiredText(obj, "v");
    };
    if (fails) {
        QVERIFY_THROWS_EXCEPTION(JsonParseError, read());
        return;
    }
    QCOMPARE(read(), expected);
}

void TestRecords::integerRules_data()
{
    // Three rules that differ in how they treat a value that is not a fitting integer: "int"
    // throws, "ifInteger" gives no value, and "lenientInt" gives 0.
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QByteArray>("doc");
    QTest::addColumn<int>("expected"); // -999 for absent
    QTest::addColumn<bool>("fails");

    QTest::newRow("int, integer") << "int" << QByteArray(R"({"v":3})") << 3 << false;
    // The lowest 32-bit value must still be accepted, so the range check has to include its end.
    QTest::newRow("int, lowest int")
        << "int" << QByteArray(R"({"v":-2147483648})") << INT_MIN << false;
    QTest::newRow("int, missing") << "int" << QByteArray("{}") << 0 << false;
    QTest::newRow("int, null") << "int" << QByteArray(R"({"v":null})") << 0 << false;
    // JSON parsing keeps 3.0 as a floating-point number, and this rule wants an integer kind, not
    // just a whole value.
    QTest::newRow("int, whole double") << "int" << QByteArray(R"({"v":3.0})") << 0 << true;
    QTest::newRow("int, text") << "int" << QByteArray(R"({"v":"3"})") << 0 << true;
    // One above the largest 32-bit int, 2147483647. It must be refused, because a plain cast would
    // wrap it to a negative number.
    QTest::newRow("int, beyond int") << "int" << QByteArray(R"({"v":2147483648})") << 0 << true;

    QTest::newRow("if integer, integer") << "ifInteger" << QByteArray(R"({"v":7})") << 7 << false;
    QTest::newRow("if integer, double")
        << "ifInteger" << QByteArray(R"({"v":7.5})") << -999 << false;
    QTest::newRow("if integer, text") << "ifInteger" << QByteArray(R"({"v":"7"})") << -999 << false;
    // Too large for an int, which counts as "no usable integer" here and so gives absent, where
    // the "int" rule throws.
    QTest::newRow("if integer, beyond int")
        << "ifInteger" << QByteArray(R"({"v":1000000000000})") << -999 << false;
    QTest::newRow("if integer, missing") << "ifInteger" << QByteArray("{}") << -999 << false;

    QTest::newRow("lenient int, integer")
        << "lenientInt" << QByteArray(R"({"v":9100})") << 9100 << false;
    // Spaces around the digits are dropped, so a port typed as " 9100 " is read.
    QTest::newRow("lenient int, text")
        << "lenientInt" << QByteArray(R"({"v":" 9100 "})") << 9100 << false;
    QTest::newRow("lenient int, decimal text")
        << "lenientInt" << QByteArray(R"({"v":"9100.5"})") << 0 << false;
    // A floating-point number gives 0 even when it is whole, while the same number as text " 9100
    // " is accepted.
    QTest::newRow("lenient int, double")
        << "lenientInt" << QByteArray(R"({"v":9100.0})") << 0 << false;
    QTest::newRow("lenient int, word")
        << "lenientInt" << QByteArray(R"({"v":"port"})") << 0 << false;
    QTest::newRow("lenient int, missing") << "lenientInt" << QByteArray("{}") << 0 << false;
}

void TestRecords::integerRules()
{
    QFETCH(QString, rule);
    QFETCH(QByteArray, doc);
    QFETCH(int, expected);
    QFETCH(bool, fails);

    const Json obj = json(doc);
    const auto read = [&]() -> int {
        if (rule == u"int")
            return readInt(obj, "v");
        // -999 stands for the empty optional and is used by no row as a real input.
        if (rule == u"ifInteger")
            return readIntIfInteger(obj, "v").value_or(-999);
        // Last of the three rules, and the one an unknown rule name would fall into.
        return readIntLenient(obj, "v");
    };
    if (fails) {
        QVERIFY_THROWS_EXCEPTION(JsonParseError, read());
        return;
    }
    QCOMPARE(read(), expected);
}

void TestRecords::parseErrorNamesKeyNotValue()
{
    try {
        // The password is a number where text is required. "user" is correct, so the error has to
        // come from the second key.
        ConfigModel::fromJson(json(R"({"user":"pos","password":987654321})"));
        QFAIL("a numeric password must not parse");
    } catch (const JsonParseError &e) {
        // key() gives callers the bare name of the field, without having to take the message text
        // apart.
        QCOMPARE(e.key(), std::string("password"));
        const QString message = QString::fromUtf8(e.what());
        QVERIFY2(message.contains(u"password"), e.what());
        // The message reaches the log, so the value must stay out of it.
        QVERIFY2(!message.contains(u"987654321"), e.what());
    }
}

// Records: written forms, field rules, errors ------------------------------------------------

void TestRecords::writtenForm_data()
{
    // "written" is the exact text expected after parsing "input" and writing it back, byte for
    // byte.
    QTest::addColumn<QString>("record");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("written");

    // Full server forms: key order, "_id" read but another key written, numbers as doubles.
    QTest::newRow("product")
        << "ProductModel" << serverForms()["ProductModel"]
        << QByteArray(
               R"({"_id":"p1","sku":"SKU-1","subunit":"piece","category":"c1","currency":"THB",)"
               R"("description":"Hot soup","desslip":"slip",)"
               R"("images":[{"id":"i1","url":"https://pos.example/apipos/uploads/a.png"}],)"
               R"("name":"Pho","prices":[{"unitid":"U1","unitq":12.0,"unit":"box","price":300000.0}],)"
               R"("orderq":0.0,"salePrice":25000.0,"coste":18000.5,"printer":"Kitchen"})");
    // The count 12 is an integer in the input and comes out as 12.0, because the record holds it
    // as a double. The price text "300000.5" comes out as a number.
    QTest::newRow("price unit")
        << "PriceUnit" << serverForms()["PriceUnit"]
        << QByteArray(R"({"unitid":"U1","unitq":12.0,"unit":"box","price":300000.5})");
    // The relative path gets the base address in front, and the "_id" of the input is written as
    // "id".
    QTest::newRow("image")
        << "ImageModel" << serverForms()["ImageModel"]
        << QByteArray(R"({"id":"i1","url":"https://pos.example/apipos/uploads/a.png"})");
    // "totalrows" is read from the server but not written. The second category has no colour, so
    // it is written with the default FFFFFF.
    QTest::newRow("group")
        << "GroupItem" << serverForms()["GroupItem"]
        << QByteArray(
               R"({"store":"s1","id":"g1","name":"Food","categories":[)"
               R"({"id":"c1","name":"Soup","color":"FF4CAF50"},{"id":"c2","name":"Rice","color":"FFFFFF"}]})");
    // Types can change in both directions: "peple" goes in as the number 4 and comes out as the
    // text "4", while "list" goes in as "3" and comes out as 3.0.
    QTest::newRow("table")
        << "TableModel" << serverForms()["TableModel"]
        << QByteArray(R"({"ids":"t9","store":"s1","id":"T1","name":"Table 1","peple":"4",)"
                      R"("list":3.0,"total":75000.0,"status":"2"})");
    QTest::newRow("order line")
        << "OrderModel" << serverForms()["OrderModel"]
        << QByteArray(
               R"({"uid":"l1","id":"SKU-1","name":"Pho","unit":"bowl","qty":2.0,"coste":0.0,)"
               R"("sale":25000.0,"total":50000.0,"printname":"Kitchen","remark":"no onion","status":"cooked"})");
    // The nested line gives only some of its keys, so the others appear with their defaults. It is
    // written with "uid", while the document itself is written with "id".
    QTest::newRow("order document")
        << "ModelOrderDoc" << serverForms()["ModelOrderDoc"]
        << QByteArray(
               R"({"id":"d1","table":"T1","docno":"INV-1","docdate":"01/06/2024","custcode":"C0001",)"
               R"("custname":"Walk-in","amount":50000.0,"distext":"10.0","disamount":5000.0,)"
               R"("total":45000.0,"remark":"","productorders":[{"uid":"l1","id":"SKU-1","name":"",)"
               R"("unit":"","qty":2.0,"coste":0.0,"sale":25000.0,"total":50000.0,"printname":"",)"
               R"("remark":"","status":""}]})");
    QTest::newRow("customer")
        << "CustomerModel" << serverForms()["CustomerModel"]
        << QByteArray(
               R"({"uid":"u1","id":"C0002","name":"Noy","address":"Vientiane","phone":"020 5555"})");
    // Several keys are renamed on the way out: "docdate" to "date" and "custname" to "sale". The
    // number 7 in "docno" becomes text, while currency and coste show fixed values, as the input
    // has neither.
    QTest::newRow("sale document")
        << "SaleDocModel" << serverForms()["SaleDocModel"]
        << QByteArray(R"({"id":"s1","docno":"7","date":"2024-06-01","sale":"Noy","total":45000.0,)"
                      R"("currency":"Kip","coste":0.0})");
    // "billCount" stays an integer and is written as 2, while the amounts beside it are doubles
    // and get their ".0".
    QTest::newRow("sales by product")
        << "SaleByProductReportModel" << serverForms()["SaleByProductReportModel"]
        << QByteArray(R"({"summary":{"qty":3.0,"amount":75000.0,"cost":30000.0,"profit":45000.0},)"
                      R"("items":[{"prodId":"SKU-1","prodName":"Pho","qty":3.0,"amount":75000.0,)"
                      R"("avgPrice":25000.0,"cost":30000.0,"profit":45000.0,"billCount":2}]})");
    // prodId may be any JSON value and is passed through as it came, here a whole object.
    QTest::newRow("sale item, map id kept")
        << "SaleItem" << serverForms()["SaleItem"]
        << QByteArray(R"({"prodId":{"sku":"SKU-1"},"prodName":"Pho","qty":3.0,"amount":75000.0,)"
                      R"("avgPrice":25000.0,"cost":30000.0,"profit":45000.0,"billCount":2})");
    // The date is written in local time: 05:30 UTC plus 7 hours is 12:30 with "+07:00", the same
    // instant.
    QTest::newRow("receipt")
        << "ReceiptSaleModel" << serverForms()["ReceiptSaleModel"]
        << QByteArray(
               R"({"_id":"r1","docno":"INV-1","docdate":"2024-06-01T12:30:00.000+07:00",)"
               R"("custname":"Noy","table":"T1","total":45000.0,"cashtype":"01","pay":50000.0,)"
               R"("change":5000.0,"products":[{"id":"SKU-1","name":"Pho","qty":2.0,"unit":"bowl",)"
               R"("price":25000.0,"total":50000.0,"remark":""}]})");
    QTest::newRow("exchange rate")
        << "ModelRate" << serverForms()["ModelRate"]
        << QByteArray(R"({"code":"THB","name":"Baht","buy":600.0,"sell":612.5,"active":true})");
    // Pictures of a user get the base address plus "uploads/profile/". The empty cover therefore
    // becomes the bare folder address and not an empty text. The port given as "5432" is written
    // as a number.
    QTest::newRow("user")
        << "UserModels" << serverForms()["UserModels"]
        << QByteArray(
               R"({"id":"s1","username":"noy","lastname":"S","email":"n@example.la","userphone":"020",)"
               R"("address":"Vientiane","findid":"f1","userpoint":10,"useramount":5.0,"acountid":"a1",)"
               R"("image":"https://pos.example/apipos/uploads/profile/me.png",)"
               R"("cover":"https://pos.example/apipos/uploads/profile/",)"
               R"("online":true,"lastSeen":"2024-06-01",)"
               R"("config":[{"user":"pos","password":"pw","server":"db.example","port":5432,"database":"shop"}],)"
               R"("promotion":"none","qrbank":"https://pos.example/apipos/uploads/profile/qr.png"})");

    // Defaults: every key missing.
    QTest::newRow("product, empty")
        << "ProductModel" << QByteArray("{}")
        << QByteArray(
               R"({"_id":"","sku":"","subunit":"","category":"","currency":"LAK","description":"",)"
               R"("desslip":"","images":[],"name":"","prices":[],"orderq":0.0,"salePrice":0.0,)"
               R"("coste":0.0,"printer":""})");
    // Both "ids" and "store" are written as null when absent, while the other texts have a default
    // such as "" or "0".
    QTest::newRow("table, empty")
        << "TableModel" << QByteArray("{}")
        << QByteArray(
               R"({"ids":null,"store":null,"id":"","name":"","peple":"0","list":0.0,"total":0.0,"status":"0"})");
    QTest::newRow("order document, empty")
        << "ModelOrderDoc" << QByteArray("{}")
        << QByteArray(
               R"({"id":"","table":"","docno":"","docdate":"","custcode":"","custname":"","amount":0.0,)"
               R"("distext":"","disamount":0.0,"total":0.0,"remark":"","productorders":[]})");
    // An absent id or docno becomes the four-letter text "null", in quotes, and not a JSON null.
    QTest::newRow("sale document, empty")
        << "SaleDocModel" << QByteArray("{}")
        << QByteArray(
               R"({"id":"null","docno":"null","date":"","sale":"","total":0.0,"currency":"Kip","coste":0.0})");
    QTest::newRow("sales by product, empty")
        << "SaleByProductReportModel" << QByteArray("{}")
        << QByteArray(R"({"summary":{"qty":0.0,"amount":0.0,"cost":0.0,"profit":0.0},"items":[]})");
    // An absent prodId is a real JSON null here, unlike the quoted "null" of a sale document.
    QTest::newRow("sale item, empty")
        << "SaleItem" << QByteArray("{}")
        << QByteArray(
               R"({"prodId":null,"prodName":"","qty":0.0,"amount":0.0,"avgPrice":0.0,"cost":0.0,)"
               R"("profit":0.0,"billCount":0})");
    // Even a user without pictures has addresses in the three picture fields, each pointing to the
    // folder.
    QTest::newRow("user, empty")
        << "UserModels" << QByteArray("{}")
        << QByteArray(
               R"({"id":"","username":"","lastname":"","email":"","userphone":"","address":"",)"
               R"("findid":"","userpoint":0,"useramount":0.0,"acountid":"",)"
               R"("image":"https://pos.example/apipos/uploads/profile/",)"
               R"("cover":"https://pos.example/apipos/uploads/profile/","online":false,"lastSeen":"",)"
               R"("config":[],"promotion":"","qrbank":"https://pos.example/apipos/uploads/profile/"})");
    QTest::newRow("config, empty")
        << "ConfigModel" << QByteArray("{}")
        << QByteArray(R"({"user":"","password":"","server":"","port":0,"database":""})");
}

void TestRecords::writtenForm()
{
    QFETCH(QString, record);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, written);

    // The dumped text is compared and not the Json values, because the library treats 2 and 2.0 as
    // equal. As text, number kind and key order both count.
    QCOMPARE(QByteArray::fromStdString(readBack(record, json(input)).dump()), written);
}

void TestRecords::fieldValue_data()
{
    // "expected" is the JSON text of the one field, so a text value includes its quotes: "4" in
    // quotes is text, 4.0 is a number.
    QTest::addColumn<QString>("record");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("key"); // in the written form
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("product price with thousands comma is 0")
        << "ProductModel" << QByteArray(R"({"salePrice":"1,000"})") << "salePrice"
        << QByteArray("0.0");
    // Compare with the row above: spaces around a number are dropped, but a thousands comma makes
    // it unreadable.
    QTest::newRow("product price text with spaces")
        << "ProductModel" << QByteArray(R"({"salePrice":" 1500.5 "})") << "salePrice"
        << QByteArray("1500.5");
    // The 4 in the input is ignored and the default written, so this quantity cannot be set from
    // server data.
    QTest::newRow("product orderq is never read")
        << "ProductModel" << QByteArray(R"({"orderq":4})") << "orderq" << QByteArray("0.0");
    QTest::newRow("product currency null is LAK")
        << "ProductModel" << QByteArray(R"({"currency":null})") << "currency"
        << QByteArray(R"("LAK")");
    // With no path to add, the address consists of the base alone, and the image is still kept in
    // the list.
    QTest::newRow("product image without url is the base")
        << "ProductModel" << QByteArray(R"({"images":[{"_id":"i1"}]})") << "images"
        << QByteArray(R"([{"id":"i1","url":"https://pos.example/apipos/"}])");
    // Elements that are not objects are passed over, and the good one after them is read. A value
    // that is not a list at all is refused for images, see parseErrors_data().
    QTest::newRow("product images skip non-objects")
        << "ProductModel" << QByteArray(R"({"images":[null,"x",{"_id":"i1","url":"a.png"}]})")
        << "images" << QByteArray(R"([{"id":"i1","url":"https://pos.example/apipos/a.png"}])");
    QTest::newRow("price unit integer price through text")
        << "PriceUnit" << QByteArray(R"({"price":15})") << "price" << QByteArray("15.0");
    QTest::newRow("price unit word price is 0")
        << "PriceUnit" << QByteArray(R"({"price":"fifteen"})") << "price" << QByteArray("0.0");
    QTest::newRow("category without color is white")
        << "CategoryItem" << QByteArray(R"({"id":"c1"})") << "color" << QByteArray(R"("FFFFFF")");
    QTest::newRow("table without _id writes null ids")
        << "TableModel" << QByteArray(R"({"id":"T1"})") << "ids" << QByteArray("null");
    // The guest count is text in the record, so a number is accepted and turned into its digits.
    QTest::newRow("table guests as number")
        << "TableModel" << QByteArray(R"({"peple":4})") << "peple" << QByteArray(R"("4")");
    QTest::newRow("table status as number")
        << "TableModel" << QByteArray(R"({"status":3})") << "status" << QByteArray(R"("3")");
    QTest::newRow("table line count text")
        << "TableModel" << QByteArray(R"({"list":"3"})") << "list" << QByteArray("3.0");
    // Blank text counts as 0 for an order line, as in the blank0 rule. The total of a sale
    // document is stricter and refuses it.
    QTest::newRow("order line empty qty is 0")
        << "OrderModel" << QByteArray(R"({"qty":""})") << "qty" << QByteArray("0.0");
    // The product code of a line may arrive as a number. A table's "id" may not, and the same kind
    // of value is refused there.
    QTest::newRow("order line numeric id as text")
        << "OrderModel" << QByteArray(R"({"id":1001})") << "id" << QByteArray(R"("1001")");
    // Something other than a list gives no lines and no error, unlike product images or group
    // categories.
    QTest::newRow("order document lines given as a map")
        << "ModelOrderDoc" << QByteArray(R"({"productorders":{"_id":"l1"}})") << "productorders"
        << QByteArray("[]");
    QTest::newRow("order document lines given as text")
        << "ModelOrderDoc" << QByteArray(R"({"productorders":"none"})") << "productorders"
        << QByteArray("[]");
    QTest::newRow("sale document numeric _id")
        << "SaleDocModel" << QByteArray(R"({"_id":42})") << "id" << QByteArray(R"("42")");
    // A null is treated like an absent key and also gives the text "null".
    QTest::newRow("sale document null _id")
        << "SaleDocModel" << QByteArray(R"({"_id":null})") << "id" << QByteArray(R"("null")");
    // The input names another currency, but the fixed one is written.
    QTest::newRow("sale document currency is never read")
        << "SaleDocModel" << QByteArray(R"({"currency":"USD","coste":9})") << "currency"
        << QByteArray(R"("Kip")");
    // A null summary is read like an absent one and gives zeros, so a report always has a summary
    // to show.
    QTest::newRow("report with null summary")
        << "SaleByProductReportModel" << QByteArray(R"({"summary":null})") << "summary"
        << QByteArray(R"({"qty":0.0,"amount":0.0,"cost":0.0,"profit":0.0})");
    // The 7 must not turn into 7.0 or "7", because prodId is kept in the form it was given.
    QTest::newRow("sale item integer id stays integer")
        << "SaleItem" << QByteArray(R"({"prodId":7})") << "prodId" << QByteArray("7");
    QTest::newRow("receipt total with thousands comma is 0")
        << "ReceiptSaleModel" << QByteArray(R"({"total":"1,000"})") << "total" << QByteArray("0.0");
    // All fields are given because this record requires them. A row with "buy" alone would throw
    // before there was anything to compare.
    QTest::newRow("exchange rate integer buy held as double")
        << "ModelRate"
        << QByteArray(R"({"code":"USD","name":"Dollar","buy":21000,"sell":21500,"active":false})")
        << "buy" << QByteArray("21000.0");
    QTest::newRow("user with empty image")
        << "UserModels" << QByteArray(R"({"image":""})") << "image"
        << QByteArray(R"("https://pos.example/apipos/uploads/profile/")");
    QTest::newRow("user integer amount held as double")
        << "UserModels" << QByteArray(R"({"useramount":1500})") << "useramount"
        << QByteArray("1500.0");
    QTest::newRow("user config that is not a list")
        << "UserModels" << QByteArray(R"({"config":{"user":"pos"}})") << "config"
        << QByteArray("[]");
    // The 1 is skipped, and the object after it is read with defaults for the keys it lacks. Its
    // port may be text.
    QTest::newRow("user config skips non-objects")
        << "UserModels" << QByteArray(R"({"config":[1,{"port":"80"}]})") << "config"
        << QByteArray(R"([{"user":"","password":"","server":"","port":80,"database":""}])");
    // The text is not cut to 80: a decimal is unreadable for the port rule, so it gives 0.
    QTest::newRow("config port as decimal text is 0")
        << "ConfigModel" << QByteArray(R"({"port":"80.5"})") << "port" << QByteArray("0");
}

void TestRecords::fieldValue()
{
    QFETCH(QString, record);
    QFETCH(QByteArray, input);
    QFETCH(QString, key);
    QFETCH(QByteArray, expected);

    const Json out = readBack(record, json(input));
    // This check must come before the access below, because reading a key that is not there from a
    // const Json is undefined in the library.
    QVERIFY(out.contains(key.toStdString()));
    QCOMPARE(QByteArray::fromStdString(out[key.toStdString()].dump()), expected);
}

void TestRecords::parseErrors_data()
{
    // "key" is the field the error must name. For a nested record it is the inner key, not the
    // list or object around it.
    QTest::addColumn<QString>("record");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("key");

    // The other fields are complete and valid, so the error can only come from the one that is
    // wrong. The customer rows below follow the same pattern.
    QTest::newRow("customer phone as number")
        << "CustomerModel"
        << QByteArray(
               R"({"_id":"u1","id":"C0002","name":"Noy","address":"Vientiane","phone":2055555})")
        << "phone";
    QTest::newRow("customer without address")
        << "CustomerModel" << QByteArray(R"({"_id":"u1","id":"C0002","name":"Noy","phone":"020"})")
        << "address";
    QTest::newRow("customer null name")
        << "CustomerModel"
        << QByteArray(
               R"({"_id":"u1","id":"C0002","name":null,"address":"Vientiane","phone":"020"})")
        << "name";
    QTest::newRow("customer numeric _id")
        << "CustomerModel"
        << QByteArray(R"({"_id":5,"id":"C0002","name":"Noy","address":"Vientiane","phone":"020"})")
        << "_id";
    // Blank text would give 0 here, but a word is refused.
    QTest::newRow("order line qty word") << "OrderModel" << QByteArray(R"({"qty":"two"})") << "qty";
    QTest::newRow("order line total boolean")
        << "OrderModel" << QByteArray(R"({"total":true})") << "total";
    QTest::newRow("order document amount word")
        << "ModelOrderDoc" << QByteArray(R"({"amount":"lots"})") << "amount";
    // One bad line refuses the whole document, and the error names "sale", not "productorders".
    QTest::newRow("order document bad line")
        << "ModelOrderDoc" << QByteArray(R"({"productorders":[{"sale":"free"}]})") << "sale";
    QTest::newRow("table numeric _id") << "TableModel" << QByteArray(R"({"_id":12})") << "_id";
    QTest::newRow("table numeric code") << "TableModel" << QByteArray(R"({"id":1})") << "id";
    QTest::newRow("table numeric store") << "TableModel" << QByteArray(R"({"store":1})") << "store";
    // A map in place of the list is an error, while single odd elements inside a list are skipped.
    QTest::newRow("product images as map")
        << "ProductModel" << QByteArray(R"({"images":{"_id":"i"}})") << "images";
    QTest::newRow("group categories as text")
        << "GroupItem" << QByteArray(R"({"categories":"c1"})") << "categories";
    QTest::newRow("sale document total word")
        << "SaleDocModel" << QByteArray(R"({"total":"abc"})") << "total";
    // Blank is not read as 0 for this total, so the record follows the strict rule.
    QTest::newRow("sale document empty total")
        << "SaleDocModel" << QByteArray(R"({"total":""})") << "total";
    QTest::newRow("sale document numeric date")
        << "SaleDocModel" << QByteArray(R"({"docdate":20240601})") << "docdate";
    QTest::newRow("summary qty word")
        << "SaleByProductReportModel" << QByteArray(R"({"summary":{"qty":"x"}})") << "qty";
    // 2.0 is a whole number but not of integer kind, which the "int" rule refuses.
    QTest::newRow("sale item whole double bill count")
        << "SaleItem" << QByteArray(R"({"billCount":2.0})") << "billCount";
    QTest::newRow("sale item numeric name")
        << "SaleItem" << QByteArray(R"({"prodName":5})") << "prodName";
    // A date that is unreadable text falls back to the current time, but a date of the wrong type
    // is refused.
    QTest::newRow("receipt numeric date")
        << "ReceiptSaleModel" << QByteArray(R"({"docdate":1717219800})") << "docdate";
    QTest::newRow("receipt numeric cash type")
        << "ReceiptSaleModel" << QByteArray(R"({"cashtype":1})") << "cashtype";
    QTest::newRow("receipt line numeric name")
        << "ReceiptSaleModel" << QByteArray(R"({"products":[{"name":1}]})") << "name";
    // A rate has no default for "active": without the key, the record is refused.
    QTest::newRow("rate without active")
        << "ModelRate" << QByteArray(R"({"code":"THB","name":"Baht","buy":600,"sell":612})")
        << "active";
    QTest::newRow("rate buy as text")
        << "ModelRate"
        << QByteArray(R"({"code":"THB","name":"Baht","buy":"600","sell":612,"active":true})")
        << "buy";
    QTest::newRow("rate active as text")
        << "ModelRate"
        << QByteArray(R"({"code":"THB","name":"Baht","buy":600,"sell":612,"active":"true"})")
        << "active";
    // Several fields are absent here, and the error names "code", so that one is checked before
    // the absent numbers.
    QTest::newRow("rate without code") << "ModelRate" << QByteArray(R"({"name":"Baht"})") << "code";
    QTest::newRow("user amount as text")
        << "UserModels" << QByteArray(R"({"useramount":"5"})") << "useramount";
    QTest::newRow("user online as text")
        << "UserModels" << QByteArray(R"({"online":"yes"})") << "online";
    // A double is refused for the points, while "useramount" of the same record takes numbers of
    // either kind.
    QTest::newRow("user points as double")
        << "UserModels" << QByteArray(R"({"userpoint":1.5})") << "userpoint";
    QTest::newRow("user numeric phone")
        << "UserModels" << QByteArray(R"({"userphone":2055})") << "userphone";
}

void TestRecords::parseErrors()
{
    QFETCH(QString, record);
    QFETCH(QByteArray, input);
    QFETCH(QString, key);

    // Only JsonParseError is caught, so an exception of another type escapes and the row fails
    // instead of passing as a refusal.
    try {
        readBack(record, json(input));
        QFAIL("parsed without error");
    } catch (const JsonParseError &e) {
        QCOMPARE(QString::fromStdString(e.key()), key);
    }
}

void TestRecords::anyValueGivesRecordOrParseError()
{
    // Values chosen to upset a reader: the ends of the 64-bit ranges, not-a-number and infinity,
    // blank text, full-width digits that look like numbers, byte sequences that are not valid
    // UTF-8, nested lists and maps, and binary data that JSON text cannot even express.
    QList<Json> values = {
        Json(nullptr),
        Json(true),
        Json(false),
        Json(0),
        Json(-1),
        Json(std::numeric_limits<std::int64_t>::min()),
        Json(std::numeric_limits<std::uint64_t>::max()),
        Json(1.5),
        Json(-0.0),
        Json(1e308),
        Json(std::nan("")),
        Json(INFINITY),
        Json(""),
        Json("  "),
        Json("abc"),
        Json("１２"),
        Json(std::string("\xff\xfe")),
        Json::array(),
        json(R"([null,1,"x",{},[]])"),
        Json::array({std::string("\xff")}),
        Json::object(),
        json(R"({"a":{"b":[]}})"),
        Json::binary(std::vector<std::uint8_t> {1, 2, 3}),
    };
    // Three nested loops: each record, each top-level key of its full form, each value from the
    // list. Keys inside nested lists are not spoiled on their own.
    for (auto it = serverForms().cbegin(); it != serverForms().cend(); ++it) {
        const Json base = json(it.value());
        for (auto field = base.begin(); field != base.end(); ++field) {
            for (const Json &value : values) {
                // A fresh copy per value, so that exactly one key differs from the valid form.
                Json input = base;
                input[field.key()] = value;
                // Names the case for a failure report. The replace mode is needed because some
                // values hold invalid UTF-8, on which a default dump throws. Not-a-number and
                // infinity are dumped as null, so a label ending in "= null" can stand for any of
                // the three.
                const QByteArray where
                    = (it.key() + u'.' + QString::fromStdString(field.key()) + QStringLiteral(" = ")
                       + qstr(value.dump(-1, ' ', false, Json::error_handler_t::replace)))
                          .toUtf8();
                // Two outcomes are accepted: a record that can be written, or a JsonParseError.
                // Handlers are tried in order, so the one for JsonParseError has to stand before
                // the general one.
                try {
                    const Json out = readBack(it.key(), input);
                    // The result is thrown away, because what matters is that writing does not
                    // throw. Invalid bytes may have been copied into a text field, hence the
                    // replace mode again.
                    out.dump(-1, ' ', false, Json::error_handler_t::replace);
                } catch (const JsonParseError &) {
                } catch (const std::exception &e) {
                    // Ends the test at the first bad case, so further ones show up only after this
                    // one is dealt with.
                    QFAIL(qPrintable(QStringLiteral("%1: %2").arg(where, e.what())));
                }
            }
        }
    }
}

void TestRecords::nonObjectReadsAsEmptyObject()
{
    // One value of each kind that is not an object: null, text, number and list.
    for (const Json &value : {Json(nullptr), Json("text"), Json(5), json("[1,2]")}) {
        // The result must equal a default-built record, so a default in the type and the default
        // used when parsing cannot drift apart unnoticed.
        QCOMPARE(ProductModel::fromJson(value), ProductModel {});
        QCOMPARE(OrderModel::fromJson(value), OrderModel {});
        QCOMPARE(TableModel::fromJson(value), TableModel {});
        QCOMPARE(SaleByProductReportModel::fromJson(value), SaleByProductReportModel {});
        // Records whose every field is required still refuse it, naming the first field.
        try {
            CustomerModel::fromJson(value);
            QFAIL("a customer needs its fields");
        } catch (const JsonParseError &e) {
            // The error says "_id" is absent, as if an empty object had been given, and not that
            // the value had the wrong shape.
            QCOMPARE(e.key(), std::string("_id"));
        }
        QVERIFY_THROWS_EXCEPTION(JsonParseError, ModelRate::fromJson(value));
    }
}

// Behaviour of single records ------------------------------------------------------------

void TestRecords::groupTotalRows_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("expected"); // -1 for absent

    QTest::newRow("integer") << QByteArray(R"({"totalrows":12})") << 12;
    // A total of 0 is a real value and must not be confused with an absent one, which is why
    // absent is -1 in this table.
    QTest::newRow("zero") << QByteArray(R"({"totalrows":0})") << 0;
    // A floating-point 12.0 counts as absent and raises no error, like the "ifInteger" rule.
    QTest::newRow("whole double") << QByteArray(R"({"totalrows":12.0})") << -1;
    QTest::newRow("text") << QByteArray(R"({"totalrows":"12"})") << -1;
    QTest::newRow("missing") << QByteArray("{}") << -1;
}

void TestRecords::groupTotalRows()
{
    QFETCH(QByteArray, input);
    QFETCH(int, expected);

    const GroupItem group = GroupItem::fromJson(json(input));
    QCOMPARE(group.totalrows.value_or(-1), expected);
    // The total is for reading only: it is absent from the written form even in the rows where a
    // value was read.
    QVERIFY(!group.toJson().contains("totalrows"));
}

void TestRecords::receiptDocDate_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QDateTime>("expected"); // invalid: the moment of parsing

    // The readable rows below all describe this one instant or a point 250 ms after it, each in a
    // different notation.
    const QDateTime noonUtc(QDate(2024, 6, 1), QTime(12, 0), Qt::UTC);
    QTest::newRow("UTC") << QByteArray(R"({"docdate":"2024-06-01T12:00:00.000Z"})") << noonUtc;
    // 19:00 at an offset of +07:00 is 12:00 UTC.
    QTest::newRow("with offset") << QByteArray(R"({"docdate":"2024-06-01T19:00:00+07:00"})")
                                 << noonUtc;
    // Without a zone the text is taken as local time. It equals noon UTC only because
    // initTestCase() sets a zone 7 hours ahead.
    QTest::newRow("local, no zone")
        << QByteArray(R"({"docdate":"2024-06-01T19:00:00"})") << noonUtc;
    // Dates are held in milliseconds, so of .250123 seconds the first three digits remain: 250 ms.
    QTest::newRow("microseconds") << QByteArray(R"({"docdate":"2024-06-01T12:00:00.250123Z"})")
                                  << noonUtc.addMSecs(250);
    QTest::newRow("empty") << QByteArray(R"({"docdate":""})") << QDateTime();
    // This notation is not understood and falls back to the current time, with no error, even
    // though order documents carry their date in it as plain text.
    QTest::newRow("day/month/year") << QByteArray(R"({"docdate":"01/06/2024"})") << QDateTime();
    QTest::newRow("word") << QByteArray(R"({"docdate":"yesterday"})") << QDateTime();
    QTest::newRow("missing") << QByteArray("{}") << QDateTime();
}

void TestRecords::receiptDocDate()
{
    QFETCH(QByteArray, input);
    QFETCH(QDateTime, expected);

    // The clock is read on both sides of the parse. A date that falls back to "now" must lie
    // between the two readings, which avoids guessing an exact time.
    const QDateTime before = QDateTime::currentDateTime();
    const ReceiptSaleModel receipt = ReceiptSaleModel::fromJson(json(input));
    const QDateTime after = QDateTime::currentDateTime();

    // 7 * 3600 = 25200 seconds. This holds in each row, so a date given in UTC is converted as
    // well and not left in UTC.
    QCOMPARE(receipt.docdate.offsetFromUtc(), 7 * 3600); // read into Vientiane local time
    if (expected.isValid()) {
        // QDateTime compares instants and not clock readings, so 19:00 local equals the expected
        // 12:00 UTC.
        QCOMPARE(receipt.docdate, expected);
    } else {
        QVERIFY(receipt.docdate >= before);
        QVERIFY(receipt.docdate <= after);
    }
}

void TestRecords::receiptRoundTrip()
{
    // The written date reads back as the same instant, so a stored receipt survives reloading.
    const ReceiptSaleModel receipt
        = ReceiptSaleModel::fromJson(json(serverForms()["ReceiptSaleModel"]));
    QCOMPARE(ReceiptSaleModel::fromJson(receipt.toJson()), receipt);

    // With no date in the input the receipt gets the current time, including its milliseconds. It
    // survives the round trip only if those are written too.
    const ReceiptSaleModel now = ReceiptSaleModel::fromJson(json("{}"));
    QCOMPARE(ReceiptSaleModel::fromJson(now.toJson()), now);
}

void TestRecords::filterWrittenForm()
{
    // The dates are built without a zone, so they are local and come out with "+07:00". The id is
    // left out and shows its default "0".
    const FilterModel filter {
        .date1 = QDateTime(QDate(2024, 6, 1), QTime(8, 0)),
        .date2 = QDateTime(QDate(2024, 6, 3), QTime(23, 59, 59)),
        .name = QStringLiteral("All Selected"),
        .coste = QStringLiteral("1"),
    };
    QCOMPARE(
        QByteArray::fromStdString(filter.toJson().dump()),
        QByteArray(
            R"({"date1":"2024-06-01T08:00:00.000+07:00","date2":"2024-06-03T23:59:59.000+07:00",)"
            R"("id":"0","name":"All Selected","coste":"1"})"));
    // An unset date is written as null and not as an empty text.
    QCOMPARE(QByteArray::fromStdString(FilterModel {}.toJson().dump()),
             QByteArray(R"({"date1":null,"date2":null,"id":"0","name":"","coste":""})"));
}

// The same pattern for each record: take a parsed one, change the expected copy by hand, and
// compare it with copyWith(). Since the whole records are compared, a field that was not named but
// changed anyway fails too. The named fields must be listed in their order of declaration, which
// C++ requires for this kind of initialiser.
void TestRecords::copyOperations()
{
    const OrderModel line = OrderModel::fromJson(json(serverForms()["OrderModel"]));
    OrderModel expectedLine = line;
    expectedLine.qty = 3;
    // The total is given along with the quantity: 3 * 25000 = 75000. The copy takes the values it
    // is handed.
    expectedLine.total = 75000;
    QCOMPARE(line.copyWith({.qty = 3.0, .total = 75000.0}), expectedLine);
    // With no field named, the copy equals the original.
    QCOMPARE(line.copyWith({}), line);

    const ProductModel product = ProductModel::fromJson(json(serverForms()["ProductModel"]));
    const QList<ImageModel> images {
        {.id = QStringLiteral("i2"), .url = kBase + QStringLiteral("b.png")}};
    const QList<PriceUnit> prices {
        {.unitid = QStringLiteral("U2"), .unitq = 6, .unit = QStringLiteral("pack"), .price = 9}};
    // Fields not listed here, such as the sku and the currency, must come through from the parsed
    // product unchanged.
    ProductModel expectedProduct = product;
    expectedProduct.subunit = QStringLiteral("cup");
    expectedProduct.category = QStringLiteral("c2");
    expectedProduct.images = images;
    expectedProduct.name = QStringLiteral("Tea");
    expectedProduct.prices = prices;
    expectedProduct.orderq = 2;
    expectedProduct.salePrice = 8000;
    expectedProduct.coste = 3000;
    expectedProduct.printer = QStringLiteral("Bar");
    QCOMPARE(product.copyWith({.subunit = QStringLiteral("cup"),
                               .category = QStringLiteral("c2"),
                               .images = images,
                               .name = QStringLiteral("Tea"),
                               .prices = prices,
                               .orderq = 2.0,
                               .salePrice = 8000.0,
                               .coste = 3000.0,
                               .printer = QStringLiteral("Bar")}),
             expectedProduct);

    const ModelOrderDoc doc = ModelOrderDoc::fromJson(json(serverForms()["ModelOrderDoc"]));
    ModelOrderDoc expectedDoc = doc;
    expectedDoc.amount = 1;
    expectedDoc.distext = QStringLiteral("2");
    expectedDoc.disamount = 3;
    expectedDoc.total = 4;
    // An empty list is a value that was given, so it clears the lines. It must not be mistaken for
    // "not named", which would keep the old ones.
    expectedDoc.productorders = {};
    QCOMPARE(doc.copyWith({.amount = 1.0,
                           .distext = QStringLiteral("2"),
                           .disamount = 3.0,
                           .total = 4.0,
                           .productorders = QList<OrderModel> {}}),
             expectedDoc);

    const TableModel table = TableModel::fromJson(json(serverForms()["TableModel"]));
    TableModel expectedTable = table;
    // Zeros are also real values: a table can be reset to 0 lines and a total of 0, so a test for
    // nonzero would be wrong inside the copy.
    expectedTable.list = 0;
    expectedTable.total = 0;
    expectedTable.status = QStringLiteral("1");
    QCOMPARE(table.copyWith({.list = 0.0, .total = 0.0, .status = QStringLiteral("1")}),
             expectedTable);

    const CustomerModel customer = CustomerModel::fromJson(json(serverForms()["CustomerModel"]));
    // The uid is taken from the original and is not among the fields given to copyWith(), so the
    // edited customer keeps its identity.
    const CustomerModel expectedCustomer {.uid = customer.uid,
                                          .id = QStringLiteral("C0003"),
                                          .name = QStringLiteral("Kham"),
                                          .address = QStringLiteral("Pakse"),
                                          .phone = QStringLiteral("030")};
    QCOMPARE(customer.copyWith({.id = QStringLiteral("C0003"),
                                .name = QStringLiteral("Kham"),
                                .address = QStringLiteral("Pakse"),
                                .phone = QStringLiteral("030")}),
             expectedCustomer);

    const GroupItem group = GroupItem::fromJson(json(serverForms()["GroupItem"]));
    const CategoryItem category = group.categories.first();
    const CategoryItem renamed
        = category.copyWith({.name = QStringLiteral("Soups"), .color = QStringLiteral("FF000000")});
    QCOMPARE(renamed,
             (CategoryItem {.id = category.id,
                            .name = QStringLiteral("Soups"),
                            .color = QStringLiteral("FF000000")}));
    GroupItem expectedGroup = group;
    // The new list replaces the old one as a whole. The group had two categories and now has one;
    // the lists are not merged.
    expectedGroup.categories = {renamed};
    QCOMPARE(group.copyWith({.categories = QList<CategoryItem> {renamed}}), expectedGroup);

    const UserModels user = UserModels::fromJson(json(serverForms()["UserModels"]));
    UserModels expectedUser = user;
    expectedUser.lastname = QStringLiteral("L");
    expectedUser.email = QStringLiteral("e");
    expectedUser.userphone = QStringLiteral("p");
    expectedUser.address = QStringLiteral("a");
    expectedUser.findid = QStringLiteral("f");
    expectedUser.useramount = 9.5;
    // The picture names stay exactly as given, here "i". The folder address seen in
    // writtenForm_data() is added when parsing, not when copying.
    expectedUser.image = QStringLiteral("i");
    expectedUser.cover = QStringLiteral("c");
    expectedUser.promotion = QStringLiteral("pr");
    expectedUser.qrbank = QStringLiteral("q");
    QCOMPARE(user.copyWith({.lastname = QStringLiteral("L"),
                            .email = QStringLiteral("e"),
                            .userphone = QStringLiteral("p"),
                            .address = QStringLiteral("a"),
                            .findid = QStringLiteral("f"),
                            .useramount = 9.5,
                            .image = QStringLiteral("i"),
                            .cover = QStringLiteral("c"),
                            .promotion = QStringLiteral("pr"),
                            .qrbank = QStringLiteral("q")}),
             expectedUser);

    const FilterModel filter {.date1 = QDateTime(QDate(2024, 1, 1), QTime(0, 0)),
                              .coste = QStringLiteral("1")};
    const QDateTime later(QDate(2024, 2, 1), QTime(0, 0));
    // date2 was unset in the original and gets a value, while coste is not named in the call and
    // stays "1".
    const FilterModel expectedFilter {.date1 = later,
                                      .date2 = later,
                                      .id = QStringLiteral("7"),
                                      .name = QStringLiteral("n"),
                                      .coste = QStringLiteral("1")};
    QCOMPARE(filter.copyWith({.date1 = later,
                              .date2 = later,
                              .id = QStringLiteral("7"),
                              .name = QStringLiteral("n")}),
             expectedFilter);
}

// List parsers ----------------------------------------------------------------------------

void TestRecords::listParsers_data()
{
    // "count" is the number of records expected, and "error" is the exact message, empty when the
    // input must parse.
    QTest::addColumn<QString>("parser");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("error");

    const QString wrongShape = QStringLiteral("Unexpected data format");
    // These three parsers share their rules for the outer shape, so one loop makes the same rows
    // for each. The rows for customers follow separately, since that parser accepts more.
    for (const char *parser : {"receipts", "saleDocs", "saleByItem"}) {
        const QString p = QString::fromLatin1(parser);
        QTest::addRow("%s, object", parser)
            << p << QByteArray(R"({"items":[]})") << 0 << wrongShape;
        QTest::addRow("%s, null", parser) << p << QByteArray("null") << 0 << wrongShape;
        QTest::addRow("%s, text", parser) << p << QByteArray(R"("[]")") << 0 << wrongShape;
        QTest::addRow("%s, empty list", parser) << p << QByteArray("[]") << 0 << QString();
        // Of the six elements, the two {} are objects and are read with defaults, while the
        // number, text, null and inner list are skipped: 2 remain.
        QTest::addRow("%s, non-objects skipped", parser)
            << p << QByteArray(R"([{}, 1, "x", null, [], {}])") << 2 << QString();
    }
    // Null means no customers and not a wrong shape, as it does for the other three.
    QTest::newRow("customers, null") << "customers" << QByteArray("null") << 0 << QString();
    // A single object outside a list is accepted as a list of one.
    QTest::newRow("customers, one object")
        << "customers" << serverForms()["CustomerModel"] << 1 << QString();
    // The customers used here are complete, because an empty {} would be refused by this record
    // instead of being counted.
    QTest::newRow("customers, list with junk")
        << "customers"
        << ("[" + serverForms()["CustomerModel"] + ", 3, null, " + serverForms()["CustomerModel"]
            + "]")
        << 2 << QString();
    QTest::newRow("customers, text") << "customers" << QByteArray(R"("C0001")") << 0 << wrongShape;
    QTest::newRow("customers, number") << "customers" << QByteArray("5") << 0 << wrongShape;
    // Skipping applies to elements that are not objects. An object with a bad field refuses the
    // whole list, and the message gives the key and the types but not the value 20.
    QTest::newRow("customers, element with numeric phone")
        << "customers"
        << QByteArray(R"([{"_id":"u","id":"C1","name":"n","address":"a","phone":20}])") << 0
        << QStringLiteral(R"("phone" must be text, not number)");
    // The message says what kind of value was found, again without repeating the text "n/a".
    QTest::newRow("saleDocs, element with bad total")
        << "saleDocs" << QByteArray(R"([{"_id":"s1","total":"n/a"}])") << 0
        << QStringLiteral(R"("total" is not a number (string))");
}

void TestRecords::listParsers()
{
    QFETCH(QString, parser);
    QFETCH(QByteArray, input);
    QFETCH(int, count);
    QFETCH(QString, error);

    const Json data = json(input);
    // Returns just the size, because the parsers give lists of different record types that share
    // no common type to compare.
    const auto parse = [&]() -> qsizetype {
        if (parser == u"receipts")
            return parseReceiptSale(data).size();
        if (parser == u"saleDocs")
            return parseSaleDocList(data).size();
        if (parser == u"saleByItem")
            return parseSaleByitemList(data).size();
        // Stands for "customers", and for any parser name not listed above.
        return parseCustomerList(data).size();
    };
    try {
        // When the input must be refused, the throw happens inside this comparison and control
        // goes to the handler below.
        QCOMPARE(parse(), qsizetype(count));
        // Needed because the refused rows have a count of 0: a parser that wrongly returned an
        // empty list would pass the comparison above.
        QVERIFY2(error.isEmpty(), "parsed although it should fail");
    } catch (const JsonParseError &e) {
        // This also guards the rows that should parse: their expected error is empty, so any
        // message at all makes the comparison fail.
        QCOMPARE(QString::fromUtf8(e.what()), error);
    }
}

// Runs the tests without a graphical session. The moc output is included afterwards because the
// test class lives in this source file and not in a header.
QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
