import QtQuick
import QtQuick.Controls
import Rukvad

// The products page of the main screen: the catalogue with its search and chips; a card
// opens the editor, a swipe (or the card's menu) deletes, "+" adds a product.
Item {
    id: page
    objectName: "productScreen"
    readonly property ProductScreenController controller: ProductScreenController { session: App.session }

    Rectangle { anchors.fill: parent; color: "#2E7D32" }

    ProductAppBar {
        id: header
        controller: page.controller
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.topMargin: 12
        anchors.leftMargin: 76
        anchors.rightMargin: 12
    }

    ListView {
        id: list
        objectName: "productList"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 12
        // The last card scrolls clear of the buttons at the bottom.
        anchors.bottomMargin: 90
        clip: true
        spacing: 6
        // Only the cards near the view are made; their pictures load at the size shown.
        reuseItems: true
        cacheBuffer: 320
        model: page.controller.products
        delegate: ProductItemCard {
            objectName: "productCard"
            required property int index
            required property var model
            width: list.width
            name: model.name
            sku: model.sku
            printer: model.printer
            priceText: model.priceText
            imageUrl: model.imageUrl
            selected: page.controller.selectedIndex === index
            onOpened: page.controller.openProduct(index)
            onDeleteRequested: page.controller.requestDelete(index)
            onMenuRequested: (from) => {
                productMenu.row = index
                if (from)
                    productMenu.popup(from, 0, from.height)
                else
                    productMenu.popup()
            }
        }
    }

    // A card's actions for a mouse ("⋮", a right click) and a long press.
    Menu {
        id: productMenu
        objectName: "productMenu"
        property int row: -1
        MenuItem {
            objectName: "productMenuEdit"
            //: Thai, Lao and English original
            text: qsTr("Edit")
            onTriggered: page.controller.openProduct(productMenu.row)
        }
        MenuItem {
            objectName: "productMenuDelete"
            //: Thai, Lao and English original
            text: qsTr("Delete")
            onTriggered: page.controller.requestDelete(productMenu.row)
        }
    }

    // The catalogue as a spreadsheet: out to a file, or in from one.
    Row {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 20
        spacing: 8
        GlassButton {
            objectName: "productImport"
            //: English original; faithful translation
            text: qsTr("Import CSV")
            enabled: !page.controller.importing
            onClicked: importDialog.ask("")
        }
        GlassButton {
            objectName: "productExport"
            //: English original; faithful translation
            text: qsTr("Export CSV")
            onClicked: exportDialog.ask(page.controller.exportName())
        }
        Text {
            objectName: "productCsvMessage"
            anchors.verticalCenter: parent.verticalCenter
            width: page.width - 420
            text: page.controller.csvMessage
            elide: Text.ElideRight
            color: "white"
            font.family: Theme.fontFamily
            font.pixelSize: 13
        }
    }
    ExportDialog {
        id: importDialog
        objectName: "productImportDialog"
        opening: true
        //: English original; faithful translation. The file picker's filter
        nameFilters: [qsTr("Spreadsheet") + " (*.csv)"]
        onChosen: (file) => page.controller.importCsv(file)
    }
    ExportDialog {
        id: exportDialog
        objectName: "productExportDialog"
        defaultSuffix: "csv"
        //: English original; faithful translation. The file picker's filter
        nameFilters: [qsTr("Spreadsheet") + " (*.csv)"]
        onChosen: (file) => page.controller.exportCsv(file)
    }

    // The floating "+" button.
    Rectangle {
        objectName: "productAdd"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        width: 60
        height: 60
        radius: 30
        color: addTap.pressed ? "#E8F5E9" : "white"
        border.width: 1
        border.color: Qt.rgba(0, 0, 0, 0.15)
        Text {
            anchors.centerIn: parent
            text: "+"
            color: "#2E7D32"
            font.pixelSize: 32
            font.bold: true
        }
        TapHandler { id: addTap; gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: page.controller.addProduct() }
    }
}
