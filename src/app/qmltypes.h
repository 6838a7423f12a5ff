/*
 * Registers C++ classes declared elsewhere as QML types. Each struct is an empty carrier for the
 * macros: QML_FOREIGN picks the class, QML_NAMED_ELEMENT sets the name QML files use, and the
 * struct itself takes no part at run time. An entry without QML_UNCREATABLE or QML_SINGLETON can
 * be written as an object in QML, provided its class can be constructed without arguments. The
 * registration needs the full class definition, which is why the headers are included and forward
 * declarations would not do.
 */
#pragma once

// The core's controllers and services as QML types. Each controller is made by its screen and
// given the session through its required "session" property; the services are reached
// through App.session and are not made from QML.

#include "feedback/navigatorkey.h"
#include "mainscreen/mainscreencontroller.h"
#include "payments/bankqrsheetcontroller.h"
#include "payments/evqrsettingscontroller.h"
#include "payments/laoqrpagecontroller.h"
#include "payments/receiptscreencontroller.h"
#include "reports/datefiltercontroller.h"
#include "reports/reportcontroller.h"
#include "sale/cataloguecontroller.h"
#include "sale/keypadentry.h"
#include "sale/ordercontroller.h"
#include "sale/quantitycontroller.h"
#include "sale/salepagecontroller.h"
#include "sale/receiptlistcontroller.h"
#include "sale/notifycontroller.h"
#include "session/exportlocation.h"
#include "session/session.h"
#include "signin/changepasswordcontroller.h"
#include "signin/logincontroller.h"
#include "signin/registercontroller.h"
#include "tables/tableqrcontroller.h"
#include "tables/tablescontroller.h"
#include "utils/breakpoints.h"
// The back office: products, categories, customers, exchange rates.
#include "customers/customerscontroller.h"
#include "master/categoriescontroller.h"
#include "master/producteditcontroller.h"
#include "master/productscreencontroller.h"
#include "rates/exchangeratecontroller.h"
// The camera's code reader.
#include "scanner/codereader.h"
// The account and the settings.
#include "account/accountcontroller.h"
#include "account/settingscontroller.h"
#include "account/systemsettingscontroller.h"
#include "account/receiptsettingscontroller.h"
#include "account/updateusercontroller.h"
// Printer setup.
#include "printers/printerdevicesheetcontroller.h"
#include "printers/printereditcontroller.h"
#include "printers/printersettingscontroller.h"

#include <QtQml/qqmlregistration.h>

struct LoginControllerForeign
{
    // Q_GADGET gives the struct a meta-object, where the QML macros store their entries for the
    // type registration to read. Without it the class would not become known to QML.
    Q_GADGET
    QML_FOREIGN(LoginController)
    QML_NAMED_ELEMENT(LoginController)
};

// To rename the C++ class, change only QML_FOREIGN here; a new QML_NAMED_ELEMENT would also mean
// changing each QML file that uses the name.
struct RegisterControllerForeign
{
    Q_GADGET
    QML_FOREIGN(RegisterController)
    QML_NAMED_ELEMENT(RegisterController)
};

struct ChangePasswordControllerForeign
{
    Q_GADGET
    QML_FOREIGN(ChangePasswordController)
    QML_NAMED_ELEMENT(ChangePasswordController)
};

struct MainScreenControllerForeign
{
    Q_GADGET
    QML_FOREIGN(MainScreenController)
    QML_NAMED_ELEMENT(MainScreenController)
};

// This is the base class under its own name. The instance shared by the sale, order and quantity
// screens is the SaleController singleton, which derives from it and so also fits a QML property
// of this type.
struct SalePageControllerForeign
{
    Q_GADGET
    QML_FOREIGN(SalePageController)
    QML_NAMED_ELEMENT(SalePageController)
};

struct CatalogueControllerForeign
{
    Q_GADGET
    QML_FOREIGN(CatalogueController)
    QML_NAMED_ELEMENT(CatalogueController)
};

struct OrderControllerForeign
{
    Q_GADGET
    QML_FOREIGN(OrderController)
    QML_NAMED_ELEMENT(OrderController)
};

struct QuantityControllerForeign
{
    Q_GADGET
    QML_FOREIGN(QuantityController)
    QML_NAMED_ELEMENT(QuantityController)
};

