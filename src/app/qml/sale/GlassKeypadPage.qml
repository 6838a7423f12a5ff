import QtQuick
import QtQuick.Controls
import Rukvad

// The quantity page (route "keyboard") for the line the order list opened it with.
Page {
    id: page
    objectName: "keypadPage"
    background: GlassBackground {}

    readonly property KeypadEntry entry: KeypadEntry {}

    GlassIconButton {
        x: 12
        y: 8
        iconName: "back"
        onClicked: page.StackView.view.pop()
    }

    Column {
        anchors.centerIn: parent
        spacing: 20
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: SaleController.editedLineName()
            color: Theme.secondaryOnGlass
            font.family: Theme.fontFamily
            font.pixelSize: 16
        }
        Text {
            objectName: "keypadEntry"
            anchors.horizontalCenter: parent.horizontalCenter
            text: page.entry.text
            color: "white"
            font.pixelSize: 50
            font.bold: true
        }
        GlassKeypad {
            anchors.horizontalCenter: parent.horizontalCenter
            entry: page.entry
            spacing: 14
        }
        GradientButton {
            objectName: "keypadOk"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 290
            height: 75
            text: "ຕົກລົງ"
            onClicked: {
                SaleController.confirmQuantity(page.entry.text)
                page.StackView.view.pop()
            }
        }
    }
}
