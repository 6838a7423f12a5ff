import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic as B
import Rukvad

// The account is made: the first password went out by mail. "ປິດອອກ" closes this and the
// registration screen.
Popup {
    id: dialog
    property string message
    signal dismissed()

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 32 : 360, 380)
    modal: true
    closePolicy: Popup.NoAutoClose
    padding: 24
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.3) }
    background: DialogSurface { radius: 20 }

    Column {
        width: parent.width
        spacing: 12
        Text { anchors.horizontalCenter: parent.horizontalCenter; text: "✉"; color: "white"; font.pixelSize: 48; width: 56; height: 56; horizontalAlignment: Text.AlignHCenter }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            //: Lao original; faithful translation
            text: qsTr("Account created, ready to use.")
            color: "white"
            font.family: Theme.fontFamily
            font.pixelSize: 18
            font.bold: true
        }
        Text { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap; text: " " + dialog.message; color: "white"; font.family: Theme.fontFamily; font.pixelSize: 15 }
        GlassButton {
            objectName: "closeMailDialog"
            anchors.horizontalCenter: parent.horizontalCenter
            //: Lao original; faithful translation
            text: qsTr("Close")
            onClicked: { dialog.close(); dialog.dismissed() }
        }
    }
}
