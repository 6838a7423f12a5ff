import QtQuick
import QtQuick.Controls
import Rukvad

// The quantity page (route "keyboard") for the line the order list opened it with.
Page {
    id: page
    objectName: "keypadPage"
    background: GlassBackground {}

    // The line the page is opened for, from the order list.
    property string lineUid
    property string lineId
    property string lineStatus
    property string lineName

    readonly property QuantityController controller: QuantityController {
        session: App.session
        lineUid: page.lineUid
        lineId: page.lineId
        lineStatus: page.lineStatus
        lineName: page.lineName
    }
    readonly property KeypadEntry entry: controller.entry

    // The keyboard types as the keypad does: digits, the point, Backspace, Enter, Escape.
    focus: true
    Keys.onPressed: (event) => { event.accepted = page.controller.keyPressed(event.key, event.text) }
    Component.onCompleted: forceActiveFocus()
    StackView.onActivated: forceActiveFocus()

    GlassIconButton {
        objectName: "keypadBack"
        x: 12
        y: 8
        iconName: "back"
        onClicked: page.controller.back()
    }

    Column {
        anchors.centerIn: parent
        spacing: 20
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: page.controller.lineName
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
            //: Lao original; faithful translation
            text: qsTr("OK")
            onClicked: page.controller.confirm()
        }
    }
}
