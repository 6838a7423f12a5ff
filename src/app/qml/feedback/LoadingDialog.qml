import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Rukvad

// Linear progress bound to progressNotifier; "Cancel..." closes it.
Popup {
    id: dialog
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width * 0.8 : 300, 380)
    height: column.implicitHeight + 40
    modal: true
    closePolicy: Popup.NoAutoClose
    padding: 0
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.30) }
    background: DialogSurface { radius: 16 }

    Column {
        id: column
        anchors.centerIn: parent
        width: parent.width - 40
        spacing: 14
        Text {
            text: FeedbackController.loadingText
            color: "white"
            font.family: Theme.fontFamily
            font.pixelSize: 16
        }
        ProgressBar {
            width: parent.width
            indeterminate: FeedbackController.progressIndeterminate
            value: FeedbackController.progressFraction
            Material.accent: "#E1A517"
        }
        Text {
            anchors.right: parent.right
            //: English original; faithful translation
            text: qsTr("Cancel...")
            color: "white"
            font.family: Theme.fontFamily
            font.pixelSize: 14
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    FeedbackController.loadingCancelled()
                    dialog.close()
                }
            }
        }
    }
}
