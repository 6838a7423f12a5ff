import QtQuick
import Rukvad

// A header counter: an icon with a red round badge while the count is above 0.
Item {
    id: counter
    property string glyph
    property int count: 0
    signal tapped()
    width: 48
    height: 48
    Rectangle {
        anchors.fill: parent
        radius: 24
        color: tap.pressed ? Qt.rgba(1, 1, 1, 0.32) : Qt.rgba(1, 1, 1, 0.18)
        Text { anchors.centerIn: parent; text: counter.glyph; color: "white"; font.pixelSize: 22 }
    }
    Rectangle {
        visible: counter.count > 0
        anchors.top: parent.top
        anchors.right: parent.right
        width: Math.max(20, countText.implicitWidth + 8)
        height: 20
        radius: 10
        color: Theme.danger
        Text {
            id: countText
            anchors.centerIn: parent
            text: counter.count
            color: "white"
            font.pixelSize: 11
            font.bold: true
        }
    }
    TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; id: tap; onTapped: counter.tapped() }
}
