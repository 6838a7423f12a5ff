import QtQuick
import Rukvad

// A glass card: white at 10 %, rounded, bordered.
Rectangle {
    default property alias content: inner.data
    radius: 20
    color: Theme.glassCard
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.30)
    Item { id: inner; anchors.fill: parent }
}
