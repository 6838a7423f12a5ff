// The sale page with a shop-sized catalogue: a search keystroke or a tap, from the event to
// the grid model's row signals and the order totals the dock shows.
#include "sale/cataloguecontroller.h"
#include "sale/ordercontroller.h"
#include "session/session.h"
#include "state/logicbloc.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QList<ProductModel> saleCatalogue(int count)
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
        p.printer = QStringLiteral("Kitchen");
        p.images = {ImageModel{QStringLiteral("img%1").arg(i),
                               QStringLiteral("https://shop.example/uploads/p%1.png").arg(i)}};
        PriceUnit unit;
        unit.unitid = QStringLiteral("885%1").arg(i, 10, 10, QLatin1Char('0'));
        unit.unit = QStringLiteral("box");
        unit.unitq = 12;
        unit.price = p.salePrice * 12;
        p.prices = {unit};
        products.append(p);
    }
    return products;
}

// A till of its own in a temporary folder, with the sale page's grid and order on it.
struct SalePage
{
    QTemporaryDir dir;
    Session session{Session::Options{.dataFolder = dir.path(), .keepDisplayAwake = false}};
    LogicBloc &bloc = session.logic();
    CatalogueController grid{session};
    OrderController order{session};

    SalePage()
    {
        bloc.add(onlineEventload{saleCatalogue(10000), PaymentMethod::paymentMethods(), {}});
    }
};

// Keystrokes of a search as the field sends them, then the field cleared: narrowing,
// widening and the whole catalogue back, each reported to the grid row by row.
void BM_SaleFilterGrid(benchmark::State &state)
{
    SalePage sale;
    const QStringList texts
        = {QStringLiteral("c"),         QStringLiteral("co"),  QStringLiteral("coffee 1"),
           QStringLiteral("coffee 12"), QStringLiteral("ເຂົ້າ"), QString()};
    int i = 0;
    for (auto _ : state) {
        sale.grid.search(texts.at(i++ % texts.size()));
        sale.grid.settleSearch(); // the grid update the pause would run
        benchmark::DoNotOptimize(sale.grid.catalogue()->count());
    }
}
BENCHMARK(BM_SaleFilterGrid)->Unit(benchmark::kMicrosecond);

// One tap with a 50-line order open: the line, the card's badge and the dock total.
void BM_SaleAddToCartBadge(benchmark::State &state)
{
    SalePage sale;
    const QList<ProductModel> catalogue = sale.bloc.masterCatalogue();
    for (int i = 0; i < 50; ++i)
        sale.grid.addToCart(catalogue.at(i * 7).id);
    int i = 0;
    for (auto _ : state) {
        sale.grid.addToCart(catalogue.at((i++ % 50) * 7).id);
        benchmark::DoNotOptimize(sale.order.dockTotalText());
    }
}
BENCHMARK(BM_SaleAddToCartBadge)->Unit(benchmark::kMicrosecond);

} // namespace
