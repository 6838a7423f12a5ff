import QtQuick
import Qt5Compat.GraphicalEffects
import Rukvad

// The child on white at 18 % with a 1 px border and a soft shadow; tapping runs onTapped.
Item {
    id: glass
    property real padding: 12
    property real cornerRadius: 16
    property real surfaceOpacity: 0.18
    default property alias content: inner.data
    signal tapped()

    implicitWidth: inner.childrenRect.width + 2 * padding
    implicitHeight: inner.childrenRect.height + 2 * padding

    DropShadow {
        anchors.fill: surface
        source: surface
        radius: 16
        samples: 25
        verticalOffset: 4
        color: Qt.rgba(0, 0, 0, 0.18)
    }
    Rectangle {
        id: surface
        anchors.fill: parent
        radius: glass.cornerRadius
        color: Qt.rgba(1, 1, 1, glass.surfaceOpacity)
        border.width: 1
        border.color: Theme.glassBorder
    }
    Item {
        id: inner
        anchors.fill: parent
        anchors.margins: glass.padding
        clip: true
    }
    // The press is this item's alone (an exclusive grab): a tap never also reaches what
    // lies beneath it, and a button inside it takes its own presses first.
    TapHandler {
        gesturePolicy: TapHandler.ReleaseWithinBounds
        onTapped: glass.tapped()
    }
}
