import QtQuick
import QtQuick.Controls
import Rukvad

// The phone layout: search and counters, the category bar on mobile widths, the grid and the
// dock with the total, the table button and the view-list button.
Item {
    id: home
    objectName: "homeScreen"
    property Item animator
    readonly property string sizeClass: SaleController.sizeClass(width)
    readonly property int toolbarHeight: 56

    TapHandler { onTapped: home.forceActiveFocus() }

    Column {
        id: header
        width: parent.width
        Item { width: 1; height: home.toolbarHeight }
        Row {
            x: 64
            width: parent.width - 72
            spacing: 8
            height: 52
            SearchField {
                id: search
                objectName: "searchField"
                width: parent.width - (home.sizeClass === "desktop" ? tableHeaderButton.width + 8 : 0) - 3 * 56
                hint: App.choose("ค้นหาสินค้า ชื่อ/รหัส...", "ຄົ້ນຫາສິນຄ້າ ຊື່/ລະຫັດ...", "Search product name/code...")
                onChanged: (text) => SaleController.search(text)
                onSubmitted: (text) => SaleController.submitSearch(text)
                onScan: SaleController.openScanner()
            }
            TableButton {
                id: tableHeaderButton
                visible: home.sizeClass === "desktop"
            }
            CounterButton {
                objectName: "ordersCounter"
                glyph: "🛒"
                count: SaleController.ordersCount
                onTapped: SaleController.notifyfood("orders")
            }
            CounterButton {
                objectName: "notifyCounter"
                glyph: "🔔"
                count: SaleController.notifyCount
                onTapped: SaleController.notifyfood("notify")
            }
            CounterButton {
                objectName: "personButton"
                glyph: "👤"
                count: 0
                onTapped: SaleController.openTools()
            }
        }
        CategoryChips {
            visible: home.sizeClass === "mobile"
            x: 20
            width: parent.width - 40
            height: visible ? 48 : 0
        }
    }

    GridView {
        id: grid
        objectName: "productGrid"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        topMargin: 20
        bottomMargin: 110
        clip: true
        readonly property int columns: SaleController.phoneGridColumns(home.width)
        readonly property real ratio: SaleController.phoneGridRatio(home.width)
        cellWidth: width / columns
        cellHeight: cellWidth / ratio
        model: SaleController.catalogue
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn; width: 8; interactive: true }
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
                anchors.margins: 4
                name: parent.name
                priceText: parent.priceText
                imageUrl: parent.imageUrl
                badgeText: parent.badgeText
                onTapped: home.addToCart(parent.productId, card.picture)
            }
        }
    }

    function addToCart(productId, picture) {
        if (!SaleController.canAddToCart()) {
            SaleController.addToCart(productId)
            return
        }
        home.animator.fly(picture, viewListButton, function() { SaleController.addToCart(productId) })
    }

    Rectangle {
        id: dock
        objectName: "saleDock"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 12
        height: 72
        radius: 24
        color: Qt.rgba(0.1, 0.35, 0.15, 0.85)
        border.color: Theme.glassBorder
        Row {
            anchors.fill: parent
            anchors.margins: 12
            spacing: 12
            Text {
                objectName: "dockTotal"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - tableDockButton.width - viewListButton.width - 24
                text: SaleController.dockTotalText
                color: "white"
                font.family: Theme.fontFamily
                font.pixelSize: 22
                font.bold: true
                elide: Text.ElideRight
            }
            TableButton {
                id: tableDockButton
                anchors.verticalCenter: parent.verticalCenter
                visible: SaleController.tableMode
            }
            GradientButton {
                id: viewListButton
                objectName: "viewListButton"
                anchors.verticalCenter: parent.verticalCenter
                text: App.choose("ดูรายการ", "ເບິ່ງລາຍການ", "View list")
                onClicked: SaleController.viewList()
            }
        }
    }


    component TableButton: Rectangle {
        width: 48
        height: 48
        radius: 24
        color: Qt.rgba(1, 1, 1, 0.18)
        Text { anchors.centerIn: parent; text: "🍽"; font.pixelSize: 20; color: "white" }
        Rectangle {
            visible: SaleController.tableOpen !== ""
            anchors.top: parent.top
            anchors.right: parent.right
            width: Math.max(18, code.implicitWidth + 8)
            height: 18
            radius: 9
            color: Theme.seed
            Text { id: code; anchors.centerIn: parent; text: SaleController.tableOpen; color: "white"; font.pixelSize: 10 }
        }
        TapHandler { onTapped: SaleController.tableButton() }
    }
}
