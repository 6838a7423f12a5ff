/*
 * Turns decoded server answers into lists of models. The parsers share parseObjects, where an
 * exception from one record's fromJson ends the whole parse and no partial list is returned.
 */
#include "listparsers.h"

#include "models/jsonfields.h"

namespace {

template<typename T> QList<T> parseObjects(const Json &data)
{
    if (!data.is_array())
        throw JsonParseError("Unexpected data format");
    QList<T> out;
    for (const Json &e : data) {
        if (e.is_object())
            out.append(T::fromJson(e));
    }
    return out;
}

} // namespace

QList<ReceiptSaleModel> parseReceiptSale(const Json &data)
{
    return parseObjects<ReceiptSaleModel>(data);
}

QList<SaleDocModel> parseSaleDocList(const Json &data)
{
    return parseObjects<SaleDocModel>(data);
}

QList<SaleByProductReportModel> parseSaleByitemList(const Json &data)
{
    return parseObjects<SaleByProductReportModel>(data);
}

QList<CustomerModel> parseCustomerList(const Json &data)
{
    if (data.is_null())
        return {};
    // Has to come before parseObjects, which throws on an object. An empty object throws too,
    // because "_id" is required.
    if (data.is_object())
        return {CustomerModel::fromJson(data)};
    return parseObjects<CustomerModel>(data);
}
