import QtQuick
import QtQuick.Controls
import Rukvad

// One product of the products page: round picture, name, code, printer and price. Swiping it
// to the side shows the delete action; its "⋮" button, a right click and a long press ask the
// page for its menu.
Item {
    id: card
    property string name
    property string sku
    property string printer
    property string priceText
    property string imageUrl
    property bool selected: false
    signal opened()
    signal deleteRequested()
    // The card's menu, beside from (the "⋮" button) or, with null, at the pointer.
    signal menuRequested(Item from)

    height: 64
    // A card made again for another product starts closed.
    ListView.onReused: swipeCard.close()

    SwipeRow {
        id: swipeCard
        objectName: "productSwipe"
        anchors.left: parent.left
        anchors.right: more.left
        anchors.rightMargin: 6
        height: parent.height
        onClicked: card.opened()
        // At the pointer: null.
        onPressAndHold: card.menuRequested(null)
        onContextMenuRequested: card.menuRequested(null)
        actions: SwipeAction {
            objectName: "productDeleteAction"
            width: swipeCard.width * 0.4
            height: swipeCard.height
            colour: Theme.danger
            //: Thai, Lao and English original
            text: qsTr("Delete")
            onClicked: {
                swipeCard.close()
                card.deleteRequested()
            }
        }

        Rectangle {
            anchors.fill: parent
            radius: 14
            color: card.selected ? Qt.rgba(0, 0, 0, 0.25) : Qt.rgba(1, 1, 1, 0.12)
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.22)
        }
        SafeNetworkImage {
            id: picture
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 50
            height: 50
            cornerRadius: 25
            decodeSize: 100
            url: card.imageUrl
        }
        Column {
            anchors.left: picture.right
            anchors.leftMargin: 10
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 1
            Text {
                width: parent.width
                text: card.name
                elide: Text.ElideRight
                maximumLineCount: 1
                color: "white"
                font.family: Theme.fontFamily
                font.pixelSize: 15
                font.bold: true
            }
            Text {
                width: parent.width
                elide: Text.ElideRight
                text: "ID:" + card.sku
                      //: Thai, Lao and English original
                      + (card.printer.length > 0 ? "   " + qsTr("Printer") + ": " + card.printer : "")
                color: Theme.secondaryOnGlass
                font.family: Theme.fontFamily
                font.pixelSize: 12
            }
            Text {
                width: parent.width
                elide: Text.ElideRight
                //: Thai, Lao and English original
                text: qsTr("Price") + ": " + card.priceText
                color: "white"
                font.family: Theme.fontFamily
                font.pixelSize: 13
            }
        }
    }

    GlassIconButton {
        id: more
        objectName: "productMore"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        iconName: "⋮"
        onClicked: card.menuRequested(more)
    }
}
