import QtQuick
import QtQuick.Controls.Basic as B
import Rukvad

// A rounded button on glass.
B.Button {
    id: button
    property string iconName

    font.family: Theme.fontFamily
    font.pixelSize: 15
    padding: 12
    leftPadding: 22
    rightPadding: 22
    background: Rectangle {
        radius: 14
        color: button.down ? Qt.rgba(1, 1, 1, 0.32) : Qt.rgba(1, 1, 1, 0.18)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.35)
        opacity: button.enabled ? 1 : 0.5
    }
    contentItem: Row {
        spacing: 8
        Icon { visible: button.iconName.length > 0; name: button.iconName; size: 18; anchors.verticalCenter: parent.verticalCenter }
        Text { text: button.text; font: button.font; color: "white"; anchors.verticalCenter: parent.verticalCenter }
    }
}
