import QtQuick
import QtQuick.Layouts
import Rukvad

// The large-screen layout: a header 80 high over the side bar, the catalogue and the order
// panel.
Item {
    id: pos
    objectName: "posScreen"
    property Item animator
    required property SalePageController page
    required property CatalogueController catalogue
    required property OrderController order
    // A portrait tablet or a small window: a narrower order panel and fewer, larger cards.
    readonly property bool narrow: width < 1024

    TapHandler { onTapped: pos.forceActiveFocus() }

    // The header gives the search field what the buttons leave, so nothing is pushed off a
    // narrow window.
    RowLayout {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        // The main screen's menu button sits at the top left, over the page.
        anchors.leftMargin: 88
        anchors.rightMargin: 16
        height: 80
        spacing: pos.narrow ? 8 : 12
        Text {
            Layout.alignment: Qt.AlignVCenter
            text: "Ruk-VAD"
            color: "white"
            font.pixelSize: pos.narrow ? 18 : 22
            font.bold: true
        }
        SearchField {
            id: search
            objectName: "searchField"
            Layout.alignment: Qt.AlignVCenter
            Layout.fillWidth: true
            Layout.minimumWidth: 120
            Layout.maximumWidth: 520
            hint: qsTr("Search product name/code...")
            onChanged: (text) => pos.catalogue.search(text)
            onSubmitted: (text) => {
                if (pos.page.submitSearch(text, true)) {
                    search.text = ""
                    search.field.forceActiveFocus()
                }
            }
            onScan: pos.page.openScanner()
        }
        CounterButton {
            objectName: "ordersCounter"
            Layout.alignment: Qt.AlignVCenter
            glyph: "🛒"
            count: pos.page.ordersCount
            onTapped: pos.page.notifyfood("orders")
        }
        CounterButton {
            objectName: "notifyCounter"
            Layout.alignment: Qt.AlignVCenter
            glyph: "🔔"
            count: pos.page.notifyCount
            onTapped: pos.page.notifyfood("notify")
        }
        // The table's ordering QR and the table button belong to table mode.
        CounterButton {
            objectName: "qrButton"
            Layout.alignment: Qt.AlignVCenter
            visible: pos.order.tableMode
            glyph: "▣"
            onTapped: pos.page.openTableQr()
        }
        Rectangle {
            objectName: "tableButton"
            Layout.alignment: Qt.AlignVCenter
            visible: pos.order.tableMode
            implicitHeight: 44
            implicitWidth: tableText.implicitWidth + 28
            radius: 22
            color: tableTap.pressed ? Qt.rgba(1, 1, 1, 0.32) : Qt.rgba(1, 1, 1, 0.18)
            Text {
                id: tableText
                objectName: "tableLabel"
                anchors.centerIn: parent
                text: pos.order.tableLabel
                color: "white"
                font.family: Theme.fontFamily
                font.pixelSize: 16
                font.bold: true
            }
            TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; id: tableTap; onTapped: pos.page.tableButton() }
        }
    }

    SideBar {
        page: pos.page
        id: side
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
    }

    Item {
        id: main
        objectName: "mainContent"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.left: side.right
        anchors.right: panel.left
        anchors.margins: 12
        visible: pos.catalogue.hasGroups

        CategoryChips {
            catalogue: pos.catalogue
            id: chips
            large: true
            width: parent.width
            height: 48
        }
        GridView {
            id: grid
            objectName: "productGrid"
            anchors.top: chips.bottom
            anchors.topMargin: 12
            anchors.bottom: parent.bottom
            width: parent.width
            clip: true
            // Five columns where the cards stay a finger wide (110 points), fewer otherwise.
            readonly property int columns: Math.max(2, Math.min(5, Math.floor(width / 110)))
            cellWidth: width / columns
            cellHeight: cellWidth / 0.85
            model: pos.catalogue.catalogue
            delegate: Item {
                required property string productId
                required property string name
                required property string priceText
                required property string imageUrl
                required property string badgeText
                width: grid.cellWidth
                height: grid.cellHeight
                ProductCard {
                    id: card
                    anchors.fill: parent
                    anchors.margins: 8
                    glassPanel: true
                    name: parent.name
                    priceText: parent.priceText
                    imageUrl: parent.imageUrl
                    badgeText: parent.badgeText
                    onTapped: pos.addToCart(parent.productId, card.picture)
                }
            }
        }
    }

    OrderPanel {
        order: pos.order
        id: panel
        width: pos.narrow ? Math.max(240, Math.min(320, Math.round(pos.width * 0.4))) : 320
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.right: parent.right
    }

    function addToCart(productId, picture) {
        if (!pos.catalogue.canAddToCart) {
            pos.catalogue.addToCart(productId)
            return
        }
        pos.animator.fly(picture, panel.payButton, function() { pos.catalogue.addToCart(productId) })
    }

}
