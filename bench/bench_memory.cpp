// The peak memory of a signed-in till with a shop-sized catalogue: the real app offscreen
// (session, QML engine, window), signed in to the back-end simulator's demo shop, its sale page
// showing 10,000 products with a 50-line order open. Prints the process's peak resident set
// (VmHWM) in MB; not a test, run by scripts/bench.sh.
#include "apprun.h"

#include <QFile>
#include <QGuiApplication>
#include <QQmlExtensionPlugin>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(RukvadPlugin)

namespace {

QList<ProductModel> catalogue(int count)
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

// The peak resident set of this process, in kB.
long peakKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("RukvadBench"));
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QStandardPaths::setTestModeEnabled(true);

    BackendSimulator sim;
    QString why;
    if (!sim.start(&why)) {
        std::fprintf(stderr, "memory: %s\n", qPrintable(why));
        return 2;
    }
    AppRun::prepare(sim);
    QTemporaryDir dir;
    AppRun run(dir.filePath(QStringLiteral("secure.json")), false);
    if (!run.start(QSize(1280, 800), &why) || !run.signInDemo()) {
        std::fprintf(stderr, "memory: the till did not sign in %s\n", qPrintable(why));
        return 2;
    }
    LogicBloc &logic = run.session().logic();
    QTest::qWaitFor([&] { return !logic.state().products.isEmpty(); }, 10000);

    const QList<ProductModel> products = catalogue(10000);
    logic.add(onlineEventload{products, PaymentMethod::paymentMethods(), logic.state().groupmodel});
    for (int i = 0; i < 50; ++i)
        logic.add(OrderEventload{QStringLiteral("add"), {}, {products.at(i * 7)}, {}});
    // The grid, the order panel and the badges settle, and a frame is drawn.
    QTest::qWait(3000);
    run.window()->grabWindow();
    const long peak = peakKb();
    std::printf("peak memory, signed-in till with 10,000 products: %.1f MB\n", peak / 1024.0);
    return peak > 0 ? 0 : 1;
}
