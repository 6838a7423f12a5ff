#pragma once

#include "models/printerconfig.h"
#include "models/productmodel.h"

#include <QList>
#include <QString>

// A product's kitchen tickets go to the till's printer whose name is the product's printer;
// a name no printer has means the product never prints in the kitchen.

// The printer every product of the category names; empty when they differ or there are none.
[[nodiscard]] QString categoryPrinter(const QList<ProductModel> &catalogue,
                                      const QString &categoryId);

// True when a printer of the till has that name, so kitchen lines find it.
[[nodiscard]] bool namesPrinter(const QList<PrinterConfig> &printers, const QString &name);

// Where a new product of the category starts: the printer its category's products share, when
// the till has it or they were all set to no printer on purpose; else the first printer with
// kitchen printing on; else none ("").
[[nodiscard]] QString defaultKitchenPrinter(const QList<ProductModel> &catalogue,
                                            const QList<PrinterConfig> &printers,
                                            const QString &categoryId);
