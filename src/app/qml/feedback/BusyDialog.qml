import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Rukvad

// "Saving" / "printing": not dismissible; only the code that opened it closes it.
Popup {
    id: dialog
    property string title
    property string subtitle

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width * 0.8 : 320, 360)
    height: column.implicitHeight + 48
    modal: true
    closePolicy: Popup.NoAutoClose
    padding: 0
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.25) }

    background: DialogSurface { color: Theme.busySurface; radius: 22 }

    Column {
        id: column
        anchors.centerIn: parent
        width: parent.width - 48
        spacing: 12
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 56; height: 56; radius: 28
            color: Qt.rgba(0.30, 0.69, 0.31, 0.9)
            BusyIndicator { anchors.centerIn: parent; width: 36; height: 36; running: dialog.visible; Material.accent: "white" }
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: dialog.title
            color: "white"
            font.family: Theme.fontFamily
            font.pixelSize: 18
            font.weight: Theme.titleLargeWeight
            wrapMode: Text.WordWrap
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: dialog.subtitle
            color: Qt.rgba(1, 1, 1, 0.8)
            font.family: Theme.fontFamily
            font.pixelSize: 14
            wrapMode: Text.WordWrap
        }
    }
}
