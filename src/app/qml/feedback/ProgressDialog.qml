import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Rukvad

// Circular progress bound to progressNotifier; "ຍົກເລີກ" runs the caller's cancel action
// and leaves closing to the caller.
Popup {
    id: dialog
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width * 0.8 : 300, 320)
    height: column.implicitHeight + 48
    modal: true
    closePolicy: Popup.NoAutoClose
    padding: 0
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.30) }
    background: DialogSurface { radius: 20 }

    Column {
        id: column
        anchors.centerIn: parent
        spacing: 18
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 80; height: 80
            BusyIndicator {
                anchors.fill: parent
                visible: FeedbackController.progressIndeterminate
                running: visible && dialog.visible
                Material.accent: "white"
            }
            Canvas {
                id: ring
                anchors.fill: parent
                visible: !FeedbackController.progressIndeterminate
                property real fraction: FeedbackController.progressFraction
                onFractionChanged: requestPaint()
                onPaint: {
                    const ctx = getContext("2d")
                    ctx.reset()
                    ctx.lineWidth = 6
                    ctx.strokeStyle = Qt.rgba(1, 1, 1, 0.25)
                    ctx.beginPath(); ctx.arc(40, 40, 34, 0, 2 * Math.PI); ctx.stroke()
                    ctx.strokeStyle = "white"
                    ctx.beginPath(); ctx.arc(40, 40, 34, -Math.PI / 2, -Math.PI / 2 + 2 * Math.PI * fraction); ctx.stroke()
                }
            }
            Text {
                anchors.centerIn: parent
                width: 70
                horizontalAlignment: Text.AlignHCenter
                text: FeedbackController.progressText
                color: "white"
                font.family: Theme.fontFamily
                font.pixelSize: 14
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 9
            }
        }
        Button {
            anchors.horizontalCenter: parent.horizontalCenter
            flat: true
            //: Lao original; faithful translation
            text: qsTr("Cancel")
            font.family: Theme.fontFamily
            enabled: FeedbackController.cancelEnabled
            onClicked: FeedbackController.pressProgressCancel()
            background: Rectangle { radius: 10; color: "transparent"; border.color: Qt.rgba(1, 1, 1, parent.enabled ? 0.7 : 0.3) }
            contentItem: Text {
                text: parent.text
                color: Qt.rgba(1, 1, 1, parent.enabled ? 1 : 0.4)
                font: parent.font
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