struct KeypadEntryForeign
{
    Q_GADGET
    QML_FOREIGN(KeypadEntry)
    QML_NAMED_ELEMENT(KeypadEntry)
};

struct ReceiptScreenControllerForeign
{
    Q_GADGET
    QML_FOREIGN(ReceiptScreenController)
    QML_NAMED_ELEMENT(ReceiptScreenController)
};

struct TablesControllerForeign
{
    Q_GADGET
    QML_FOREIGN(TablesController)
    QML_NAMED_ELEMENT(TablesController)
};

struct TableQrControllerForeign
{
    Q_GADGET
    QML_FOREIGN(TableQrController)
    QML_NAMED_ELEMENT(TableQrController)
};

// main() builds the one session before the engine loads. Registering the type lets QML declare
// properties of it and read its members, while an attempt to create one fails with the message
// below.
struct SessionForeign
{
    Q_GADGET
    QML_FOREIGN(Session)
    QML_NAMED_ELEMENT(Session)
    QML_UNCREATABLE("The session is made by the application.")
};

// The one entry whose QML name differs from its class: NavigatorKey is written Navigator in QML.
// It is the object main() tells whether the window is visible.
struct NavigatorForeign
{
    Q_GADGET
    QML_FOREIGN(NavigatorKey)
    QML_NAMED_ELEMENT(Navigator)
    QML_UNCREATABLE("The navigator belongs to the session.")
};

struct LaoQrPageControllerForeign
{
    Q_GADGET
    QML_FOREIGN(LaoQrPageController)
    QML_NAMED_ELEMENT(LaoQrPageController)
};

struct EvqrSettingsControllerForeign
{
    Q_GADGET
    QML_FOREIGN(EvqrSettingsController)
    QML_NAMED_ELEMENT(EvqrSettingsController)
};

struct DateFilterControllerForeign
{
    Q_GADGET
    QML_FOREIGN(DateFilterController)
    QML_NAMED_ELEMENT(DateFilterController)
};

// No header of this name is included above, so the class arrives through one of the others; check
// for such types before removing an include.
struct DateRangePickerForeign
{
    Q_GADGET
    QML_FOREIGN(DateRangePicker)
    QML_NAMED_ELEMENT(DateRangePicker)
    QML_UNCREATABLE("The date sheet's controller owns its calendar.")
};

// Creatable, unlike the session and its navigator: QML makes its own object where it needs one.
struct ExportLocationForeign
{
    Q_GADGET
    QML_FOREIGN(ExportLocation)
    QML_NAMED_ELEMENT(ExportLocation)
};

struct NotifyControllerForeign
{
    Q_GADGET
    QML_FOREIGN(NotifyController)
    QML_NAMED_ELEMENT(NotifyController)
};

struct ReceiptListControllerForeign
{
    Q_GADGET
    QML_FOREIGN(ReceiptListController)
    QML_NAMED_ELEMENT(ReceiptListController)
};

struct ReportControllerForeign
{
    Q_GADGET
    QML_FOREIGN(ReportController)
    QML_NAMED_ELEMENT(ReportController)
};

struct BankQrSheetControllerForeign
{
    Q_GADGET
    QML_FOREIGN(BankQrSheetController)
    QML_NAMED_ELEMENT(BankQrSheetController)
};

// Registered for its type alone, so that QML can hold and read the object it is given but cannot
// make a second one.
struct LaoQrPaymentForeign
{
    Q_GADGET
    QML_FOREIGN(LaoQrPayment)
    QML_NAMED_ELEMENT(LaoQrPayment)
    QML_UNCREATABLE("The Lao QR code on screen belongs to the session.")
};

// A second flag made in QML would be a separate object that does not follow the session's, hence
// uncreatable.
struct SaleBusyForeign
{
    Q_GADGET
    QML_FOREIGN(SaleBusy)
    QML_NAMED_ELEMENT(SaleBusy)
    QML_UNCREATABLE("The busy flag belongs to the session.")
};

