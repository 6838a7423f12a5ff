/*
 * Works out which kitchen printer a category's products share and which one a new product starts
 * with. defaultKitchenPrinter takes the shared name from categoryPrinter, tests it with
 * namesPrinter, and otherwise looks through the till's printers in list order.
 */
#include "kitchenprinter.h"

#include "categoriescontroller.h"

#include <algorithm>
#include <optional>

QString categoryPrinter(const QList<ProductModel> &catalogue, const QString &categoryId)
{
    // Stays unset until a product of the category is met, so a product with an empty printer
    // counts as a value: "" followed by "K1" is a difference, not a shared "K1".
    std::optional<QString> shared;
    for (const ProductModel &p : catalogue) {
        if (p.category != categoryId)
            continue;
        if (shared && *shared != p.printer)
            return {};
        shared = p.printer;
    }
    return shared.value_or(QString());
}

bool namesPrinter(const QList<PrinterConfig> &printers, const QString &name)
{
    return !name.isEmpty()
        && std::any_of(printers.cbegin(), printers.cend(),
                       [&](const PrinterConfig &p) { return p.name == name; });
}

QString defaultKitchenPrinter(const QList<ProductModel> &catalogue,
                              const QList<PrinterConfig> &printers, const QString &categoryId)
{
    const QString shared = categoryPrinter(catalogue, categoryId);
    // A category whose products were all put on "no printer" (drinks served at the counter)
    // keeps its new products off the kitchen too.
    if (namesPrinter(printers, shared) || shared == PrinterListController::noPrinterChoice())
        return shared;
    // Reached when products differ, there are none, or their shared name is not on this till.
    const auto kitchen = std::find_if(printers.cbegin(), printers.cend(),
                                      [](const PrinterConfig &p) { return p.printkitchen; });
    return kitchen != printers.cend() ? kitchen->name : QString();
}
