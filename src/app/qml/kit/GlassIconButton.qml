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
    // The press is this item's alone (an exclusive grab): a tap never also reaches what
    // lies beneath it, and a button inside it takes its own presses first.
    TapHandler {
        id: tap
        gesturePolicy: TapHandler.ReleaseWithinBounds
        onTapped: button.clicked()
    }
}