// The layout breakpoints, the same for every screen.
struct BreakpointsForeign
{
    // As a singleton it is used by its type name, without an object being written in QML; the
    // engine makes the instance on first use. This is the only singleton among these entries.
    Q_GADGET
    QML_FOREIGN(Breakpoints)
    QML_NAMED_ELEMENT(Breakpoints)
    QML_SINGLETON
};

// The back office.
struct ProductScreenControllerForeign
{
    Q_GADGET
    QML_FOREIGN(ProductScreenController)
    QML_NAMED_ELEMENT(ProductScreenController)
};

// A view can take this model from the controller that owns it. A list made in QML would have no
// controller behind it, so creation is refused.
struct ProductListModelForeign
{
    Q_GADGET
    QML_FOREIGN(ProductListModel)
    QML_NAMED_ELEMENT(ProductListModel)
    QML_UNCREATABLE("The list belongs to its page's controller.")
};

struct ProductEditControllerForeign
{
    Q_GADGET
    QML_FOREIGN(ProductEditController)
    QML_NAMED_ELEMENT(ProductEditController)
};

struct CategoriesControllerForeign
{
    Q_GADGET
    QML_FOREIGN(CategoriesController)
    QML_NAMED_ELEMENT(CategoriesController)
};

// Registered beside the printer setup entries further down, but a type of its own:
// PrinterListController and PrinterSettingsController are separate names in QML.
struct PrinterListControllerForeign
{
    Q_GADGET
    QML_FOREIGN(PrinterListController)
    QML_NAMED_ELEMENT(PrinterListController)
};

// The three customer entries are independent QML types. A screen that needs more than one writes
// each as its own object, and the registration creates no link between them.
struct CustomerScreenControllerForeign
{
    Q_GADGET
    QML_FOREIGN(CustomerScreenController)
    QML_NAMED_ELEMENT(CustomerScreenController)
};

struct CustomerEditControllerForeign
{
    Q_GADGET
    QML_FOREIGN(CustomerEditController)
    QML_NAMED_ELEMENT(CustomerEditController)
};

struct CustomerListControllerForeign
{
    Q_GADGET
    QML_FOREIGN(CustomerListController)
    QML_NAMED_ELEMENT(CustomerListController)
};

struct ExchangeRateControllerForeign
{
    Q_GADGET
    QML_FOREIGN(ExchangeRateController)
    QML_NAMED_ELEMENT(ExchangeRateController)
};

// The class behind this entry comes from the scanner code and is creatable, so each QML object of
// it is a separate reader.
struct CodeReaderForeign
{
    Q_GADGET
    QML_FOREIGN(CodeReader)
    QML_NAMED_ELEMENT(CodeReader)
};

struct AccountControllerForeign
{
    Q_GADGET
    QML_FOREIGN(AccountController)
    QML_NAMED_ELEMENT(AccountController)
};

struct UpdateUserControllerForeign
{
    Q_GADGET
    QML_FOREIGN(UpdateUserController)
    QML_NAMED_ELEMENT(UpdateUserController)
};

struct SettingsControllerForeign
{
    Q_GADGET
    QML_FOREIGN(SettingsController)
    QML_NAMED_ELEMENT(SettingsController)
};

struct SystemSettingsControllerForeign
{
    Q_GADGET
    QML_FOREIGN(SystemSettingsController)
    QML_NAMED_ELEMENT(SystemSettingsController)
};

struct ReceiptSettingsControllerForeign
{
    Q_GADGET
    QML_FOREIGN(ReceiptSettingsController)
    QML_NAMED_ELEMENT(ReceiptSettingsController)
};

struct PrinterSettingsControllerForeign
{
    Q_GADGET
    QML_FOREIGN(PrinterSettingsController)
    QML_NAMED_ELEMENT(PrinterSettingsController)
};

struct PrinterEditControllerForeign
{
    Q_GADGET
    QML_FOREIGN(PrinterEditController)
    QML_NAMED_ELEMENT(PrinterEditController)
};

// A new type follows the same pattern: include its header above, then add a struct with Q_GADGET,
// the class and a QML name. Add QML_UNCREATABLE when C++ owns the object.
struct PrinterDeviceSheetControllerForeign
{
    Q_GADGET
    QML_FOREIGN(PrinterDeviceSheetController)
    QML_NAMED_ELEMENT(PrinterDeviceSheetController)
};
