import QtQuick
import QtQuick.Controls
import Rukvad

// The phone layout: search and counters, the category bar on mobile widths, the grid and the
// dock with the total, the table button and the view-list button.
Item {
    id: home
    objectName: "homeScreen"
    property Item animator
    required property SalePageController page
    required property CatalogueController catalogue
    required property OrderController order
    readonly property string sizeClass: Breakpoints.sizeClass(width)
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
                hint: qsTr("Search product name/code...")
                onChanged: (text) => home.catalogue.search(text)
                onSubmitted: (text) => home.page.submitSearch(text, false)
                onScan: home.page.openScanner()
            }
            TableButton {
                id: tableHeaderButton
                visible: home.sizeClass === "desktop"
            }
            CounterButton {
                objectName: "ordersCounter"
                glyph: "🛒"
                count: home.page.ordersCount
                onTapped: home.page.notifyfood("orders")
            }
            CounterButton {
                objectName: "notifyCounter"
                glyph: "🔔"
                count: home.page.notifyCount
                onTapped: home.page.notifyfood("notify")
            }
            CounterButton {
                objectName: "personButton"
                glyph: "👤"
                count: 0
                onTapped: home.page.openTools()
            }
        }
        CategoryChips {
            catalogue: home.catalogue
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
        readonly property int columns: Breakpoints.gridColumns(home.width)
        readonly property real ratio: Breakpoints.gridRatio(home.width)
        cellWidth: width / columns
        cellHeight: cellWidth / ratio
        model: home.catalogue.catalogue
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
        if (!home.catalogue.canAddToCart) {
            home.catalogue.addToCart(productId)
            return
        }
        home.animator.fly(picture, viewListButton, function() { home.catalogue.addToCart(productId) })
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
                text: home.order.dockTotalText
                color: "white"
                font.family: Theme.fontFamily
                font.pixelSize: 22
                font.bold: true
                elide: Text.ElideRight
            }
            TableButton {
                id: tableDockButton
                anchors.verticalCenter: parent.verticalCenter
                visible: home.order.tableMode
            }
            GradientButton {
                id: viewListButton
                objectName: "viewListButton"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("View list")
                onClicked: home.page.viewList()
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
            visible: home.order.tableOpen !== ""
            anchors.top: parent.top
            anchors.right: parent.right
            width: Math.max(18, code.implicitWidth + 8)
            height: 18
            radius: 9
            color: Theme.seed
            Text { id: code; anchors.centerIn: parent; text: home.order.tableOpen; color: "white"; font.pixelSize: 10 }
        }
        TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: home.page.tableButton() }
    }
}
