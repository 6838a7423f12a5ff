/*
 * Runs the shop's API client classes against a local backend simulator and checks both ends of a
 * call: the request as the simulator logged it and the result or error the caller gets. Data rows
 * name an operation, op() turns the name into a deferred coroutine call, and run() blocks until it
 * has an answer. One simulator, one network manager and the current AppSettings are shared by the
 * whole run, so data changed by one test is seen by later ones and their order counts. Faults are
 * armed on a path just before the call they should hit. Signal spies on NavigatorKey show which
 * toast or popup the call raised.
 */
#include "simulator.h"

#include "catalogue.h"

#include "api/api_ruktable_client.h"
#include "api/apiclient.h"
#include "api/apierror.h"
#include "api/apiruk_customerclient.h"
#include "api/apirukclient.h"
#include "api/apisaleclient.h"
#include "api/imageaddress.h"
#include "api/serviceimageupload.h"
#include "feedback/navigatorkey.h"
#include "models/jsonfields.h"

#include <QImage>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using Op = std::function<QCoro::Task<Json>()>;
// Lets a callable travel through QVariant, which addColumn<Op> and QFETCH(Op, ...) need in
// pathSegmentsAreEncoded. The macro has to stand at global scope, outside the unnamed namespace
// and before its first use.
Q_DECLARE_METATYPE(Op)

namespace {

// The store id used in the calls and in the expected paths. The expected JSON bodies spell the
// same text out inside raw strings, so a change here must be repeated there.
const QString S = QStringLiteral("demo-store-0001");

// Parses a literal into the Json a client takes. Malformed text throws a parse error instead of
// giving null, so a typo in a row shows up as an exception.
Json J(const char *text)
{
    return Json::parse(text);
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data
// supplies the rows for the slot of the same name. Moving a test can therefore change what data it
// finds on the simulator.
class TestApiClients : public QObject
{
    Q_OBJECT

    ScreenTexts m_texts; // the pop-ups in Lao, as a till starts

private:
    // Declared before m_nam, so on destruction the network manager and its connections go first
    // and the simulator last.
    BackendSimulator m_sim;
    // Handed to the clients as a plain pointer. The callables that op() returns keep that pointer
    // too, so they must not outlive the test object.
    QNetworkAccessManager m_nam;

    // Calling op creates the task and syncAwait waits for it, which lets a test slot use a
    // coroutine like an ordinary function. An exception from the task comes out here.
    Json run(const Op &op) { return syncAwait(op()); }

    // The request as the simulator received it, body parsed with its key order kept.
    Json lastBody(const QString &method, const QString &path)
    {
        const auto entry = m_sim.lastRequest(method, path);
        // No such request, a body that is not a string and an empty body all give a null Json.
        // operations() relies on this to tell that a call went out without a body.
        if (!entry || !(*entry)["bodyRaw"].is_string()
            || (*entry)["bodyRaw"].get<std::string>().empty())
            return nullptr;
        return Json::parse((*entry)["bodyRaw"].get<std::string>());
    }

    // A filter that ends now and starts the given number of days earlier, so the range moves with
    // the clock and takes in recent sales whenever the tests run.
    static FilterModel lastDays(int days)
    {
        FilterModel f;
        f.date1 = QDateTime::currentDateTime().addDays(-days);
        f.date2 = QDateTime::currentDateTime();
        return f;
    }

    // Looks up a call by name and binds it to the shared network manager without starting it.
    // Names with a suffix, such as "tableApi-taken", use the same client method with arguments
    // that lead to another answer.
    Op op(const QString &name)
    {
        QNetworkAccessManager *nam = &m_nam;
        // Built once, on the first call. The entries take the manager as an argument rather than
        // capturing it, so the static table holds no pointer into a test object.
        static const QHash<QString, std::function<QCoro::Task<Json>(QNetworkAccessManager *)>> ops
            = {
                {"gettableApi", [](auto n) { return ApiClient(n).gettableApi(S); }},
                {"tableApi",
                 [](auto n) {
                     // Table 9 is free until the "add table" row creates it. The next entry asks
                     // for table 1, which already exists, to provoke the refusal.
                     return ApiClient(n).tableApi(
                         TableModel{.store = S, .id = "9", .name = "ໂຕະ 9"});
                 }},
                {"tableApi-taken",
                 [](auto n) { return ApiClient(n).tableApi(TableModel{.store = S, .id = "1"}); }},
                {"deletetableApi", [](auto n) { return ApiClient(n).deletetableApi("table-8"); }},
                {"deletetableApi-unknown",
                 [](auto n) { return ApiClient(n).deletetableApi("nope"); }},
                {"getordersApi", [](auto n) { return ApiClient(n).getordersApi("5", S); }},
                {"postordersApi",
                 [](auto n) {
                     // The keys stand in the order the server must receive them, since
                     // operations() compares the text. The amounts agree with each other: 2 ×
                     // 35000 = 70000.
                     return ApiClient(n).postordersApi(J(R"([{"store":"demo-store-0001","table":"5",
                    "docno":"","total":70000,"productorders":[{"uid":"L1","id":"P001",
                    "name":"ເຂົ້າຜັດໄກ່","unit":"ຈານ","qty":2,"sale":35000,"total":70000}]}])"));
                 }},
                {"checkbillOrderDocApi",
                 [](auto n) { return ApiRukClient(n).checkbillOrderDocApi("5", S); }},
                {"checkbill-none",
                 [](auto n) { return ApiRukClient(n).checkbillOrderDocApi("4", S); }},
                {"moveOrderDocApi",
                 [](auto n) { return ApiRukClient(n).moveOrderDocApi("6", "5", S); }},
                {"move-none", [](auto n) { return ApiRukClient(n).moveOrderDocApi("3", "4", S); }},
                {"deleteOrderDocApi",
                 [](auto n) { return ApiClient(n).deleteOrderDocApi("6", S); }},
                {"deleteOrderDoc-none",
                 [](auto n) { return ApiClient(n).deleteOrderDocApi("4", S); }},
                {"deleteItemordersApi",
                 [](auto n) {
                     // Takes one piece off a line of 3: the quantity left is 2 and the line's new
                     // sum is 2 × 35000 = 70000. The last argument is the total, which goes into
                     // the request unchanged.
                     return ApiRukClient(n).deleteItemordersApi(
                         ApiRukClient::removalValues(S, "doc-x", "L1", 3, 35000, 70000));
                 }},
                {"SaleOrderDocApi",
                 [](auto n) {
                     return ApiRukClient(n).SaleOrderDocApi(J(R"([{"store":"demo-store-0001",
                    "table":"7","docno":"RUK-2026-01-01-0001","total":5000,"pay":"5000",
                    "change":0,"cashtype":"01","productorders":[]}])"));
                 }},
                {"salebyid", [](auto n) { return ApiSaleClient(n).salebyid("sale-1", S); }},
                {"salereportbyitem",
                 [](auto n) { return ApiSaleClient(n).salereportbyitem(lastDays(10), S); }},
                {"salereportdoc",
                 [](auto n) { return ApiSaleClient(n).salereportdoc(lastDays(10), S); }},
                {"groupApi-add",
                 [](auto n) {
                     // No colour is set on the category, yet the expected body has
                     // "color":"FFFFFF", so this entry also pins down the default.
                     return ApiRukClient(n).groupApi(
                         GroupItem{.store = S,
                                   .id = "77",
                                   .name = "ຂອງຫວານ",
                                   .categories = {CategoryItem{.id = "C77", .name = "ໄອສະຄີມ"}}},
                         "add");
                 }},
                {"groupApi-edit",
                 [](auto n) {
                     // Edits group 77, which exists only after "groupApi-add" has run, and sends a
                     // different category for it.
                     return ApiRukClient(n).groupApi(
                         GroupItem{.store = S,
                                   .id = "77",
                                   .name = "ຂອງຫວານ",
                                   .categories = {CategoryItem{.id = "C78", .name = "ເຄັກ"}}},
                         "edit");
                 }},
                {"groupApi-taken",
                 [](auto n) {
                     return ApiRukClient(n).groupApi(GroupItem{.store = S, .id = "99"}, "add");
                 }},
                {"deletegroupApi",
                 [](auto n) { return ApiRukClient(n).deletegroupApi(S, "99", "C03"); }},
                {"checksku", [](auto n) { return ApiRukClient(n).checksku(S, "P001"); }},
                {"checksku-empty", [](auto n) { return ApiRukClient(n).checksku(S, ""); }},
                {"checkunitid", [](auto n) { return ApiRukClient(n).checkunitid(S, "P001"); }},
                {"deletesku", [](auto n) { return ApiRukClient(n).deletesku("prod-040"); }},
                {"apiOpentable",
                 [](auto n) { return Api_RukTable_Client(n).apiOpentable("table-1", S); }},
                {"apiOpentable-unknown",
                 [](auto n) { return Api_RukTable_Client(n).apiOpentable("nope", S); }},
                {"getcutomers", [](auto n) { return ApiRuk_CustomerClient(n).getcutomers(S); }},
                {"customer-checksku",
                 [](auto n) { return ApiRuk_CustomerClient(n).checksku(S, "CU0001"); }},
            };
        // An unknown name gives an empty function, and calling that throws std::bad_function_call.
        // A misspelt row name therefore fails when the operation runs, not at this lookup.
        const auto fn = ops.value(name);
        // Captures copies of the function and the pointer, so the result stays usable after this
        // method has returned.
        return [fn, nam] { return fn(nam); };
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Sends QStandardPaths to its test locations, so files written through it stay apart from
        // the user's real ones. It has to come before anything asks for such a path.
        QStandardPaths::setTestModeEnabled(true);
        QString why;
        // If the simulator does not start, the failure here makes Qt Test skip the test slots, and
        // the reason is printed once.
        QVERIFY2(m_sim.start(&why), qPrintable(why));
        m_sim.applySettings();
    }

