import QtQuick
import QtQuick.Controls
import Rukvad

// The customer chooser (route "filtercustomer"): the customers whose names hold the query; a
// tap makes that customer the sale's, and the chooser stays open.
Page {
    id: screen
    objectName: "listCustomerScreen"
    readonly property CustomerListController controller: CustomerListController { session: App.session }
    background: GlassBackground {}

    GlowCircle { x: -60; y: -40; diameter: 260; color: Qt.rgba(0x94 / 255, 0xE7 / 255, 0x7F / 255, 0.20) }
    GlowCircle { x: screen.width - 200; y: screen.height - 220; diameter: 240; color: Qt.rgba(0x94 / 255, 0xE7 / 255, 0x7F / 255, 0.12) }

    GlassIconButton {
        id: back
        objectName: "customerListBack"
        x: 12
        y: 10
        iconName: "back"
        onClicked: screen.controller.back()
    }
    Text {
        anchors.left: back.right
        anchors.leftMargin: 14
        anchors.verticalCenter: back.verticalCenter
        //: Lao original; faithful translation
        text: qsTr("Customer list")
        color: "white"
        font.family: Theme.fontFamily
        font.pixelSize: 20
        font.bold: true
    }
    AppTextField {
        id: query
        objectName: "customerQuery"
        anchors.top: back.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 12
        //: Lao original; faithful translation
        label: qsTr("Search customers")
        //: Lao original; faithful translation
        placeholderText: qsTr("Search customers")
        leftPadding: 40
        text: screen.controller.query
        onTextEdited: screen.controller.query = text
        Icon { x: 10; anchors.verticalCenter: parent.verticalCenter; name: "👤"; size: 18; color: "black" }
    }
    Text {
        anchors.centerIn: list
        visible: !screen.controller.hasCustomers
        //: Lao original; faithful translation. Keep the spaces around it
        text: qsTr(" No customer data ! ")
        color: "white"
        font.family: Theme.fontFamily
        font.pixelSize: 16
    }
    ListView {
        id: list
        objectName: "customerChoices"
        anchors.top: query.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 12
        spacing: 6
        clip: true
        visible: screen.controller.hasCustomers
        model: screen.controller.customers
        delegate: GlassCard {
            required property var modelData
            width: list.width
            height: 54
            Text { x: 14; anchors.verticalCenter: parent.verticalCenter; text: modelData.name; color: "white"; font.family: Theme.fontFamily; font.pixelSize: 15 }
            Icon { visible: modelData.selected; anchors.right: parent.right; anchors.rightMargin: 14; anchors.verticalCenter: parent.verticalCenter; name: "check"; color: "#B9F6CA" }
            TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: screen.controller.pick(modelData.id) }
        }
    }
}
