// Catalogue search, category filter and add-to-cart against a shop-sized catalogue.
#include "state/logicbloc.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

// Builds the same products for the same count on each call. Names alternate: product 0 is Lao, 1
// and 2 are Iced Coffee, 3 is Lao again, so a third of the catalogue is in Lao script.
QList<ProductModel> makeCatalogue(int count)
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
        // 10,000 products over 20 categories puts 500 in each.
        p.category = QStringLiteral("cat%1").arg(i % 20);
        // Prices run from 15000 to 64000 and repeat every 50 products.
        p.salePrice = 15000 + (i % 50) * 1000;
        p.printer = QStringLiteral("Kitchen");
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

void loadCatalogue(LogicBloc &bloc, int count)
{
    bloc.add(onlineEventload{makeCatalogue(count), PaymentMethod::paymentMethods(), {}});
}

void BM_SearchCatalogue(benchmark::State &state)
{
    LogicBloc bloc;
    loadCatalogue(bloc, 10000);
    // The unit ids are 885 plus ten padded digits, so 8850000004 is the start of the ids of
    // products 4000 to 4999. The empty string closes the cycle before the first term comes round
    // again.
    const QStringList terms = {QStringLiteral("COFFEE 12"), QStringLiteral("ເຂົ້າ"),
                               QStringLiteral("8850000004"), QString()};
    int i = 0;
    for (auto _ : state) {
        bloc.add(Filterproduct{QStringLiteral("name"), terms.at(i++ % terms.size())});
        benchmark::DoNotOptimize(bloc.state().products.size());
    }
}
BENCHMARK(BM_SearchCatalogue)->Unit(benchmark::kMicrosecond);

void BM_FilterCategory(benchmark::State &state)
{
    LogicBloc bloc;
    loadCatalogue(bloc, 10000);
    int i = 0;
    for (auto _ : state) {
        // The category differs from the previous round's, so no round repeats the filter already
        // set.
        bloc.add(Filterproduct{QStringLiteral("category"), QStringLiteral("cat%1").arg(i++ % 20)});
        benchmark::DoNotOptimize(bloc.state().products.size());
    }
}
BENCHMARK(BM_FilterCategory)->Unit(benchmark::kMicrosecond);

// One tap on a product while the open order already has 50 lines.
void BM_AddToCart(benchmark::State &state)
{
    LogicBloc bloc;
    loadCatalogue(bloc, 10000);
    const QList<ProductModel> catalogue = bloc.masterCatalogue();
    for (int i = 0; i < 50; ++i)
        bloc.add(OrderEventload{QStringLiteral("add"), {}, {catalogue.at(i * 7)}, {}});
    int i = 0;
    for (auto _ : state) {
        // Taps return to the 50 products added above: i = 53 gives index 21, as i = 3 did in the
        // setup. The highest index is 343.
        bloc.add(OrderEventload{QStringLiteral("add"), {}, {catalogue.at((i++ % 50) * 7)}, {}});
        benchmark::DoNotOptimize(bloc.state().ordersdoc.first().total);
    }
}
BENCHMARK(BM_AddToCart)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // Fonts need a GUI application; no window is ever shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform is read from the environment when this object is constructed, so the variable
    // has to be set first.
    QGuiApplication app(argc, argv);
    // Takes the library's own flags out of argv, which leaves only unknown ones for the check
    // below to reject.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
