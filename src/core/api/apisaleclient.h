#pragma once

#include "apibase.h"
#include "models/filtermodel.h"

// Settled sales: reprints and the two reports.
class ApiSaleClient : public ApiBase
{
public:
    explicit ApiSaleClient(QNetworkAccessManager *manager = nullptr);

    QCoro::Task<Json> salebyid(QString saleId, QString store);
    QCoro::Task<Json> salereportbyitem(FilterModel filter, QString store);
    QCoro::Task<Json> salereportdoc(FilterModel filter, QString store);

    // The filter as the report endpoints take it: dates as "yyyy-MM-dd", plus the store.
    static Json reportValues(const FilterModel &filter, const QString &store);

private:
    QCoro::Task<Json> post(QString path, Json values);
};
