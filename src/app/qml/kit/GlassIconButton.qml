import QtQuick
import Rukvad

// A round glass button holding one white icon.
Rectangle {
    id: button
    property string iconName: "back"
    signal clicked()

    width: 40
    height: 40
    radius: 20
    color: tap.pressed ? Qt.rgba(1, 1, 1, 0.32) : Qt.rgba(1, 1, 1, 0.18)
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.3)
    Icon { anchors.centerIn: parent; name: button.iconName; size: 22 }
    TapHandler { id: tap; onTapped: button.clicked() }
}
