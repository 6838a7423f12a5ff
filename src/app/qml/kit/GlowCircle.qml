import QtQuick
import Qt5Compat.GraphicalEffects

// A background decoration: a circle with a wide soft glow (spread 40, blur 80).
Item {
    id: root
    property color color: Qt.rgba(1, 1, 1, 0.3)
    property real diameter: 240

    width: diameter
    height: diameter

    RectangularGlow {
        anchors.fill: circle
        glowRadius: 40
        spread: 0.4
        cornerRadius: root.diameter / 2 + glowRadius
        color: root.color
    }
    Rectangle {
        id: circle
        anchors.fill: parent
        radius: root.diameter / 2
        color: root.color
    }
}
