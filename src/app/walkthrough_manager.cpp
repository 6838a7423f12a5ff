/*
 * The manager's steps: a product is created with a picture and sold, and the catalogue is written
 * to a file and read back. Each part is a chain of awaited clicks and waits that stops with false
 * at the first failure. Files go through temporary folders that are locals of the coroutine, so
 * they last across its awaits and are removed when it ends. Success is read from the app's state,
 * the current screen, the items shown or the file on disk, not from the click having landed.
 */
#include "app.h"
#include "state/logicbloc.h"
#include "walkthrough.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QQuickItem>
#include <QTemporaryDir>

#include <cstdio>

// Adds the product, reads the code it was given from the product list, flips the baht switch, then
// sells the product by that code on its own table. Only the name is known beforehand, so the sale
// depends on the saved product having reached the state.
QCoro::Task<bool> Walkthrough::addProductAndSell()
{
    LogicBloc &logic = m_app.logicBloc();
    if (!co_await drawerTo(QStringLiteral("dataproduct"), QStringLiteral("berupload")))
        co_return false;
    if (!co_await shown(QStringLiteral("productAdd")))
        co_return false;
    if (!co_await step(QStringLiteral("products")))
        co_return false;

    // The editor: a name, a price, the kitchen printer and a picture chosen in the file dialog.
    if (!co_await tap(QStringLiteral("productAdd")))
        co_return false;
    if (!co_await waitFor(QStringLiteral("the product editor"), [this] {
            return currentScreenName() == QLatin1String("productAddScreen");
        }))
        co_return false;
    // Declared at this level so that the picture's file still exists when the product is saved,
    // well after it was chosen.
    QTemporaryDir pictures;
    QImage picture(480, 320, QImage::Format_RGB32);
    picture.fill(QColor(0xE6, 0x7E, 0x22));
    const QString file = pictures.filePath(QStringLiteral("pho.png"));
    if (!picture.save(file))
        co_return failed(QStringLiteral("the picture could not be written"));
    if (!co_await fill(QStringLiteral("productName"), m_script.newProduct))
        co_return false;
    // Fixed notation without decimals types 45000 as 45000. The default notation keeps six
    // significant digits and would type 1250000 as 1.25e+06.
    if (!co_await fill(QStringLiteral("productSalePrice"),
                       QString::number(m_script.newProductPrice, 'f', 0)))
        co_return false;
    if (!co_await tap(QStringLiteral("productPrinter")))
        co_return false;
    if (!co_await tapText(QStringLiteral("Kitchen"), QStringLiteral("printerList")))
        co_return false;
    if (!co_await tap(QStringLiteral("pickPictures")))
        co_return false;
    if (!co_await chooseFile(file))
        co_return false;
    if (!co_await shown(QStringLiteral("pictureGrid")))
        co_return false;
    if (!co_await step(QStringLiteral("product-new")))
        co_return false;
    if (!co_await tap(QStringLiteral("productSave")))
        co_return false;
    // The name alone is not enough: a product without pictures is passed over, so a match also
    // shows that the picture was kept. With several matches the first one counts. The pointer
    // refers to an entry of the list, so it is used at once and not held across an await.
    const auto added = [&]() -> const ProductModel * {
        for (const ProductModel &p : logic.state().products) {
            if (p.name == m_script.newProduct && !p.images.isEmpty())
                return &p;
        }
        return nullptr;
    };
    const auto saved
        = [&] { return currentScreenName() == QLatin1String("mainScreen") && added() != nullptr; };
    if (!co_await reach(QStringLiteral("the saved product"), saved, QStringLiteral("product-saved"),
                        20000))
        co_return false;
    // Looked up again and the code copied, so nothing below depends on the list staying as it is.
    const QString sku = added()->sku;

    // A second currency on the receipts: the baht.
    if (!co_await drawerTo(QStringLiteral("ExchangeRate"), QStringLiteral("berupload")))
        co_return false;
    QQuickItem *rate = co_await shown(QStringLiteral("rateSwitch"));
    if (!rate)
        co_return false;
    // Read before the click, as the wait below compares with it: with false here, it ends when the
    // switch reads true.
    const bool wasOn = rate->property("checked").toBool();
    if (!co_await tapItem(rate))
        co_return false;
    if (!co_await reach(
            QStringLiteral("the baht switched"),
            // The list builds its rows again once the server has the change: found anew.
            [this, wasOn] {
                // No switch found, as may happen while the rows are rebuilt, counts as not yet and
                // the wait goes on.
                QQuickItem *now = m_input.find(QStringLiteral("rateSwitch"));
                return now && now->property("checked").toBool() != wasOn;
            },
            QStringLiteral("rates")))
        co_return false;

    // Sold on another table: saved with its kitchen ticket, then paid in cash.
    if (!co_await drawerTo(QStringLiteral("home")))
        co_return false;
    const QString table = m_script.newProductTable;
    if (!co_await openTable(table, QStringLiteral("table-open")))
        co_return false;
    if (!co_await addProduct(sku))
        co_return false;
    if (!co_await saveOrder(QStringLiteral("saved")))
        co_return false;
    if (!co_await openTable(table, QStringLiteral("table-reopened")))
        co_return false;
    // Taken from the reopened table, so it is the saved order that is paid.
    const double total = ordersTotal(logic.state().ordersdoc);
    const double cash = co_await payCash(total, false);
    // Zero is how the payment reports failure, so it ends this part too.
    if (cash <= 0)
        co_return false;
    std::printf("walkthrough: new product %s on table %s, total %s, paid %s\n", qPrintable(sku),
                qPrintable(table), qPrintable(QString::number(qint64(total))),
                qPrintable(QString::number(qint64(cash))));
    std::fflush(stdout);
    co_return true;
}

