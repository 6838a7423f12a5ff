import QtQuick
import Rukvad

// The skeleton of the sale screen while the catalogue loads.
Rectangle {
    id: root
    color: "#43A047"

    property real shimmer: 0.10
    SequentialAnimation on shimmer {
        // Only while it shows: an animation left running unseen keeps the till drawing frames.
        running: root.visible
        loops: Animation.Infinite
        NumberAnimation { from: 0.10; to: 0.24; duration: 700; easing.type: Easing.InOutQuad }
        NumberAnimation { from: 0.24; to: 0.10; duration: 700; easing.type: Easing.InOutQuad }
    }
    readonly property color block: Qt.rgba(1, 1, 1, shimmer)

    Column {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 14

        Rectangle { width: parent.width * 0.6; height: 28; radius: 8; color: root.block }
        Row {
            spacing: 8
            Repeater { model: 4; Rectangle { width: 84; height: 32; radius: 16; color: root.block } }
        }
        Grid {
            id: grid
            columns: 3
            spacing: 12
            readonly property real cellWidth: (parent.width - 2 * spacing) / 3
            Repeater {
                model: 6
                Rectangle {
                    width: grid.cellWidth
                    height: grid.cellWidth / 0.92
                    radius: 14
                    color: root.block
                }
            }
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 64
        color: Qt.rgba(1, 1, 1, root.shimmer * 0.8)
    }
}
