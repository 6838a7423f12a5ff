import QtQuick
import Rukvad

// Sales by product: one row per product with its quantity and amount.
ReportPage {
    objectName: "reportSaleByItemScreen"
    kind: "salebyproduct"
}
