// The back office with a shop-sized catalogue: a keystroke in the products page's search, from
// the event to the list model's row signals, and reading a 10,000-product catalogue from CSV.
#include "master/catalogcsv.h"
#include "master/productscreencontroller.h"
#include "session/session.h"
#include "state/logicbloc.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QList<ProductModel> backOfficeCatalogue(int count)
{
    QList<ProductModel> products;
    products.reserve(count);
    for (int i = 0; i < count; ++i) {
        ProductModel p;
        p.id = QStringLiteral("64f0c2a9e1b7%1").arg(i, 8, 16, QLatin1Char('0'));
        p.sku = QStringLiteral("SKU%1").arg(i, 5, 10, QLatin1Char('0'));
        p.name
            = (i % 3 == 0 ? QStringLiteral("ເຂົ້າຜັດ %1") : QStringLiteral("Iced Coffee %1")).arg(i);
        p.subunit = QStringLiteral("piece");
        p.category = QStringLiteral("cat%1").arg(i % 20);
        p.salePrice = 15000 + (i % 50) * 1000;
        p.coste = p.salePrice * 0.6;
        p.printer = QStringLiteral("Kitchen");
        p.images = {ImageModel{QStringLiteral("img%1").arg(i),
                               QStringLiteral("https://shop.example/uploads/p%1.png").arg(i)}};
        PriceUnit one{QStringLiteral("885%1").arg(i, 10, 10, QLatin1Char('0')), 1,
                      QStringLiteral("ອັນ"), p.salePrice};
        PriceUnit box{QStringLiteral("886%1").arg(i, 10, 10, QLatin1Char('0')), 12,
                      QStringLiteral("ແພັກ"), p.salePrice * 11.5};
        p.prices = {one, box};
        products.append(p);
    }
    return products;
}

// Keystrokes of a search in the products page's header, then the field cleared: the
// Filterproduct search and the list model's diff to the new list.
void BM_ProductListSearch(benchmark::State &state)
{
    QTemporaryDir dir;
    Session session{Session::Options{.dataFolder = dir.path(), .keepDisplayAwake = false}};
    session.logic().add(
        onlineEventload{backOfficeCatalogue(10000), PaymentMethod::paymentMethods(), {}});
    ProductScreenController page(session);
    const QStringList texts
        = {QStringLiteral("c"),         QStringLiteral("co"),  QStringLiteral("coffee 1"),
           QStringLiteral("coffee 12"), QStringLiteral("ເຂົ້າ"), QString()};
    int i = 0;
    for (auto _ : state) {
        page.search(texts.at(i++ % texts.size()));
        benchmark::DoNotOptimize(page.products()->count());
    }
}
BENCHMARK(BM_ProductListSearch)->Unit(benchmark::kMicrosecond);

// 10,000 products of two units each (20,000 rows, Lao unit names): parsed and checked.
void BM_CsvImport10k(benchmark::State &state)
{
    const QByteArray csv = CatalogCsv::write(backOfficeCatalogue(10000));
    for (auto _ : state) {
        const CatalogCsv::Result r = CatalogCsv::read(csv);
        if (r.error || r.products.size() != 10000)
            state.SkipWithError("the import failed");
        benchmark::DoNotOptimize(r.products.size());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * csv.size());
}
BENCHMARK(BM_CsvImport10k)->Unit(benchmark::kMillisecond);

} // namespace
