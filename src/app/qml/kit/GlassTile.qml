import QtQuick
import Rukvad

// A list row on glass: a title, an optional subtitle, tappable.
Rectangle {
    id: tile
    property string title
    property string subtitle
    property string iconName
    signal tapped()

    implicitHeight: subtitle.length > 0 ? 64 : 52
    radius: 14
    color: tap.pressed ? Qt.rgba(1, 1, 1, 0.26) : Theme.glassCard
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.22)

    Row {
        anchors.verticalCenter: parent.verticalCenter
        x: 14
        spacing: 12
        Icon { visible: tile.iconName.length > 0; name: tile.iconName; size: 22; anchors.verticalCenter: parent.verticalCenter }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            Text { text: tile.title; color: "white"; font.family: Theme.fontFamily; font.pixelSize: 16; font.weight: Theme.titleMediumWeight }
            Text { visible: tile.subtitle.length > 0; text: tile.subtitle; color: Theme.secondaryOnGlass; font.family: Theme.fontFamily; font.pixelSize: 13 }
        }
    }
    // The press is this item's alone (an exclusive grab): a tap never also reaches what
    // lies beneath it, and a button inside it takes its own presses first.
    TapHandler {
        id: tap
        gesturePolicy: TapHandler.ReleaseWithinBounds
        onTapped: tile.tapped()
    }
}
