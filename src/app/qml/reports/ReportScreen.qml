import QtQuick
import Rukvad

// Sales by document: one row per sale document with its bill total.
ReportPage {
    objectName: "reportScreen"
    kind: "saledoc"
}