    // Qt Test calls this before each test slot and again before each data row. A fault that one
    // row armed but did not use up is dropped here and cannot hit the next row.
    void init() { QVERIFY(m_sim.clearFaults()); }

    // Each operation's request as the server receives it, and the part of the answer the
    // caller relies on. Rows run in order: later ones see what earlier ones changed.
    void operations_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        // Given as raw JSON that is parsed and dumped again before the comparison, so spacing is
        // free but key order and number types are not.
        QTest::addColumn<QString>("body"); // exact JSON, key order included; "" for none
        QTest::addColumn<QString>("pointer");
        // Compared with the dumped value, so a string keeps its quotes: "\"8\"" is the text 8,
        // while "true" is the boolean.
        QTest::addColumn<QString>("expected"); // JSON value at pointer

        const QString t = QStringLiteral("/apipos/api/ruktable/");
        // Reads the eighth entry of the list, index 7. It has to run before "delete table" takes
        // table-8 away.
        QTest::newRow("tables") << "gettableApi"
                                << "GET" << t + S << ""
                                << "/data/7/id"
                                << "\"8\"";
        // Puts an order on table 5, and the next rows use it: they read it, bill it, send a move
        // with 6/5 in the path and then cancel the order of table 6. Taking one of them out can
        // break those after it.
        QTest::newRow("post order")
            << "postordersApi"
            << "POST"
            << "/apipos/api/rukorder"
            << R"({"orders":[{"store":"demo-store-0001","table":"5","docno":"","total":70000,"productorders":[{"uid":"L1","id":"P001","name":"ເຂົ້າຜັດໄກ່","unit":"ຈານ","qty":2,"sale":35000,"total":70000}]}]})"
            << "/success"
            << "true";
        QTest::newRow("open order") << "getordersApi"
                                    << "GET"
                                    << "/apipos/api/rukorder/5/" + S << ""
                                    << "/0/table"
                                    << "\"5\"";
        QTest::newRow("check bill") << "checkbillOrderDocApi"
                                    << "PUT"
                                    << "/apipos/api/rukorder/checkbill/5/" + S << ""
                                    << "/success"
                                    << "true";
        QTest::newRow("move") << "moveOrderDocApi"
                              << "PUT"
                              << "/apipos/api/rukorder/movetable/6/5/" + S << ""
                              << "/success"
                              << "true";
        QTest::newRow("cancel order") << "deleteOrderDocApi"
                                      << "DELETE"
                                      << "/apipos/api/rukorder/doc/iddoc/6/" + S << ""
                                      << "/success"
                                      << "true";
        // The call asks to remove one piece of 3, so the body says "update" with quantity 2;
        // "delete" is kept for the last piece. The row is about the request, and the answer is a
        // refusal.
        QTest::newRow("remove one of three")
            << "deleteItemordersApi"
            << "POST"
            << "/apipos/api/rukorder/updateremorders"
            << R"({"values":{"action":"update","store":"demo-store-0001","uid":"doc-x","pid":"L1","qty":2,"saletotal":70000,"total":70000}})"
            << "/success"
            << "false"; // no such order document on the server
        // "pay" is a string and "total" a number, and both must arrive with those types: "5000"
        // and 5000 dump differently.
        QTest::newRow("settle")
            << "SaleOrderDocApi"
            << "POST"
            << "/apipos/api/ruksale"
            << R"({"orders":[{"store":"demo-store-0001","table":"7","docno":"RUK-2026-01-01-0001","total":5000,"pay":"5000","change":0,"cashtype":"01","productorders":[]}]})"
            << "/success"
            << "true";
        QTest::newRow("reprint") << "salebyid"
                                 << "POST"
                                 << "/apipos/api/ruksale/reprint"
                                 << R"({"values":{"id":"sale-1","store":"demo-store-0001"}})"
                                 << "/summary/0/_id"
                                 << "\"sale-1\"";
        // "acction" is the key as it goes over the wire. The comparison covers key names, so
        // spelling it differently on the client side fails here.
        QTest::newRow("add group")
            << "groupApi-add"
            << "POST"
            << "/apipos/api/rukgroup/add"
            << R"({"productsgroup":[{"store":"demo-store-0001","id":"77","name":"ຂອງຫວານ","categories":[{"id":"C77","name":"ໄອສະຄີມ","color":"FFFFFF"}]}],"acction":"add"})"
            << "/data/id"
            << "\"77\"";
        QTest::newRow("edit group")
            << "groupApi-edit"
            << "POST"
            << "/apipos/api/rukgroup/edit"
            << R"({"productsgroup":[{"store":"demo-store-0001","id":"77","name":"ຂອງຫວານ","categories":[{"id":"C78","name":"ເຄັກ","color":"FFFFFF"}]}],"acction":"edit"})"
            << "/status"
            << "\"successcate\"";
        QTest::newRow("delete category") << "deletegroupApi"
                                         << "DELETE"
                                         << "/apipos/api/rukgroup/" + S + "/99/C03"
                                         << ""
                                         << "/status"
                                         << "\"success\"";
        QTest::newRow("sku taken") << "checksku"
                                   << "POST"
                                   << "/apipos/api/rukproduct/checksku/"
                                   << R"({"store":"demo-store-0001","sku":"P001"})"
                                   << "/status"
                                   << "\"duplicated\"";
        // An empty sku is sent as an empty string, not left out. The server then answers
        // "maxsuccess" where a known code gives "duplicated".
        QTest::newRow("sku proposed") << "checksku-empty"
                                      << "POST"
                                      << "/apipos/api/rukproduct/checksku/"
                                      << R"({"store":"demo-store-0001","sku":""})"
                                      << "/status"
                                      << "\"maxsuccess\"";
        QTest::newRow("unit id") << "checkunitid"
                                 << "POST"
                                 << "/apipos/api/rukproduct/checkunitid/"
                                 << R"({"store":"demo-store-0001","sku":"P001"})"
                                 << "/unitid"
                                 << "\"-02\"";
        // Removes a product for good. productList() later counts on this, as it expects one item
        // fewer than the simulator was seeded with.
        QTest::newRow("delete product") << "deletesku"
                                        << "DELETE"
                                        << "/apipos/api/rukproduct/deletesku/"
                                        << R"({"store":"","sku":"prod-040"})"
                                        << "/acknowledged"
                                        << "true";
        // "list" and "total" are 0.0 and not 0: the dump keeps floating-point numbers apart from
        // integers, so the client has to send these two as doubles. "ids" must be present as null.
        QTest::newRow("add table")
            << "tableApi"
            << "POST"
            << "/apipos/api/ruktable/add"
            << R"({"table":[{"ids":null,"store":"demo-store-0001","id":"9","name":"ໂຕະ 9","peple":"0","list":0.0,"total":0.0,"status":"0"}],"acction":"add"})"
            << "/0/id"
            << "\"9\"";
        QTest::newRow("delete table") << "deletetableApi"
                                      << "DELETE" << t + "table-8"
                                      << ""
                                      << "/0/_id"
                                      << "\"table-8\"";
        QTest::newRow("open table") << "apiOpentable"
                                    << "POST"
                                    << "/apipos/api/ruktable/open-table"
                                    << R"({"table":"table-1","store":"demo-store-0001"})"
                                    << "/status"
                                    << "true";
        QTest::newRow("customers") << "getcutomers"
                                   << "GET"
                                   << "/apipos/api/rukcustomer/" + S << ""
                                   << "/items/0/id"
                                   << "\"CU0001\"";
        QTest::newRow("customer code") << "customer-checksku"
                                       << "POST"
                                       << "/apipos/api/rukcustomer/checksku/"
                                       << R"({"store":"demo-store-0001","sku":"CU0001"})"
                                       << "/status"
                                       << "\"duplicated\"";
    }

    void operations()
    {
        QFETCH(QString, name);
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(QString, body);
        QFETCH(QString, pointer);
        QFETCH(QString, expected);

        // at() throws when the pointer leads nowhere, so an answer without the expected member
        // cannot pass unnoticed.
        const Json result = run(op(name));
        QCOMPARE(qstr(result.at(Json::json_pointer(sstr(pointer))).dump()), expected);

        // Searches the log by method and path together. A client that used the wrong verb or
        // address gets a result with no entry, and the next check reports it.
        const auto entry = m_sim.lastRequest(method, path);
        QVERIFY2(entry, "the simulator saw no such request");
        // The log holds a verdict on the key, not the key: "matched" here, and "mismatched" in
        // wrongKeyIsRefusedByTheServer().
        QCOMPARE(qstr((*entry)["headers"]["x-api-key"]), QStringLiteral("matched"));
        QCOMPARE(qstr((*entry)["headers"]["authorization"]), QStringLiteral("missing"));
        // PUT and DELETE calls are held to the JSON content type even when they carry no body; GET
        // is exempt.
        if (method != QLatin1String("GET"))
            QCOMPARE(qstr((*entry)["headers"]["content-type"]), QStringLiteral("application/json"));
        // An empty column demands that no body was sent at all. Otherwise both sides are dumped
        // from parsed JSON, which evens out spacing and leaves key order significant.
        if (body.isEmpty())
            QVERIFY(lastBody(method, path).is_null());
        else
            QCOMPARE(qstr(lastBody(method, path).dump()), qstr(Json::parse(sstr(body)).dump()));
    }

    void reportFilterDates()
    {
        // The same filter is used for the calls and for the expected dates. Building a second one
        // for the comparison could give another day if midnight passed in between.
        const FilterModel f = lastDays(10);
        const Json result = run([this, f] { return ApiSaleClient(&m_nam).salereportdoc(f, S); });
        QVERIFY(result["items"].size() >= 4);
        const Json values = lastBody("POST", "/apipos/api/ruksale/saledoc")["values"];
        // The time of day is dropped on the way out; the server gets only the calendar day.
        QCOMPARE(qstr(values["date1"]), f.date1.toString("yyyy-MM-dd"));
        QCOMPARE(qstr(values["date2"]), f.date2.toString("yyyy-MM-dd"));
        QCOMPARE(qstr(values["store"]), S);
        QStringList keys;
        for (const auto &[k, v] : values.items())
            keys << qstr(k);
        // Fixes the order of the keys as well as their names, with the store last.
        QCOMPARE(keys, QStringList({"date1", "date2", "id", "name", "coste", "store"}));
        const Json byItem = run([this, f] { return ApiSaleClient(&m_nam).salereportbyitem(f, S); });
        QVERIFY(!byItem["summary"].empty());
    }

    // What a caller gets when the server fails, drops the line or sends garbage.
    void fallbacks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("shape"); // the fallback; "message" only has to be non-empty
        // Whether the client itself shows the server-error toast. Where it is false, the caller
        // only gets the returned value to tell that something went wrong.
        QTest::addColumn<bool>("toast");

        struct Row
        {
            const char *name;
            QString path;
            const char *shape;
            bool toast;
        };
        const QString a = QStringLiteral("/apipos/api/");
        // The shape follows what the callers read: an empty list for tables and orders,
        // "success":false for most order operations, "status" for the others. A new client method
        // needs a row here with its own fallback.
        const QList<Row> rows = {
            {"gettableApi", a + "ruktable/" + S, "[]", true},
            {"tableApi", a + "ruktable/add", "[]", true},
            {"deletetableApi", a + "ruktable/table-8", "[]", false},
            {"getordersApi", a + "rukorder/5/" + S, "[]", true},
            {"postordersApi", a + "rukorder", R"({"success":false,"message":""})", true},
            {"deleteOrderDocApi", a + "rukorder/doc/iddoc/6/" + S,
             R"({"success":false,"message":""})", false},
            {"checkbillOrderDocApi", a + "rukorder/checkbill/5/" + S,
             R"({"success":false,"message":""})", false},
            {"moveOrderDocApi", a + "rukorder/movetable/6/5/" + S,
             R"({"success":false,"message":""})", false},
            {"deleteItemordersApi", a + "rukorder/updateremorders",
             R"({"status":"error","message":""})", true},
            {"SaleOrderDocApi", a + "ruksale", R"({"status":"error","message":""})", true},
            {"salebyid", a + "ruksale/reprint", R"({"status":"error","message":""})", true},
            {"salereportbyitem", a + "ruksale/sale-by-product",
             R"({"status":"error","message":""})", true},
            {"salereportdoc", a + "ruksale/saledoc", R"({"status":"error","message":""})", true},
            {"groupApi-add", a + "rukgroup/add", R"({"status":"error","message":""})", true},
            {"deletegroupApi", a + "rukgroup/" + S + "/99/C03",
             R"({"status":"error","message":""})", true},
            {"checksku", a + "rukproduct/checksku/", R"({"status":"error","message":""})", false},
            {"checkunitid", a + "rukproduct/checkunitid/", R"({"status":"error","message":""})",
             false},
            {"deletesku", a + "rukproduct/deletesku/", R"({"status":"error","message":""})", false},
            {"apiOpentable", a + "ruktable/open-table", R"({"status":false})", true},
            {"getcutomers", a + "rukcustomer/" + S, R"({"status":"error","message":""})", true},
            {"customer-checksku", a + "rukcustomer/checksku/", R"({"status":"error","message":""})",
             false},
        };
        for (const Row &r : rows) {
            // Runs each operation through the three failures, so gettableApi gives "gettableApi
            // status", "gettableApi close" and "gettableApi malformed". Only "status" answers with
            // a 500; "malformed" comes with a 200, so the status code alone does not reveal it.
            for (const char *mode : {"status", "close", "malformed"}) {
                QTest::addRow("%s %s", r.name, mode)
                    << QString::fromLatin1(r.name) << r.path << QString::fromLatin1(mode)
                    << QString::fromLatin1(r.shape) << r.toast;
            }
        }
    }

    void fallbacks()
    {
        QFETCH(QString, name);
        QFETCH(QString, path);
        QFETCH(QString, mode);
        QFETCH(QString, shape);
        QFETCH(bool, toast);

        // Qt itself resends a request whose connection closed before any answer (up to twice);
        // a line that stays down is what the caller must survive.
        QVERIFY(m_sim.fault({{"path", sstr(path)},
                             {"mode", sstr(mode)},
                             {"status", mode == "status" ? 500 : 200},
                             {"count", mode == "close" ? 3 : 1}}));
        // The spies are made right before the call and live for one row, so signals from earlier
        // rows on the shared NavigatorKey are not counted.
        QSignalSpy toasts(NavigatorKey::instance(), &NavigatorKey::toastRequested);
        QSignalSpy popups(NavigatorKey::instance(), &NavigatorKey::glassPopupRequested);

        const Json result = run(op(name));
        const Json expected = Json::parse(sstr(shape));
        // Equal sizes plus every expected key being present means the result has exactly those
        // keys and no extra ones. For "[]" both sizes are 0 and the loop has nothing to visit.
        QCOMPARE(result.size(), expected.size());
        for (const auto &[key, value] : expected.items()) {
            QVERIFY2(result.contains(key), key.c_str());
            if (key == "message")
                QVERIFY(!result[key].get<std::string>().empty());
            else
                QCOMPARE(qstr(result[key].dump()), qstr(value.dump()));
        }
        // Exactly one toast where one is due: none would hide the failure from the user, and two
        // would mean that it was reported at two levels.
        QCOMPARE(toasts.size(), toast ? 1 : 0);
        if (toast) {
            QCOMPARE(toasts.at(0).at(0).toString(), QStringLiteral("custom"));
            QCOMPARE(toasts.at(0).at(1).toString(), QStringLiteral("ເກີດຂໍ້ຜິດພາດຈາກເຊີບເວີ."));
        }
        // Popups belong to the refusals in specialStatuses(); a broken server must not open one.
        QCOMPARE(popups.size(), 0);
    }

    void errorTextNamesTheStatus()
    {
        QVERIFY(m_sim.fault({{"path", "/apipos/api/ruksale/reprint"}, {"status", 503}}));
        // Counts the logged requests for the reprint path. The log is fetched anew on each call,
        // so the same lambda serves for before and after.
        const auto sent = [this] {
            const QList<Json> all = m_sim.requests();
            return std::count_if(all.cbegin(), all.cend(), [](const Json &e) {
                return e.value("path", "") == "/apipos/api/ruksale/reprint";
            });
        };
        // Earlier rows have already asked for this path, so only the difference tells how many
        // requests this call made.
        const auto before = sent();
        const Json result = run(op("salebyid"));
        QCOMPARE(sent(), before + 1); // one request: a failure is not retried
        QVERIFY2(qstr(result["message"]).contains("503"), result.dump().c_str());
    }

    // Conflicts and missing bills: the popup the cashier sees and the result.
    void specialStatuses_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("faultPath"); // "" when the simulator refuses on its own
        QTest::addColumn<int>("faultStatus");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("popup");

        // Common tail of the popup text. The head names the kind of thing and the id that was
        // asked for, as in "ໂຕ໋ະ 1" for table 1.
        const QString busy = QStringLiteral(" ມີແລ້ວ ເລືອກໂຕ໋ະໃຫມ່.");
        const QString conflict = QStringLiteral(R"({"status":"error","message":"Conflict"})");
        const QString notFound = QStringLiteral(R"({"success":false,"message":"Not found"})");
        // From here down to "open unknown table" no fault is armed: the simulator refuses because
        // of its own data, and each of these refusals has a popup.
        QTest::newRow("table taken") << "tableApi-taken"
                                     << "" << 0 << "[]"
                                     << "ໂຕ໋ະ 1" + busy;
        QTest::newRow("table unknown") << "deletetableApi-unknown"
                                       << "" << 0 << "[]"
                                       << "ໂຕ໋ະ nope" + busy;
        QTest::newRow("no bill") << "checkbill-none"
                                 << "" << 0 << notFound << "ບິນ 4" + busy;
        QTest::newRow("no bill to move") << "move-none"
                                         << "" << 0 << notFound << "ບິນ 3" + busy;
        QTest::newRow("no order to cancel") << "deleteOrderDoc-none"
                                            << "" << 0 << notFound << "ບິນ iddoc" + busy;
        QTest::newRow("group taken") << "groupApi-taken"
                                     << "" << 0 << conflict << QStringLiteral("ກຸ່ມສິນຄ້າ 99 ມີແລ້ວ.");
        QTest::newRow("open unknown table") << "apiOpentable-unknown"
                                            << "" << 0 << R"({"status":false})"
                                            << "ໂຕ໋ະ nope" + busy;
        // The remaining rows force a 409 or a 400. Both statuses give the same "Conflict" result
        // and no popup, so the screen that made the call has to react to the value.
        QTest::newRow("sku 409") << "checksku"
                                 << "/apipos/api/rukproduct/checksku/" << 409 << conflict << "";
        QTest::newRow("unit 400") << "checkunitid"
                                  << "/apipos/api/rukproduct/checkunitid/" << 400 << conflict << "";
        QTest::newRow("deletesku 409")
            << "deletesku"
            << "/apipos/api/rukproduct/deletesku/" << 409 << conflict << "";
        QTest::newRow("customers 400") << "getcutomers"
                                       << "/apipos/api/rukcustomer/" + S << 400 << conflict << "";
        QTest::newRow("customer code 409")
            << "customer-checksku"
            << "/apipos/api/rukcustomer/checksku/" << 409 << conflict << "";
    }

    void specialStatuses()
    {
        QFETCH(QString, name);
        QFETCH(QString, faultPath);
        QFETCH(int, faultStatus);
        QFETCH(QString, result);
        QFETCH(QString, popup);

        // Without a path nothing is armed and the call meets the simulator's normal behaviour.
        if (!faultPath.isEmpty())
            QVERIFY(m_sim.fault({{"path", sstr(faultPath)}, {"status", faultStatus}}));
        QSignalSpy toasts(NavigatorKey::instance(), &NavigatorKey::toastRequested);
        QSignalSpy popups(NavigatorKey::instance(), &NavigatorKey::glassPopupRequested);

        // The whole result is compared, message included, while fallbacks() accepts any message
        // that is not empty.
        QCOMPARE(qstr(run(op(name)).dump()), qstr(Json::parse(sstr(result)).dump()));
        // A refusal is an answer, so the server-error toast must stay away even though the status
        // is 4xx.
        QCOMPARE(toasts.size(), 0);
        QCOMPARE(popups.size(), popup.isEmpty() ? 0 : 1);
        if (!popup.isEmpty()) {
            QCOMPARE(popups.at(0).at(0).toString(), popup);
            QCOMPARE(popups.at(0).at(1).toString(), QStringLiteral("warning"));
        }
    }

    // Depends on operations() having run before it. Selected alone on the command line it would
    // find the deleted product still there and fail on the count.
    void productList()
    {
        ApiClient client(&m_nam);
        const ProductPage page = syncAwait(client.listProductsTyped(S));
        QCOMPARE(page.items.size(), 39); // 40 seeded, one deleted by the operations table
        QCOMPARE(page.total, 39);
        QCOMPARE(page.items.first().sku, QStringLiteral("P001"));
        // The picture address must be absolute and start with the simulator's base address.
        QVERIFY(page.items.first().images.first().url.startsWith(m_sim.baseUrl() + "/uploads/"));
        const auto entry = m_sim.lastRequest("GET", "/apipos/api/rukproduct/" + S);
        // The log keeps the query apart from the path, which is why the lookup works without it.
        // The values are strings, and a limit of 20 goes out although 39 items come back.
        QCOMPARE(qstr((*entry)["query"].dump()), QStringLiteral(R"({"page":"1","limit":"20"})"));
    }

    void productListShapes_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("thrown"); // "" when no error is expected

        // For the product list a 404 means that the shop has no products: an empty page and no
        // exception.
        QTest::newRow("404 is an empty catalogue")
            << 404 << R"({"status":"error"})" << 0 << 0 << "";
        // The total comes from "count", not from the number of items: two products with a count of
        // 7 give 2 and 7. The next row has no count, so its three items are also the total.
        QTest::newRow("products and count")
            << 200 << R"({"products":[{"_id":"a"},{"_id":"b"}],"count":7})" << 2 << 7 << "";
        QTest::newRow("bare list counts itself")
            << 200 << R"([{"_id":"a"},{"_id":"b"},{"_id":"c"}])" << 3 << 3 << "";
        // The two error texts differ: a 403 carries the raw body along, while a 500 gives a fixed
        // sentence with the status and leaves the body out.
        QTest::newRow("403 throws with the body")
            << 403 << R"({"message":"no"})" << 0 << 0 << R"(HTTP 403: {"message":"no"})";
        QTest::newRow("500 throws")
            << 500 << R"({"message":"down"})" << 0 << 0 << "Request failed with status code 500";
    }

    void productListShapes()
    {
        QFETCH(int, status);
        QFETCH(QString, body);
        QFETCH(int, items);
        QFETCH(int, total);
        QFETCH(QString, thrown);

        QVERIFY(m_sim.fault({{"path", sstr("/apipos/api/rukproduct/" + S)},
                             {"status", status},
                             {"body", Json::parse(sstr(body))}}));
        ApiClient client(&m_nam);
        try {
            const ProductPage page = syncAwait(client.listProductsTyped(S));
            // Reached only when nothing was thrown, so a row that expects an error fails here
            // instead of passing with an empty page.
            QVERIFY2(thrown.isEmpty(), "expected an error");
            QCOMPARE(page.items.size(), items);
            QCOMPARE(page.total, total);
        } catch (const ApiError &e) {
            // Also catches an error nobody expected: in such a row the expected text is empty, and
            // the comparison fails showing the real one.
            QCOMPARE(e.text(), thrown);
        }
    }

    void groupShapes_data()
    {
        QTest::addColumn<QString>("body");
        QTest::newRow("object with items")
            << R"({"items":[{"store":"s","id":"1","name":"A"},{"store":"s","id":"2","name":"B"}]})";
        QTest::newRow("bare list")
            << R"([{"store":"s","id":"1","name":"A"},{"store":"s","id":"2","name":"B"}])";
    }

    // Both forms of the answer have to give the same two groups in the order sent; checking the
    // second name covers the order.
    void groupShapes()
    {
        QFETCH(QString, body);
        QVERIFY(m_sim.fault({{"path", sstr("/apipos/api/rukgroup/" + S)},
                             {"status", 200},
                             {"body", Json::parse(sstr(body))}}));
        const QList<GroupItem> groups = syncAwait(ApiClient(&m_nam).fetchGroups(S));
        QCOMPARE(groups.size(), 2);
        QCOMPARE(groups.at(1).name, QStringLiteral("B"));
    }

    void groupsFromTheShop()
    {
        const QList<GroupItem> groups = syncAwait(ApiClient(&m_nam).fetchGroups(S));
        QVERIFY(groups.size() >= 2);
        // Group 99 is still first although the operations rows added group 77, and it still has a
        // category after C03 was deleted from it.
        QCOMPARE(groups.first().id, QStringLiteral("99"));
        QVERIFY(!groups.first().categories.first().color.isEmpty());

        // Unlike the calls in fallbacks(), fetchGroups() has no substitute value: a dropped line
        // and an unreadable answer both reach the caller as ApiError. The count of 3 covers the
        // first send and up to two resends by Qt.
        QVERIFY(m_sim.fault(
            {{"path", sstr("/apipos/api/rukgroup/" + S)}, {"mode", "close"}, {"count", 3}}));
        QVERIFY_THROWS_EXCEPTION(ApiError, syncAwait(ApiClient(&m_nam).fetchGroups(S)));
        QVERIFY(m_sim.fault({{"path", sstr("/apipos/api/rukgroup/" + S)}, {"mode", "malformed"}}));
        QVERIFY_THROWS_EXCEPTION(ApiError, syncAwait(ApiClient(&m_nam).fetchGroups(S)));
    }

    void removalValues_data()
    {
        QTest::addColumn<double>("before");
        QTest::addColumn<QString>("values");
        // From 1 piece to 0: the action turns into "delete" and the sum is 0. With 3 pieces, 2
        // stay, the action is "update" and the sum is 2 × 5000 = 10000. The total of 9000 is
        // passed through in both.
        QTest::newRow("last piece")
            << 1.0
            << R"({"action":"delete","store":"s","uid":"d","pid":"l","qty":0,"saletotal":0,"total":9000})";
        QTest::newRow("one of three")
            << 3.0
            << R"({"action":"update","store":"s","uid":"d","pid":"l","qty":2,"saletotal":10000,"total":9000})";
    }

    void removalValues()
    {
        QFETCH(double, before);
        QFETCH(QString, values);
        // The quantity goes in as a double but must come out as 2, not 2.0, because the dumps are
        // compared as text.
        QCOMPARE(qstr(ApiRukClient::removalValues("s", "d", "l", before, 5000, 9000).dump()),
                 qstr(Json::parse(sstr(values)).dump()));
    }

    void productUploadWithProgress()
    {
        QTemporaryDir dir;
        QImage picture(900, 900, QImage::Format_RGB32);
        // Colours that change from pixel to pixel compress far less than a flat area, so the form
        // has a body of some size to report progress on.
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb((x * 7) % 256, (y * 13) % 256, (x * y) % 256));
        const QString first = dir.filePath("front.png");
        const QString second = dir.filePath("side.jpg");
        QVERIFY(picture.save(first));
        QVERIFY(picture.save(second, "JPEG", 100));

        // Filled by reference from the progress callback. That works because syncAwait does not
        // return before the upload is over.
        QList<double> fractions;
        ApiRukClient client(&m_nam);
        // The leading false marks a new product. The two empty braces stand for no pictures to
        // remove and no cancel token.
        const Json answer = syncAwait(client.uploadImagesMultipart(
            false, "add", {first, second}, "P900", {}, J(R"({"name":"ເຂົ້າໜົມປັງ","sku":"P900"})"), S,
            {}, [&](double f) { fractions << f; }));
        QCOMPARE(qstr(answer["status"]), QStringLiteral("success"));
        QCOMPARE(answer["data"][0]["images"].size(), size_t(2));
        QVERIFY(!fractions.isEmpty());
        // Progress has to end at exactly 1.0 and must not step back on the way; equal neighbours
        // are allowed.
        QCOMPARE(fractions.last(), 1.0);
        QVERIFY(std::is_sorted(fractions.cbegin(), fractions.cend()));

        const auto entry = m_sim.lastRequest("POST", "/apipos/api/rukproduct/upload");
        QVERIFY(qstr((*entry)["headers"]["content-type"]).startsWith("multipart/form-data"));
        QCOMPARE(qstr((*entry)["headers"]["x-api-key"]), QStringLiteral("matched"));
        const Json parts = (*entry)["parts"];
        QStringList names;
        for (const Json &p : parts)
            names << qstr(p["name"]);
        // The checks below address the parts by index, so this order is their basis. Each file
        // becomes a part of its own under the repeated name "images".
        QCOMPARE(names,
                 QStringList({"unitupdate", "action", "productId", "product", "imageremove",
                              "images", "images"}));
        // "new" comes from the false passed above; the edit further down passes true and gets
        // "update".
        QCOMPARE(qstr(parts[0]["value"]), QStringLiteral("new"));
        QCOMPARE(qstr(parts[1]["value"]), QStringLiteral("add"));
        QCOMPARE(qstr(parts[2]["value"]), QStringLiteral("P900"));
        // "store" and "groupid" are not in the product handed over; they are found behind its own
        // keys in the part that was sent.
        QCOMPARE(
            qstr(parts[3]["value"]),
            QStringLiteral(
                R"({"name":"ເຂົ້າໜົມປັງ","sku":"P900","store":"demo-store-0001","groupid":"99"})"));
        // With nothing to remove the field is still sent, holding the word "not" instead of an
        // empty value.
        QCOMPARE(qstr(parts[4]["value"]), QStringLiteral("not"));
        // Files are renamed to the product code and keep their extension: front.png becomes
        // P900.png and side.jpg becomes P900.jpg.
        QCOMPARE(qstr(parts[5]["filename"]), QStringLiteral("P900.png"));
        QCOMPARE(qstr(parts[6]["filename"]), QStringLiteral("P900.jpg"));
        QCOMPARE(qstr(parts[5]["contentType"]), QStringLiteral("image/png"));

        // An edit that removes two pictures names them, joined by ",".
        const Json edit = syncAwait(client.uploadImagesMultipart(
            true, "edit", {}, "P900", {"a1", "b2"}, J(R"({"name":"ເຂົ້າໜົມປັງ"})"), S));
        QCOMPARE(qstr(edit["status"]), QStringLiteral("success"));
        const Json editParts
            = (*m_sim.lastRequest("POST", "/apipos/api/rukproduct/upload"))["parts"];
        QCOMPARE(qstr(editParts[0]["value"]), QStringLiteral("update"));
        QCOMPARE(qstr(editParts[4]["value"]), QStringLiteral("a1,b2"));
    }

    void uploadCancelAndFailure()
    {
        QTemporaryDir dir;
        const QString big = dir.filePath("big.jpg");
        {
            QFile f(big);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // 8 × 1024 × 1024 = 8388608 bytes, large enough for progress to be reported while most
            // of the body has yet to go out.
            f.write(QByteArray(8 * 1024 * 1024, 'x'));
        }
        // Cancelled from the progress dialog while the bytes go out.
        CancelToken token;
        ApiRukClient client(&m_nam);
        // Holds the answer back for 5 seconds, so an upload that did get through could not finish
        // before the cancel takes effect.
        QVERIFY(m_sim.fault(
            {{"path", "/apipos/api/rukproduct/upload"}, {"mode", "stall"}, {"ms", 5000}}));
        // Set only in the handler. Without it, an upload that ran to its end in spite of the
        // cancel would pass the test silently.
        bool cancelled = false;
        try {
            syncAwait(client.uploadImagesMultipart(false, "add", {big}, "P901", {}, J("{}"), S,
                                                   &token, [&](double f) {
                                                       // A first report of 0 is ignored, so the cancel
                                                       // comes after some bytes have gone out and not
                                                       // before the start.
                                                       if (f > 0)
                                                           token.cancel();
                                                   }));
        } catch (const ApiError &e) {
            cancelled = true;
            QCOMPARE(e.text(), QStringLiteral("Request cancelled"));
            // No HTTP answer was received, so the status is 0; callers can tell a cancel from a
            // server error by it.
            QCOMPARE(e.status(), 0);
        }
        QVERIFY(cancelled);
        // The aborted body never reached the server, so the stall it was armed with is unused.
        QVERIFY(m_sim.clearFaults());

        // A server failure raises to the editor.
        QVERIFY(m_sim.fault({{"path", "/apipos/api/rukproduct/upload"}, {"status", 500}}));
        // Uploads throw on a 500, whereas most of the other product calls hand back a fallback
        // object. The form has no files here, so the failure does not depend on pictures.
        QVERIFY_THROWS_EXCEPTION(
            ApiError,
            syncAwait(client.uploadImagesMultipart(false, "add", {}, "P902", {}, J("{}"), S)));
        // A 4xx is not an answer for an upload.
        QVERIFY(m_sim.fault({{"path", "/apipos/api/rukproduct/upload"}, {"status", 413}}));
        QVERIFY_THROWS_EXCEPTION(
            ApiError,
            syncAwait(client.uploadImagesMultipart(false, "add", {}, "P902", {}, J("{}"), S)));
    }

    // An id from elsewhere (a table id over the socket, a category name) stays one segment of
    // the request path: '/', '?', '#', spaces and letters beyond ASCII are percent-encoded, so
    // it can neither reach another endpoint nor drop the rest of the path.
    void pathSegmentsAreEncoded_data()
    {
        QTest::addColumn<Op>("call");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        const QString id = QStringLiteral("7/../x?y#z ໂຕ");
        // The id above after encoding: "/" is %2F, "?" is %3F, "#" is %23 and the space is %20.
        // The two Lao letters become three UTF-8 bytes each, E0 BB 82 and E0 BA 95. The dots stay
        // as they are, harmless once the slashes around them are encoded.
        const QString sent = QStringLiteral("7%2F..%2Fx%3Fy%23z%20%E0%BB%82%E0%BA%95");
        const QString a = QStringLiteral("/apipos/api/");
        QTest::newRow("open order")
            << Op([=, this] { return ApiClient(&m_nam).getordersApi(id, S); }) << "GET"
            << a + "rukorder/" + sent + "/" + S;
        QTest::newRow("check bill")
            << Op([=, this] { return ApiRukClient(&m_nam).checkbillOrderDocApi(id, S); }) << "PUT"
            << a + "rukorder/checkbill/" + sent + "/" + S;
        // Only the first id is unusual; the plain "5" behind it shows that the rest of the path is
        // still in place.
        QTest::newRow("move") << Op([=, this] {
            return ApiRukClient(&m_nam).moveOrderDocApi(id, QStringLiteral("5"), S);
        }) << "PUT" << a + "rukorder/movetable/" + sent + "/5/" + S;
        QTest::newRow("cancel order")
            << Op([=, this] { return ApiClient(&m_nam).deleteOrderDocApi(id, S); }) << "DELETE"
            << a + "rukorder/doc/iddoc/" + sent + "/" + S;
        QTest::newRow("delete table")
            << Op([=, this] { return ApiClient(&m_nam).deletetableApi(id); }) << "DELETE"
            << a + "ruktable/" + sent;
        QTest::newRow("delete category") << Op([=, this] {
            return ApiRukClient(&m_nam).deletegroupApi(S, QStringLiteral("99"), id);
        }) << "DELETE" << a + "rukgroup/" + S + "/99/" + sent;
    }
    void pathSegmentsAreEncoded()
    {
        QFETCH(Op, call);
        QFETCH(QString, method);
        QFETCH(QString, path);
        const qsizetype mark = m_sim.requestCount();
        // The result is ignored, as no table or category has such an id. What counts is the
        // address that was asked for.
        run(call);
        const QList<Json> all = m_sim.requests();
        // One more entry than before: the request reached the server, and all.last() is the one
        // just sent and not an older one.
        QCOMPARE(all.size(), mark + 1);
        QCOMPARE(qstr(all.last().value("method", "")), method);
        QCOMPARE(qstr(all.last().value("path", "")), path);
    }

    // File names in a multipart form as browsers write them: a quote, a backslash or a line
    // break cannot end the header early, and Lao letters go as UTF-8. The server reads back
    // the very name, and every other part of the form too.
    void multipartFileNames()
    {
        QTemporaryDir dir;
        // Holds quotes, a line break and a backslash next to Lao letters. Linux and macOS accept
        // such a file name; Windows does not, and saving the picture would fail there.
        const QString odd = QStringLiteral("ຮູບ \"ໜ້າ\"\r\n\\1.png");
        const QString file = dir.filePath(odd);
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QVERIFY(picture.save(file, "PNG"));

        const Json profile = syncAwait(ServiceImageUpload(&m_nam).uploadImage(
            file, S, QStringLiteral("old.png"), QStringLiteral("profile")));
        QCOMPARE(qstr(profile.value("status", "")), QStringLiteral("success"));
        Json parts = (*m_sim.lastRequest("POST", "/apipos/api/upload-profile"))["parts"];
        QCOMPARE(parts.size(), size_t(4));
        QCOMPARE(qstr(parts[2]["value"]), QStringLiteral("profile"));
        QCOMPARE(qstr(parts[3]["name"]), QStringLiteral("profile"));
        // The profile upload sends the file under its own name, so the awkward characters must
        // come back unchanged.
        QCOMPARE(qstr(parts[3]["filename"]), odd);

        // A product upload names its files after the code, so here the awkward characters have to
        // be in the code. They then pass through a form value as well as a file name.
        const QString code = QStringLiteral("ເຝີ\"9\r\n\\");
        const Json saved = syncAwait(ApiRukClient(&m_nam).uploadImagesMultipart(
            false, "add", {file}, code, {}, J(R"({"name":"ເຝີ ພິເສດ"})"), S));
        QCOMPARE(qstr(saved.value("status", "")), QStringLiteral("success"));
        parts = (*m_sim.lastRequest("POST", "/apipos/api/rukproduct/upload"))["parts"];
        // The five fixed fields plus one picture. A line break that ended a header early would
        // upset this number or the values below.
        QCOMPARE(parts.size(), size_t(6));
        QCOMPARE(qstr(parts[2]["value"]), code);
        QCOMPARE(qstr(parts[5]["name"]), QStringLiteral("images"));
        QCOMPARE(qstr(parts[5]["filename"]), code + QStringLiteral(".png"));
    }

    void customerSave()
    {
        ApiRuk_CustomerClient client(&m_nam);
        QList<double> fractions;
        const Json answer = syncAwait(client.uploadImagesMultipart(
            "add", J(R"({"id":"CU0009","name":"ນາງ ດາວ","phone":"020"})"), S, {},
            [&](double f) { fractions << f; }));
        QCOMPARE(qstr(answer["data"][0]["id"]), QStringLiteral("CU0009"));
        QVERIFY(!fractions.isEmpty());
        // The store is added to the end of "data", although the caller passes it separately. The
        // text is compared as dumped, so the position counts too.
        QCOMPARE(
            qstr(lastBody("POST", "/apipos/api/rukcustomer/savedata").dump()),
            QStringLiteral(
                R"({"action":"add","cusid":"add","data":{"id":"CU0009","name":"ນາງ ດາວ","phone":"020","store":"demo-store-0001"}})"));

        CancelToken token;
        // Cancelled before the call starts, unlike in uploadCancelAndFailure(), so the client has
        // to look at the token before it sends.
        token.cancel();
        const qsizetype before = m_sim.requestCount();
        QVERIFY_THROWS_EXCEPTION(
            ApiError, syncAwait(client.uploadImagesMultipart("edit", J("{}"), S, &token)));
        QCOMPARE(m_sim.requestCount(), before); // nothing was sent
    }

    void plainHttpOnlyToLoopback()
    {
        // Kept so that the simulator's settings can be put back; the tests that follow use the
        // same global settings.
        const AppSettings saved = AppSettings::current();
        AppSettings s = saved;
        s.baseUrl = QStringLiteral("http://shop.example.com/apipos");
        AppSettings::setCurrent(s);
        const qsizetype before = m_sim.requestCount();
        // Must be registered before the call that logs the line. Qt Test fails the test if the
        // message does not appear, so the refusal has to be logged as well as returned.
        QTest::ignoreMessage(
            QtDebugMsg,
            QRegularExpression("^\\[Api\\] Refused to send to http://shop.example.com"));
        const Json result = run(op("getcutomers"));
        // Restored before the first check, because a failing QCOMPARE leaves the function at once
        // and would pass the foreign address on to the later tests.
        AppSettings::setCurrent(saved);
        QCOMPARE(qstr(result["status"]), QStringLiteral("error"));
        QVERIFY(qstr(result["message"]).contains("only https"));
        // Shows that the request did not end up at the simulator in place of the configured host.
        QCOMPARE(m_sim.requestCount(), before);

        QVERIFY(!HttpCore::refusal(QUrl("https://shop.example.com/apipos")));
        QVERIFY(!HttpCore::refusal(QUrl("http://127.0.0.1:8080/apipos")));
        QVERIFY(!HttpCore::refusal(QUrl("http://[::1]:8080/apipos")));
        QVERIFY(!HttpCore::refusal(QUrl("http://localhost/apipos")));
        // A private network address is not loopback, so plain http is refused there too. The ftp
        // line shows that a loopback host does not excuse another scheme.
        QVERIFY(HttpCore::refusal(QUrl("http://192.168.1.10/apipos")));
        QVERIFY(HttpCore::refusal(QUrl("ftp://127.0.0.1/apipos")));
    }

    void wrongKeyIsRefusedByTheServer()
    {
        const AppSettings saved = AppSettings::current();
        AppSettings s = saved;
        s.apiKey = QStringLiteral("wrong");
        AppSettings::setCurrent(s);
        const Json result = run(op("getcutomers"));
        // Put back ahead of the checks, so that a failure here does not leave the later tests with
        // a wrong key.
        AppSettings::setCurrent(saved);
        // 401 is below 500: an answer, which the caller finds without "items".
        QCOMPARE(qstr(result["status"]), QStringLiteral("error"));
        const auto entry = m_sim.lastRequest("GET", "/apipos/api/rukcustomer/" + S);
        QCOMPARE(qstr((*entry)["headers"]["x-api-key"]), QStringLiteral("mismatched"));
        QCOMPARE(int((*entry)["status"]), 401);
        // The key itself never reaches the log.
        QFile log(m_sim.dataDir() + "/requests.jsonl");
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(!log.readAll().contains(BackendSimulator::apiKey().toUtf8()));
    }

    void imageAddresses()
    {
        const QString base = m_sim.baseUrl();
        // An empty or blank address gives an empty string, without the base address or the width
        // parameter.
        QCOMPARE(ImageAddress::getImageUrl(""), QString());
        QCOMPARE(ImageAddress::getImageUrl("  "), QString());
        // Product pictures get "?w=300" added to the address, while the profile pictures below are
        // addressed without it.
        QCOMPARE(ImageAddress::getImageUrl(base + "/uploads/a.png"), base + "/uploads/a.png?w=300");
        QCOMPARE(ImageAddress::profileImage("me.png"), base + "/uploads/profile/me.png");
        QCOMPARE(ImageAddress::profileImage(""), QString());
        QCOMPARE(ImageAddress::afterProfileUpdate("profile", "n.png"),
                 base + "/uploads/profile/n.png");
        // Both kinds of picture, "profile" and "qrbank", are found in the same uploads/profile
        // folder.
        QCOMPARE(ImageAddress::afterProfileUpdate("qrbank", "q.png"),
                 base + "/uploads/profile/q.png");

        // The pictures the simulator serves are real PNGs.
        QNetworkReply *reply = m_nam.get(
            QNetworkRequest(QUrl(ImageAddress::getImageUrl(base + "/uploads/products/P001.png"))));
        // Keeps the event loop turning until the reply is complete; without the wait, readAll()
        // would find no data yet.
        QCoro::waitFor(qCoro(reply).waitForFinished());
        QImage image;
        QVERIFY(image.loadFromData(reply->readAll(), "PNG"));
        // The simulator's picture is 64 pixels wide even though the address asks for w=300.
        QCOMPARE(image.width(), 64);
        reply->deleteLater();
    }
};

// Supplies main() with the application object and event loop that the network calls need. The
// include below is required because a Q_OBJECT class defined in a .cpp file has its moc output
// compiled in here.
QTEST_MAIN(TestApiClients)
#include "tst_apiclients.moc"
