import QtQuick
import Rukvad

// A header button with a count: "person", "notify" or "orders"; a badge at its top right
// shows the count while it is above 0, wider from 10 on.
Item {
    id: button
    property string icon: "notify"
    property int count: 0
    signal tapped()

    implicitWidth: 44
    implicitHeight: 44

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Qt.rgba(1, 1, 1, 0.18)
        border.color: Qt.rgba(1, 1, 1, 0.35)
        Text {
            anchors.centerIn: parent
            text: button.icon === "person" ? "👤" : button.icon === "orders" ? "🛒" : "🔔"
            font.pixelSize: 20
        }
    }
    Rectangle {
        objectName: "badge"
        visible: button.count > 0
        anchors.top: parent.top
        anchors.right: parent.right
        height: 18
        width: button.count > 9 ? 26 : 18
        radius: 9
        color: Theme.danger
        Text {
            anchors.centerIn: parent
            text: button.count
            color: "white"
            font.pixelSize: 10
            font.bold: true
        }
    }
    TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: button.tapped() }
}
