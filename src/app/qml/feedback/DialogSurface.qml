import QtQuick
import Qt5Compat.GraphicalEffects
import Rukvad

// The dialogs' shared surface: dark green glass, thin white border, soft shadow.
Item {
    id: surface
    property color color: Theme.dialogSurface
    property real radius: 20
    default property alias content: inner.data

    DropShadow {
        anchors.fill: panel
        source: panel
        radius: 24
        samples: 33
        verticalOffset: 8
        color: Qt.rgba(0, 0, 0, 0.35)
    }
    Rectangle {
        id: panel
        anchors.fill: parent
        radius: surface.radius
        color: surface.color
        border.width: 1
        border.color: Theme.dialogBorder
    }
    Item { id: inner; anchors.fill: parent }
}
