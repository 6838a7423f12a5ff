import QtQuick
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

    TapHandler { onTapped: pos.forceActiveFocus() }

    Row {
        id: header
        width: parent.width
        height: 80
        leftPadding: 88
        rightPadding: 16
        spacing: 12
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "Ruk-VAD"
            color: "white"
            font.pixelSize: 22
            font.bold: true
        }
        SearchField {
            id: search
            objectName: "searchField"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(200, pos.width - 88 - 16 - 120 - 4 * 60 - 100)
            // Lao in every language, as the large layout has always had it.
            hint: "ຄົ້ນຫາສິນຄ້າ ຊື່/ລະຫັດ..."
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
            anchors.verticalCenter: parent.verticalCenter
            glyph: "🛒"
            count: pos.page.ordersCount
            onTapped: pos.page.notifyfood("orders")
        }
        CounterButton {
            objectName: "notifyCounter"
            anchors.verticalCenter: parent.verticalCenter
            glyph: "🔔"
            count: pos.page.notifyCount
            onTapped: pos.page.notifyfood("notify")
        }
        CounterButton {
            objectName: "qrButton"
            anchors.verticalCenter: parent.verticalCenter
            glyph: "▣"
            onTapped: pos.page.openTableQr()
        }
        Rectangle {
            objectName: "tableButton"
            anchors.verticalCenter: parent.verticalCenter
            height: 44
            width: tableText.implicitWidth + 28
            radius: 22
            color: Qt.rgba(1, 1, 1, 0.18)
            Text {
                id: tableText
                anchors.centerIn: parent
                text: pos.order.tableLabel
                color: "white"
                font.family: Theme.fontFamily
                font.pixelSize: 16
                font.bold: true
            }
            TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: pos.page.tableButton() }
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
            cellWidth: width / 5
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
