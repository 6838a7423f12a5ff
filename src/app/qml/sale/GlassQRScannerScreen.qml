import QtQuick
import QtQuick.Controls
import Rukvad

// The code scanner as a bottom sheet. This build has no camera access, so the sheet says so
// and takes the code typed instead; a code read or typed calls codeRead once and closes.
Popup {
    id: sheet
    objectName: "scannerSheet"
    signal codeRead(string code)

    function deliver(code) {
        typed.text = ""
        close()
        if (code !== "")
            codeRead(code)
    }

    parent: Overlay.overlay
    x: 0
    y: parent ? parent.height - height : 0
    width: parent ? parent.width : 360
    height: Math.min(parent ? parent.height * 0.6 : 420, 460)
    modal: true
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    background: Rectangle { color: Qt.rgba(0.05, 0.2, 0.08, 0.96); radius: 24 }
    enter: Transition { NumberAnimation { property: "y"; from: sheet.parent ? sheet.parent.height : 0; duration: 200 } }

    Column {
        anchors.centerIn: parent
        spacing: 18
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 200
            height: 200
            radius: 20
            color: "transparent"
            border.color: Qt.rgba(1, 1, 1, 0.5)
            border.width: 2
            Rectangle {
                id: scanLine
                x: 12
                width: parent.width - 24
                height: 2
                color: Theme.seed
                SequentialAnimation on y {
                    running: sheet.visible
                    loops: Animation.Infinite
                    NumberAnimation { from: 40; to: 140; duration: 1000; easing.type: Easing.InOutQuad }
                    NumberAnimation { from: 140; to: 40; duration: 1000; easing.type: Easing.InOutQuad }
                }
            }
        }
        Text {
            objectName: "scannerNoCamera"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("No camera is available on this device")
            color: "white"
            font.family: Theme.fontFamily
            font.pixelSize: 16
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10
            AppTextField {
                id: typed
                objectName: "scannerTyped"
                width: Math.min(sheet.width - 140, 260)
                //: English original; faithful translation
                placeholderText: qsTr("Type the code")
                onAccepted: sheet.deliver(text.trim())
            }
            GlassButton {
                objectName: "scannerTypedOk"
                //: English original; faithful translation
                text: qsTr("OK")
                enabled: typed.text.trim() !== ""
                onClicked: sheet.deliver(typed.text.trim())
            }
        }
        GlassButton {
            objectName: "scannerCancel"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Cancel")
            onClicked: sheet.deliver("")
        }
    }
}
