import QtQuick
import Rukvad

// One customer of the customers page: id and name, phone, address (labels in English).
Rectangle {
    id: card
    property string customerId
    property string name
    property string phone
    property string address
    property bool selected: false
    signal tapped()

    height: 78
    radius: 14
    color: card.selected ? Qt.rgba(1, 1, 1, 0.30) : Qt.rgba(1, 1, 1, 0.12)
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.22)
    Column {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 2
        Text { text: "ID:" + card.customerId + " " + card.name; color: "white"; font.family: Theme.fontFamily; font.pixelSize: 15; font.bold: true; elide: Text.ElideRight; width: parent.width }
        //: English original; faithful translation. %1: the phone number
        Text { text: qsTr("Phone: %1").arg(card.phone); color: Theme.secondaryOnGlass; font.family: Theme.fontFamily; font.pixelSize: 13 }
        //: English original; faithful translation. %1: the address
        Text { text: qsTr("Address: %1").arg(card.address); color: Theme.secondaryOnGlass; font.family: Theme.fontFamily; font.pixelSize: 13; elide: Text.ElideRight; width: parent.width }
    }
    TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: card.tapped() }
}
