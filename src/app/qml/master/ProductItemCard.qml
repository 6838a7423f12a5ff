import QtQuick
import QtQuick.Controls
import Rukvad

// One product of the products page: round picture, name, code, printer and price. Swiping it
// to the side shows the delete action.
SwipeDelegate {
    id: card
    property string name
    property string sku
    property string printer
    property string priceText
    property string imageUrl
    property bool selected: false
    signal opened()
    signal deleteRequested()

    height: 64
    padding: 0
    background: Rectangle {
        radius: 14
        color: card.selected ? Qt.rgba(0, 0, 0, 0.25) : Qt.rgba(1, 1, 1, 0.12)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.22)
    }
    contentItem: Item {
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
                //: Thai, Lao and English original
                text: qsTr("Price") + ": " + card.priceText
                color: "white"
                font.family: Theme.fontFamily
                font.pixelSize: 13
            }
        }
    }
    swipe.right: Rectangle {
        objectName: "productDeleteAction"
        width: card.width * 0.4
        height: card.height
        anchors.right: parent.right
        radius: 14
        color: Theme.danger
        Text {
            anchors.centerIn: parent
            //: Thai, Lao and English original
            text: qsTr("Delete")
            color: "white"
            font.family: Theme.fontFamily
            font.pixelSize: 15
            font.bold: true
        }
        TapHandler {
            gesturePolicy: TapHandler.ReleaseWithinBounds
            onTapped: {
                card.swipe.close()
                card.deleteRequested()
            }
        }
    }
    onClicked: card.opened()
}
