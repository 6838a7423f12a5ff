import QtQuick
import Qt5Compat.GraphicalEffects
import Rukvad

// Text painted through a gradient mask.
Item {
    id: root
    property string text
    property int pixelSize: 32
    property int weight: Theme.displaySmallWeight
    property color from: "#FFFFFF"
    property color to: "#C8FFD0"

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    Text {
        id: label
        text: root.text
        font.family: Theme.fontFamily
        font.pixelSize: root.pixelSize
        font.weight: root.weight
        lineHeight: Theme.displaySmallLineHeight
        color: root.from
        // The software renderer (offscreen captures, machines without GPU) has no shader
        // effects: there the text shows in its first colour instead of disappearing.
        visible: !gradient.supported
    }
    LinearGradient {
        id: gradient
        readonly property bool supported: GraphicsInfo.api !== GraphicsInfo.Software
        visible: supported
        anchors.fill: label
        source: label
        start: Qt.point(0, 0)
        end: Qt.point(label.width, label.height)
        gradient: Gradient {
            GradientStop { position: 0; color: root.from }
            GradientStop { position: 1; color: root.to }
        }
    }
}
