import QtQuick
import QtQuick.Controls
import Rukvad

// The customers page of the main screen; a card opens the editor, "+" adds a customer.
Item {
    id: page
    objectName: "customerScreen"
    readonly property CustomerScreenController controller: CustomerScreenController { session: App.session }

    Rectangle { anchors.fill: parent; color: "#2E7D32" }

    SearchField {
        id: search
        objectName: "customerSearch"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.topMargin: 12
        anchors.leftMargin: 76
        anchors.rightMargin: 12
        //: Thai, Lao and English original
        hint: qsTr("Search product name/code...")
        onSubmitted: (text) => page.controller.submitSearch(text)
    }
    ListView {
        id: list
        objectName: "customerList"
        anchors.top: search.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 12
        spacing: 6
        clip: true
        model: page.controller.customers
        delegate: CustomerCard {
            required property var modelData
            required property int index
            width: list.width
            customerId: modelData.id
            name: modelData.name
            phone: modelData.phone
            address: modelData.address
            selected: page.controller.selectedIndex === index
            onTapped: page.controller.openCustomer(index)
        }
    }
    // The floating "+" button.
    Rectangle {
        objectName: "customerAdd"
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
        TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; id: addTap; onTapped: page.controller.addCustomer() }
    }
}
