import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Rukvad

// A sales report page on the green gradient: its title with the CSV and PDF exports, a chart
// above the rows, one glass panel per row, and a bottom bar with the total and the range.
// With no rows it says there are no sales; when the server failed it says so above the rows
// it still shows.
Item {
    id: page
    property alias kind: report.kind
    property var mainController: null
    readonly property alias report: report

    ReportController {
        id: report
        session: App.session
    }

    Connections {
        target: page.mainController
        ignoreUnknownSignals: true
        function onReportFinished(key, outcome) {
            if (key === report.kind)
                report.noteOutcome(outcome)
        }
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.gradientStart }
            GradientStop { position: 1; color: Theme.gradientEnd }
        }
    }
    GlowCircle { x: -80; y: 80; diameter: 220; color: Qt.rgba(1, 1, 1, 0.10) }
    GlowCircle { x: page.width - 160; y: page.height - 320; diameter: 260; color: Qt.rgba(1, 1, 1, 0.08) }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 56 + 60
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.bottomMargin: bottomBar.height
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Text {
                Layout.fillWidth: true
                text: report.title
                color: "white"
                elide: Text.ElideRight
                font.family: Theme.fontFamily
                font.pixelSize: 20
                font.bold: true
            }
            GlassButton {
                objectName: "reportExportCsv"
                text: "CSV"
                enabled: report.rowCount > 0
                onClicked: {
                    exportDialog.pdf = false
                    exportDialog.ask(report.exportName("csv"))
                }
            }
            GlassButton {
                objectName: "reportExportPdf"
                text: "PDF"
                enabled: report.rowCount > 0
                onClicked: {
                    exportDialog.pdf = true
                    exportDialog.ask(report.exportName("pdf"))
                }
            }
        }

        Rectangle {
            objectName: "reportError"
            Layout.fillWidth: true
            visible: report.statusText.length > 0
            implicitHeight: errorText.implicitHeight + 16
            radius: 12
            color: Qt.rgba(0.9, 0.22, 0.21, 0.85)
            Text {
                id: errorText
                anchors.fill: parent
                anchors.margins: 8
                text: report.statusText
                color: "white"
                wrapMode: Text.WordWrap
                font.family: Theme.fontFamily
                font.pixelSize: 14
            }
        }

        GlassPanel {
            Layout.fillWidth: true
            Layout.preferredHeight: (report.chartHorizontal ? 200 : 170) + (chartNote.visible ? chartNote.implicitHeight + 4 : 0)
            visible: report.rowCount > 0 && report.status !== ReportController.NoSales
            SalesChart {
                objectName: "reportChart"
                anchors.fill: parent
                anchors.margins: 10
                bars: report.chart
                maxValue: report.chartMax
                horizontal: report.chartHorizontal
                title: report.chartTitle
                fontFamily: report.chartFontFamily
                anchors.bottomMargin: 10 + (chartNote.visible ? chartNote.implicitHeight + 4 : 0)
            }
            Text {
                id: chartNote
                objectName: "reportChartNote"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 10
                visible: text.length > 0
                text: report.chartNote
                color: Theme.secondaryOnGlass
                wrapMode: Text.WordWrap
                font.family: Theme.fontFamily
                font.pixelSize: 12
            }
        }

        ListView {
            id: rows
            objectName: "reportRows"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 8
            visible: report.status !== ReportController.NoSales
            model: report.rows
            reuseItems: true
            delegate: GlassPanel {
                required property string title
                required property string subtitle
                required property string quantityText
                required property string amountText
                width: ListView.view.width
                height: 64
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    anchors.rightMargin: 12
                    spacing: 12
                    Text {
                        visible: report.kind === "saledoc"
                        text: "🧾"
                        font.pixelSize: 22
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Text {
                            Layout.fillWidth: true
                            text: title
                            color: "white"
                            elide: Text.ElideRight
                            font.family: Theme.fontFamily
                            font.pixelSize: 16
                            font.bold: true
                        }
                        Text {
                            Layout.fillWidth: true
                            text: report.kind === "saledoc" ? subtitle : quantityText + "    " + amountText
                            color: Theme.secondaryOnGlass
                            elide: Text.ElideRight
                            font.family: Theme.fontFamily
                            font.pixelSize: 13
                        }
                    }
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !rows.visible || report.rowCount === 0
            Text {
                objectName: "reportEmpty"
                anchors.centerIn: parent
                visible: parent.visible
                text: report.emptyText
                color: "white"
                font.family: Theme.fontFamily
                font.pixelSize: 18
                font.bold: true
            }
        }
    }

    // Where the CSV or PDF goes: nothing is written until a file is chosen.
    ExportDialog {
        id: exportDialog
        objectName: "reportExportDialog"
        property bool pdf: false
        defaultSuffix: pdf ? "pdf" : "csv"
        nameFilters: pdf ? ["PDF (*.pdf)"] : ["CSV (*.csv)"]
        onChosen: (file) => pdf ? report.savePdf(file) : report.saveCsv(file)
    }

    Rectangle {
        id: bottomBar
        objectName: "reportBottomBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 120
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.gradientStart }
            GradientStop { position: 1; color: Theme.gradientEnd }
        }
        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 16
            visible: report.rowCount > 0 && report.status !== ReportController.NoSales
            RowLayout {
                Layout.fillWidth: true
                Text {
                    Layout.fillWidth: true
                    text: report.totalLabel
                    color: "white"
                    font.family: Theme.fontFamily
                    font.pixelSize: 18
                    font.bold: true
                }
                Text {
                    objectName: "reportTotal"
                    text: report.totalText
                    color: "white"
                    font.family: Theme.fontFamily
                    font.pixelSize: 22
                    font.bold: true
                }
            }
            Text {
                objectName: "reportRange"
                text: report.rangeText
                color: Theme.secondaryOnGlass
                font.family: Theme.fontFamily
                font.pixelSize: 14
            }
        }
    }
}
