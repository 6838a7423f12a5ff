import QtQuick
import Rukvad

// The child on a panel tinted with the primary colour at 8 %, white border at 35 %.
Rectangle {
    property real borderWidth: 1
    property real cornerRadius: 16
    default property alias content: inner.data

    radius: cornerRadius
    color: Qt.rgba(0.30, 0.69, 0.31, 0.08)
    border.width: borderWidth
    border.color: Qt.rgba(1, 1, 1, 0.35)
    Item { id: inner; anchors.fill: parent }
}
