import QtQuick
import QtQuick.Shapes

// A horizontal dashed line across the width: 5 px dashes, 5 px gaps, stroke 2.
Item {
    id: root
    property color color: "white"
    implicitHeight: 1

    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: root.color
            strokeWidth: 2
            strokeStyle: ShapePath.DashLine
            // Dash pattern units are multiples of the stroke width: 2.5 × 2 = 5 px.
            dashPattern: [2.5, 2.5]
            fillColor: "transparent"
            startX: 0; startY: 0.5
            PathLine { x: root.width; y: 0.5 }
        }
    }
}
