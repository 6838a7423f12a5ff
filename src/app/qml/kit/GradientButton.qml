import QtQuick
import QtQuick.Controls.Basic as B
import Qt5Compat.GraphicalEffects
import Rukvad

// A rounded button on the green gradient #00E676 → #2ECC71 → #0BAB64 with a green glow.
B.Button {
    id: button
    property string iconName

    font.family: Theme.fontFamily
    font.pixelSize: 15
    font.weight: Font.DemiBold
    padding: 12
    leftPadding: 24
    rightPadding: 24
    background: Item {
        RectangularGlow {
            anchors.fill: face
            glowRadius: 10
            spread: 0.2
            color: Qt.rgba(0, 0.9, 0.46, 0.45)
            cornerRadius: face.radius + glowRadius
        }
        Rectangle {
            id: face
            anchors.fill: parent
            radius: 14
            opacity: button.enabled ? (button.down ? 0.85 : 1) : 0.5
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "#00E676" }
                GradientStop { position: 0.5; color: "#2ECC71" }
                GradientStop { position: 1; color: "#0BAB64" }
            }
        }
    }
    // The label sits in the middle however wide the button is made.
    contentItem: Item {
        implicitWidth: label.implicitWidth
        implicitHeight: label.implicitHeight
        Row {
            id: label
            anchors.centerIn: parent
            spacing: 8
            Icon { visible: button.iconName.length > 0; name: button.iconName; size: 18; anchors.verticalCenter: parent.verticalCenter }
            Text { text: button.text; font: button.font; color: "white"; anchors.verticalCenter: parent.verticalCenter }
        }
    }
}