// Exports first and imports the same file, so the import needs nothing prepared beforehand. It
// ends on the home entry of the drawer, after a visit to the stock list.
QCoro::Task<bool> Walkthrough::exportAndImportCatalogue()
{
    if (!co_await drawerTo(QStringLiteral("dataproduct"), QStringLiteral("berupload")))
        co_return false;
    // The export asks where to save; the manager names a file in a folder of their own.
    QTemporaryDir folder;
    // The folder is new and empty, so a file of this name with any size can only come from this
    // export. A missing file has size 0, which keeps the wait below going.
    const QString file = folder.filePath(QStringLiteral("catalogue.csv"));
    if (!co_await tap(QStringLiteral("productExport")))
        co_return false;
    if (!co_await chooseFile(file))
        co_return false;
    // Named before the await: a lambda holding a string, made in a co_await's arguments, is
    // destroyed twice by this compiler.
    const std::function<bool()> written = [file] { return QFileInfo(file).size() > 0; };
    if (!co_await reach(QStringLiteral("the catalogue written"), written,
                        QStringLiteral("catalogue-exported"), 15000))
        co_return false;
    // The same file read back: every product is the shop's already, so nothing is lost.
    if (!co_await tap(QStringLiteral("productImport")))
        co_return false;
    // The path is a local that outlives the await, as the file chooser takes it by reference.
    if (!co_await chooseFile(file))
        co_return false;
    // The message is awaited for up to 30 seconds and its text goes into the printed line as it
    // stands.
    QQuickItem *message = co_await shown(QStringLiteral("productCsvMessage"), 30000);
    if (!message)
        co_return false;
    if (!co_await step(QStringLiteral("catalogue-imported")))
        co_return false;
    std::printf("walkthrough: catalogue exported to and imported from a chosen file: %s\n",
                qPrintable(message->property("text").toString()));
    std::fflush(stdout);

    // The branch and warehouse list, from the drawer's stock entries, and back.
    if (!co_await drawerTo(QStringLiteral("liststock"), QStringLiteral("proby2")))
        co_return false;
    if (!co_await shown(QStringLiteral("stockSearch")))
        co_return false;
    if (!co_await step(QStringLiteral("stock-list")))
        co_return false;
    if (!co_await tap(QStringLiteral("stockBack")))
        co_return false;
    // The main screen has to be back before the drawer is used again.
    if (!co_await waitFor(QStringLiteral("the main screen"),
                          [this] { return currentScreenName() == QLatin1String("mainScreen"); }))
        co_return false;
    const bool home = co_await drawerTo(QStringLiteral("home"));
    co_return home;
}
