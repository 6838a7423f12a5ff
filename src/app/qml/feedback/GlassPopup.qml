import QtQuick
import QtQuick.Controls
import Rukvad

// A message with one "ປິດ" button; tapping outside closes it too.
Popup {
    id: popup
    property string message
    property string icon: "info"

    function show(text, iconName) {
        message = text
        icon = iconName
        open()
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: parent ? parent.width * 0.8 : 320
    height: column.implicitHeight + 48
    modal: true
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    padding: 0
    background: DialogSurface { radius: 20 }

    Column {
        id: column
        anchors.centerIn: parent
        width: parent.width - 48
        spacing: 16
        Icon { anchors.horizontalCenter: parent.horizontalCenter; name: popup.icon; size: 48 }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: popup.message
            color: "white"
            font.family: Theme.fontFamily
            font.pixelSize: 16
        }
        GlassButton {
            anchors.horizontalCenter: parent.horizontalCenter
            //: Lao original; faithful translation
            text: qsTr("Close")
            onClicked: popup.close()
        }
    }
}
