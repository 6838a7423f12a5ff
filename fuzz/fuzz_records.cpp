// Server records: the input is a JSON text as the server would answer. Every record's
// fromJson reads the decoded document, and the list parsers read it and its "data" member.
// A record that does not fit may throw JsonParseError (the API clients expect that);
// anything else escaping, or a record whose written form cannot be printed, is a fault.
#include "models/customermodel.h"
#include "models/groupitem.h"
#include "models/jsonfields.h"
#include "models/listparsers.h"
#include "models/message.h"
#include "models/modelrate.h"
#include "models/notiorderoneitem.h"
#include "models/ordermodel.h"
#include "models/productmodel.h"
#include "models/receiptsalemodel.h"
#include "models/salereport.h"
#include "models/tablemodel.h"
#include "models/usermodels.h"

#include <cstdint>

namespace {

template<typename T> void readRecord(const Json &j)
{
    try {
        // The written form goes back to the server and into the local stores; dump() throws
        // on text that is not UTF-8.
        (void)T::fromJson(j).toJson().dump();
    } catch (const JsonParseError &) {
    }
}

template<typename F> void readList(F parse, const Json &j)
{
    try {
        for (const auto &item : parse(j))
            (void)item.toJson().dump();
    } catch (const JsonParseError &) {
    }
}

void readAll(const Json &j)
{
    readRecord<ProductModel>(j);
    readRecord<PriceUnit>(j);
    readRecord<ImageModel>(j);
    readRecord<GroupItem>(j);
    readRecord<CategoryItem>(j);
    readRecord<TableModel>(j);
    readRecord<OrderModel>(j);
    readRecord<ModelOrderDoc>(j);
    readRecord<CustomerModel>(j);
    readRecord<SaleDocModel>(j);
    readRecord<SaleByProductReportModel>(j);
    readRecord<Summary>(j);
    readRecord<SaleItem>(j);
    readRecord<ReceiptSaleModel>(j);
    readRecord<ProductModelSale>(j);
    readRecord<ModelRate>(j);
    readRecord<UserModels>(j);
    readRecord<ConfigModel>(j);
    readRecord<Message>(j);
    readRecord<NotiOrderOneItem>(j);

    readList(parseReceiptSale, j);
    readList(parseSaleDocList, j);
    readList(parseSaleByitemList, j);
    readList(parseCustomerList, j);
    // Swallows bad elements itself.
    for (const ModelOrderDoc &doc : parseOrderDocs(j, QStringLiteral("T1")))
        (void)doc.toJson().dump();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const Json j = Json::parse(data, data + size, nullptr, false);
    if (j.is_discarded())
        return 0;
    readAll(j);
    if (const Json *inner = jsonField(j, "data"))
        readAll(*inner);
    return 0;
}
